/*
 * Positions top-level windows and builds small styled widgets. centreOnFirstShow() attaches a
 * one-shot event filter. On the window's first Show event it lets the window handle the show,
 * sizes it to its contents, fits it with fitInUsableArea(), centres it with centreInWorkingArea()
 * and fits it again, then passes the focus on and deletes itself. The other functions are separate
 * helpers that set object names, palettes and text formats.
 */
#include "platform/widgets/window_placement.h"

#include "platform/widgets/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace odra {

namespace {

// Watches its window until the first show, then steps aside.
class FirstShowPlacement final : public QObject
{
public:
    // Parented to the window, so it goes with the window even if no Show ever arrives; the focus
    // target is held by QPointer, so a widget deleted in the meantime is skipped.
    FirstShowPlacement(QWidget *window, QWidget *focus) : QObject(window), m_focus(focus) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        // Removed first, so later shows leave the window wherever the user put it.
        watched->removeEventFilter(this);
        // The window's own handling first (a dialog places itself over its
        // parent, on the parent's screen), then the centring over it.
        watched->event(event);
        auto *window = static_cast<QWidget *>(watched);
        window->adjustSize();
        // adjustSize() stops at two thirds of the screen; the window may
        // take all it needs as long as it fits.
        window->resize(window->size().expandedTo(window->sizeHint()));
        fitInUsableArea(window);
        // The first fit makes centring use the shrunk size; the second keeps the centred frame
        // inside the usable area, which leaves room for the frame and can be smaller than the
        // available area centring uses.
        centreInWorkingArea(window);
        fitInUsableArea(window);
        if (m_focus)
            m_focus->setFocus(Qt::OtherFocusReason);
        deleteLater();
        // Returns true because the call to event() above has already delivered the event.
        return true;
    }

private:
    QPointer<QWidget> m_focus;
};

} // namespace

void centreInWorkingArea(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size().boundedTo(area.size());
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    // Example: an 800×600 frame in a 1920×1040 area at the origin gets its corner at (560, 220);
    // the max() keeps that corner from going above or left of the area.
    window->move(QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
}

void centreOnFirstShow(QWidget *window, QWidget *focus)
{
    window->installEventFilter(new FirstShowPlacement(window, focus));
}

int textColumnWidth(int wanted, int margins)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    // Example: a 1366-pixel screen with margins 100 gives 1226, cut to a wanted 900; with margins
    // 1100 it gives 226, raised to 300.
    return std::clamp(screen->availableGeometry().width() - margins - 40, 300, wanted);
}

QWidget *mainFrameWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("mainFrame") && top->isVisible())
            return top;
    }
    // May be null when no window of the program is active.
    return QApplication::activeWindow();
}

QLabel *textLabel(const QString &text, const QString &name, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame *paleCard(QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("carte"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setAutoFillBackground(true);
    QPalette pale = card->palette();
    pale.setColor(QPalette::Window, QColor(255, 252, 235));
    card->setPalette(pale);
    return card;
}

void paintWhite(QWidget *window)
{
    window->setAutoFillBackground(true);
    QPalette look = window->palette();
    look.setColor(QPalette::Window, Qt::white);
    window->setPalette(look);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette look = widget->palette();
    look.setColor(QPalette::WindowText, colour);
    widget->setPalette(look);
}

} // namespace odra
