/*
 * Scores the indexing card. Card collects radio choices and key-word ticks, and each validate()
 * call is one pass: right answers are frozen, wrong ones cleared, and the pass's cost is added. Up
 * to four passes are recorded in a Historique_F, which answersAt reads back pass by pass. scores()
 * turns the accumulated costs into the percentages and overall figure that result() stores.
 */
#include "series/f/card.h"

#include <cmath>

namespace odra::exo_f {

namespace {

constexpr std::array<Group, 3> kRadioGroups{Group::Support, Group::Title, Group::Summary};

} // namespace

double pointsFor(Group group, int pass)
{
    // Passes 1 to 4, then never found.
    static constexpr std::array<double, 5> kTitle{1.5, 3, 4.5, 6, 13.5};
    static constexpr std::array<double, 5> kSupport{1, 2, 3, 4, 9};
    static constexpr std::array<double, 5> kKeyWord{2, 4, 6, 8, 18};
    // Passes below 1 count as pass 1, and passes above 5 as never found: pass 0 gives 1.5 for a
    // title, pass 7 gives 13.5.
    const std::size_t p = std::size_t(std::clamp(pass, 1, 5) - 1);
    switch (group) {
    case Group::Title:
    case Group::Summary: return kTitle[p];
    case Group::Support: return kSupport[p];
    case Group::KeyWords: return kKeyWord[p];
    }
    return 0;
}

Card::Card(const CardContents &contents) : m_contents(contents)
{
    // -1 marks a pass not made, so a history taken after two passes has its last two slots at -1.
    m_history.summary.fill(-1);
    m_history.support.fill(-1);
    m_history.title.fill(-1);
    for (auto &pass : m_history.keyWords)
        pass.fill(-1);
}

void Card::choose(Group group, int index)
{
    // Key words go through tick(), not here. An index of -1 is accepted and clears the group.
    if (group == Group::KeyWords || frozen(group) || index < -1 || index >= choiceCount(group))
        return;
    m_chosen[std::size_t(group)] = index;
}

void Card::tick(int keyWord, bool ticked)
{
    if (keyWord < 0 || keyWord >= kKeyWords || keyWordFrozen(keyWord))
        return;
    m_ticked[std::size_t(keyWord)] = ticked;
}

int Card::keyWordsLeft() const
{
    int found = 0;
    for (bool f : m_keyWordFound)
        found += f ? 1 : 0;
    // With one key word found this gives 3, which keyWordCounter shows as "[3]  ".
    return kRightKeyWords - found;
}

QString Card::keyWordCounter() const { return QStringLiteral("[%1]  ").arg(keyWordsLeft()); }

bool Card::complete() const
{
    return std::all_of(m_frozen.cbegin(), m_frozen.cend(), [](bool f) { return f; });
}

Card::Outcome Card::validate()
{
    if (m_passes >= kPasses)
        return Outcome::NoPassLeft;
    bool anyTicked = false;
    bool anyNew = false;
    for (int j = 0; j < kKeyWords; ++j) {
        anyTicked = anyTicked || ticked(j);
        anyNew = anyNew || (ticked(j) && !keyWordFrozen(j));
    }
    const bool radioMissing = std::any_of(kRadioGroups.cbegin(), kRadioGroups.cend(),
                                          [this](Group g) { return chosen(g) < 0; });
    // Once all four right key words are found, every ticked word is an old one. keyWordsLeft() is
    // then 0, so the pass can go through on the radio groups alone.
    if (radioMissing || !anyTicked || (!anyNew && keyWordsLeft() > 0))
        return Outcome::Incomplete;

    // The pass is counted before recording, so pass 1 fills slot 0. The history keeps what was
    // checked, including the wrong answers cleared just below.
    const int pass = ++m_passes;
    const std::size_t slot = std::size_t(pass - 1);
    m_history.support[slot] = chosen(Group::Support);
    m_history.title[slot] = chosen(Group::Title);
    m_history.summary[slot] = chosen(Group::Summary);
    for (int j = 0; j < kKeyWords; ++j)
        m_history.keyWords[slot][std::size_t(j)] = ticked(j) ? j : -1;

    for (Group g : kRadioGroups) {
        const std::size_t i = std::size_t(g);
        if (m_frozen[i])
            continue;
        if (m_chosen[i] == m_contents.right(g)) {
            m_points[i] += pointsFor(g, pass);
            m_frozen[i] = true;
        } else {
            // Picking a group's last choice costs half a point when that choice is wrong. Any
            // wrong choice is cleared, so the next pass needs a new one.
            if (m_chosen[i] == choiceCount(g) - 1)
                m_points[i] -= 0.5;
            m_chosen[i] = -1;
        }
    }
    for (int j = 0; j < kKeyWords; ++j) {
        const std::size_t i = std::size_t(j);
        if (!m_ticked[i] || m_keyWordFound[i])
            continue;
        if (m_contents.rightKeyWords[i]) {
            m_keyWordPoints[i] += pointsFor(Group::KeyWords, pass);
            m_keyWordFound[i] = true;
        } else {
            // Likewise, only the last key word costs half a point when wrongly ticked, and every
            // wrong tick is removed.
            if (j == kKeyWords - 1)
                m_keyWordPenalties -= 0.5;
            m_ticked[i] = false;
        }
    }
    m_frozen[std::size_t(Group::KeyWords)] = keyWordsLeft() == 0;
    return Outcome::Validated;
}

Scores Card::scores() const
{
    // A group below its first-pass value was never found.
    auto settled = [](Group g, double points) {
        // A group never found holds only its penalties, which are below its first-pass value. It
        // is charged the pass-5 value instead and its penalties are dropped: a title left wrong at
        // -0.5 counts 13.5.
        return points < pointsFor(g, 1) ? pointsFor(g, 5) : points;
    };
    const double title = settled(Group::Title, points(Group::Title));
    const double summary = settled(Group::Summary, points(Group::Summary));
    const double support = settled(Group::Support, points(Group::Support));
    double k = m_keyWordPenalties;
    for (int j = 0; j < kKeyWords; ++j) {
        if (m_contents.rightKeyWords[std::size_t(j)])
            k += settled(Group::KeyWords, keyWordPoints(j));
    }
    // Four right key words all found at pass 1 with no penalty sum to 4 × 2 = 8. That becomes 4,
    // giving a key-word score of |0 × 100 / 68 − 100| = 100. If all four are never found they sum
    // to 72, which gives 0.
    if (k == 8)
        k = 4;
    else if (k == 32)
        k = 40;
    Scores s;
    s.overall = int(std::abs(title + k + summary + support - 108));
    // A title found at pass 1 gives |0 − 100| = 100. A title never found gives |12 × 100 / 12 −
    // 100| = 0.
    s.title = int(std::abs((title - 1.5) * 100 / 12 - 100));
    s.summary = int(std::abs((summary - 1.5) * 100 / 12 - 100));
    s.keyWords = int(std::abs((k - 4) * 100 / 68 - 100));
    return s;
}

Resultat_F Card::result(int textValue, int text, long speed) const
{
    const Scores s = scores();
    Resultat_F r;
    r.overall = s.overall;
    r.title = s.title;
    r.keyWords = s.keyWords;
    r.summary = s.summary;
    r.textValue = textValue;
    r.text = text;
    // The speed is narrowed to a 32-bit integer.
    r.speed = std::int32_t(speed);
    return r;
}

Historique_F Card::history(int text, long speed, int spanSize) const
{
    Historique_F h = m_history;
    h.text = text;
    h.speed = std::int32_t(speed);
    h.spanSize = spanSize;
    return h;
}

} // namespace odra::exo_f

namespace odra::exo_f {

PassAnswers answersAt(const Historique_F &history, int pass)
{
    PassAnswers answers;
    // Outside 1..kPasses, every choice stays -1 and nothing is ticked.
    if (pass < 1 || pass > kPasses)
        return answers;
    const std::size_t slot = std::size_t(pass - 1);
    answers.chosen[std::size_t(Group::Support)] = history.support[slot];
    answers.chosen[std::size_t(Group::Title)] = history.title[slot];
    answers.chosen[std::size_t(Group::Summary)] = history.summary[slot];
    for (std::size_t j = 0; j < kKeyWords; ++j)
        answers.ticked[j] = history.keyWords[slot][j] == int(j);
    return answers;
}

} // namespace odra::exo_f
