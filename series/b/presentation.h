#pragma once
// One presentation of the text as timed steps (platform/timed_presentation.h).
// For each span, in order:
//
//   Clear    the span in clear type over the page of silhouettes, for the
//            display time (600 ms more for the first span of the
//            presentation and of each page) — measured as an exposure;
//   Hidden   back to silhouette, 100 ms;
//   Dot      a black dot over the middle of the next span, 250 ms.
//
// then `done`. Each step hands the window the frame to draw; the window
// paints it before returning.

#include "platform/timed_presentation.h"
#include "series/b/span_layout.h"

#include <QList>

#include <functional>

namespace odra::exo_b {

struct Frame
{
    int page = 1;  // the page shown
    int line = 0;  // the line being read: the lines above it are struck out
    int clear = -1; // the span in clear type, -1 none
    int dot = -1;   // the span marked by the dot, -1 none
    friend bool operator==(const Frame &, const Frame &) = default;
};

struct SpanTimings
{
    int firstExtraMs = 600;
    int hiddenMs = 100;
    int dotMs = 250;
};

class SpanPresentation
{
public:
    SpanPresentation(Scheduler &scheduler, std::function<void(const Frame &)> show, SpanTimings timings = {});

    void run(const SpanLayout &layout, int durationMs, std::function<void()> done);
    void stop() { m_timed.stop(); }

    // Each span's time on screen in the last run, as measured.
    const QList<qint64> &exposuresNs() const { return m_exposuresNs; }

private:
    TimedPresentation m_timed;
    std::function<void(const Frame &)> m_show;
    SpanTimings m_timings;
    QList<qint64> m_exposuresNs;
};

} // namespace odra::exo_b
