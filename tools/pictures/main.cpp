// Draws the splash picture of the installation: an open book whose coloured
// pages let letters fly out, under a morning sky. Written as a 24-bit BMP.
//
//   dessine_accueil <output.bmp>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>

namespace {

// The picture area of the splash window, inside its bands and above its
// name panel.
constexpr int kWidth = 300;
// The image is 300 by 251 pixels. Every coordinate below is in this pixel space.
constexpr int kHeight = 251;

// The sky is painted first because each later drawing call paints over it. It is a vertical
// gradient from blue at the top to near-white at the bottom, with a sun and clouds on top.
void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(120, 180, 245));
    sky.setColorAt(0.65, QColor(215, 235, 255));
    sky.setColorAt(1.0, QColor(250, 250, 235));
    p.fillRect(0, 0, kWidth, kHeight, sky);

    // The sun's gradient fades to fully transparent at its radius of 34, so the disc blends into
    // the sky instead of showing a hard edge.
    QRadialGradient sun(QPointF(252, 42), 34);
    sun.setColorAt(0.0, QColor(255, 250, 190));
    sun.setColorAt(0.55, QColor(255, 220, 60));
    sun.setColorAt(1.0, QColor(255, 220, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(252, 42), 34, 34);

    // Two soft clouds.
    p.setBrush(QColor(255, 255, 255, 220));
    // Each cloud is three overlapping ellipses, placed relative to its centre point.
    for (const QPointF &c : {QPointF(60, 40), QPointF(150, 24)}) {
        p.drawEllipse(c, 26, 11);
        p.drawEllipse(c + QPointF(16, -7), 16, 11);
        p.drawEllipse(c + QPointF(-14, -4), 13, 9);
    }
}

// One page of the open book, from the spine outwards (side -1 left, +1 right).
QPainterPath page(double spineX, double spineTop, double width, double height, int side)
{
    // Multiplying by side mirrors the same shape to either side of the spine. With spineX 150 and
    // width 112, the left page's outer edge lands at x 38 and the right page's at x 262.
    const double outer = spineX + side * width;
    QPainterPath path(QPointF(spineX, spineTop + 8));
    // The top edge rises 6 pixels above spineTop before coming back down at the outer edge, which
    // gives the page its curl.
    path.cubicTo(QPointF(spineX + side * width * 0.35, spineTop - 6),
                 QPointF(spineX + side * width * 0.75, spineTop - 2), QPointF(outer, spineTop + 4));
    path.lineTo(outer, spineTop + height - 4);
    path.cubicTo(QPointF(spineX + side * width * 0.75, spineTop + height - 10),
                 QPointF(spineX + side * width * 0.35, spineTop + height - 12),
                 QPointF(spineX, spineTop + height));
    path.closeSubpath();
    return path;
}

void drawBook(QPainter &p)
{
    // The spine sits at x 150, the horizontal centre of the 300-pixel picture.
    const double spineX = 150, top = 150, width = 112, height = 78;

    // Cover under the pages.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 170));
    // The cover is 8 pixels wider, 6 pixels taller and starts 6 pixels lower than the pages, so it
    // shows as a rim below and beside them.
    p.drawPath(page(spineX, top + 6, width + 8, height + 6, -1));
    p.drawPath(page(spineX, top + 6, width + 8, height + 6, +1));

    // A few page edges, then the two open pages.
    const QColor left(255, 246, 200), right(225, 250, 215);
    // The loop counts down from 3 to 1. The widest, lowest sheet is painted first, and each nearer
    // sheet partly covers it; the open pages, at offset 0, are painted last.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(240, 236, 225));
        p.setPen(QPen(QColor(170, 160, 140), 0.6));
        p.drawPath(page(spineX, top + i * 1.5, width + i * 1.5, height, -1));
        p.drawPath(page(spineX, top + i * 1.5, width + i * 1.5, height, +1));
    }
    p.setPen(QPen(QColor(150, 130, 90), 0.8));
    p.setBrush(left);
    p.drawPath(page(spineX, top, width, height, -1));
    p.setBrush(right);
    p.drawPath(page(spineX, top, width, height, +1));

    // Lines of text: clear on the left page, word shapes on the right one.
    p.setPen(Qt::NoPen);
    for (int line = 0; line < 7; ++line) {
        // Seven lines spaced 9 pixels apart, starting at top + 12. The last line sits at top + 66,
        // which stays inside the page height of 78.
        const double y = top + 12 + line * 9;
        double x = spineX - width + 10;
        int word = line * 3;
        while (x < spineX - 12) {
            // Word widths come from word * 7 % 13, giving 8 to 20 pixels. For example, word 0 is 8
            // pixels wide and word 1 is 15. The word counter carries over from the left page to
            // the right page.
            const double w = 8 + (word * 7 % 13);
            p.setBrush(QColor(110, 110, 130));
            // std::min cuts the last word short so it ends 12 pixels before the spine.
            p.drawRect(QRectF(x, y, std::min(w, spineX - 12 - x), 2.2));
            x += w + 4;
            ++word;
        }
        x = spineX + 10;
        while (x < spineX + width - 10) {
            // The right page's widths range from 7 to 21 pixels. Every third word is drawn 5
            // pixels high, starting 2 pixels higher, instead of 3.5.
            const double w = 7 + (word * 5 % 15);
            const bool tall = word % 3 == 0;
            p.setBrush(QColor(150, 175, 150));
            p.drawRect(QRectF(x, y - (tall ? 2 : 0), std::min(w, spineX + width - 10 - x), tall ? 5 : 3.5));
            x += w + 4;
            ++word;
        }
    }

    // Ribbon bookmark.
    p.setBrush(QColor(220, 30, 40));
    // The ribbon is a five-point shape hanging 18 pixels below the pages at the spine, with a
    // notch cut up into its tail.
    QPainterPath ribbon(QPointF(spineX - 3, top + height - 2));
    ribbon.lineTo(spineX + 3, top + height - 2);
    ribbon.lineTo(spineX + 4, top + height + 16);
    ribbon.lineTo(spineX, top + height + 11);
    ribbon.lineTo(spineX - 4, top + height + 16);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
}

void drawFlyingLetters(QPainter &p)
{
    struct Letter
    {
        QString text;
        QPointF at;
        double angle;
        int size;
        QColor colour;
    };
    // Each letter has an anchor point, a rotation in degrees, a pixel size and a colour.
    const Letter letters[] = {
        {QStringLiteral("a"), {96, 128}, -14, 26, QColor(0, 0, 220)},
        {QStringLiteral("é"), {128, 100}, 8, 30, QColor(220, 0, 0)},
        {QStringLiteral("L"), {158, 70}, -6, 34, QColor(0, 160, 0)},
        {QStringLiteral("i"), {190, 112}, 16, 26, QColor(230, 170, 0)},
        {QStringLiteral("r"), {214, 84}, 22, 24, QColor(0, 0, 220)},
        {QStringLiteral("e"), {110, 62}, -20, 22, QColor(0, 160, 0)},
        {QStringLiteral("!"), {200, 44}, 10, 22, QColor(220, 0, 0)},
    };

    // Faint trails from the book to the letters.
    p.setBrush(Qt::NoBrush);
    for (const Letter &l : letters) {
        QColor trail = l.colour;
        trail.setAlpha(60);
        p.setPen(QPen(trail, 1.2, Qt::DotLine));
        // Each trail starts just above the book's spine at (150, 148) and bends through a control
        // point halfway across at y 140. It ends 6 pixels right and below the letter's anchor.
        QPainterPath path(QPointF(150, 148));
        path.quadTo(QPointF((150 + l.at.x()) / 2, 140), l.at + QPointF(6, 6));
        p.drawPath(path);
    }

    // The letters are drawn in a separate loop after all the trails, so every letter covers any
    // trail that crosses it.
    for (const Letter &l : letters) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(l.size);
        font.setBold(true);
        // save and restore keep the translation and rotation to this one letter. Because addText
        // at (0, 0) puts the baseline at the origin, each letter turns about its anchor point on
        // the baseline.
        p.save();
        p.translate(l.at);
        p.rotate(l.angle);
        QPainterPath glyph;
        glyph.addText(0, 0, font, l.text);
        // The white 3-pixel outline is stroked first, and the coloured fill painted over it leaves
        // a halo that separates the letter from the sky.
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        p.setPen(Qt::NoPen);
        p.setBrush(l.colour);
        p.drawPath(glyph);
        p.restore();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Drawn without a screen, from a build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication must exist before QPainter can use fonts and text paths.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // A wrong argument count prints the usage line and exits with 2. A failed write exits with 1.
    if (argc != 2) {
        err << "usage: dessine_accueil <output.bmp>\n";
        return 2;
    }

    // Format_RGB888 gives the 24-bit pixels that are written to the BMP.
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSky(p);
        drawBook(p);
        drawFlyingLetters(p);
    }
    // The path is decoded from the local 8-bit encoding, the form in which the command line
    // delivered it.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        err << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
