/*
 * Paints small fixed-size pixmaps: a book emblem, a clock with a turn-back arrow, a lettered badge
 * per series, a bulleted list and a person. Each function takes a blank pixmap of its size, sets
 * up smooth painting and draws in pixel coordinates for that size. `seriesColour` gives every
 * series badge its own hue. `pictureLabel` puts any of these pixmaps into a centred, named
 * `QLabel` under the given parent.
 */
#include "roster/dialogs/choice_pictures.h"

#include "platform/widgets/painting.h"
#include "platform/widgets/window_placement.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace odra::choice {

namespace {

// Each series keeps its own hue in every picture.
QColor seriesColour(char series)
{
    // A–F each have a hue. Any other character falls to the default, hue 20.
    switch (series) {
    case 'A': return QColor::fromHsv(215, 150, 225);
    case 'B': return QColor::fromHsv(135, 150, 190);
    case 'C': return QColor::fromHsv(0, 150, 220);
    case 'D': return QColor::fromHsv(40, 190, 225);
    case 'E': return QColor::fromHsv(280, 120, 200);
    case 'F': return QColor::fromHsv(180, 160, 180);
    default: return QColor::fromHsv(20, 170, 215);
    }
}

} // namespace

QPixmap emblemPicture()
{
    // 76×64. The spine is at x = 38 and each page reaches 34 px out, to x = 4 or x = 72.
    QPixmap pixmap = blankPixmap(76, 64);
    QPainter painter(&pixmap);
    smoothPainting(painter);
    const QColor ink = colours::lightBlue.darker(160);
    // Two pages bent from the spine.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(38, 14);
        // `side` mirrors every x offset about the spine, so one path draws both pages.
        page.cubicTo(38 + side * 12, 6, 38 + side * 24, 6, 38 + side * 34, 10);
        page.lineTo(38 + side * 34, 52);
        page.cubicTo(38 + side * 24, 48, 38 + side * 12, 48, 38, 56);
        page.closeSubpath();
        // The gradient runs from the spine (pale blue) out to the page edge (white).
        QLinearGradient fill(38, 0, 38 + side * 34, 0);
        fill.setColorAt(0, QColor(225, 232, 250));
        fill.setColorAt(1, Qt::white);
        painter.setBrush(fill);
        painter.setPen(QPen(ink, 2));
        painter.drawPath(page);
        // Lines of text.
        painter.setPen(QPen(colours::lightGrey.darker(120), 1.5));
        for (int row = 0; row < 4; ++row) {
            // Rows at y = 20, 28, 36, 44. Each line rises 2 px towards the outer edge, following
            // the page's curve.
            const int y = 20 + row * 8;
            painter.drawLine(QPointF(38 + side * 7, y), QPointF(38 + side * 29, y - 2));
        }
    }
    // A bookmark ribbon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::lightRed.lighter(130));
    // The two lower points at y = 28 and the middle one at y = 24 cut a V-shaped notch in the
    // ribbon's end.
    painter.drawPolygon(QPolygonF{QPointF(52, 9), QPointF(58, 8), QPointF(58, 28), QPointF(55, 24), QPointF(52, 28)});
    return pixmap;
}

QPixmap historyPicture()
{
    // 72×72. The centre sits 2 px below the middle, leaving room for the arrow above.
    QPixmap pixmap = blankPixmap(72, 72);
    QPainter painter(&pixmap);
    smoothPainting(painter);
    const QPointF centre(36, 38);
    painter.setPen(QPen(colours::lightBlue.darker(150), 3));
    painter.setBrush(QColor(235, 242, 255));
    painter.drawEllipse(centre, 24, 24);
    // Hour marks and hands.
    painter.setPen(QPen(colours::lightGrey.darker(160), 2));
    for (int hour = 0; hour < 12; ++hour) {
        // Steps of π/6 give 30° per hour. Using (sin, −cos) puts hour 0 at the top, since y grows
        // downward. Marks run from radius 19 to 22.
        const double angle = hour * M_PI / 6;
        painter.drawLine(centre + QPointF(std::sin(angle), -std::cos(angle)) * 19,
                         centre + QPointF(std::sin(angle), -std::cos(angle)) * 22);
    }
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    // Hands point up (14 px) and down-left (about 10.8 px).
    painter.drawLine(centre, centre + QPointF(0, -14));
    painter.drawLine(centre, centre + QPointF(-10, 4));
    // The arrow turning back, around the top left of the face.
    const QColor arrow = colours::lightGreen.darker(150);
    painter.setPen(QPen(arrow, 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. This arc starts at 80°, just right of the top,
    // and sweeps 110° anticlockwise to 190°, on radius 31 outside the face.
    painter.drawArc(QRectF(centre.x() - 31, centre.y() - 31, 62, 62), 80 * 16, 110 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    const QPointF tip(centre.x() - 31, centre.y() + 2);
    // The arc's 190° end lies near (5.5, 43.4). The triangle sits just above it and points down as
    // the arrowhead.
    painter.drawPolygon(QPolygonF{tip + QPointF(-7, -4), tip + QPointF(7, -4), tip + QPointF(0, 7)});
    return pixmap;
}

QPixmap seriesPicture(char series)
{
    // 112×112 badge. The gradient fades from a lighter tint at the top to the series colour at the
    // bottom.
    QPixmap pixmap = blankPixmap(112, 112);
    QPainter painter(&pixmap);
    smoothPainting(painter);
    const QColor colour = seriesColour(series);
    QLinearGradient fill(0, 0, 0, 112);
    fill.setColorAt(0, colour.lighter(125));
    fill.setColorAt(1, colour);
    painter.setPen(QPen(colour.darker(140), 3));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(4, 4, 104, 104), 18, 18);
    // A page corner, so the badge reads as an exercise sheet.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    // A translucent white triangle in the top right corner.
    painter.drawPolygon(QPolygonF{QPointF(74, 6), QPointF(106, 6), QPointF(106, 38)});
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(70);
    font.setBold(true);
    painter.setFont(font);
    // The letter is drawn twice: dark, shifted 2 px right and 4 px down, then white on top, which
    // gives a drop shadow.
    painter.setPen(colour.darker(170));
    painter.drawText(QRectF(6, 8, 104, 104), Qt::AlignCenter, QString(QLatin1Char(series)));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(4, 4, 104, 104), Qt::AlignCenter, QString(QLatin1Char(series)));
    return pixmap;
}

QPixmap listPicture()
{
    // Three rows at y = 10, 24, 38, each a coloured dot and a line. The middle line stops at x =
    // 30 instead of 36.
    QPixmap pixmap = blankPixmap(40, 48);
    QPainter painter(&pixmap);
    smoothPainting(painter);
    const QColor bullets[] = {colours::lightBlue, colours::lightGreen.darker(130), colours::lightRed};
    for (int row = 0; row < 3; ++row) {
        const double y = 10 + row * 14;
        painter.setPen(Qt::NoPen);
        painter.setBrush(bullets[row].lighter(120));
        painter.drawEllipse(QPointF(7, y), 4.5, 4.5);
        painter.setPen(QPen(colours::lightGrey.darker(150), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(16, y), QPointF(row == 1 ? 30 : 36, y));
    }
    return pixmap;
}

QPixmap learnerPicture()
{
    // A head circle over a shoulder curve, both filled in one colour.
    QPixmap pixmap = blankPixmap(32, 32);
    QPainter painter(&pixmap);
    smoothPainting(painter);
    const QColor colour = colours::lightBlue.darker(140);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(16, 10), 6.5, 6.5);
    QPainterPath shoulders;
    shoulders.moveTo(3, 31);
    shoulders.cubicTo(3, 19, 29, 19, 29, 31);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    return pixmap;
}

QLabel *pictureLabel(const QString &name, const QPixmap &pixmap, QWidget *parent)
{
    // Qt's parent–child rule makes `parent` own the label. The object name lets the label be found
    // by name.
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace odra::choice
