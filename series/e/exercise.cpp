/*
 * Drives one Series E text hole by hole. submit() analyses each typed word and records its time,
 * text and comment; askHelp() spends points on helps; tick() runs the countdown. start() and
 * nextHole() open a hole through startHole(), which resets all per-hole state. record() picks the
 * hole's entry in m_history by m_hole, and result() later sums those entries and averages them by
 * the category in the help data. After the right word or the four-word choice, the caller must
 * call nextHole(); after the last hole it marks the text finished.
 */
#include "series/e/exercise.h"

#include "series/e/analysis.h"
#include "series/e/e_texts.h"

#include <algorithm>

namespace odra::exo_e {

namespace {

// Related is a flag, Presence, Nature and GenderNumber are texts, and Synonyms looks only at its
// first entry; FollowingWords, Silhouette and any other kind count as always present.
bool hasData(const Aide_E_Trou &hole, int kind)
{
    switch (kind) {
    case Related: return hole.related;
    case Presence: return !hole.presence.isEmpty();
    case Nature: return !hole.nature.isEmpty();
    case GenderNumber: return !hole.genderNumber.isEmpty();
    case Synonyms: return !hole.synonyms[0].isEmpty();
    default: return true; // the four following words and the silhouette
    }
}

// Typed answers are cut to this many characters before any check, so the space test and the
// analysis see only this prefix.
constexpr qsizetype kAnswerLength = 38;

} // namespace

Exercise::Exercise(const Aide_E &help, int text, const Clock &clock) : m_help(help), m_text(text), m_clock(clock)
{
    // Each hole record starts from the fresh record for this text, so every hole carries the text
    // number even if it is never reached.
    m_history.holes.fill(Historique_E_Trou::fresh(text));
}

void Exercise::start()
{
    // A second call does nothing, so the first hole's state and time mark are not reset.
    if (m_started)
        return;
    m_started = true;
    startHole();
}

void Exercise::startHole()
{
    m_proposalCount = 0;
    m_proposals.clear();
    m_minutes = m_seconds = 0;
    m_timeRunning = true;
    m_tier = 1;
    m_used.fill(false);
    m_closed.fill(false);
    m_tier2Armed = false;
    m_helpsUsed = 0;
    m_followingShown = m_relatedShown = false;
    // The time mark restarts here, so the first proposal of a hole is timed from the moment the
    // hole opened, not from the previous hole's last proposal.
    m_mark = m_clock.elapsedMs();
}

int Exercise::helpsAvailable(int hole) const
{
    int count = 0;
    for (int kind = 0; kind < kHelpKinds; ++kind)
        count += hasData(m_help.holes[std::size_t(hole)], kind) ? 1 : 0;
    return count;
}

bool Exercise::helpEnabled(int kind) const
{
    if (!m_started || m_finished || kind < 0 || kind >= kHelpKinds || m_used[std::size_t(kind)])
        return false;
    if (!hasData(holeHelp(), kind))
        return false;
    // Kinds 0..2 make up tier 1. Tier-2 kinds work only while armed, that is after a proposal has
    // been analysed since tier 2 opened or since the last tier-2 help.
    const bool tier1 = kind <= FollowingWords;
    if (tier1)
        return m_tier == 1 && !m_closed[std::size_t(kind)];
    return m_tier == 2 && m_tier2Armed;
}

void Exercise::useHelp(int kind)
{
    Historique_E_Trou &r = record();
    // The help is stored at the current proposal count, so helps asked between the same two
    // proposals share one slot and only the last stays.
    r.helps[std::size_t(m_proposalCount)] = kind;
    // Every help costs a point, including the four following words given automatically after a
    // near miss.
    r.score -= 1;
    m_used[std::size_t(kind)] = true;
    if (kind == FollowingWords)
        m_followingShown = true;
    if (kind == Related)
        m_relatedShown = true;
    // m_used is already set above, so this sees the help just used; tier 2 opens once no tier-1
    // help remains usable, whether used, closed by a near miss or without data.
    if (m_tier == 1 && !helpEnabled(Related) && !helpEnabled(Presence) && !helpEnabled(FollowingWords)) {
        m_tier = 2;
        m_tier2Armed = false;
    }
}

bool Exercise::askHelp(int kind)
{
    if (!helpEnabled(kind))
        return false;
    useHelp(kind);
    // Only helps asked by the learner are counted here; the automatic help in submit() calls
    // useHelp() directly and leaves this count alone.
    ++m_helpsUsed;
    if (kind > FollowingWords)
        m_tier2Armed = false; // until the next proposal has been analysed
    return true;
}

QString Exercise::helpText(int kind) const { return helpTextOf(holeHelp(), kind); }

QString helpTextOf(const Aide_E_Trou &h, int kind)
{
    switch (kind) {
    case Related: return texts::text(texts::kSeriesERelatedInRed);
    case Presence: return h.presence;
    case FollowingWords: return texts::text(texts::kSeriesEFollowingWordsShown);
    case Nature: return h.nature;
    case GenderNumber: return h.genderNumber;
    case Synonyms: {
        QStringList words;
        // Empty entries are skipped anywhere in the list; each other entry gives the word from
        // splitEntry, one per line.
        for (const QString &entry : h.synonyms) {
            if (!entry.isEmpty())
                words << splitEntry(entry).word;
        }
        return words.join(QLatin1Char('\n'));
    }
    default: return QString();
    }
}

float Exercise::secondsSinceMark()
{
    const qint64 now = m_clock.elapsedMs();
    // The mark moves to now, so each proposal's time is the interval since the previous proposal
    // (or since the hole opened).
    const float seconds = float(now - m_mark) / 1000.0f;
    m_mark = now;
    return seconds;
}

Outcome Exercise::submit(const QString &typed)
{
    Outcome outcome;
    const QString answer = typed.left(kAnswerLength);
    // Nothing is recorded before start(), after the text is finished, or for an answer that is
    // empty or holds a space once cut to kAnswerLength.
    if (!m_started || m_finished || answer.isEmpty() || answer.contains(QLatin1Char(' ')))
        return outcome;
    // Once the proposals are spent the four-word choice is due; nothing more is counted.
    if (m_proposalCount >= kMaxProposals) {
        // Submitting is refused here, so a 19th word can never overwrite the slots that choose()
        // fills.
        outcome.choiceDue = true;
        return outcome;
    }
    outcome.counted = true;
    Historique_E_Trou &r = record();
    const int slot = m_proposalCount;
    r.times[std::size_t(slot)] = secondsSinceMark();
    // The stored text is cut to fit the record's fixed proposal size, while m_proposals keeps the
    // full answer.
    r.proposals[std::size_t(slot)] = answer.left(Historique_E_Trou::kProposalSize - 1);
    ++m_proposalCount;
    m_proposals << answer;

    outcome.comment = analyse(holeHelp(), answer);
    // A near miss closes R and P and gives the four words. Because the count was already raised,
    // that help lands in the slot after this proposal, and it can move the hole to tier 2.
    if (isNearMiss(outcome.comment)) {
        outcome.nearMiss = true;
        m_closed[Related] = m_closed[Presence] = true;
        useHelp(FollowingWords); // given at once; the help counter does not move
    }
    // The count was raised above, so the comment of proposal k (0-based) is stored at index k + 1;
    // index 0 is left for choose() when no proposal was made.
    r.comments[std::size_t(m_proposalCount)] = outcome.comment;
    if (m_tier == 2)
        m_tier2Armed = true;

    if (outcome.comment == Right) {
        outcome.right = true;
        m_timeRunning = false;
    } else if (m_proposalCount >= kMaxProposals) {
        outcome.choiceDue = true;
        m_timeRunning = false;
    }
    return outcome;
}

bool Exercise::tick()
{
    if (!m_timeRunning)
        return false;
    // m_seconds runs 1..60 within a minute. Tick 60 gives 0 min 60 s, shown as 1 min 0 s; tick 61
    // gives 1 min 1 s, shown as 0 min 59 s; tick 121 reaches minute 2 and ends the time.
    if (++m_seconds > 60) {
        ++m_minutes;
        m_seconds = 1;
    }
    if (m_minutes >= 2) {
        m_timeRunning = false;
        return true;
    }
    return false;
}

QString Exercise::countdownText() const
{
    // Before the first tick the initial text is shown rather than a computed one.
    if (m_minutes == 0 && m_seconds == 0)
        return texts::kSeriesECountdownInitial.toString();
    if (m_minutes >= 2)
        return QStringLiteral("0 min 0 s");
    return QStringLiteral("%1 min %2 s").arg(1 - m_minutes).arg(60 - m_seconds);
}

QStringList Exercise::choiceWords() const
{
    QStringList words;
    // The wrong words are comma-separated; blank entries are dropped and the rest trimmed. For
    // "faux0,autre,encore" with "mot0" the sorted list is autre, encore, faux0, mot0.
    for (const QString &w : holeHelp().wrong.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!w.trimmed().isEmpty())
            words << w.trimmed();
    }
    words << holeHelp().expected;
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return words;
}

bool Exercise::choose(const QString &word)
{
    // Only the exact expected word is accepted; neither the countdown nor the proposal count is
    // checked here.
    if (!m_started || m_finished || word != holeHelp().expected)
        return false;
    Historique_E_Trou &r = record();
    const std::size_t n = std::size_t(m_proposalCount);
    // The score becomes 0 whatever was lost before. The choice takes slot n = proposals made, for
    // example 18 after all proposals, with its comment at n and n + 1. The hole stays open until
    // nextHole().
    r.score = 0;
    r.helps[n] = kChoiceMark;
    r.comments[n] = Right;
    r.comments[n + 1] = Right;
    r.proposals[n] = word.left(Historique_E_Trou::kProposalSize - 1);
    m_timeRunning = false;
    return true;
}

void Exercise::nextHole()
{
    if (m_finished)
        return;
    // The hole index never passes the last hole; after it the text is finished and the countdown
    // stopped.
    if (m_hole + 1 >= Aide_E::kHoles) {
        m_finished = true;
        m_timeRunning = false;
        return;
    }
    ++m_hole;
    startHole();
}

Resultat_E Exercise::result() const
{
    Resultat_E result;
    result.text = m_text;
    std::array<int, Resultat_E::kCategories> count{};
    std::array<int, Resultat_E::kCategories> sum{};
    // The total includes every hole, but a hole whose category is out of range takes no part in
    // any average.
    for (int h = 0; h < Aide_E::kHoles; ++h) {
        const int score = m_history.holes[std::size_t(h)].score;
        result.total += score;
        const int category = m_help.holes[std::size_t(h)].category;
        if (category >= 0 && category < Resultat_E::kCategories) {
            ++count[std::size_t(category)];
            sum[std::size_t(category)] += score;
        }
    }
    for (int c = 0; c < Resultat_E::kCategories; ++c)
        result.categories[std::size_t(c)] = count[std::size_t(c)] ? sum[std::size_t(c)] / count[std::size_t(c)] : -1;
    return result;
}

} // namespace odra::exo_e
