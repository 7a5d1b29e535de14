#pragma once
// The rules of the indexing card over its four passes: the learner's
// choices, their validation (right answers frozen, wrong ones unchecked),
// the points earned at each pass, the final scores and the history record.
// Points are a cost: the sooner an answer is found, the fewer points.

#include "records/histories.h"
#include "records/results.h"
#include "series/f/card_file.h"

#include <array>

namespace odra::exo_f {

inline constexpr int kPasses = 4;

// Points of a group found at pass p (1..4); pass 5 stands for never found.
double pointsFor(Group group, int pass);

struct Scores
{
    int overall = 0;
    int title = 0;
    int keyWords = 0;
    int summary = 0;
};

class Card
{
public:
    explicit Card(const CardContents &contents);

    const CardContents &contents() const { return m_contents; }

    // The learner's input, ignored on a frozen group or key word.
    void choose(Group group, int index); // a radio group; -1 clears it
    void tick(int keyWord, bool ticked);
    int chosen(Group group) const { return m_chosen[std::size_t(group)]; }
    bool ticked(int keyWord) const { return m_ticked[std::size_t(keyWord)]; }

    bool frozen(Group group) const { return m_frozen[std::size_t(group)]; }
    bool keyWordFrozen(int keyWord) const { return m_keyWordFound[std::size_t(keyWord)]; }
    int keyWordsLeft() const;
    // "[n]  " after the key-word caption: the key words still to find.
    QString keyWordCounter() const;

    int passesMade() const { return m_passes; }
    bool complete() const;

    // Validation of the current pass. Incomplete when a radio group has no
    // choice, no key word is ticked, or the ticked key words are only those
    // already accepted while some are still to find: nothing changes and the
    // learner is told (Message_F). Refused past the fourth pass.
    enum class Outcome { Incomplete, Validated, NoPassLeft };
    Outcome validate();

    // Points so far (a cost); a group never found has its penalties only.
    double points(Group group) const { return m_points[std::size_t(group)]; }
    double keyWordPoints(int keyWord) const { return m_keyWordPoints[std::size_t(keyWord)]; }
    double keyWordPenalties() const { return m_keyWordPenalties; }

    Scores scores() const;
    Resultat_F result(int textValue, int text, long speed) const;
    // What each pass checked; the passes not made are -1.
    Historique_F history(int text, long speed, int spanSize) const;

private:
    CardContents m_contents;
    std::array<int, kGroups> m_chosen{-1, -1, -1, -1};
    std::array<bool, kKeyWords> m_ticked{};
    std::array<bool, kGroups> m_frozen{};
    std::array<bool, kKeyWords> m_keyWordFound{};
    std::array<double, kGroups> m_points{};
    std::array<double, kKeyWords> m_keyWordPoints{};
    double m_keyWordPenalties = 0;
    int m_passes = 0;
    Historique_F m_history;
};

} // namespace odra::exo_f

namespace odra::exo_f {

// What the learner had checked at one pass of a stored exercise.
struct PassAnswers
{
    std::array<int, kGroups> chosen{-1, -1, -1, -1}; // radio groups; KeyWords unused
    std::array<bool, kKeyWords> ticked{};
};

// Pass p (1..passesMade()) of the history.
PassAnswers answersAt(const Historique_F &history, int pass);

} // namespace odra::exo_f
