/*
 * Paints a book's cover and encodes it as BMP bytes. drawCover fills a kCoverSize picture with the
 * series colour and adds a spine band and a frame. It then places the title on a light label, the
 * emblem, the author, and the collection on a darker foot band; typed "\r\n" in those fields
 * become real line breaks first. fittingFont chooses each text's pixel size for its rectangle, and
 * coverBytes runs drawCover through a BMP writer into memory.
 */
#include "tools/atelier/cover.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

namespace odra::atelier {

namespace {

// One colour per series, deeper in the adult library.
QColor seriesColour(char series, int library)
{
    // Series 'T' and any other letter take the default colour; darker(125) divides the adult
    // library's colour brightness by 1.25.
    QColor colour;
    switch (series) {
    case 'B': colour = QColor(46, 111, 168); break;
    case 'D': colour = QColor(54, 135, 84); break;
    case 'E': colour = QColor(196, 112, 38); break;
    case 'F': colour = QColor(122, 72, 150); break;
    default: colour = QColor(176, 52, 60); break;
    }
    return library == 2 ? colour.darker(125) : colour;
}

// The text is taken by value, so replacing the typed four-character sequence with a newline leaves
// the book untouched.
QString withLineBreaks(QString text) { return text.replace(QStringLiteral("\\r\\n"), QStringLiteral("\n")); }

// The largest font, from `largest` down, with which text fits in area;
// sizes that keep each of the text's own lines whole are preferred down to
// `wholeLinesDownTo`, so that a title breaks where its author broke it.
QFont fittingFont(QPaintDevice *device, QFont font, const QString &text, const QRect &area, int largest,
                  int smallest, int wholeLinesDownTo = 0)
{
    // This first pass runs only when wholeLinesDownTo is positive. A size passes if the stacked
    // lines fit the height and each line fits the width unbroken. For the title's 128 by 96 area,
    // two lines need a line spacing of at most 48.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int size = largest; size >= wholeLinesDownTo && wholeLinesDownTo > 0; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font, device);
        bool whole = metrics.lineSpacing() * lines.size() <= area.height();
        for (const QString &line : lines)
            whole = whole && metrics.horizontalAdvance(line) <= area.width();
        if (whole)
            return font;
    }
    // The second pass lets Qt wrap at word boundaries and measures the wrapped block; when even
    // `smallest` does not fit, that size is returned anyway.
    for (int size = largest; size >= smallest; --size) {
        font.setPixelSize(size);
        const QRect needed =
            QFontMetrics(font, device).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= area.width() && needed.height() <= area.height())
            return font;
    }
    font.setPixelSize(smallest);
    return font;
}

// An open book: two pages and a spine, our collection's mark.
void drawEmblem(QPainter &painter, const QPointF &centre, const QColor &colour)
{
    // save and restore keep this pen and brush from reaching what drawCover draws next.
    painter.save();
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    // side mirrors each page about the spine at centre.x; three short strokes on each page stand
    // for lines of text, at y -6, -1 and 4.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(centre + QPointF(0, 10));
        page.quadTo(centre + QPointF(side * 9, 4), centre + QPointF(side * 20, 8));
        page.lineTo(centre + QPointF(side * 20, -10));
        page.quadTo(centre + QPointF(side * 9, -14), centre + QPointF(0, -8));
        page.closeSubpath();
        painter.drawPath(page);
        for (int row = 0; row < 3; ++row) {
            const qreal y = -6 + row * 5;
            painter.drawLine(centre + QPointF(side * 5, y), centre + QPointF(side * 16, y));
        }
    }
    painter.restore();
}

} // namespace

QImage drawCover(const Book &book)
{
    QImage image(kCoverSize, QImage::Format_RGB32);
    const QColor colour = seriesColour(book.series, book.library);
    const int w = image.width();
    const int h = image.height();
    image.fill(colour);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A lighter band at the spine and a thin frame, like a bound book.
    painter.fillRect(QRect(0, 0, 12, h), colour.lighter(130));
    painter.setPen(QPen(colour.lighter(160), 1));
    // Half-pixel corners put the one-pixel pen on whole pixel rows; at 180 by 250 the frame runs
    // from 17.5 to 173.5 across and from 6.5 to 243.5 down.
    painter.drawRect(QRectF(17.5, 6.5, w - 24, h - 13));

    // The title on a white label.
    const QRect label(24, 34, w - 36, 108);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 253, 244));
    painter.drawRoundedRect(label, 8, 8);
    const QRect titleArea = label.adjusted(8, 6, -8, -6);
    const QString title = withLineBreaks(book.title);
    const QFont titleFont = fittingFont(&image, QFont(QStringLiteral("Liberation Serif")), title, titleArea, 22, 9, 14);
    painter.setFont(titleFont);
    painter.setPen(colour.darker(170));
    // Lines that fit whole are drawn as written, never wrapped again.
    bool whole = true;
    for (const QString &line : title.split(QLatin1Char('\n')))
        whole = whole && QFontMetrics(titleFont, &image).horizontalAdvance(line) <= titleArea.width();
    painter.drawText(titleArea, Qt::AlignCenter | (whole ? 0 : Qt::TextWordWrap), title);

    drawEmblem(painter, QPointF(w / 2.0 + 3, 166), colour.darker(150));

    // The author under the emblem, the collection at the foot.
    const QRect authorArea(22, 184, w - 32, 30);
    const QString author = withLineBreaks(book.author);
    // The author is fitted first in the regular weight, then again from that size down once bold,
    // because the bold face is measured separately.
    QFont authorFont = fittingFont(&image, QFont(QStringLiteral("Liberation Sans")), author, authorArea, 13, 8);
    authorFont.setBold(true);
    painter.setFont(fittingFont(&image, authorFont, author, authorArea, authorFont.pixelSize(), 8));
    painter.setPen(Qt::white);
    painter.drawText(authorArea, Qt::AlignCenter | Qt::TextWordWrap, author);

    const QRect foot(18, h - 32, w - 24, 25);
    painter.fillRect(foot, colour.darker(140));
    const QRect collectionArea = foot.adjusted(4, 1, -4, -1);
    const QString collection = withLineBreaks(book.collection);
    QFont collectionFont = fittingFont(&image, QFont(QStringLiteral("Liberation Sans")), collection, collectionArea, 10, 6);
    collectionFont.setItalic(true);
    painter.setFont(collectionFont);
    painter.setPen(QColor(255, 244, 214));
    painter.drawText(collectionArea, Qt::AlignCenter | Qt::TextWordWrap, collection);
    // Ends painting before the image is returned.
    painter.end();
    return image;
}

QByteArray coverBytes(const Book &book)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    // QBuffer collects the encoded picture in bytes; a failed write discards whatever was written.
    if (!writer.write(drawCover(book)))
        return {};
    return bytes;
}

} // namespace odra::atelier
