#pragma once
// One Series E exercise: twelve holes, each with its proposals, helps,
// countdown and score; the records kept for the history and the result.
// The window forwards input here and draws what this says; time comes from
// the injected clock (proposal times) and from the 1-second ticks the window
// forwards (countdown).
//
// States: NotStarted -> Hole k (k = 0..11) -> ... -> Finished. A hole ends on
// the right word, or through the four-word choice (18 proposals, or the
// 121st tick of its countdown).

#include "platform/clock.h"
#include "records/histories.h"
#include "records/results.h"
#include "records/series_e_help.h"

#include <QString>
#include <QStringList>

#include <array>

namespace odra::exo_e {

enum Help : int { Related = 0, Presence = 1, FollowingWords = 2, Nature = 3, GenderNumber = 4, Synonyms = 5,
                  Silhouette = 6 };
inline constexpr int kHelpKinds = 7;
inline constexpr int kChoiceMark = 20; // help kind recorded where the four-word choice took place
inline constexpr int kMaxProposals = 18;
inline constexpr int kCountdownTicks = 121;

struct Outcome
{
    bool counted = false;    // false: empty or with a space, nothing recorded
    int comment = -1;
    bool nearMiss = false;   // the four following words were given at once
    bool right = false;      // the hole is done (the text may be finished)
    bool choiceDue = false;  // 18 proposals made: the four-word choice now
};

// What the help box shows for a help of a hole (empty for the silhouette:
// the window draws the expected word in the silhouette font).
QString helpTextOf(const Aide_E_Trou &hole, int kind);

class Exercise
{
public:
    Exercise(const Aide_E &help, int text, const Clock &clock);

    bool started() const { return m_started; }
    bool finished() const { return m_finished; }
    int hole() const { return m_hole; }
    int text() const { return m_text; }
    const Aide_E_Trou &holeHelp() const { return m_help.holes[std::size_t(m_hole)]; }

    void start();

    // Helps: the tier shown (1: R, P, 4; 2: N, G, S, M) and which buttons work.
    int tier() const { return m_tier; }
    bool helpEnabled(int kind) const;
    // Helps available for a hole: the four following words and the
    // silhouette always, and each one whose data the hole has.
    int helpsAvailable(int hole) const;
    int helpsUsed() const { return m_helpsUsed; }
    bool followingWordsShown() const { return m_followingShown; }
    bool relatedShown() const { return m_relatedShown; }
    // Records the help, lowers the score; false when the button is not enabled.
    bool askHelp(int kind);
    // What the help box shows for a help of the current hole (empty for the
    // silhouette: the window draws the expected word in the silhouette font).
    QString helpText(int kind) const;

    Outcome submit(const QString &answer);
    QStringList proposals() const { return m_proposals; }

    // The 1-second countdown: true at the tick that ends the hole's time.
    bool tick();
    QString countdownText() const;

    // The four-word choice: the three wrong words and the expected one, sorted.
    QStringList choiceWords() const;
    // False for a wrong word; the expected word ends the hole with score 0.
    bool choose(const QString &word);
    // After the right word (or the choice) has been acknowledged: the next
    // hole, or the end of the text after the twelfth.
    void nextHole();

    const Historique_E &history() const { return m_history; }
    int score(int hole) const { return m_history.holes[std::size_t(hole)].score; }
    Resultat_E result() const;

private:
    Historique_E_Trou &record() { return m_history.holes[std::size_t(m_hole)]; }
    void startHole();
    void useHelp(int kind);
    void afterAnalysis();
    float secondsSinceMark();

    const Aide_E m_help;
    const int m_text;
    const Clock &m_clock;
    Historique_E m_history;
    bool m_started = false;
    bool m_finished = false;
    int m_hole = 0;
    int m_proposalCount = 0;
    QStringList m_proposals;
    qint64 m_mark = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    bool m_timeRunning = false;
    int m_tier = 1;
    std::array<bool, kHelpKinds> m_used{};
    std::array<bool, kHelpKinds> m_closed{}; // R and P closed by a near miss
    bool m_tier2Armed = false;
    int m_helpsUsed = 0;
    bool m_followingShown = false;
    bool m_relatedShown = false;
};

} // namespace odra::exo_e
