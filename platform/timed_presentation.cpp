#include "platform/timed_presentation.h"

#include <algorithm>
#include <utility>

namespace odra {

namespace {
// A paint held up by a busy machine says nothing of the next one: the
// estimate is smoothed and capped.
constexpr qint64 kMaxEndPaintLeadNs = 2'000'000;
} // namespace

void TimedPresentation::run(std::vector<PresentationStep> steps, std::function<void()> done)
{
    stop();
    m_steps = std::move(steps);
    m_done = std::move(done);
    step();
}

void TimedPresentation::stop()
{
    m_scheduler.cancel();
    m_steps.clear();
    m_done = nullptr;
    m_next = 0;
    m_exposed = nullptr;
    ++m_run;
}

void TimedPresentation::step()
{
    const quint64 run = m_run;
    while (m_next < m_steps.size()) {
        // Copied: a show may start another run, which replaces the steps.
        const PresentationStep current = m_steps[m_next++];
        const qint64 start = m_scheduler.nowNs();
        current.show();
        if (run != m_run)
            return;
        const qint64 painted = m_scheduler.nowNs();
        if (auto ended = std::exchange(m_exposed, nullptr)) {
            const qint64 sample = std::min(painted - start, kMaxEndPaintLeadNs);
            m_endPaintNs = m_endPaints++ == 0 ? sample : (3 * m_endPaintNs + sample) / 4;
            ended(painted - m_exposedAt);
            if (run != m_run)
                return;
        }
        if (current.exposed) {
            m_exposed = current.exposed;
            m_exposedAt = painted;
        }
        if (current.holdNs > 0) {
            // The step that ends an exposure is due when its paint ends.
            const qint64 lead = m_exposed ? m_endPaintNs : 0;
            m_scheduler.at(painted + current.holdNs - lead, [this] { step(); });
            return;
        }
    }
    m_steps.clear();
    if (auto done = std::exchange(m_done, nullptr))
        done();
}

} // namespace odra
