#include "platform/widgets/exercise_frame.h"

#include "platform/widgets/window_placement.h"

#include <QPainter>

namespace odra {

void paintExerciseFrame(QPainter &painter, const QRect &area, int band)
{
    painter.fillRect(area.adjusted(0, 0, 1, 1), Qt::white);
    paintWindowBands(painter, area, band);
}

void paintWindowBands(QPainter &painter, const QRect &area, int band)
{
    paintFrameBands(painter, area, band);
    // At a fractional scale the window's last column and row of device
    // pixels lie past its last whole logical pixel: they take the band's
    // colour too (outside a window they are clipped away).
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    painter.fillRect(QRect(right, area.top(), 1, area.height() + 1), colours::lightGreen);
    painter.fillRect(QRect(area.left(), bottom, area.width() + 1, 1), colours::lightRed);
}

void paintFrameBands(QPainter &painter, const QRect &area, int band)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), band), colours::lightBlue);
    painter.fillRect(QRect(area.right() - band + 1, area.top(), band, area.height()), colours::lightGreen);
    painter.fillRect(QRect(area.left(), area.bottom() - band + 1, area.width(), band), colours::lightRed);
    painter.fillRect(QRect(area.left(), area.top(), band, area.height()), colours::lightYellow);
}

} // namespace odra
