#pragma once
// The rules of one Series B exercise, without any window: three
// presentations, each followed by its question.
//
//   presentation 1  the starting stage (from the learner's speed)
//   presentation 2  one third wider if question 1 was right
//   presentation 3  70 ms shorter if question 2 was right
//
// then an optional review of the last presentation. A replay takes the three
// stages of the history it replays, whatever the answers, and keeps the
// former answers to show them. The records are built from the state.

#include "records/histories.h"
#include "records/results.h"
#include "series/b/rules.h"
#include "series/b/text_files.h"

#include <array>

namespace odra::exo_b {

class Exercise
{
public:
    // Training or free choice: `speed` is the learner's reading speed
    // (-1 without one).
    static Exercise fresh(int learner, int text, long speed, Questions questions);
    // The replay of `history`, a record already checked (replayable()).
    static Exercise replay(const Historique_B &history, Questions questions);

    bool isReplay() const { return m_replay; }
    int learner() const { return m_learner; }
    int text() const { return m_text; }

    // The conditions of the coming presentation: the first call gives
    // stage 1, the second stage 2 and the third stage 3, each from the
    // answers given so far; during a review, the last stage again.
    Stage beginPresentation();
    // 1..3: the presentation begun last (3 during a review).
    int presentation() const { return m_presented; }
    Stage stage() const { return m_stage; }

    // The question that follows the presentation begun last.
    const Question &question() const { return m_questions[std::size_t(m_presented - 1)]; }
    // Records the answer (0..3) to that question; true when right. A replay
    // keeps the former answer in the history.
    bool answer(int choice);
    int answered() const { return m_answered; }
    bool lastCorrect() const { return m_lastCorrect; }
    bool finished() const { return m_answered == kQuestions; }

    void startReview() { m_reviewing = true; }
    bool reviewing() const { return m_reviewing; }

    // A replay: the answer chosen to question k (0-based) the first time.
    int formerAnswer(int k) const { return m_history.answers[std::size_t(k)]; }

    int errors() const;
    long speedStart() const { return speedOf(m_stages[0]); }
    long speedEnd() const { return speedOf(m_stage); }
    // Once finished.
    Historique_B history() const;
    Resultat_B result() const;

private:
    Exercise() = default;

    bool m_replay = false;
    int m_learner = 0;
    int m_text = 0;
    Questions m_questions;
    std::array<Stage, kQuestions> m_stages{}; // as presented (replay: as stored)
    Stage m_stage;
    int m_presented = 0;
    int m_answered = 0;
    bool m_lastCorrect = false;
    bool m_reviewing = false;
    std::array<bool, kQuestions> m_correct{};
    Historique_B m_history; // answers chosen; a replay's former record
};

// Whether a history record can be replayed: three stages of 4..29
// characters shown a positive time, answers 0..3, a text 0..59.
bool replayable(const Historique_B &history);

} // namespace odra::exo_b
