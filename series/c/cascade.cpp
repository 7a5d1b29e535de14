/*
 * Drives one list of the cascade. start() queues a bullet step, an item step and a silhouette step
 * per item, plus a closing pause, on the TimedPresentation. Each step goes through enter(), which
 * records the phase and notifies the view.
 */
#include "series/c/cascade.h"

namespace odra::exo_c {

namespace {
// Nanoseconds per millisecond, so an itemMs of 180 becomes a hold of 180,000,000 ns.
constexpr qint64 kMs = 1'000'000;
} // namespace

Cascade::Cascade(Exercise &exercise, Scheduler &scheduler, std::function<void(Phase)> show, Timings timings)
    : m_exercise(exercise), m_timed(scheduler), m_show(std::move(show)), m_timings(timings)
{
}

void Cascade::enter(Phase phase, int position)
{
    m_phase = phase;
    m_position = position;
    // Open exactly while the item is shown in clear.
    m_open = phase == Phase::Item;
    // Phase and position are set before m_show runs, so the callback reads the new state.
    m_show(phase);
}

bool Cascade::start()
{
    if (m_phase != Phase::Ready)
        return false;
    std::vector<PresentationStep> steps;
    steps.reserve(3 * kItems + 1);
    for (int p = 0; p < kItems; ++p) {
        steps.push_back({.show = [this, p] { enter(Phase::Bullet, p); }, .holdNs = m_timings.bulletMs * kMs});
        steps.push_back({.show = [this, p] { enter(Phase::Item, p); },
                         .holdNs = m_timings.itemMs * kMs,
                         .exposed = [this](qint64 shownNs) { m_exposures.append(shownNs); }});
        steps.push_back({.show = [this, p] { enter(Phase::Silhouette, p); }, .holdNs = m_timings.silhouetteMs * kMs});
    }
    steps.push_back({.show = [this] { enter(Phase::Pause, kItems - 1); }, .holdNs = m_timings.pauseMs * kMs});
    m_timed.run(std::move(steps), [this] {
        enter(m_exercise.isLastList() ? Phase::Finished : Phase::ListDone, kItems - 1);
    });
    return true;
}

bool Cascade::nextList()
{
    if (m_phase != Phase::ListDone)
        return false;
    m_exercise.nextList();
    // Set directly, without enter(), so the view is not notified of Ready.
    m_phase = Phase::Ready;
    return true;
}

bool Cascade::respond(Key key)
{
    if (!m_open)
        return false;
    // Closed before scoring, so a second key in the same display returns false.
    m_open = false;
    m_exercise.respond(m_position, key);
    return true;
}

} // namespace odra::exo_c
