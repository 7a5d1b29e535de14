#include "platform/widgets/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace odra {

void centreInWorkingArea(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().boundedTo(area.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    window->move(QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
}

} // namespace odra
