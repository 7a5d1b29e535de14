#pragma once
// One Series A exercise: six lists of eight words. A new exercise builds each
// list when it starts, in the conditions the previous list earned; a replay
// takes its lists, words and times from the learner's history and keeps the
// first answers beside the new ones.

#include "outside/exo_a/rules.h"
#include "records/histories.h"
#include "records/results.h"

#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace odra::exo_a {

// The words of the library, by length.
class WordBank
{
public:
    explicit WordBank(const QStringList &words);
    int size() const { return m_count; }
    // count different words of `span` characters not in `used`; when there
    // are too few, the nearest lengths fill in (shorter first).
    QStringList pick(int span, int count, QRandomGenerator &random, const QSet<QString> &used) const;

private:
    QList<QStringList> m_byLength; // index: length
    int m_count = 0;
};

class Exercise
{
public:
    static Exercise fresh(int learner, int library, Conditions start, const WordBank &bank, QRandomGenerator &random);
    // nullopt when the history does not hold a whole exercise.
    static std::optional<Exercise> replay(const Historique_A &first);

    bool isReplay() const { return m_first.has_value(); }
    int listIndex() const { return m_list; }   // 0-based
    int wordIndex() const { return m_word; }   // 0-based, in the current list
    Conditions conditions() const;              // of the current list
    QString word() const;                       // the word to show now
    bool listDone() const { return m_word >= kWordsPerList; }
    bool done() const { return m_list == kLists - 1 && listDone(); }

    // What the screen actually showed of the current word.
    void recordExposure(qint64 micros);
    // Records the answer to the current word and moves on; true when right.
    bool answer(const QString &typed);
    // The first answer to the word just answered (replay only).
    std::optional<bool> firstAnswerOfLast() const;
    // Starts the next list (after listDone(), before done()).
    void nextList();

    int errorsIn(int list) const;
    int firstErrorsIn(int list) const; // replay only; -1 otherwise
    int listsWithoutError() const;
    int firstListsWithoutError() const;

    // The records this exercise leaves.
    Resultat_A result() const;
    const Historique_A &history() const { return m_run; }
    Choix_A freeChoice() const;

private:
    Exercise() = default;
    void fillList(int list, Conditions conditions);

    Historique_A m_run;
    std::optional<Historique_A> m_first;
    int m_list = 0;
    int m_word = 0;
    const WordBank *m_bank = nullptr;
    QRandomGenerator *m_random = nullptr;
    QSet<QString> m_used;
};

} // namespace odra::exo_a
