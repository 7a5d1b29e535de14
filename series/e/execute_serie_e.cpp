/*
 * Series E entry points: the run and the replay each forward their arguments to an exo_e runner,
 * with the main frame window as parent when none is given.
 */
#include "series/e/exo_e.h"

#include "platform/environment.h"
#include "platform/widgets/window_placement.h"
#include "series/e/window/run_series_e.h"

namespace odra {

int Execute_Serie_E(QWidget *parent, int kind, int learner, bool training, int text)
{
    return exo_e::runSeriesE({kind, learner, training, text}, env().clock(), parent ? parent : mainFrameWindow());
}

int Execute_Historique_Serie_E(QWidget *parent, int kind, int learner)
{
    return exo_e::runSeriesEReplay(kind, learner, parent ? parent : mainFrameWindow());
}

} // namespace odra
