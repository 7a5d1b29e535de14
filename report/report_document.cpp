/*
 * Paints each LearnerReport onto a paged device. paintReports opens one QPainter on the device,
 * and for each learner paintLearner starts a new page, draws the header, then lays the series
 * sections below it, moving to a continuation page when a section would pass the footer. Pages
 * wraps the device and painter: it converts millimetres to device dots, counts pages and stamps
 * the footer on each new page. Each section is measured before it is drawn, so one SectionSize
 * decides both whether it fits and how tall its curve and table boxes are. reportPdf sets up an A4
 * portrait QPdfWriter over an in-memory buffer and returns its bytes.
 */
#include "report/report_document.h"

#include "platform/texts.h"
#include "report/french_numbers.h"
#include "report/report_texts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace odra::report {

namespace {

// Sizes in millimetres and points: the page reads at arm's length and
// prints on any black-and-white printer.
constexpr qreal kTitleHeight = 5.0;
constexpr qreal kSentencePoints = 8.5;
constexpr qreal kSentenceGap = 0.8;
// Millimetres of curve height used when measuring; paintLearner may grow it toward kLargestBody
// when everything fits on one page with room to spare.
constexpr qreal kBodyHeight = 19.0;      // the curve and the table beside it
constexpr qreal kLargestBody = 40.0;     // when the page has room to spare
constexpr qreal kSectionGap = 2.6;
// The curve box takes this fraction of the painted width; the table gets what is left after
// kColumnGap.
constexpr qreal kCurveShare = 0.42;      // of the page's width
constexpr qreal kColumnGap = 6.0;
// The band kept free at the bottom of each page for the footer; bottom() keeps content above it.
constexpr qreal kFooterHeight = 6.0;
const QString kFontFamily = QStringLiteral("Liberation Sans");

// Every font goes through here so the whole report uses one family; sizes are in points, which the
// painter scales to the device.
QFont font(qreal points, bool bold = false, bool italic = false)
{
    QFont f(kFontFamily);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Drawing state for one device: the page count, the millimetre-to-dot factor and the footer. All
// lengths passed to the painter are in device dots.
class Pages
{
public:
    // logicalDpiY is dots per inch, so dividing by 25.4 gives dots per millimetre: at the 600 dpi
    // reportPdf sets, about 23.6.
    Pages(QPagedPaintDevice &device, QPainter &painter)
        : m_device(device), m_painter(painter), m_dotsPerMm(device.logicalDpiY() / 25.4)
    {
    }

    qreal mm(qreal millimetres) const { return millimetres * m_dotsPerMm; }
    qreal width() const { return m_device.width(); }
    // The lowest y that content may reach: the page height less the footer band.
    qreal bottom() const { return m_device.height() - mm(kFooterHeight); }

    // The first call uses the page the device already has open, so only later calls ask for
    // another; false when the device refuses. The footer is drawn as soon as the page exists.
    bool newPage()
    {
        if (m_pages > 0 && !m_device.newPage())
            return false;
        ++m_pages;
        footer();
        return true;
    }

    // The text laid in a box of the given width; returns its height.
    qreal textHeight(const QString &text, const QFont &f, qreal width) const
    {
        // Metrics are taken against the device so sizes match its resolution; the 1e6 height
        // stands for unbounded, so only the width wraps the text.
        const QFontMetricsF metrics(f, &m_device);
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    }

    // A negative width means from x to the right edge. Returns the height drawn, which callers add
    // to their running y.
    qreal drawText(qreal y, const QString &text, const QFont &f, qreal x = 0, qreal w = -1,
                   Qt::Alignment align = Qt::AlignLeft)
    {
        if (w < 0)
            w = width() - x;
        const qreal h = textHeight(text, f, w);
        m_painter.setFont(f);
        m_painter.setPen(Qt::black);
        m_painter.drawText(QRectF(x, y, w, h), int(align) | Qt::TextWordWrap, text);
        return h;
    }

    QPainter &painter() { return m_painter; }
    QPaintDevice &device() { return m_device; }

private:
    void footer()
    {
        const QFont f = font(7.5);
        m_painter.setFont(f);
        m_painter.setPen(QColor(90, 90, 90));
        // The box starts 2 mm below bottom(), leaving a gap above the footer text, which sits on
        // its bottom edge.
        const QRectF box(0, m_device.height() - mm(kFooterHeight) + mm(2), width(), mm(kFooterHeight - 2));
        m_painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, texts::kProgramName.toString());
        // m_pages is never reset, so page numbers run on across every learner painted with the
        // same Pages.
        m_painter.drawText(box, Qt::AlignRight | Qt::AlignBottom, texts::kReportPage.toString().arg(m_pages));
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    qreal m_dotsPerMm;
    int m_pages = 0;
};

// At most five numbers on the y axis: the charts' step, or 2, 5, 10… times it.
double labelStep(const charts::AxisRange &y)
{
    // Falls back to a quarter of the range when the charts give no step.
    const double base = charts::tickStep(y) > 0 ? charts::tickStep(y) : (y.max - y.min) / 4;
    double step = base;
    // Tries the base times 2, 5 and 10, then those times 10, 100… until at most five steps span
    // the range. E.g. range 0 to 10000 with base 500: 1000 still gives 10 steps, 2500 gives 4, so
    // 2500 is kept.
    for (double scale = 1; (y.max - y.min) / step > 5; scale *= 10) {
        for (double m : {2.0, 5.0, 10.0}) {
            step = base * scale * m;
            if ((y.max - y.min) / step <= 5)
                break;
        }
    }
    return step;
}

void drawCurve(Pages &pages, const SeriesSection &s, const QRectF &box)
{
    QPainter &p = pages.painter();
    const QFont small = font(6.5);
    const QFontMetricsF metrics(small, &pages.device());
    p.setFont(small);
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRectF(box.left(), box.top(), box.width(), metrics.height()), Qt::AlignLeft, s.measureName);

    const charts::AxisRange y = s.ranges.y;
    const double step = labelStep(y);
    // The first gridline is the lowest multiple of the step at or above y.min; the tiny slack on
    // y.max keeps a last line that lands on the maximum despite floating-point drift.
    const double first = std::ceil(y.min / step) * step;
    qreal labelWidth = 0;
    for (double v = first; v <= y.max + step * 1e-9; v += step)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(frenchNumber(v, step < 1 ? 1 : 0)));
    // The plot leaves one text line above for the axis title and one below for the pass numbers.
    const QRectF plot(box.left() + labelWidth + pages.mm(1.2), box.top() + metrics.height() + pages.mm(1),
                      box.width() - labelWidth - pages.mm(1.2), box.height() - 2 * metrics.height() - pages.mm(1.5));
    // A box too small for its labels keeps only the title.
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const charts::AxisRange x = s.ranges.x;
    // These map data values into the plot; y is flipped because device y grows downwards.
    const auto toX = [&](double v) { return plot.left() + (v - x.min) / (x.max - x.min) * plot.width(); };
    const auto toY = [&](double v) { return plot.bottom() - (v - y.min) / (y.max - y.min) * plot.height(); };

    // The grid and the numbers of the axes.
    QPen grid(QColor(200, 200, 200));
    grid.setWidthF(pages.mm(0.15));
    for (double v = first; v <= y.max + step * 1e-9; v += step) {
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), toY(v)), QPointF(plot.right(), toY(v)));
        p.setPen(QColor(70, 70, 70));
        const QRectF label(box.left(), toY(v) - metrics.height() / 2, labelWidth, metrics.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, frenchNumber(v, step < 1 ? 1 : 0));
    }
    const int passes = int(s.points.size());
    // Pass numbers thin out as passes grow: every one up to 15 passes, every second up to 30, then
    // every fifth.
    const int every = passes <= 15 ? 1 : passes <= 30 ? 2 : 5;
    // Numbers run from 1 to the whole part of x.max, with the 1 drawn even when x.max is below 1.
    for (int n = 1; n <= std::max(1, int(std::floor(x.max))); n += every) {
        const QRectF label(toX(n) - pages.mm(4), plot.bottom() + pages.mm(0.3), pages.mm(8), metrics.height());
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
    }
    QPen frame(QColor(120, 120, 120));
    frame.setWidthF(pages.mm(0.2));
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);

    // The curve, in black; the latest pass stands out.
    p.save();
    // The clip is 1.5 mm wider than the plot, so dots on the frame show in full; save and restore
    // keep it from reaching the table.
    p.setClipRect(plot.adjusted(-pages.mm(1.5), -pages.mm(1.5), pages.mm(1.5), pages.mm(1.5)));
    QPen line(Qt::black);
    line.setWidthF(pages.mm(0.45));
    line.setJoinStyle(Qt::RoundJoin);
    p.setPen(line);
    QPainterPath path;
    // One path through the points in order, so the round join style applies between segments.
    for (int i = 0; i < passes; ++i) {
        const QPointF point(toX(s.points[i].x()), toY(s.points[i].y()));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.drawPath(path);
    p.setBrush(Qt::black);
    for (int i = 0; i < passes; ++i) {
        // The last pass gets a larger dot: 1.1 mm radius against 0.7 mm.
        const qreal r = pages.mm(i == passes - 1 ? 1.1 : 0.7);
        p.drawEllipse(QPointF(toX(s.points[i].x()), toY(s.points[i].y())), r, r);
    }
    p.restore();
}

constexpr qreal kRowHeight = 3.6;
constexpr qreal kCellPadding = 1.2;

QFont headingFont() { return font(6.5, true); }
QFont cellFont() { return font(7.5); }

// Room for two heading lines, since headings may hold a line break such as "Vitesse" over
// "(mots/h)".
qreal headingHeight(Pages &pages)
{
    return QFontMetricsF(headingFont(), &pages.device()).height() * 2 + pages.mm(0.6);
}

// Follows drawTable's vertical steps: heading band, 0.4 mm, then one fixed-height row per table
// row. measure uses it, so a long table can make a section's body taller than its curve.
qreal tableHeight(Pages &pages, const SeriesSection &s)
{
    return headingHeight(pages) + pages.mm(0.4) + pages.mm(kRowHeight) * s.rows.size();
}

// Each column as wide as its widest line, the room left shared out.
QList<qreal> columnWidths(Pages &pages, const SeriesSection &s, qreal width)
{
    const QFontMetricsF head(headingFont(), &pages.device());
    const QFontMetricsF cells(cellFont(), &pages.device());
    QList<qreal> widths;
    for (qsizetype c = 0; c < s.headings.size(); ++c) {
        qreal w = 0;
        for (const QString &line : s.headings[c].split(QLatin1Char('\n')))
            w = std::max(w, head.horizontalAdvance(line));
        for (const QStringList &row : s.rows)
            w = std::max(w, cells.horizontalAdvance(row.value(c)));
        widths.append(w + pages.mm(kCellPadding) * 2);
    }
    qreal total = 0;
    for (qreal w : widths)
        total += w;
    if (total < width && widths.size() > 2) {
        const qreal extra = (width - total) / (widths.size() - 2);
        for (qsizetype c = 2; c < widths.size(); ++c)
            widths[c] += extra;
    }
    return widths;
}

void drawTable(Pages &pages, const SeriesSection &s, const QRectF &box)
{
    QPainter &p = pages.painter();
    const int columns = int(s.headings.size());
    // With no headings the table is skipped entirely.
    if (columns == 0)
        return;
    const QList<qreal> widths = columnWidths(pages, s, box.width());
    // The pass number and the date on the left, the values on the right.
    const auto alignment = [](int c) { return c < 2 ? Qt::AlignLeft : Qt::AlignRight; };
    const qreal pad = pages.mm(kCellPadding);
    const qreal headHeight = headingHeight(pages);
    const qreal rowHeight = pages.mm(kRowHeight);

    qreal x = box.left();
    p.setFont(headingFont());
    p.setPen(Qt::black);
    for (int c = 0; c < columns; ++c) {
        p.drawText(QRectF(x + pad, box.top(), widths[c] - 2 * pad, headHeight), int(alignment(c) | Qt::AlignBottom),
                   s.headings[c]);
        x += widths[c];
    }
    // right is where the last column ends, so the rules run under the table only, not to the box
    // edge.
    const qreal right = x;
    // Rows begin below the heading band and the same 0.4 mm that tableHeight counts.
    qreal y = box.top() + headHeight + pages.mm(0.4);
    QPen strong(Qt::black);
    strong.setWidthF(pages.mm(0.25));
    p.setPen(strong);
    p.drawLine(QPointF(box.left(), y), QPointF(right, y));
    QPen rule(QColor(150, 150, 150));
    rule.setWidthF(pages.mm(0.15));
    p.setFont(cellFont());
    for (const QStringList &row : s.rows) {
        x = box.left();
        p.setPen(Qt::black);
        // Cells beyond the row's length or the heading count are skipped.
        for (int c = 0; c < columns && c < row.size(); ++c) {
            p.drawText(QRectF(x + pad, y, widths[c] - 2 * pad, rowHeight), int(alignment(c) | Qt::AlignVCenter), row[c]);
            x += widths[c];
        }
        y += rowHeight;
        p.setPen(rule);
        p.drawLine(QPointF(box.left(), y), QPointF(right, y));
    }
}

// Heights in device dots, shared by paintLearner's fitting test and drawSection's boxes.
struct SectionSize
{
    qreal heading = 0; // title and sentence
    qreal body = 0;    // curve and table; 0 without a pass
};

SectionSize measure(Pages &pages, const SeriesSection &s, qreal bodyHeight)
{
    SectionSize size;
    // The sentence is measured at full page width, the width drawSection's drawText uses by
    // default, so the measured and drawn heights agree.
    size.heading = pages.mm(kTitleHeight) + pages.textHeight(s.sentence, font(kSentencePoints), pages.width())
                   + pages.mm(kSentenceGap);
    // The body is the taller of the requested curve height and the table; a section with no pass
    // has none.
    if (s.passes > 0)
        size.body = std::max(pages.mm(bodyHeight), tableHeight(pages, s));
    return size;
}

void drawSection(Pages &pages, const SeriesSection &s, qreal y, const SectionSize &size)
{
    pages.drawText(y, s.title, font(10.5, true));
    // The table note sits right-aligned on the title line, its bottom 0.6 mm above where the
    // sentence starts.
    if (!s.tableNote.isEmpty()) {
        QPainter &p = pages.painter();
        p.setFont(font(7, false, true));
        p.setPen(QColor(70, 70, 70));
        p.drawText(QRectF(0, y, pages.width(), pages.mm(kTitleHeight) - pages.mm(0.6)), Qt::AlignRight | Qt::AlignBottom,
                   s.tableNote);
    }
    y += pages.mm(kTitleHeight);
    y += pages.drawText(y, s.sentence, font(kSentencePoints)) + pages.mm(kSentenceGap);
    if (s.passes == 0)
        return;
    // Curve on the left, table to its right after the gap, both as tall as the measured body.
    const qreal curveWidth = pages.width() * kCurveShare;
    drawCurve(pages, s, QRectF(0, y, curveWidth, size.body));
    const qreal tableLeft = curveWidth + pages.mm(kColumnGap);
    drawTable(pages, s, QRectF(tableLeft, y, pages.width() - tableLeft, size.body));
}

// Returns the y below what was drawn. A continuation page gets only the learner's name with the
// continued mark.
qreal drawHeader(Pages &pages, const LearnerReport &r, bool continued)
{
    qreal y = 0;
    QPainter &p = pages.painter();
    if (continued) {
        y += pages.drawText(y, texts::kReportContinued.toString().arg(r.name), font(11, true));
        return y + pages.mm(3);
    }
    p.setFont(font(9));
    p.setPen(QColor(70, 70, 70));
    const QFontMetricsF small(font(9), &pages.device());
    p.drawText(QRectF(0, y, pages.width(), small.height()), Qt::AlignLeft, texts::kReportHeading.toString());
    p.drawText(QRectF(0, y, pages.width(), small.height()), Qt::AlignRight, r.madeOn);
    y += small.height() + pages.mm(1);
    const qreal nameHeight = pages.drawText(y, r.name, font(18, true));
    // The library line is set right-aligned, raised from the name's bottom by one small line and 1
    // mm.
    pages.drawText(y + nameHeight - small.height() - pages.mm(1), texts::kReportLibrary.toString().arg(r.library),
                   font(9.5), 0, pages.width(), Qt::AlignRight);
    y += nameHeight + pages.mm(1.5);
    // The dates, the place and the training time, each followed by 0.6 mm.
    for (const QString &line : {r.dates, r.place, r.trainingTime})
        y += pages.drawText(y, line, font(9.5)) + pages.mm(0.6);
    y += pages.mm(1.5);
    QPen rule(Qt::black);
    rule.setWidthF(pages.mm(0.3));
    p.setPen(rule);
    p.drawLine(QPointF(0, y), QPointF(pages.width(), y));
    return y + pages.mm(3.5);
}

bool paintLearner(Pages &pages, const LearnerReport &r)
{
    if (!pages.newPage())
        return false;
    // Each learner starts on a fresh page with the full header.
    qreal y = drawHeader(pages, r, false);
    // On one page, the curves grow into the room left over.
    qreal body = kBodyHeight;
    qreal needed = 0;
    int curves = 0;
    for (const SeriesSection &s : r.sections) {
        const SectionSize size = measure(pages, s, body);
        needed += size.heading + size.body + pages.mm(kSectionGap);
        curves += s.passes > 0 ? 1 : 0;
    }
    const qreal spare = pages.bottom() - y - needed;
    if (spare > 0 && curves > 0)
        body = std::min(kLargestBody, body + spare / curves / pages.mm(1));

    for (const SeriesSection &s : r.sections) {
        const SectionSize size = measure(pages, s, body);
        // The test leaves out the section gap, so the last section on a page does not need room
        // for a gap below it.
        if (y + size.heading + size.body > pages.bottom()) {
            if (!pages.newPage())
                return false;
            y = drawHeader(pages, r, true);
        }
        drawSection(pages, s, y, size);
        y += size.heading + size.body + pages.mm(kSectionGap);
    }
    return true;
}

} // namespace

bool paintReports(QPagedPaintDevice &device, const QList<LearnerReport> &reports)
{
    // One painter for all learners, so pages and page numbers run on through the whole set.
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Pages pages(device, painter);
    for (const LearnerReport &r : reports) {
        if (!paintLearner(pages, r)) {
            // The painter is ended before returning false so the device is released.
            painter.end();
            return false;
        }
    }
    // end's own result counts, so a device that cannot finish yields false.
    return painter.end();
}

std::optional<QByteArray> reportPdf(const QList<LearnerReport> &reports)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        // Left, top, right and bottom margins in millimetres; painting happens inside them.
        writer.setPageMargins(QMarginsF(14, 12, 14, 10), QPageLayout::Millimeter);
        // At 600 dpi, Pages::mm converts about 23.6 dots per millimetre.
        writer.setResolution(600);
        writer.setCreator(texts::kProgramName.toString());
        // The document title names the learner only when it holds a single report.
        writer.setTitle(reports.size() == 1 ? texts::kReportHeading.toString() + QStringLiteral(" — ") + reports[0].name
                                            : texts::kReportHeading.toString());
        if (!paintReports(writer, reports))
            return std::nullopt;
    }
    return bytes;
}

} // namespace odra::report
