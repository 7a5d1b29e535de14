/*
 * Draws the main window's pictures with QPainter instead of loading them from files: the program
 * icon at five sizes, one tool-bar picture per command, and the work area's background scene. Each
 * small picture is a function that draws on a 64-unit grid. drawn() scales that grid to the pixel
 * size it is asked for, so every function uses the same coordinates whatever the output size.
 * Shared helpers (pen, openBook, person, glow) keep strokes and shapes alike across pictures. The
 * background is drawn at its own fixed size on the first request and then kept until the program
 * ends.
 */
#include "shell/pictures.h"

#include "platform/widgets/painting.h"
#include "shell/commands.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace odra::shell {

namespace {

// Tool pictures are drawn on a 64-unit grid, twice the size they are shown
// at, so they stay smooth on any screen.
constexpr int kGrid = 64;

// The shared palette: the icon, the tool pictures and the background all take their colours from
// here, so they match one another.
const QColor kInk{40, 52, 80};
const QColor kPaper{255, 253, 244};
const QColor kBlue{40, 96, 200};
const QColor kSky{208, 228, 250};
const QColor kRed{214, 64, 52};
const QColor kGreen{64, 160, 80};
const QColor kYellow{246, 196, 52};
const QColor kWood{170, 118, 72};

// Renders one grid picture at size × size pixels on a fresh image from blankImage, then returns it
// as a pixmap. The painter is ended before the conversion, so nothing is still painting on the
// image when it becomes a pixmap.
QPixmap drawn(int size, const std::function<void(QPainter &)> &draw)
{
    QImage image = blankImage(size, size);
    QPainter p(&image);
    smoothPainting(p);
    // The scale maps the 64-unit grid onto the image. For size 16 one grid unit covers a quarter
    // pixel; for 128 it covers two pixels. Pen widths and font sizes given in grid units shrink or
    // grow with the picture.
    p.scale(size / double(kGrid), size / double(kGrid));
    draw(p);
    p.end();
    return QPixmap::fromImage(image);
}

// Round caps and round joins, so line ends and corners come out rounded in every picture that uses
// this pen.
QPen pen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Two pages curving up from the spine, lines of print on each.
void openBook(QPainter &p, const QRectF &box, const QColor &cover, const QColor &ink)
{
    // Every measure is taken from the box, so the same book fits the 54-unit tool picture, the
    // icon and the 190-wide background book. sag is 12% of the height; for the training box
    // (height 38) it is 4.56. The spine's top sits one sag below the box top.
    const double midX = box.center().x();
    const double sag = box.height() * 0.12;
    // side -1 draws the left page and +1 draws the right one; outer is the edge on that side.
    for (int side : {-1, 1}) {
        const double outer = side < 0 ? box.left() : box.right();
        QPainterPath page;
        page.moveTo(midX, box.top() + sag);
        // The control point above the box top bends the page's top edge upward. The outer corner
        // ends 0.4 sag below the top, and the bottom edge curves back up from the spine in the
        // same way.
        page.quadTo((midX + outer) / 2, box.top() - sag * 0.6, outer, box.top() + sag * 0.4);
        page.lineTo(outer, box.bottom() - sag * 0.6);
        page.quadTo((midX + outer) / 2, box.bottom() - sag * 1.6, midX, box.bottom());
        page.closeSubpath();
        // Pen widths are fractions of the box, so the outline stays in proportion at every book
        // size.
        p.setPen(pen(cover, box.width() * 0.035));
        p.setBrush(kPaper);
        p.drawPath(page);

        p.setPen(pen(ink, box.height() * 0.035));
        // The lines of print are inset by 7% of the width from the spine and from the outer edge.
        // Multiplying by side mirrors the inset on the two pages.
        const double from = midX + side * box.width() * 0.07;
        const double to = outer - side * box.width() * 0.07;
        for (int line = 0; line < 4; ++line) {
            // Four lines run from 1.4 sag below the top through the height left over. For the
            // training box (top 14, sag 4.56) the first line is at y ≈ 20.38, and the lines are
            // about 6.54 apart.
            const double y = box.top() + sag * 1.4 + line * (box.height() - sag * 2.6) / 4;
            // The last line stops halfway across, like the end of a paragraph.
            const double end = line == 3 ? (from + to) / 2 : to;
            // The spine end of each line sits a quarter sag lower than the far end, so the print
            // tilts with the page's curve.
            p.drawLine(QPointF(from, y + sag * 0.25), QPointF(end, y));
        }
    }
    // The spine is stroked last, so it lies over the inner edges of both pages.
    p.setPen(pen(cover, box.width() * 0.03));
    p.drawLine(QPointF(midX, box.top() + sag), QPointF(midX, box.bottom()));
}

// The training tool is the open book with a blue cover and dark print.
void trainingPicture(QPainter &p) { openBook(p, QRectF(5, 14, 54, 38), kBlue, kInk); }

// A clock face with two hands, circled by a red arc that ends in an arrowhead near its top.
void historyPicture(QPainter &p)
{
    p.setPen(pen(kInk, 3));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(32, 33), 19, 19);
    p.setPen(pen(kBlue, 4));
    p.drawLine(QPointF(32, 33), QPointF(32, 21));
    p.drawLine(QPointF(32, 33), QPointF(23, 38));
    // The arrow turning back around the clock.
    p.setPen(pen(kRed, 4));
    p.setBrush(Qt::NoBrush);
    // Qt gives arc angles in sixteenths of a degree, and positive spans turn counter-clockwise.
    // The arc starts at 100° (just left of the top) and sweeps 250°. The filled triangle below
    // sits at that 100° end.
    p.drawArc(QRectF(5, 6, 54, 54), 100 * 16, 250 * 16);
    p.setBrush(kRed);
    p.setPen(Qt::NoPen);
    QPolygonF head;
    head << QPointF(22, 2) << QPointF(31, 10) << QPointF(19, 15);
    p.drawPolygon(head);
}

void freeChoicePicture(QPainter &p)
{
    // Three cards; the hand chooses the middle one.
    const QColor cards[] = {kSky, kYellow.lighter(130), QColor(206, 236, 206)};
    // Each card shows one letter, taken by its index with mid(i, 1).
    const QString letters = QStringLiteral("ABC");
    // The pixel size is in grid units, because the painter is already scaled, so the letters
    // shrink and grow with the picture.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < 3; ++i) {
        // Cards are 17 wide and 19 apart, which leaves 2-unit gaps. The middle card starts at y 4
        // instead of 8, so it stands raised.
        const QRectF card(4 + i * 19, i == 1 ? 4 : 8, 17, 22);
        p.setPen(pen(kInk, 2));
        p.setBrush(cards[i]);
        p.drawRoundedRect(card, 3, 3);
        // A plain pen of the ink colour for the letter; the 2-wide rounded pen is only for the
        // card outline.
        p.setPen(kInk);
        p.drawText(card, Qt::AlignCenter, letters.mid(i, 1));
    }
    // The outline runs from the fingertip down the left side, round the thumb and the wrist, up
    // the right side over the knuckles, and back to the tip. The tip at (29, 30) sits just under
    // the middle card, which spans x 23–40 and ends at y 26.
    QPainterPath hand;
    hand.moveTo(29, 30);                                 // tip of the finger
    hand.cubicTo(26, 30, 26, 34, 26, 36);
    hand.lineTo(26, 46);
    hand.cubicTo(22, 43, 17, 43, 17, 47);                // thumb
    hand.cubicTo(19, 52, 24, 58, 30, 61);
    hand.lineTo(44, 61);
    hand.cubicTo(48, 58, 49, 53, 49, 48);
    hand.lineTo(49, 43);
    hand.cubicTo(49, 39, 44, 39, 44, 42);                // fourth finger
    hand.cubicTo(44, 38, 39, 38, 38, 41);                // third
    hand.cubicTo(38, 37, 33, 37, 32, 40);                // second
    hand.lineTo(32, 34);
    hand.cubicTo(32, 31, 31, 30, 29, 30);
    hand.closeSubpath();
    p.setPen(pen(kInk, 2.2));
    p.setBrush(QColor(250, 214, 180));
    p.drawPath(hand);
}

void slideShowPicture(QPainter &p)
{
    // A dark rounded frame holds a gradient screen inset by about four units. A yellow play
    // triangle sits on the screen, and a post and foot stand below the frame.
    p.setPen(pen(kInk, 3));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(5, 8, 54, 38), 4, 4);
    // The gradient runs from y 11 to y 43, just beyond the screen's top (12) and bottom (42), so
    // both end colours show almost fully.
    QLinearGradient screen(0, 11, 0, 43);
    screen.setColorAt(0, kSky);
    screen.setColorAt(1, kBlue.lighter(140));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(9, 12, 46, 30));
    p.setBrush(kYellow);
    QPolygonF play;
    play << QPointF(27, 18) << QPointF(41, 27) << QPointF(27, 36);
    p.setPen(pen(kInk, 1.5));
    p.drawPolygon(play);
    // Post and foot of the stand, below the frame's bottom at y 46.
    p.setPen(pen(kInk, 4));
    p.drawLine(QPointF(32, 47), QPointF(32, 54));
    p.drawLine(QPointF(20, 56), QPointF(44, 56));
}

// The body is a closed cubic hump, 2.6 sizes wide, whose base lies 3.2 sizes below the head's
// centre. The head is a circle of radius 0.75 size drawn over it. For size 9 with the head at (17,
// 20), the body spans x 5.3–28.7 and its base is at y 48.8.
void person(QPainter &p, QPointF head, double size, const QColor &colour)
{
    p.setPen(pen(kInk, 2));
    p.setBrush(colour);
    QPainterPath body;
    body.moveTo(head.x() - size * 1.3, head.y() + size * 3.2);
    body.cubicTo(head.x() - size * 1.3, head.y() + size * 1.2, head.x() + size * 1.3, head.y() + size * 1.2,
                 head.x() + size * 1.3, head.y() + size * 3.2);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(250, 214, 180));
    p.drawEllipse(head, size * 0.75, size * 0.75);
}

// The third person is smaller and lower, and it is drawn last, so it stands in front of the other
// two.
void followUpPicture(QPainter &p)
{
    person(p, QPointF(17, 20), 9, kGreen);
    person(p, QPointF(47, 20), 9, kRed);
    person(p, QPointF(32, 33), 7.5, kBlue);
}

// A rounded square with a top-to-bottom blue gradient and a 1-unit margin. On it is the open book
// with the colours of the training picture swapped (ink cover, blue print) and a yellow disc at
// the top right.
void iconPicture(QPainter &p)
{
    QLinearGradient back(0, 0, 0, kGrid);
    back.setColorAt(0, kBlue.lighter(125));
    back.setColorAt(1, kBlue.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 12, 12);
    openBook(p, QRectF(8, 20, 48, 32), kInk, kBlue);
    p.setBrush(kYellow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(49, 11), 5, 5);
}

// A soft elliptic light: the gradient follows the ellipse, so its edge
// fades to nothing all round.
void glow(QPainter &p, QPointF centre, QSizeF radii, const QGradientStops &stops)
{
    // The gradient is defined on the unit circle at the origin. translate and scale then map that
    // circle onto the ellipse, so the colour stops stretch with the radii instead of staying
    // circular. save/restore keep that transform and the brush from reaching later drawing.
    QRadialGradient gradient(QPointF(0, 0), 1);
    gradient.setStops(stops);
    p.save();
    p.translate(centre);
    p.scale(radii.width(), radii.height());
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

// The work area's scene: a book open on a desk under a lamp, a few books
// and a plant, on a soft halo that fades into the white of the work area.
QImage drawBackground()
{
    // The scene has one fixed size, independent of any screen.
    constexpr int kWidth = 560;
    constexpr int kHeight = 380;
    QImage image = blankImage(kWidth, kHeight);
    QPainter p(&image);
    smoothPainting(p);

    // The halo is centred and almost as large as the image (radii 276 and 180 against half-sizes
    // 280 and 190). Its last stop is fully transparent, so it fades out before the image edge.
    glow(p, QPointF(280, 192), QSizeF(276, 180),
         {{0, QColor(222, 236, 252)}, {0.7, QColor(236, 244, 253, 200)}, {1, QColor(255, 255, 255, 0)}});
    // The lamp's warm light on the desk.
    glow(p, QPointF(215, 262), QSizeF(170, 92), {{0, QColor(255, 236, 170, 170)}, {1, QColor(255, 236, 170, 0)}});

    // Desk.
    p.setPen(Qt::NoPen);
    // The gradient spans y 288 to 318 and covers the 26-unit desk top drawn from y 288.
    QLinearGradient desk(0, 288, 0, 318);
    desk.setColorAt(0, kWood.lighter(115));
    desk.setColorAt(1, kWood.darker(115));
    p.setBrush(desk);
    p.drawRoundedRect(QRectF(60, 288, 440, 26), 8, 8);
    p.setBrush(kWood.darker(140));
    // Two legs hang from under the desk top at y 314.
    p.drawRect(QRectF(90, 314, 16, 46));
    p.drawRect(QRectF(454, 314, 16, 46));

    // Lamp.
    p.setPen(pen(kInk, 6));
    // Two segments make the lamp's arm, from near its base up to the shade.
    p.drawLine(QPointF(110, 286), QPointF(126, 196));
    p.drawLine(QPointF(126, 196), QPointF(170, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(86, 280, 50, 10), 4, 4);
    // The shade, its wide opening turned to the book.
    QPainterPath shade;
    // The shade is a closed path from the arm's end, widening toward the open book.
    shade.moveTo(158, 154);
    shade.lineTo(180, 140);
    shade.lineTo(234, 190);
    shade.quadTo(214, 214, 184, 218);
    shade.closeSubpath();
    p.setBrush(kGreen.darker(110));
    p.drawPath(shade);
    p.setBrush(QColor(255, 240, 170));
    // The lit bulb sits in the shade's wide opening.
    p.drawEllipse(QPointF(212, 206), 11, 6);

    // The open book.
    openBook(p, QRectF(190, 208, 190, 82), kBlue, QColor(120, 130, 150));

    // A pile of books.
    const QColor spines[] = {kRed, kYellow.darker(110), kBlue.lighter(120)};
    // Each book is shifted 3 units right, lifted 18 units and made 6 units narrower than the one
    // below. The lowest is 78 wide at y 268; the top one is 66 wide at y 232, where the plant
    // pot's bottom rests.
    for (int i = 0; i < 3; ++i) {
        p.setPen(pen(kInk, 2));
        p.setBrush(spines[i]);
        p.drawRoundedRect(QRectF(402 + i * 3, 268 - i * 18, 78 - i * 6, 18), 3, 3);
        p.setPen(pen(kPaper, 2));
        // A pale band at half the book's height (9 of its 18 units) marks each spine.
        p.drawLine(QPointF(412 + i * 3, 277 - i * 18), QPointF(440 + i * 3, 277 - i * 18));
    }

    // A plant on the pile.
    p.setPen(Qt::NoPen);
    p.setBrush(kRed.darker(120));
    p.drawRoundedRect(QRectF(422, 206, 30, 26), 4, 4);
    p.setBrush(kGreen);
    // Five leaves are rotated about the middle of the pot's top (437, 206), from -60° to +60° in
    // 30° steps. save/restore undo each leaf's turn before the next one.
    for (int leaf = 0; leaf < 5; ++leaf) {
        p.save();
        p.translate(437, 206);
        p.rotate(-60 + leaf * 30);
        p.drawEllipse(QRectF(-6, -40, 12, 36));
        p.restore();
    }

    // Letters floating up from the book, lightly.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(30);
    font.setItalic(true);
    p.setFont(font);
    // The letters get fainter, through lower alpha values, mostly as they rise higher from the
    // book.
    const struct { const char *letter; QPointF at; int alpha; } letters[] = {
        {"a", {262, 178}, 150}, {"b", {300, 150}, 120}, {"c", {336, 122}, 95}, {"l", {282, 110}, 80},
        {"i", {318, 82}, 65},   {"r", {356, 70}, 50},   {"e", {380, 104}, 70},
    };
    for (const auto &l : letters) {
        p.setPen(QColor(40, 96, 200, l.alpha));
        // The letters are plain ASCII, so reading them as Latin-1 gives the same characters.
        p.drawText(l.at, QString::fromLatin1(l.letter));
    }
    p.end();
    return image;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    // One pixmap is drawn at each size, so the icon holds a picture made for every size listed
    // instead of one scaled image.
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(drawn(size, iconPicture));
    return icon;
}

QPixmap toolPicture(int command)
{
    // The known tool-bar commands are drawn at 64 pixels; any other command gets a null pixmap.
    switch (command) {
    case command::kTraining: return drawn(kGrid, trainingPicture);
    case command::kHistory: return drawn(kGrid, historyPicture);
    case command::kFreeChoice: return drawn(kGrid, freeChoicePicture);
    case command::kSlideShow: return drawn(kGrid, slideShowPicture);
    case command::kFollowUp: return drawn(kGrid, followUpPicture);
    default: return {};
    }
}

const QImage &backgroundPicture()
{
    // A function-local static is built on the first call only; C++ makes that first build happen
    // once even with several threads. The reference returned stays valid until the program ends.
    static const QImage picture = drawBackground();
    return picture;
}

} // namespace odra::shell
