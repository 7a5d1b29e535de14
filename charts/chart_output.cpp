/*
 * Turns a ResultChart into picture files and printed pages. Every path ends in
 * ResultChart::paintTo, which gets a target rectangle and a layout size: the size of the window
 * the chart is laid out on, so texts keep their size next to the curves whatever the device's
 * resolution. savePicture draws into a QSaveFile in the chosen format and commits only on success.
 * printChart spreads one chart over a page. printCharts prints a heading and up to four charts in
 * the cells of a PageGrid. pictureSize picks the layout size that both saving and single printing
 * use.
 */
#include "charts/chart_output.h"

#include "charts/result_chart.h"
#include "platform/widgets/fonts.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>

namespace odra::charts {

namespace {

// A chart saved as a picture has the size it has on the window, or this
// size when it is too small to read.
constexpr QSize kDefaultPictureSize(1000, 700);
// Applies to each side: a shown chart narrower or lower than this is saved at kDefaultPictureSize
// instead.
constexpr int kSmallestPicture = 300;

// Charts in the cells of a page are laid out as on a window of this width,
// so their texts keep the size they have next to the curves on screen.
constexpr qreal kCellLayoutWidth = 720;
constexpr qreal kPageLayoutWidth = 900;

// A size of the given width with the target's proportions; a 360 x 240 cell at width 720 gives 720
// x 480. A target with no width gives a square.
QSizeF layoutFor(QSizeF target, qreal width)
{
    if (target.width() <= 0)
        return {width, width};
    return {width, width * target.height() / target.width()};
}

// Integer percent rounded up: 5 % of 2970 is (14850 + 99) / 100 = 149, where plain division would
// give 148.
int percentRoundedUp(int value, int percent) { return (value * percent + 99) / 100; }

QFont headingFont() { return sansFont(12); }

// Raster formats are painted on an image of `size`. SVG gets a view box of `size`, so its units
// match the layout. PDF fills a landscape A4 page with 10 mm margins, laid out at size's width
// with the page's proportions. False when a painter cannot begin, cannot end, or the image cannot
// be encoded.
bool drawPicture(ResultChart &chart, QIODevice &file, PictureFormat format, QSize size)
{
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Png: {
        QImage image(size, QImage::Format_RGB32);
        // A new QImage's pixels are not set, and RGB32 has no transparency, so the chart is drawn
        // over white.
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.paintTo(painter, QRectF(QPointF(0, 0), size), size);
        // Ended before saving so that every stroke is in the image when it is encoded.
        painter.end();
        return image.save(&file, format == PictureFormat::Bmp ? "BMP" : "PNG");
    }
    case PictureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        chart.paintTo(painter, QRectF(QPointF(0, 0), size), size);
        return painter.end();
    }
    case PictureFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        const QRectF page(0, 0, pdf.width(), pdf.height());
        // The page is in device pixels, far more than a window. Laying it out at the window's
        // width keeps the texts as large relative to the curves as on screen.
        chart.paintTo(painter, page, layoutFor(page.size(), size.width()));
        return painter.end();
    }
    }
    // Reached only by a value outside the enumeration.
    return false;
}

} // namespace

const QList<PictureType> &pictureTypes()
{
    static const QList<PictureType> types{
        // PNG first: small, sharp and opened by everything.
        {QStringLiteral("Images PNG (*.png)"), QStringLiteral(".png"), PictureFormat::Png},
        {QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral(".bmp"), PictureFormat::Bmp},
        {QStringLiteral("Images vectorielles (*.svg)"), QStringLiteral(".svg"), PictureFormat::Svg},
        {QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral(".pdf"), PictureFormat::Pdf},
    };
    return types;
}

QString pictureFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is used when the documents location is empty or does not exist.
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString withExtension(const QString &path, const QString &extension)
{
    // Case is ignored, so "Courbe.PNG" is kept as it is rather than becoming "Courbe.PNG.png".
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

bool savePicture(ResultChart &chart, const QString &path, PictureFormat format, QSize size)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Nothing replaces the file unless the whole picture was written.
    return drawPicture(chart, file, format, size) && file.commit();
}

QSize pictureSize(const ResultChart &chart)
{
    const QSize shown = chart.size();
    return chart.isVisible() && shown.width() >= kSmallestPicture && shown.height() >= kSmallestPicture
               ? shown
               : kDefaultPictureSize;
}

PageGrid pageGrid(QSize page)
{
    PageGrid grid;
    // For a page 1000 wide: mx = 50 and w = (1000 - 100) / 2 = 450. An odd remainder loses its
    // last pixel to integer division.
    grid.mx = percentRoundedUp(page.width(), 5);
    grid.my = percentRoundedUp(page.height(), 5);
    grid.w = (page.width() - 2 * grid.mx) / 2;
    grid.h = (page.height() - 2 * grid.my) / 2;
    return grid;
}

bool printChart(QPrinter &printer, ResultChart &chart, QSize layoutSize)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF page(printer.width(), printer.height());
    // A chart on a small screen is laid out wider, for its numbers' sake.
    QSizeF layout(layoutSize);
    // Widening keeps the proportions: a 600 x 400 layout becomes 900 x 600.
    if (layout.width() < kPageLayoutWidth)
        layout = layoutFor(layout, kPageLayoutWidth);
    // Scaled to fit the page without distortion, then centred across it and set against its top.
    const QSizeF fitted = layout.scaled(page, Qt::KeepAspectRatio);
    chart.paintTo(painter, QRectF(QPointF((page.width() - fitted.width()) / 2, 0), fitted), layout);
    // A printer error is checked after drawing. The job is aborted so nothing half-drawn comes
    // out, and the painter is still ended.
    if (printer.printerState() == QPrinter::Error) {
        printer.abort();
        painter.end();
        return false;
    }
    return painter.end();
}

bool printCharts(QPrinter &printer, const QString &jobName, const QString &heading,
                 const QList<ResultChart *> &charts)
{
    printer.setDocName(jobName);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(headingFont());
    painter.setPen(Qt::black);
    // The heading's top left corner at (10, 10).
    painter.drawText(QPointF(10, 10 + painter.fontMetrics().ascent()), heading);
    const PageGrid grid = pageGrid(QSize(printer.width(), printer.height()));
    // The grid has four cells, so any chart beyond the fourth is not printed.
    for (int i = 0; i < charts.size() && i < 4; ++i) {
        const QRect cell = grid.cell(i);
        charts[i]->paintTo(painter, cell, layoutFor(cell.size(), kCellLayoutWidth));
        if (printer.printerState() == QPrinter::Error) {
            printer.abort();
            painter.end();
            return false;
        }
    }
    return painter.end();
}

} // namespace odra::charts
