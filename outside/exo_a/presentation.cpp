/*
 * Drives one word at a time through a TimedPresentation. start(), or the end of the feedback,
 * schedules cross, word and erase, then Answer. submit() records the answer and schedules the
 * feedback, after which the exercise chooses between the next word, ListDone and Finished. Each
 * phase is stored before the show callback runs, so the window reads the new phase.
 */
#include "outside/exo_a/presentation.h"

namespace odra::exo_a {

namespace {
// Nanoseconds per millisecond: an 800 ms fixation becomes 800,000,000 ns.
constexpr qint64 kMs = 1'000'000;
} // namespace

Presentation::Presentation(Exercise &exercise, Scheduler &scheduler, std::function<void(Phase)> show,
                           Timings timings)
    : m_exercise(exercise), m_timed(scheduler), m_show(std::move(show)), m_timings(timings)
{
}

void Presentation::enter(Phase phase)
{
    m_phase = phase;
    m_show(phase);
}

bool Presentation::start()
{
    // ListDone moves to the next list before its first fixation; any phase other than Ready is
    // refused.
    if (m_phase == Phase::ListDone)
        m_exercise.nextList();
    else if (m_phase != Phase::Ready)
        return false;
    fixation();
    return true;
}

void Presentation::fixation()
{
    const qint64 display = m_exercise.conditions().displayMs * kMs;
    m_timed.run({{.show = [this] { enter(Phase::Fixation); }, .holdNs = m_timings.fixationMs * kMs},
                 {.show = [this] { enter(Phase::Exposure); },
                  .holdNs = display,
                  .exposed =
                      [this](qint64 shownNs) {
                          m_lastExposureNs = shownNs;
                          // The exposure is kept in nanoseconds, while the exercise records it in
                          // microseconds.
                          m_exercise.recordExposure(shownNs / 1000);
                      }},
                 {.show = [this] { enter(Phase::Erasing); }}},
                [this] { enter(Phase::Answer); });
}

bool Presentation::submit(const QString &typed)
{
    if (m_phase != Phase::Answer)
        return false;
    m_lastWord = m_exercise.word();
    m_lastCorrect = m_exercise.answer(typed);
    m_timed.run({{.show = [this] { enter(Phase::Feedback); }, .holdNs = m_timings.feedbackMs * kMs}},
                [this] { afterFeedback(); });
    return true;
}

void Presentation::afterFeedback()
{
    if (m_exercise.done())
        enter(Phase::Finished);
    else if (m_exercise.listDone())
        enter(Phase::ListDone);
    else
        fixation();
}

} // namespace odra::exo_a
