/*
 * Draws the Series D illustrations. The picture of the requested size is filled with the motif's
 * sky colour, and drawMotif draws a scene in the space above an optional caption band. The caption
 * and a grey border follow, and the result can be encoded as BMP bytes in memory. The motif table
 * supplies both the list of names offered to authors and each sky colour. Names are compared
 * exactly, so callers pass the canonical form. Scene helpers size everything as fractions of the
 * scene rectangle, so a picture of any size keeps its layout.
 */
#include "tools/atelier/illustration.h"

#include <QBuffer>
#include <QFont>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace odra::atelier {

namespace {

// sky is the background the whole picture is filled with before the scene is drawn.
struct Motif
{
    const char *name; // canonical: lower case, no accents
    QColor sky;
};

// Table order is the order in which illustrationMotifs lists the names. Each name also needs a
// branch in drawMotif, where a name matching no earlier branch is drawn as the map.
const Motif kMotifs[] = {
    {"soleil", QColor(255, 236, 170)}, {"arbre", QColor(214, 236, 250)},  {"montagne", QColor(206, 226, 246)},
    {"mer", QColor(220, 238, 252)},    {"maison", QColor(250, 230, 205)}, {"fleur", QColor(236, 246, 222)},
    {"poisson", QColor(190, 222, 240)}, {"graphique", QColor(248, 248, 244)}, {"abeille", QColor(255, 244, 200)},
    {"carte", QColor(232, 242, 226)},
};

// Linear search with an exact, case-sensitive comparison; nullptr for a name the table lacks.
const Motif *motifNamed(const QString &name)
{
    for (const Motif &m : kMotifs) {
        if (name == QLatin1String(m.name))
            return &m;
    }
    return nullptr;
}

// Twelve rays at 30 degree steps run from 1.3 to 1.7 radii out, with a pen r/6 wide; for r = 14
// they span 18.2 to 23.8 pixels from the centre. The disc comes last and leaves the pen off for
// the caller.
void drawSun(QPainter &p, QPointF c, qreal r)
{
    p.setPen(QPen(QColor(230, 150, 20), r / 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.3, c + QPointF(std::cos(a), std::sin(a)) * r * 1.7);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 196, 40));
    p.drawEllipse(c, r, r);
}

// Sized from the height h above base: a trunk 0.12h wide and 0.45h tall, then a crown circle of
// radius 0.3h centred 0.62h up, with two lighter side clumps drawn over it.
void drawTree(QPainter &p, QPointF base, qreal h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(base.x() - h * 0.06, base.y() - h * 0.45, h * 0.12, h * 0.45));
    p.setBrush(QColor(60, 150, 70));
    p.drawEllipse(QPointF(base.x(), base.y() - h * 0.62), h * 0.3, h * 0.3);
    p.setBrush(QColor(80, 170, 80));
    p.drawEllipse(QPointF(base.x() - h * 0.18, base.y() - h * 0.5), h * 0.2, h * 0.18);
    p.drawEllipse(QPointF(base.x() + h * 0.18, base.y() - h * 0.52), h * 0.2, h * 0.18);
}

// A closed shape runs from the bottom-left corner up to 70% of the height, over two gentle curves
// to the right edge and back down, so the lower part of r reads as ground. It leaves the pen off
// and the brush set.
void drawHills(QPainter &p, const QRectF &r, const QColor &colour)
{
    QPainterPath hills;
    hills.moveTo(r.bottomLeft());
    hills.lineTo(r.left(), r.top() + r.height() * 0.7);
    hills.quadTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.45, r.left() + r.width() * 0.55,
                 r.top() + r.height() * 0.68);
    hills.quadTo(r.left() + r.width() * 0.8, r.top() + r.height() * 0.55, r.right(), r.top() + r.height() * 0.66);
    hills.lineTo(r.bottomRight());
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(hills);
}

// u, the shorter side of r, sizes round shapes so they stay round in a wide scene; positions use
// the width and height separately.
void drawMotif(QPainter &p, const QString &motif, const QRectF &r)
{
    const qreal u = std::min(r.width(), r.height());
    const QPointF c = r.center();
    if (motif == QLatin1String("soleil")) {
        drawHills(p, r, QColor(120, 180, 90));
        drawSun(p, QPointF(r.left() + r.width() * 0.7, r.top() + r.height() * 0.35), u * 0.14);
    } else if (motif == QLatin1String("arbre")) {
        drawHills(p, r, QColor(140, 196, 100));
        drawTree(p, QPointF(c.x(), r.bottom() - r.height() * 0.12), u * 0.8);
    } else if (motif == QLatin1String("montagne")) {
        // Three peaks by straight lines, the highest at 35% across and 20% down; the snow cap
        // below shares that first summit.
        QPainterPath peaks;
        peaks.moveTo(r.bottomLeft());
        peaks.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.2);
        peaks.lineTo(r.left() + r.width() * 0.55, r.top() + r.height() * 0.5);
        peaks.lineTo(r.left() + r.width() * 0.72, r.top() + r.height() * 0.3);
        peaks.lineTo(r.bottomRight());
        peaks.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 120, 140));
        p.drawPath(peaks);
        p.setBrush(Qt::white);
        QPainterPath snow;
        snow.moveTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.2);
        snow.lineTo(r.left() + r.width() * 0.28, r.top() + r.height() * 0.35);
        snow.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.33);
        snow.closeSubpath();
        p.drawPath(snow);
    } else if (motif == QLatin1String("mer") || motif == QLatin1String("poisson")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 130, 200));
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55));
        p.setPen(QPen(QColor(230, 245, 255), u * 0.025, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int row = 0; row < 3; ++row) {
            QPainterPath wave;
            const qreal y = r.top() + r.height() * (0.55 + row * 0.13);
            wave.moveTo(r.left(), y);
            for (int i = 0; i < 6; ++i) {
                const qreal x = r.left() + r.width() * i / 6.0;
                wave.quadTo(x + r.width() / 24, y - u * 0.05, x + r.width() / 12, y);
                wave.quadTo(x + r.width() / 8, y + u * 0.05, x + r.width() / 6, y);
            }
            p.drawPath(wave);
        }
        // The fish sits on the middle wave row at 68% down, its tail a triangle behind the body;
        // plain sea gets a sun in the upper left instead.
        if (motif == QLatin1String("poisson")) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(245, 140, 50));
            const QPointF f(c.x(), r.top() + r.height() * 0.68);
            p.drawEllipse(f, u * 0.18, u * 0.1);
            QPolygonF tail{f + QPointF(u * 0.15, 0), f + QPointF(u * 0.3, -u * 0.09), f + QPointF(u * 0.3, u * 0.09)};
            p.drawPolygon(tail);
            p.setBrush(Qt::black);
            p.drawEllipse(f + QPointF(-u * 0.1, -u * 0.02), u * 0.015, u * 0.015);
        } else {
            drawSun(p, QPointF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.25), u * 0.1);
        }
    } else if (motif == QLatin1String("maison")) {
        drawHills(p, r, QColor(150, 196, 110));
        // The wall is 0.5u wide and 0.35u tall, centred on the scene. The roof overhangs it by
        // 0.05u on each side with its ridge 0.25u above, and the door stands on the wall's bottom
        // edge.
        const QRectF wall(c.x() - u * 0.25, c.y() - u * 0.05, u * 0.5, u * 0.35);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 214, 170));
        p.drawRect(wall);
        p.setBrush(QColor(190, 70, 50));
        p.drawPolygon(QPolygonF{wall.topLeft() + QPointF(-u * 0.05, 0), QPointF(c.x(), wall.top() - u * 0.25),
                                wall.topRight() + QPointF(u * 0.05, 0)});
        p.setBrush(QColor(120, 80, 50));
        p.drawRect(QRectF(c.x() - u * 0.05, wall.bottom() - u * 0.18, u * 0.1, u * 0.18));
    } else if (motif == QLatin1String("fleur") || motif == QLatin1String("abeille")) {
        drawHills(p, r, QColor(130, 190, 90));
        const QPointF head(c.x(), r.top() + r.height() * 0.4);
        p.setPen(QPen(QColor(60, 130, 50), u * 0.03));
        p.drawLine(head, QPointF(c.x(), r.bottom()));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 90, 120));
        // Six petals at 60 degree steps, each centred 0.1u from the head, drawn before the yellow
        // heart covers their inner edges.
        for (int i = 0; i < 6; ++i) {
            const qreal a = i * M_PI / 3;
            p.drawEllipse(head + QPointF(std::cos(a), std::sin(a)) * u * 0.1, u * 0.07, u * 0.07);
        }
        p.setBrush(QColor(250, 210, 50));
        p.drawEllipse(head, u * 0.07, u * 0.07);
        if (motif == QLatin1String("abeille")) {
            // The bee sits up and right of the flower. Its translucent wings are drawn before the
            // body so the body overlaps them, and two black strokes across it make its stripes.
            const QPointF b = head + QPointF(u * 0.28, -u * 0.12);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(b + QPointF(-u * 0.02, -u * 0.07), u * 0.05, u * 0.04);
            p.drawEllipse(b + QPointF(u * 0.04, -u * 0.07), u * 0.05, u * 0.04);
            p.setBrush(QColor(240, 190, 30));
            p.drawEllipse(b, u * 0.09, u * 0.06);
            p.setPen(QPen(Qt::black, u * 0.02));
            p.drawLine(b + QPointF(-u * 0.02, -u * 0.055), b + QPointF(-u * 0.02, u * 0.055));
            p.drawLine(b + QPointF(u * 0.03, -u * 0.05), b + QPointF(u * 0.03, u * 0.05));
        }
    } else if (motif == QLatin1String("graphique")) {
        p.setPen(QPen(QColor(80, 80, 80), u * 0.015));
        // Each of the five bars takes a fifth of the axes' width, is inset by 0.2 of that slot and
        // is 0.6 of it wide. In a 200-pixel-wide scene the axes span 160 pixels, so slots are 32
        // and bars 19.2.
        const QRectF axes = r.adjusted(r.width() * 0.12, r.height() * 0.1, -r.width() * 0.08, -r.height() * 0.12);
        p.drawLine(axes.bottomLeft(), axes.topLeft());
        p.drawLine(axes.bottomLeft(), axes.bottomRight());
        const qreal heights[] = {0.35, 0.6, 0.45, 0.85, 0.7};
        const QColor colours[] = {QColor(70, 130, 200), QColor(230, 140, 60), QColor(90, 170, 90),
                                  QColor(200, 80, 90), QColor(140, 100, 180)};
        const qreal step = axes.width() / 5;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            p.setBrush(colours[i]);
            p.drawRect(QRectF(axes.left() + step * (i + 0.2), axes.bottom() - axes.height() * heights[i], step * 0.6,
                              axes.height() * heights[i]));
        }
    } else { // carte
        // The land is one closed shape of two cubic curves returning to their start; a dashed
        // route crosses it and ends in a dot.
        p.setPen(QPen(QColor(120, 150, 110), u * 0.01));
        p.setBrush(QColor(196, 222, 170));
        QPainterPath land;
        land.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.3);
        land.cubicTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.05, r.left() + r.width() * 0.8,
                     r.top() + r.height() * 0.2, r.left() + r.width() * 0.78, r.top() + r.height() * 0.55);
        land.cubicTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.85, r.left() + r.width() * 0.3,
                     r.top() + r.height() * 0.9, r.left() + r.width() * 0.2, r.top() + r.height() * 0.3);
        p.drawPath(land);
        p.setPen(QPen(QColor(200, 60, 60), u * 0.02, Qt::DashLine));
        p.drawLine(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.45),
                   QPointF(r.left() + r.width() * 0.65, r.top() + r.height() * 0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 60));
        p.drawEllipse(QPointF(r.left() + r.width() * 0.65, r.top() + r.height() * 0.6), u * 0.03, u * 0.03);
    }
}

} // namespace

QStringList illustrationMotifs()
{
    QStringList names;
    // Names come out in table order.
    for (const Motif &m : kMotifs)
        names.append(QString::fromLatin1(m.name));
    return names;
}

bool isIllustrationMotif(const QString &canonicalMotif) { return motifNamed(canonicalMotif) != nullptr; }

QImage drawIllustration(const QString &canonicalMotif, const QString &caption, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const Motif *motif = motifNamed(canonicalMotif);
    // An unknown motif still gets a picture: a grey background and the map scene.
    image.fill(motif ? motif->sky : QColor(230, 230, 230));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // With no caption there is no band, and the scene takes the full height. Otherwise the band is
    // a sixth of the height but at least 12 pixels. For 240 by 180 the band is 30, leaving a
    // 150-pixel scene, and the caption font is 16 pixels (30 * 11 / 20, at least 8).
    const int band = caption.isEmpty() ? 0 : std::max(12, size.height() / 6);
    const QRectF scene(0, 0, size.width(), size.height() - band);
    drawMotif(p, canonicalMotif, scene);
    if (band > 0) {
        const QRect captionArea(0, size.height() - band, size.width(), band);
        p.fillRect(captionArea, QColor(255, 253, 244));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setItalic(true);
        font.setPixelSize(std::max(8, band * 11 / 20));
        p.setFont(font);
        p.setPen(QColor(60, 60, 60));
        p.drawText(captionArea.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
    // The border is drawn last so neither the scene nor the caption band covers it; the half-pixel
    // offset lays the one-pixel pen on the outermost pixels.
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

QByteArray illustrationBytes(const QString &canonicalMotif, const QString &caption, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    // Encoded through a QBuffer into bytes, as the covers are.
    if (!writer.write(drawIllustration(canonicalMotif, caption, size)))
        return {};
    return bytes;
}

} // namespace odra::atelier
