#include "platform/widgets/exercise_frame.h"

#include "platform/widgets/window_placement.h"

#include <QPainter>

namespace odra {

void paintExerciseFrame(QPainter &painter, const QRect &area, int band)
{
    painter.fillRect(area, Qt::white);
    paintFrameBands(painter, area, band);
}

void paintFrameBands(QPainter &painter, const QRect &area, int band)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), band), colours::lightBlue);
    painter.fillRect(QRect(area.right() - band + 1, area.top(), band, area.height()), colours::lightGreen);
    painter.fillRect(QRect(area.left(), area.bottom() - band + 1, area.width(), band), colours::lightRed);
    painter.fillRect(QRect(area.left(), area.top(), band, area.height()), colours::lightYellow);
}

} // namespace odra
