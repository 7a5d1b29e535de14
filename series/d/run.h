#pragma once
// The rules of one Series D exercise, without a window: the exploration, the
// ten questions with their time limits, the reformulation help, the titles and
// key words asked after each question and the clues they leave, the score and
// the two records. Time is counted on the injected clock, only while the
// full text is shown; the window's timer merely asks for a look at it.

#include "platform/clock.h"
#include "records/histories.h"
#include "records/results.h"
#include "records/series_d.h"
#include "series/d/budget.h"
#include "series/d/text_files.h"

#include <QString>

#include <array>
#include <optional>

namespace odra::exo_d {

// A text as the exercise reads it: its three files.
struct TextData
{
    TexteSerieD text;
    Questions questions;
    ZoneGeometry geometry;
};

struct Setup
{
    int text = 0;
    int speed = kDefaultSpeed; // words per hour the budget was built on
    bool zoneSet = false;      // false: titles and key words of the parts; true: of the pictures
};

enum class Phase { Exploration, Question, Asking, Finished };

// A title or key word to ask about a zone after a question.
struct Ask
{
    Zone::Kind kind = Zone::Part;
    int number = 0;
    bool title = true; // false: the key word (second time)
};

class Run
{
public:
    Run(const TextData &data, Setup setup, const Clock &clock);

    Phase phase() const { return m_phase; }
    int question() const { return m_question; } // 0-based; meaningful from the first question on
    const TimeBudget &budget() const { return m_budget; }
    const TextData &data() const { return m_data; }
    const Setup &setup() const { return m_setup; }

    // The view. While the full text is shown, time is counted.
    bool fullShown() const { return m_fullSince.has_value(); }
    int shownPage() const { return m_page; }
    int openedPart() const { return m_openedPart; } // -1: opened through a picture
    int tenths() const;           // counted in the current phase
    int limit() const;            // of the current phase
    QString countdown() const;    // the limit less what is counted

    // A zone of the silhouette was clicked: its page is shown, the part
    // remembered, counting starts.
    void openZone(const Zone &zone);
    // A click in the full text (`word` -1 when on no word). True when it is
    // the answer's place; otherwise the silhouette comes back.
    bool clickFull(int word);
    // Called by the window's timer: true once when the phase has just timed
    // out (the silhouette is back).
    bool checkTimeOut();

    // Reformulation help.
    bool helpVisible() const { return m_helpVisible; }
    // True once, when the silhouette comes back after the third showing of the
    // text during a question whose help was not used: the button appears.
    bool takeHelpOffer();
    // True when `choice` is the right reformulation; the help is then spent
    // for this question.
    bool chooseReformulation(int choice);
    bool helpUsed(int question) const { return m_history.reformulationUsed[std::size_t(question)] != 0; }

    // After a question (found or timed out): the zones to ask about, one by one.
    std::optional<Ask> currentAsk() const;
    const Choices &choicesOf(const Ask &ask) const;
    bool answerAsk(int choice); // true when right; moves to the next ask
    // Next question, or the end after the tenth.
    void next();

    // The clues of a zone, shown when the pointer is over it.
    QString clues(Zone::Kind kind, int number) const;
    bool found(int question) const { return m_history.found[std::size_t(question)] != 0; }
    bool lastFound() const { return m_lastFound; }

    // 0..100: ten points off for each question not found, and the share of
    // its limit the last question took (all of it when not found), halved.
    double score() const;
    Historique_D history() const;
    Resultat_D result() const;

private:
    void stopCounting();
    void startQuestion(int question);
    void endQuestion(bool found);

    const TextData &m_data;
    Setup m_setup;
    const Clock &m_clock;
    TimeBudget m_budget;
    Phase m_phase = Phase::Exploration;
    int m_question = 0;
    int m_page = 0;
    int m_openedPart = -1;
    qint64 m_countedMs = 0;
    std::optional<qint64> m_fullSince;
    int m_showings = 0;
    bool m_helpVisible = false;
    bool m_helpOffer = false;
    bool m_lastFound = false;
    Historique_D m_history;
    std::array<std::array<bool, kMaxPictures + 1>, kQuestions> m_picturesSeen{};
    std::array<int, Mot_D::kMaxParts> m_partAsked{};
    std::array<int, kMaxPictures + 1> m_pictureAsked{};
    std::array<QString, Mot_D::kMaxParts> m_partClues;
    std::array<QString, kMaxPictures + 1> m_pictureClues;
    QList<Ask> m_asks;
};

} // namespace odra::exo_d
