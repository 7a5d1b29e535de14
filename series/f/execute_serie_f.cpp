/*
 * Entry point for Series F: passes the arguments to runSeriesF with a precise scheduler, using the
 * main frame as parent when none is given.
 */
#include "series/f/exo_f.h"

#include "platform/widgets/window_placement.h"
#include "series/f/window/run_series_f.h"

namespace odra {

int Execute_Serie_F(QWidget *parent, int library, int learner, bool training, bool replay, int chosenText)
{
    PreciseScheduler scheduler;
    return exo_f::runSeriesF({library, learner, training, replay, chosenText}, scheduler,
                             parent ? parent : mainFrameWindow());
}

} // namespace odra
