/*
 * Runs one Series B exercise on a precise scheduler, falling back to the main frame window when no
 * parent is given.
 */
#include "series/b/exo_b.h"

#include "platform/scheduler.h"
#include "platform/widgets/window_placement.h"
#include "series/b/window/run_series_b.h"

namespace odra {

int Execute_Serie_B(QWidget *parent, int library, int learner, bool training, bool history, int &text,
                    int chosenText)
{
    PreciseScheduler scheduler;
    // A replay wins over training: training is passed on only when history is false.
    return exo_b::runSeriesB({library, learner, training && !history, history, chosenText}, scheduler,
                             parent ? parent : mainFrameWindow(), text);
}

} // namespace odra
