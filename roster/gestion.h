#pragma once
// The roster of the household's learners (RESULTAT/LES_NOMS.GES) and the
// group list (RESULTAT/GROUPES.GES). Gestion is the only code that reads or
// writes them. A Gestion object lives for one task; every operation opens
// the file again, so objects (and workstations) see each other's writes at
// once. Learner numbers are slot numbers in the roster.
//
// Locking: a lock is held only while an operation runs, so two objects in
// one program never hold each other up. Every write replaces the whole file
// atomically while holding the exclusive lock.

#include "platform/types.h"
#include "records/roster_records.h"
#include "roster/record_file.h"

#include <QString>

#include <cstdint>
#include <functional>

class QObject;

namespace odra {

// Rentre_Nom's answers besides a slot number.
inline constexpr int kDiskFull = -1;
// No new slot given: a new learner refused (duplicate, or the user gave up
// on a locked roster), or a replacement written.
inline constexpr int kNoNewSlot = -98;

class Gestion
{
public:
    // The parent is not used (the roster has no window); status is set to 0.
    // The last argument is kept for callers and not used.
    Gestion(QObject *parent, std::int32_t &status, std::int32_t unused = -1);
    Gestion(const Gestion &) = delete;
    Gestion &operator=(const Gestion &) = delete;

    // Reads slot n (seek true) or the record after the last one read (seek
    // false, walking without reopening). Returns the record buffer, valid
    // until the next operation. Past the end the buffer's learner number is
    // -1 and the rest of it keeps the previous record. When the user gives
    // up on a locked roster the buffer is left as it was.
    Donnees_Nom *Action_Nom(int n, bool seek);
    // Library level of slot n; -1 when there is no slot n.
    int Get_Bibliotheque(int n);
    // Reads slot n; the answers come from the buffer, which a failed read
    // leaves as it was (see Action_Nom).
    void Get_Genre(int n, bool &formal, bool &male);
    // Next-series code of slot n, or kTrainingFinished.
    int Get_Serie_Suivante(int n);
    // After a series done in training: the next code, a plan more when code
    // is 0 (the 15th plan done sets the training-finished flag), today's date
    // in the first free date slot, the time added.
    void Set_Serie_Suivante(int n, std::int32_t code, double seconds);

    // n == -1: enrols a new learner, filling record's slot fields; returns the
    // slot, kDiskFull, or kNoNewSlot (duplicate, already told; or the user
    // gave up on a locked roster). n >= 0: replaces slot n; returns
    // kNoNewSlot once written, 0 when nothing was written (duplicate of
    // another learner, already told; or given up).
    int Rentre_Nom(Donnees_Nom &record, int n);
    // True when no enrolled learner other than `self` (-1: none) has the same
    // identity; otherwise, unless silent, tells the user.
    bool Verify_Nom(const Donnees_Nom &record, bool silent, int self);
    // Writes record at slot n (or appends it when n is the first slot after
    // the last); nothing when n is negative.
    void Termine(const Donnees_Nom &record, int n);
    // Marks text `text` (0..59) of series block `block` (0..6) used by n.
    void Rentre_Numero_Texte(int n, int block, int text);
    // Stores a record from another roster: in the slot of the first record
    // with exactly the same names, else the first free slot, else a new one.
    // Returns the slot, -1 when nothing was written.
    int Transfert_Nom(Donnees_Nom record);
    // Clears the in-use flag of learner n and removes his or her result and
    // history files. False when nothing was deleted (the user was told).
    bool Supprime_Individu(int n);
    // Opens the roster for the dialogs' own walks (then Action_Nom(_, false));
    // false when the user gave up.
    bool Active_Nom(bool write);
    // The half-second pause between two attempts on a locked file.
    void Attends();
    // True when the last opening failed for another reason than a lock held
    // elsewhere (the user has been told what, where and why).
    bool rosterCannotOpen() const;
    // Settles deletions a crash interrupted (see roster/learner_files.h).
    void settleInterruptedDeletions();

    // Appends group with its number set to its index; returns the index, -1
    // when nothing was written.
    int Rentre_Groupe(Donnees_Groupe group);
    // Like Action_Nom on the group list; past the end the number is -1.
    Donnees_Groupe *Action_Groupe(int n, bool seek);
    // Sets the group number of learner n.
    void Affecte_Groupe(int n, std::int32_t group);
    // Clears the in-use flag of group n, like Supprime_Individu.
    bool Supprime_Groupe(int n);
    // Opens the group list: a single attempt, no question.
    bool Active_Groupe(bool write);

private:
    friend void Rentre_Conseil(QObject *parent, int n, int advice);

    int enrol(Donnees_Nom &record);
    int replace(const Donnees_Nom &record, int n);
    // Reads slot n into the buffer; false when nothing was read.
    bool load(int n);
    // Changes slot n under the exclusive lock; nothing when there is no slot n.
    void updateLearner(int n, const std::function<void(Donnees_Nom &)> &change);

    Donnees_Nom m_record;
    Donnees_Groupe m_group;
    roster::RecordFile m_roster;
    roster::RecordFile m_groups;
};

// Whether the household's roster can be read: Missing (nobody enrolled
// yet), Readable, or Unusable (its folder is a file, it is a folder, it may
// not be read...); then, with tell, the user has been told what cannot be
// opened, where and why. Creates nothing.
enum class RosterAccess { Missing, Readable, Unusable };
RosterAccess checkRosterAccess(bool tell);

// Number of enrolled learners.
int Compte_Inscription();
// Sets advice to learner n's advice index; returns the days from his or her
// last dated series to today, 1 when there is none yet.
int Get_Difference_Date(QObject *parent, int n, int &advice);
// Stores advice as learner n's advice index.
void Rentre_Conseil(QObject *parent, int n, int advice);

// Position in the whole training (15 plans of 7 series), in percent rounded
// up, at most 100.
int trainingProgressPercent(int completedPlans, int nextSeries);
int trainingProgressPercent(const Donnees_Nom &learner);

} // namespace odra
