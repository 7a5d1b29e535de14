#include "series/d/window/dialog_look.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace odra::exo_d::look {


void paintFramed(QWidget *w, const QColor &colour)
{
    QPainter p(w);
    p.fillRect(w->rect(), Qt::white);
    p.setPen(QPen(colour, kFrame));
    p.setBrush(Qt::NoBrush);
    p.drawRect(w->rect().adjusted(kFrame / 2, kFrame / 2, -kFrame / 2, -kFrame / 2));
}

// A drawn sign for the button: a tick, a cross or a clock.
QIcon signIcon(const QString &button)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (button == QLatin1String("900")) {
        p.setPen(QPen(QColor(0, 150, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(6, 17), QPointF(13, 25), QPointF(26, 8)});
    } else if (button == QLatin1String("899")) {
        p.setPen(QPen(QColor(210, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
    } else {
        p.setPen(QPen(QColor(0, 70, 200), 3));
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.drawLine(16, 16, 16, 8);
        p.drawLine(16, 16, 22, 19);
    }
    return QIcon(pixmap);
}

// Point sizes grow with the screen, as the exercise does (at most by half).
int pts(double points, const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const double k = screen ? std::clamp(screen->availableGeometry().height() / 800.0, 1.0, 1.5) : 1.0;
    return int(points * k + 0.5);
}

// The pointer on the button that closes the dialog.
void pointAt(QWidget *button)
{
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
}


} // namespace odra::exo_d::look
