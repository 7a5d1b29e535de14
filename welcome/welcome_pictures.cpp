/*
 * Draws the two pictures the welcome windows make without files: the default splash picture,
 * scaled to any size, and the frames of the page-turning book animation on a fixed 32-unit square.
 * Both save the painter's state, switch on smooth painting and restore the state at the end, so
 * the caller's pen, brush and other settings come back unchanged.
 */
#include "welcome/welcome_pictures.h"

#include "platform/widgets/painting.h"
#include "platform/widgets/window_placement.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace odra::welcome {

void drawDefaultSplashPicture(QPainter &p, QSize size)
{
    p.save();
    smoothPainting(p);
    const double w = size.width(), h = size.height();
    // Vertical gradient: pale blue at the top fading to pale cream at the bottom.
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0.0, QColor(200, 225, 255));
    back.setColorAt(1.0, QColor(255, 252, 235));
    p.fillRect(QRectF(0, 0, w, h), back);

    // An open book, its two pages in the program's colours.
    const double spine = w / 2, top = h * 0.38, pageWidth = w * 0.36, pageHeight = h * 0.4;
    p.setPen(QPen(QColor(40, 60, 140), 1.5));
    // side -1 draws the left page and 1 its mirror on the right; each page curves from the spine
    // up to its outer top corner, runs down the outer edge and curves back to 8 below its bottom
    // at the spine.
    for (int side : {-1, 1}) {
        QPainterPath page(QPointF(spine, top + 10));
        page.quadTo(QPointF(spine + side * pageWidth / 2, top - 8), QPointF(spine + side * pageWidth, top));
        page.lineTo(spine + side * pageWidth, top + pageHeight);
        page.quadTo(QPointF(spine + side * pageWidth / 2, top + pageHeight - 14),
                    QPointF(spine, top + pageHeight + 8));
        page.closeSubpath();
        p.setBrush(side < 0 ? QColor(255, 245, 190) : QColor(215, 250, 210));
        p.drawPath(page);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 140));
    for (int line = 0; line < 6; ++line) {
        // Six lines pageHeight / 8 apart from 18 below the top; with pageHeight 100 the last is at
        // top + 80.5, still on the page. Odd lines on the right page are 20 shorter.
        const double y = top + 18 + line * pageHeight / 8;
        p.drawRect(QRectF(spine - pageWidth + 12, y, pageWidth - 24, 2));
        p.drawRect(QRectF(spine + 12, y, pageWidth - 24 - (line % 2) * 20, 2));
    }
    // Four dots in the colours of the frame bands.
    const QColor dots[] = {colours::lightBlue, colours::lightRed, colours::lightGreen, colours::lightYellow};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        // Dots 30 apart from spine - 45 to spine + 45, every second one 14 higher, radius 7.
        p.drawEllipse(QPointF(spine - 45 + i * 30, top - 38 - (i % 2) * 14), 7, 7);
    }
    p.restore();
}

void drawAnimationFrame(QPainter &p, int frame)
{
    p.save();
    smoothPainting(p);
    // Cover and the two lying pages.
    p.setPen(Qt::NoPen);
    p.setBrush(colours::lightBlue);
    // The cover sticks out one unit past the pages, so it shows as a blue border around them.
    p.drawPolygon(QPolygonF{{1, 11}, {16, 13}, {31, 11}, {31, 28}, {16, 30}, {1, 28}});
    p.setPen(QPen(QColor(0, 0, 128), 0.8));
    p.setBrush(QColor(255, 250, 200));
    p.drawPolygon(QPolygonF{{2, 10}, {16, 12}, {16, 28}, {2, 26}});
    p.setBrush(QColor(215, 255, 215));
    p.drawPolygon(QPolygonF{{16, 12}, {30, 10}, {30, 26}, {16, 28}});

    // A few lines of text on the lying pages, under the turning one.
    p.setPen(QPen(QColor(90, 90, 110), 0.7));
    for (int line = 0; line < 4; ++line) {
        const double y = 15 + line * 3;
        p.drawLine(QPointF(4, y), QPointF(14, y + 1));
        p.drawLine(QPointF(18, y + 1), QPointF(28, y));
    }

    // The turning page, from the right to the left, lifted as it goes.
    const int f = ((frame % kAnimationFrames) + kAnimationFrames) % kAnimationFrames;
    // angle goes from 0 at frame 0 to pi at frame 20: the free edge moves from x = 30 through 16
    // (frame 10, where the lift peaks at 5) to 2.
    const double angle = std::numbers::pi * f / (kAnimationFrames - 1);
    const double edge = 16 + 14 * std::cos(angle);
    const double lift = 5 * std::sin(angle);
    // Frames 0 to 9 show the page's white front, frames 10 to 20 its pink back.
    p.setBrush(f < kAnimationFrames / 2 ? QColor(255, 255, 255) : QColor(255, 230, 230));
    p.setPen(QPen(QColor(0, 0, 128), 0.8));
    p.drawPolygon(QPolygonF{{16, 12}, {edge, 10 - lift}, {edge, 26 - lift}, {16, 28}});

    p.restore();
}

} // namespace odra::welcome
