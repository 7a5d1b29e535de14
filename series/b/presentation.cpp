/*
 * Turns a span layout into the timed steps of a TimedPresentation, three per span, and records
 * each clear span's measured time on screen. run() empties that list first, so exposuresNs()
 * describes only the last run.
 */
#include "series/b/presentation.h"

namespace odra::exo_b {

namespace {
// Nanoseconds in a millisecond, since every hold is given in nanoseconds.
constexpr qint64 kMs = 1'000'000;
} // namespace

SpanPresentation::SpanPresentation(Scheduler &scheduler, std::function<void(const Frame &)> show, SpanTimings timings)
    : m_timed(scheduler), m_show(std::move(show)), m_timings(timings)
{
}

void SpanPresentation::run(const SpanLayout &layout, int durationMs, std::function<void()> done)
{
    m_exposuresNs.clear();
    std::vector<PresentationStep> steps;
    steps.reserve(std::size_t(layout.spans.size()) * 3);
    for (qsizetype i = 0; i < layout.spans.size(); ++i) {
        const Span &span = layout.spans.at(i);
        // The 600 ms extra goes to the first span and to any span that starts a new page.
        const bool firstOfPage = i == 0 || layout.spans.at(i - 1).page != span.page;
        const Frame base{span.page, span.line, -1, -1};
        Frame clear = base;
        clear.clear = int(i);
        Frame dot = base;
        // No dot when the next span is on another page or there is none.
        if (i + 1 < layout.spans.size() && layout.spans.at(i + 1).page == span.page)
            dot.dot = int(i + 1);
        steps.push_back({.show = [this, clear] { m_show(clear); },
                         .holdNs = (durationMs + (firstOfPage ? m_timings.firstExtraMs : 0)) * kMs,
                         .exposed = [this](qint64 shownNs) { m_exposuresNs.append(shownNs); }});
        steps.push_back({.show = [this, base] { m_show(base); }, .holdNs = m_timings.hiddenMs * kMs});
        steps.push_back({.show = [this, dot] { m_show(dot); }, .holdNs = m_timings.dotMs * kMs});
    }
    m_timed.run(std::move(steps), std::move(done));
}

} // namespace odra::exo_b
