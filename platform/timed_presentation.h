#pragma once
// The one engine of timed presentations (a fixation cross, a word flashed,
// a span revealed…): a list of steps run in order on a Scheduler.
//
// Each step changes the screen and has it painted before its `show` returns,
// so its time counts from the end of its paint. A step marked as an exposure
// is measured from the end of its own paint to the end of the paint of the
// step that takes it away, and the measure is handed back; that next step is
// started early by a smoothed estimate of its own paint time, so that what
// the learner sees lasts the nominal time.

#include "platform/scheduler.h"

#include <functional>
#include <vector>

namespace odra {

struct PresentationStep
{
    // Changes the screen and has it painted before returning.
    std::function<void()> show{};
    // How long the step stays once painted; 0: the next step follows at once.
    qint64 holdNs = 0;
    // Set on a step whose time on screen counts: called with that time once
    // the step that follows has been painted.
    std::function<void(qint64 shownNs)> exposed{};
};

class TimedPresentation
{
public:
    explicit TimedPresentation(Scheduler &scheduler) : m_scheduler(scheduler) {}

    Scheduler &scheduler() const { return m_scheduler; }

    // Runs the steps, then `done` once the last one's time is over (at once
    // when it has none). Replaces a run still going.
    void run(std::vector<PresentationStep> steps, std::function<void()> done = {});
    // Drops what is still to come.
    void stop();

    // How early the step that ends an exposure starts.
    qint64 endPaintEstimateNs() const { return m_endPaintNs; }

private:
    void step();

    Scheduler &m_scheduler;
    std::vector<PresentationStep> m_steps;
    std::function<void()> m_done;
    std::size_t m_next = 0;
    quint64 m_run = 0; // a show or done that starts another run ends this one
    std::function<void(qint64)> m_exposed; // the exposure on screen now
    qint64 m_exposedAt = 0;
    qint64 m_endPaintNs = 0;
    int m_endPaints = 0;
};

} // namespace odra
