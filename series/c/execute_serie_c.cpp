/*
 * Runs Series C on a new PreciseScheduler, packing the arguments into its request and using the
 * main frame window when parent is null.
 */
#include "series/c/exo_c.h"

#include "platform/widgets/window_placement.h"
#include "series/c/window/run_series_c.h"

namespace odra {

int Execute_Serie_C(QWidget *parent, int library, int learner, bool training, int exercise)
{
    PreciseScheduler scheduler;
    return exo_c::runSeriesC({library, learner, training, exercise}, scheduler,
                             parent ? parent : mainFrameWindow());
}

} // namespace odra
