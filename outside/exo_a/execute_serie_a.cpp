/*
 * Runs one Series A exercise with a PreciseScheduler and a clock-seeded random draw, its window
 * placed over the main frame window.
 */
#include "outside/exo_a/exo_a.h"

#include "outside/exo_a/run_series_a.h"
#include "platform/widgets/window_placement.h"

#include <QDateTime>

namespace odra {

int Execute_Serie_A(int library, int learner, bool training, bool history)
{
    PreciseScheduler scheduler;
    // A new draw of words every time.
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    return exo_a::runSeriesA({library, learner, training, history}, scheduler, random, mainFrameWindow());
}

} // namespace odra
