#pragma once
// The results store (deliverable bilans). Callers create a Resultat, make one
// call and destroy it; nothing is kept between objects, so every call sees
// what other objects and other workstations wrote before it.
//
// Where things live, under the start directory S:
//   RESULTAT/SERIE_<X>/RES<N>.HIS  learner N's results of series X (A to F):
//                                  the records one after the other, oldest
//                                  first, each in its own layout; a Series D
//                                  entry is the 36-byte Resultat_D followed by
//                                  an int32 zone set (40 bytes).
//   RESULTAT/<N>.RES               learner N's Series T results (Resultat_T).
//   RESULTAT/OUVRE.TUL             busy flags: one byte per roster slot,
//                                  0 free, 1 busy.
//   RESULTAT/DELAI.SAV             backup schedule (delai_sauvegarde, 16
//                                  bytes); missing means never set (period 0).
// These are exactly the per-learner files that a deletion removes, so nothing
// of a deleted learner stays behind.
//
// Every change takes an exclusive lock on its file, reads it whole, changes
// it and replaces it atomically; every read takes a shared lock. A change that
// cannot be saved is reported ("Pb de fichiers") and returns false. A file
// whose length is not a whole number of records is read up to its last whole
// record.
//
// How the next exercise is chosen: see next_exercise.h.

#include "records/results.h"
#include "records/roster_records.h"
#include "records/schedule.h"

#include <QBuffer>
#include <QList>
#include <QString>

#include <memory>

namespace odra {

class Resultat
{
public:
    Resultat();
    // Commits a history file left open for writing.
    ~Resultat();
    Resultat(const Resultat &) = delete;
    Resultat &operator=(const Resultat &) = delete;

    // 0: the start directory; 1 or 2: that library's data tree. No trailing
    // separator.
    QString Get_Rep_Dep(int selector) const;
    void Set_Rep_Dep(const QString &directory);

    // Creates the learner's missing result files empty; never truncates one.
    bool Cree_Individu(int learner);

    // Busy flags.
    void Ajoute_Travail(int learner);
    int Verification_Travail(int learner);
    void Rentre_Travail(int learner, bool busy);

    // What comes next in training.
    void Get_Next_B(int learner, int &text, long &speed);
    void Get_Next_C(int learner, int &a, int &b, int &c, int &d);
    void Get_Next_D(int learner, int &text, bool &zoneSet);
    void Get_Next_E(int learner, int &text);
    void Get_Next_F(int learner, int &text, long &speed);
    int Get_Next_Test(int learner);

    // Index 0: the count N and the latest result; 1..N: non-zero and result
    // i (N the latest); past the end: 0, record untouched; negative: the latest.
    // The last argument of Get_Serie_A is accepted for its callers and does
    // not change the answer.
    int Get_Serie_A(int learner, int index, Resultat_A &result, bool first);
    int Get_Serie_B(int learner, int index, Resultat_B &result);
    int Get_Serie_C(int learner, int index, Resultat_C &result);
    int Get_Serie_D(int learner, int index, Resultat_D &result, bool &zoneSet);
    int Get_Serie_E(int learner, int index, Resultat_E &result);
    int Get_Serie_F(int learner, int index, Resultat_F &result);
    int Get_Serie_T(int learner, int index, Resultat_T &result);

    // Every stored result of the series, oldest first (what Get_Serie_X gives
    // for 1..N), from one read of the file under one shared lock: a caller
    // that wants them all does not reread the file for each of them.
    QList<Resultat_A> allSeriesA(int learner);
    QList<Resultat_B> allSeriesB(int learner);
    QList<Resultat_C> allSeriesC(int learner);
    QList<Resultat_D> allSeriesD(int learner);
    QList<Resultat_E> allSeriesE(int learner);
    QList<Resultat_F> allSeriesF(int learner);
    QList<Resultat_T> allSeriesT(int learner);

    // Appended as result N + 1.
    bool Set_Serie_A(int learner, const Resultat_A &result);
    bool Set_Serie_B(int learner, const Resultat_B &result);
    bool Set_Serie_C(int learner, const Resultat_C &result);
    bool Set_Serie_D(int learner, const Resultat_D &result);
    bool Set_Serie_E(int learner, const Resultat_E &result);
    bool Set_Serie_F(int learner, const Resultat_F &result);

    // The two halves of one Series T result: the reading phase stores its
    // record (waiting for its questions: question score and final mark -1);
    // the question phase completes it with the marks of series_t_scoring.h.
    bool Set_Serie_T_Vitesse(int learner, const Resultat_T &reading);
    bool Set_Serie_T_Question(int learner, int score, int verification, long speed, long reference);

    // History files. Writing goes to memory and reaches the disk in one
    // atomic save at Ferme_Historique or destruction, so a half-written
    // history never replaces the previous one. Reading loads the whole file.
    bool Ouvre_Historique_Ecriture(const QString &path);
    bool Ouvre_Historique_Lecture(const QString &path);
    QIODevice *Historique();
    bool Ferme_Historique();

    void Lit_Delai(delai_sauvegarde &schedule);
    bool Ecrit_Delai(const delai_sauvegarde &schedule);

    // Learner's roster record; false (record untouched) when there is none.
    bool Recuperer_Nom(int learner, Donnees_Nom &record);

private:
    std::unique_ptr<QBuffer> m_history;
    QString m_historyPath;
};

} // namespace odra
