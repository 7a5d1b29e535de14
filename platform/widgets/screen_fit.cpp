#include "platform/widgets/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace odra {

namespace {

// The frame a window manager adds: what the window has, else the style's
// title bar and a thin border all round.
QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->testAttribute(Qt::WA_WState_Created) && frame != inner)
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const int border = 4;
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, std::max(title, 20) + border, border, border);
}

} // namespace

QRect usableArea(const QWidget *window)
{
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->availableGeometry().marginsRemoved(frameMargins(window));
}

void fitInUsableArea(QWidget *window)
{
    const QRect area = usableArea(window);
    if (area.isEmpty())
        return;
    const QSize size = window->size();
    const QSize bounded = size.boundedTo(area.size());
    if (bounded != size)
        window->resize(bounded);
    if (area.contains(window->geometry()))
        return;
    // Moved inside, its frame above and to the left of it.
    const QMargins frame = frameMargins(window);
    QPoint at = window->geometry().topLeft();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - window->width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - window->height())));
    window->move(at - QPoint(frame.left(), frame.top()));
}

FittingScrollArea::FittingScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus); // the tab goes to what it holds
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    // The contents keep the window's background.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

QSize FittingScrollArea::sizeHint() const
{
    const QWidget *content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    QSize hint = content->sizeHint();
    if (content->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), content->heightForWidth(hint.width())));
    return hint + QSize(frame, frame);
}

QSize FittingScrollArea::minimumSizeHint() const
{
    const QWidget *content = widget();
    const int frame = 2 * frameWidth();
    const int bar = verticalScrollBar()->sizeHint().width();
    const int width = content ? content->minimumSizeHint().width() : 0;
    // A few lines at least, so the contents can still be read while scrolled.
    const int height = 6 * fontMetrics().lineSpacing();
    return QSize(width + bar + frame, height + frame);
}

bool FittingScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // New contents ask the window for their room again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace odra
