/*
 * Draws the follow-up windows' pictures with QPainter onto pixmaps from blankPixmap, each in fixed
 * coordinates that match its pixmap's size. animationFrame draws a single frame of the opening
 * animation from a frame index, so the caller steps the index from 0 to frames - 1, and the last
 * frame shows the book open at rest. The private book helper draws the covers for both variants of
 * the library picture.
 */
#include "roster/dialogs/follow_up_pictures.h"

#include "platform/types.h"
#include "platform/widgets/painting.h"
#include "platform/widgets/window_placement.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace odra::follow_up {

namespace {

// Outline colour shared by the bin, the chart's axes and its arrow.
const QColor kInk{60, 60, 70};

// Draws one cover with its page edge along the right side and a band a quarter of the way down;
// bright gives a translucent white band instead of a lighter shade of the cover.
void book(QPainter &p, const QRectF &cover, const QColor &colour, bool bright)
{
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(colour);
    p.drawRoundedRect(cover, 3, 3);
    // The pages along the fore-edge and a band on the spine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 235));
    p.drawRect(QRectF(cover.right() - 4, cover.top() + 3, 3, cover.height() - 6));
    p.setBrush(bright ? QColor(255, 255, 255, 170) : colour.lighter(140));
    p.drawRect(QRectF(cover.left() + 3, cover.top() + cover.height() * 0.25, cover.width() - 8, 3));
}

} // namespace

QPixmap deletionPicture()
{
    QPixmap pixmap = blankPixmap(64, 64);
    QPainter p(&pixmap);
    smoothPainting(p);
    // The bin.
    QPainterPath body;
    // A trapezoid, 14 to 50 wide at the top and 18 to 46 at the bottom, gives the bin its taper.
    body.moveTo(14, 20);
    body.lineTo(50, 20);
    body.lineTo(46, 58);
    body.lineTo(18, 58);
    body.closeSubpath();
    QLinearGradient metal(14, 0, 50, 0);
    metal.setColorAt(0, QColor(150, 155, 165));
    metal.setColorAt(0.5, QColor(215, 220, 228));
    metal.setColorAt(1, QColor(140, 145, 155));
    p.setPen(QPen(kInk, 2));
    p.setBrush(metal);
    p.drawPath(body);
    // The ribs lean with the sides by a tenth of their distance from the centre at 32: rib 24 ends
    // at 24.8, rib 32 stays upright and rib 40 ends at 39.2.
    for (int x : {24, 32, 40})
        p.drawLine(QPointF(x, 26), QPointF(x - (x - 32) * 0.1, 52));
    p.setBrush(QColor(170, 175, 185));
    // The lid, then its handle above it.
    p.drawRoundedRect(QRectF(10, 13, 44, 7), 2, 2);
    p.drawRoundedRect(QRectF(26, 8, 12, 5), 2, 2);
    // The red cross over it.
    p.setPen(QPen(colours::lightRed, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, 34), QPointF(58, 56));
    p.drawLine(QPointF(58, 34), QPointF(36, 56));
    return pixmap;
}

QPixmap positionPicture()
{
    QPixmap pixmap = blankPixmap(72, 64);
    QPainter p(&pixmap);
    smoothPainting(p);
    p.setPen(QPen(kInk, 2));
    p.drawLine(8, 6, 8, 56);
    p.drawLine(8, 56, 68, 56);
    const QColor bars[] = {colours::lightYellow.darker(115), colours::lightGreen.darker(140),
                           colours::lightBlue.lighter(160), colours::lightRed.lighter(130)};
    const int heights[] = {12, 22, 31, 42};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(bars[i].darker(140), 1));
        p.setBrush(bars[i]);
        // Each bar stands on the axis, from 55 - height down to 55, and the bars are 13 pixels
        // apart, so the fourth starts at x 53.
        p.drawRect(QRectF(14 + i * 13, 55 - heights[i], 10, heights[i]));
    }
    // A trend arrow over the bars.
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(14, 38), QPointF(32, 28), QPointF(44, 30), QPointF(62, 10)});
    p.setBrush(kInk);
    // The arrowhead at the end of the polyline, pointing up and to the right.
    p.drawPolygon(QPolygonF{QPointF(66, 5), QPointF(56, 9), QPointF(63, 16)});
    return pixmap;
}

QPixmap libraryPicture(int level)
{
    QPixmap pixmap = blankPixmap(84, 64);
    QPainter p(&pixmap);
    smoothPainting(p);
    // Any level other than kLibraryAdult gets the youth picture.
    if (level == kLibraryAdult) {
        // A shelf of tall, sober books, one leaning.
        p.setPen(QPen(QColor(110, 75, 40), 1));
        p.setBrush(QColor(160, 115, 65));
        p.drawRect(QRectF(2, 56, 80, 6));
        const QColor spines[] = {QColor(120, 30, 40), QColor(30, 60, 110), QColor(40, 90, 60),
                                 QColor(90, 70, 40)};
        const double widths[] = {11, 9, 12, 10};
        double x = 6;
        for (int i = 0; i < 4; ++i) {
            // Odd-numbered books are 4 pixels shorter with their tops 4 lower, so every book ends
            // at the shelf's top at 56.
            book(p, QRectF(x, 10 + (i % 2) * 4, widths[i], 46 - (i % 2) * 4), spines[i], false);
            // After the loop x is 6 + 42 of widths + 4 gaps of 2 = 56, just past the last upright
            // book.
            x += widths[i] + 2;
        }
        p.save();
        // Moving the origin to the book's foot before rotating makes the book pivot on the shelf
        // rather than on the pixmap's corner.
        p.translate(x + 2, 56);
        p.rotate(16);
        book(p, QRectF(0, -44, 10, 44), QColor(100, 40, 90), false);
        p.restore();
    } else {
        // A pile of bright picture books with a star.
        const QColor covers[] = {QColor(255, 140, 0), QColor(40, 170, 230), QColor(230, 60, 120)};
        for (int i = 0; i < 3; ++i)
            book(p, QRectF(14 + i * 3, 46 - i * 13, 52 - i * 6, 12), covers[i], true);
        QPainterPath star;
        const QPointF centre(62, 12);
        // Ten points, 36 degrees apart and starting straight up, alternate between radius 10 and
        // radius 4.2, giving a five-pointed star.
        for (int k = 0; k < 10; ++k) {
            const double radius = k % 2 == 0 ? 10 : 4.2;
            const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
            const QPointF point = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            k == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(200, 150, 0), 1));
        p.setBrush(QColor(255, 215, 0));
        p.drawPath(star);
    }
    return pixmap;
}

QPixmap familyPicture()
{
    QPixmap pixmap = blankPixmap(80, 64);
    QPainter p(&pixmap);
    smoothPainting(p);
    struct Person
    {
        double x;
        double height;
        QColor colour;
    };
    const Person family[] = {{18, 56, colours::lightBlue.lighter(150)},
                             {58, 52, colours::lightRed.lighter(150)},
                             {38, 42, colours::lightGreen.darker(130)}};
    for (const Person &person : family) {
        // The head's diameter is a fifth of the height and every figure's feet are at y 62, so a
        // taller figure starts higher up.
        const double head = person.height * 0.2;
        const double top = 62 - person.height;
        p.setPen(QPen(person.colour.darker(160), 1.5));
        p.setBrush(person.colour);
        p.drawEllipse(QPointF(person.x, top + head / 2), head / 2, head / 2);
        QPainterPath body;
        body.moveTo(person.x - person.height * 0.22, 62);
        // Two quadratic curves run from the feet up to the neck and back down, giving rounded
        // shoulders 0.44 of the height wide.
        body.quadTo(person.x - person.height * 0.22, top + head + 2, person.x, top + head + 2);
        body.quadTo(person.x + person.height * 0.22, top + head + 2, person.x + person.height * 0.22, 62);
        body.closeSubpath();
        p.drawPath(body);
    }
    return pixmap;
}

QPixmap animationFrame(int frame, int frames)
{
    constexpr int kWidth = 96;
    constexpr int kHeight = 64;
    QPixmap pixmap = blankPixmap(kWidth, kHeight);
    QPainter p(&pixmap);
    smoothPainting(p);
    const double spineX = kWidth / 2.0;
    const double top = 14;
    const double bottom = 54;
    const double pageWidth = 38;

    // The cover and the two resting pages, with lines of text.
    p.setPen(QPen(colours::lightBlue.darker(130), 1.5));
    p.setBrush(colours::lightBlue.lighter(150));
    p.drawRoundedRect(QRectF(spineX - pageWidth - 4, top - 2, 2 * pageWidth + 8, bottom - top + 8), 4, 4);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(255, 253, 240));
    p.drawRect(QRectF(spineX - pageWidth, top, pageWidth, bottom - top));
    p.drawRect(QRectF(spineX, top, pageWidth, bottom - top));
    p.setPen(QPen(QColor(170, 170, 190), 1.5));
    for (double y = top + 7; y < bottom - 4; y += 6) {
        p.drawLine(QPointF(spineX - pageWidth + 5, y), QPointF(spineX - 5, y));
        p.drawLine(QPointF(spineX + 5, y), QPointF(spineX + pageWidth - 5, y));
    }

    // Three pages turn one after the other, right to left; the last frame
    // leaves the book open at rest.
    const int last = std::max(1, frames - 1);
    // progress runs from 0 to 3. With 36 frames, frame 14 gives 14 / 35 * 3 = 1.2, so page 1 is a
    // fifth of the way through its turn.
    const double progress = std::clamp(double(frame) / last, 0.0, 1.0) * 3.0;
    const int page = int(progress);
    // At the last frame progress is exactly 3, so page is 3 and no turning sheet is drawn.
    if (page < 3) {
        const double turn = progress - page; // 0: flat on the right, 1: on the left
        // reach goes from +pageWidth on the right, through 0 at half a turn, to -pageWidth on the
        // left, while lift peaks at 8 mid-turn, so the sheet arcs over the spine.
        const double reach = std::cos(turn * std::numbers::pi) * pageWidth;
        const double lift = std::sin(turn * std::numbers::pi) * 8;
        QPainterPath sheet;
        sheet.moveTo(spineX, top);
        sheet.quadTo(spineX + reach / 2, top - lift, spineX + reach, top - lift / 2);
        sheet.lineTo(spineX + reach, bottom - lift / 2);
        sheet.quadTo(spineX + reach / 2, bottom - lift, spineX, bottom);
        sheet.closeSubpath();
        const QColor sheetColours[] = {colours::lightYellow.lighter(170), colours::lightGreen.lighter(185),
                                  colours::lightRed.lighter(185)};
        p.setPen(QPen(QColor(130, 130, 130), 1));
        p.setBrush(sheetColours[page]);
        p.drawPath(sheet);
    }
    // The letters the book is about, appearing as the pages turn.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    const QString letters = QStringLiteral("ODRA");
    // Letters appear in steps of a fifth of the animation: progress 1.2 gives int(1.2 / 3 * 5) = 2
    // letters, and from 2.4 all four show; the clamp caps the 5 reached at the end.
    const int shown = std::clamp(int(progress / 3.0 * (letters.size() + 1)), 0, int(letters.size()));
    const QColor ink[] = {colours::lightBlue, colours::lightGreen.darker(150), colours::lightRed,
                          colours::lightYellow.darker(160)};
    for (int i = 0; i < shown; ++i) {
        p.setPen(ink[i]);
        // Each letter gets a 15-pixel cell, and the four cells span spineX - 30 to spineX + 30,
        // centred on the spine.
        p.drawText(QRectF(spineX - 30 + i * 15, 0, 15, 14), Qt::AlignCenter, letters.mid(i, 1));
    }
    return pixmap;
}

} // namespace odra::follow_up
