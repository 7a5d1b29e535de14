#include "series/d/exo_d.h"

#include "platform/environment.h"
#include "platform/widgets/window_placement.h"
#include "series/d/window/run_series_d.h"

#include <QDateTime>

namespace odra {

int Execute_Serie_D(QWidget *parent, int kind, int learner, int text, bool zoneSet, bool training, bool history,
                    int)
{
    // A new draw of the "too long" messages every time.
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    exo_d::Request request{kind, learner, text, zoneSet, training, history};
    if (history) {
        request.learner = text; // the learner number comes in the text argument
        request.text = -1;
    }
    return exo_d::runSeriesD(request, env().clock(), random, parent ? parent : mainFrameWindow());
}

} // namespace odra
