/*
 * Holds the state of one Series B exercise and builds its records from that state. fresh() or
 * replay() creates it. beginPresentation() and answer() then alternate, and answer() accepts an
 * answer only after its presentation. history() and result() are read once it is finished, and
 * result() is built from history(). Stored display times carry 40 ms more than the stages
 * presented, so replay() takes the 40 ms off and history() adds them back.
 */
#include "series/b/exercise.h"

#include <algorithm>

namespace odra::exo_b {

namespace {

// Display times are stored with the 40 ms each span stays longer.
constexpr int kShownExtraMs = 40;

// Undoes the 40 ms added on storing: a stored 290 becomes a stage of 250 ms.
Stage storedStage(std::int32_t size, std::int32_t time) { return {size, time - kShownExtraMs}; }

} // namespace

Exercise Exercise::fresh(int learner, int text, long speed, Questions questions)
{
    Exercise e;
    e.m_learner = learner;
    e.m_text = text;
    e.m_questions = std::move(questions);
    e.m_stage = startingStage(speed);
    e.m_history.learner = learner;
    e.m_history.text = text;
    return e;
}

Exercise Exercise::replay(const Historique_B &history, Questions questions)
{
    Exercise e;
    e.m_replay = true;
    e.m_learner = history.learner;
    e.m_text = history.text;
    e.m_questions = std::move(questions);
    e.m_history = history;
    // A replay presents these stored stages in order, whatever its new answers are.
    e.m_stages = {storedStage(history.stage1Size, history.stage1Time), storedStage(history.stage2Size, history.stage2Time),
                  storedStage(history.stage3Size, history.stage3Time)};
    e.m_stage = e.m_stages[0];
    return e;
}

Stage Exercise::beginPresentation()
{
    // During a review, or once three presentations were begun, the current stage is shown again
    // and no counter moves.
    if (m_reviewing || m_presented == kQuestions)
        return m_stage;
    ++m_presented;
    const std::size_t k = std::size_t(m_presented - 1);
    if (m_replay) {
        m_stage = m_stages[k];
        return m_stage;
    }
    // Each stage starts from the one before. With speed 18000 and a right first answer, 11
    // characters become 11 + 11/3 = 14.
    if (m_presented == 2 && m_lastCorrect)
        m_stage.size = widened(m_stage.size);
    if (m_presented == 3 && m_lastCorrect)
        m_stage.durationMs = quickened(m_stage.durationMs);
    // Kept so that speedStart() and history() see each stage as it was presented.
    m_stages[k] = m_stage;
    return m_stage;
}

bool Exercise::answer(int choice)
{
    // An answer needs a presentation not yet answered. An early or extra answer, including one
    // during a review, is refused and returns false.
    if (m_answered >= m_presented || m_answered == kQuestions)
        return false;
    const std::size_t k = std::size_t(m_answered);
    m_lastCorrect = choice == m_questions[k].right;
    m_correct[k] = m_lastCorrect;
    // A replay keeps the answers read from its record, so formerAnswer() still gives them.
    if (!m_replay)
        m_history.answers[k] = choice;
    ++m_answered;
    return m_lastCorrect;
}

// Questions never answered also count as wrong, since m_correct starts all false.
int Exercise::errors() const { return int(std::count(m_correct.begin(), m_correct.end(), false)); }

Historique_B Exercise::history() const
{
    Historique_B h = m_history;
    h.stage1Size = m_stages[0].size;
    h.stage1Time = m_stages[0].durationMs + kShownExtraMs;
    h.stage2Size = m_stages[1].size;
    h.stage2Time = m_stages[1].durationMs + kShownExtraMs;
    h.stage3Size = m_stages[2].size;
    h.stage3Time = m_stages[2].durationMs + kShownExtraMs;
    h.errors = errors();
    h.learner = m_learner;
    h.text = m_text;
    h.speedStart = std::int32_t(speedStart());
    h.speedEnd = std::int32_t(speedEnd());
    return h;
}

Resultat_B Exercise::result() const
{
    const Historique_B h = history();
    Resultat_B r;
    r.score = score(h.errors);
    r.stage1Size = h.stage1Size;
    r.stage1Time = h.stage1Time;
    r.stage2Size = h.stage2Size;
    r.stage2Time = h.stage2Time;
    r.stage3Size = h.stage3Size;
    r.stage3Time = h.stage3Time;
    r.speedStart = h.speedStart;
    r.speedEnd = h.speedEnd;
    r.text = h.text;
    r.flag = 0;
    return r;
}

bool replayable(const Historique_B &h)
{
    const auto stageOk = [](std::int32_t size, std::int32_t time) {
        // The stored time must leave a positive display once 40 ms are taken off, so 40 fails and
        // 41 passes; it must also stay below 100000.
        return size >= kMinSize && size <= kMaxSize && time - kShownExtraMs > 0 && time < 100'000;
    };
    const auto answerOk = [](std::int32_t a) { return a >= 0 && a < kAnswers; };
    return stageOk(h.stage1Size, h.stage1Time) && stageOk(h.stage2Size, h.stage2Time)
           && stageOk(h.stage3Size, h.stage3Time) && std::all_of(h.answers.begin(), h.answers.end(), answerOk)
           && h.text >= 0 && h.text < 60;
}

} // namespace odra::exo_b
