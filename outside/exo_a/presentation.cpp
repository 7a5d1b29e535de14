#include "outside/exo_a/presentation.h"

#include <algorithm>

namespace odra::exo_a {

namespace {
constexpr qint64 kMs = 1'000'000;
constexpr qint64 kMaxEraseLeadNs = 2 * kMs;
} // namespace

Presentation::Presentation(Exercise &exercise, Scheduler &scheduler, std::function<void(Phase)> show,
                           Timings timings)
    : m_exercise(exercise), m_scheduler(scheduler), m_show(std::move(show)), m_timings(timings)
{
}

void Presentation::enter(Phase phase)
{
    m_phase = phase;
    m_show(phase);
}

bool Presentation::start()
{
    if (m_phase == Phase::ListDone)
        m_exercise.nextList();
    else if (m_phase != Phase::Ready)
        return false;
    fixation();
    return true;
}

void Presentation::fixation()
{
    enter(Phase::Fixation);
    m_scheduler.at(m_scheduler.nowNs() + m_timings.fixationMs * kMs, [this] { exposure(); });
}

void Presentation::exposure()
{
    enter(Phase::Exposure);
    m_shownAt = m_scheduler.nowNs();
    // The erase is due when its paint ends; start it that much earlier.
    const qint64 display = m_exercise.conditions().displayMs * kMs;
    m_scheduler.at(m_shownAt + display - m_erasePaintNs, [this] { erase(); });
}

void Presentation::erase()
{
    const qint64 start = m_scheduler.nowNs();
    enter(Phase::Erasing);
    const qint64 erased = m_scheduler.nowNs();
    // A paint held up by a busy machine says nothing of the next one: the
    // estimate is smoothed and capped.
    const qint64 sample = std::min(erased - start, kMaxEraseLeadNs);
    m_erasePaintNs = m_erasePaints++ == 0 ? sample : (3 * m_erasePaintNs + sample) / 4;
    m_lastExposureNs = erased - m_shownAt;
    m_exercise.recordExposure(m_lastExposureNs / 1000);
    enter(Phase::Answer);
}

bool Presentation::submit(const QString &typed)
{
    if (m_phase != Phase::Answer)
        return false;
    m_lastWord = m_exercise.word();
    m_lastCorrect = m_exercise.answer(typed);
    enter(Phase::Feedback);
    m_scheduler.at(m_scheduler.nowNs() + m_timings.feedbackMs * kMs, [this] { afterFeedback(); });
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
