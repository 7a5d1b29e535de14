/*
 * Draws one results chart with Qt Charts and gives it a flat or a 3D look. The constructor builds
 * the axes, three hidden wall polygons and one group of series per quantity, then adds them to the
 * chart in a fixed stacking order. setData fills the points and ranges, and setCurveStyle and
 * setThreeD only switch visibility. The depth series of the 3D look are made on the first switch
 * to 3D, after which every series is added again so the depth stays behind the curves. Walls,
 * depth shifts and value labels depend on the plot area in pixels, so each change of plot area
 * recomputes them.
 */
#include "charts/result_chart.h"

#include "charts/chart_layout.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace odra::charts {

namespace {

// Plot background in the flat look and back wall in 3D; the left wall and floor are progressively
// darker so the box reads as three sides.
const QColor kSilver(192, 192, 192);
const QColor kLeftWall(168, 168, 168);
const QColor kFloor(144, 144, 144);

// The depth of the 3D look, in pixels of the laid-out chart; markers cast a
// shorter shadow than lines and areas.
constexpr qreal kDepth = 14;
// Used as the fraction kMarkerShadow / kDepth of the depth shift, so a marker's shadow is moved
// 4/14 as far as a line's ribbon.
constexpr qreal kMarkerShadow = 4;

// Just above the plot area's background and under the grid (Qt Charts draws
// its plot area at 0, shades at 1, the grid at 2).
constexpr qreal kWallZ = 0.5;
// Value labels over every curve.
constexpr qreal kLabelZ = 100;

// Also sets the room kept free around a highlighted point for its label: 11 / 2 + 1 = 6.5 px flat,
// 10.5 px in 3D.
constexpr qreal kHighlightSize = 11;
// Space left and right of the value text; a label is the text's width plus 4 px wide.
constexpr qreal kLabelPadding = 2;

// Chart titles are drawn as rich text: lines become centred <br>-separated
// lines, and a double space (one title has one) must not collapse.
QString titleHtml(const QStringList &lines)
{
    // Each line is HTML-escaped first, so a '<' or '&' in a title shows as typed. Then each double
    // space becomes a space and a non-breaking space, which rich text keeps as two.
    QStringList html;
    for (const QString &line : lines)
        html.append(line.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral(" &nbsp;")));
    return QStringLiteral("<div align=\"center\">%1</div>").arg(html.join(QStringLiteral("<br>")));
}

// A copy of the points, each moved by `by` in chart values; the 3D depth uses it to push curves up
// and right.
QList<QPointF> shifted(const QList<QPointF> &points, QPointF by)
{
    QList<QPointF> result;
    result.reserve(points.size());
    for (const QPointF &p : points)
        result.append(p + by);
    return result;
}

// Keeps each x and sets every y to `y`. This is the lower edge of an area series, so the area
// fills from the curve down to that height.
QList<QPointF> baseline(const QList<QPointF> &points, double y)
{
    QList<QPointF> result;
    result.reserve(points.size());
    for (const QPointF &p : points)
        result.append(QPointF(p.x(), y));
    return result;
}

// The border is a darker shade (darker(140)) of the fill, so touching markers stay apart.
QScatterSeries *markers(QScatterSeries::MarkerShape shape, qreal size, const QColor &colour)
{
    auto *series = new QScatterSeries;
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(colour);
    series->setBorderColor(colour.darker(140));
    return series;
}

// Both bounding line series get `owner` as their parent; their points are set later by setData or
// updateDepth.
QAreaSeries *area(const QColor &fill, const QColor &border, QObject *owner)
{
    auto *series = new QAreaSeries(new QLineSeries(owner), new QLineSeries(owner));
    series->setColor(fill);
    series->setBorderColor(border);
    return series;
}

} // namespace

// Maps each Colour to a fixed RGB value; black is returned only for a value outside the enum.
QColor colourOf(Colour colour)
{
    switch (colour) {
    case Colour::Green:
        return {0, 128, 0};
    case Colour::Blue:
        return {0, 0, 255};
    case Colour::Red:
        return {255, 0, 0};
    case Colour::Purple:
        return {128, 0, 128};
    }
    return Qt::black;
}

ResultChart::ResultChart(const ChartSpec &spec, QWidget *parent) : QChartView(parent), m_spec(spec)
{
    // Made without a parent; setChart below hands it to this view.
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(kSilver);
    chart->setPlotAreaBackgroundVisible(true);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSize(11);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(Qt::black);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);

    // The axes must exist before any series is attached, because attach() ties every series to
    // m_xAxis and m_yAxis.
    buildAxes();
    // The walls are children of the chart item and stay hidden until 3D. Their z value of 0.5 puts
    // them over the plot background but under the grid. updateDepth gives them their shapes.
    auto wall = [&](const QColor &colour) {
        auto *item = new QGraphicsPolygonItem(chart);
        item->setBrush(colour);
        item->setPen(QPen(colour.darker(130), 1));
        item->setZValue(kWallZ);
        item->setVisible(false);
        return item;
    };
    m_backWall = wall(kSilver);
    m_leftWall = wall(kLeftWall);
    m_floor = wall(kFloor);

    // Group q belongs to quantity q of the spec, and setData fills it from curve q of the data.
    m_groups.resize(m_spec.quantities.size());
    for (int q = 0; q < m_groups.size(); ++q)
        addGroup(q, m_spec.quantities[q]);
    stackCurves();

    // applyVisibility starts in the Lines style, flat, on the silver plot background.
    updateTitle();
    applyVisibility();
    // Walls, depth shifts and label positions are all in pixels of the plot area, so a resize or a
    // new layout recomputes them.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        updateDepth();
        updateLabels();
    });
}

void ResultChart::buildAxes()
{
    QFont axisFont;
    axisFont.setPointSize(8);
    QFont axisTitleFont = axisFont;
    axisTitleFont.setBold(true);

    // Ticks on the passes and on the multiples of the step, whatever the
    // padding around them.
    m_xAxis = new QValueAxis;
    // Ticks fall on every whole number from 0, so each pass gets its own numbered tick.
    m_xAxis->setTitleText(QStringLiteral("Passage"));
    m_xAxis->setTickType(QValueAxis::TicksDynamic);
    m_xAxis->setTickAnchor(0);
    m_xAxis->setTickInterval(1);
    m_xAxis->setLabelFormat(QStringLiteral("%i"));

    m_yAxis = new QValueAxis;
    m_yAxis->setTitleText(m_spec.yTitle);
    m_yAxis->setTickType(QValueAxis::TicksDynamic);
    m_yAxis->setTickAnchor(0);
    m_yAxis->setTickInterval(tickStep(m_spec.y));
    m_yAxis->setLabelFormat(QStringLiteral("%g"));
    // Ranges for empty data, so a chart shown before setData already has its axes.
    applyRanges(shownRanges(m_spec, {}));

    for (QValueAxis *axis : {m_xAxis, m_yAxis}) {
        axis->setLabelsFont(axisFont);
        axis->setTitleFont(axisTitleFont);
        axis->setGridLineColor(QColor(128, 128, 128));
        // Every pass and every step is numbered, even where Qt would find the
        // numbers too close together and shorten them to "...".
        axis->setTruncateLabels(false);
    }
    chart()->addAxis(m_xAxis, Qt::AlignBottom);
    chart()->addAxis(m_yAxis, Qt::AlignLeft);
}

void ResultChart::addGroup(int index, const QuantitySpec &quantity)
{
    // A reference into m_groups; it stays valid because m_groups was resized before the first call
    // and is not resized again.
    Group &g = m_groups[index];
    const QColor colour = colourOf(quantity.colour);

    g.line = new QLineSeries;
    g.line->setPen(QPen(colour, 2));
    g.diamonds = markers(QScatterSeries::MarkerShapeRotatedRectangle, 10, colour);
    g.triangles = markers(QScatterSeries::MarkerShapeTriangle, 12, colour);
    // The area fill is translucent (alpha 190 of 255), so areas drawn over one another still let
    // the earlier ones show through.
    QColor fill = colour;
    fill.setAlpha(190);
    g.area = area(fill, colour, this);
    // The highlighted point takes the quantity's highlight colour, not its curve colour.
    g.highlight = markers(QScatterSeries::MarkerShapeRectangle, kHighlightSize, colourOf(quantity.highlightColour));
    // The value is our own label, not Qt's point label: Qt puts it above the
    // point whatever the room, so it ran out of the plot under the axes.
    g.valueLabel = new QGraphicsRectItem(chart());
    // A white background at alpha 210 keeps the value readable over curves and grid lines.
    g.valueLabel->setBrush(QColor(255, 255, 255, 210));
    g.valueLabel->setPen(Qt::NoPen);
    g.valueLabel->setZValue(kLabelZ);
    g.valueLabel->setVisible(false);
    // As a child of the rectangle, the text moves with it. It sits 2 px in from the left, and the
    // rectangle is 4 px wider than the text.
    g.valueText = new QGraphicsSimpleTextItem(g.valueLabel);
    QFont labelFont;
    labelFont.setPointSize(9);
    labelFont.setBold(true);
    g.valueText->setFont(labelFont);
    g.valueText->setBrush(Qt::black);
    g.valueText->setPos(kLabelPadding, 0);

    // The four style series share the quantity's name; the highlight uses its own name when the
    // spec gives one.
    for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(g.line), static_cast<QAbstractSeries *>(g.diamonds),
                                    static_cast<QAbstractSeries *>(g.triangles), static_cast<QAbstractSeries *>(g.area)})
        series->setName(quantity.name);
    g.highlight->setName(quantity.highlightName.isEmpty() ? quantity.name : quantity.highlightName);
}

void ResultChart::stackCurves()
{
    // Series are stacked in the order they are added: the depth first, the
    // highlighted points last, over everything.
    if (m_depthBuilt) {
        // The depth series are added only once they exist, each with its quantity's index appended
        // to its object name (e.g. "ruban0").
        for (int q = 0; q < m_groups.size(); ++q) {
            const Group &g = m_groups[q];
            attach(g.areaBack, QStringLiteral("fond_aire"), q);
            attach(g.ribbon, QStringLiteral("ruban"), q);
            attach(g.triangleShadow, QStringLiteral("ombre_triangles"), q);
            attach(g.highlightShadow, QStringLiteral("ombre_point"), q);
        }
    }
    // Every quantity's area is added before any line, so one quantity's area never covers another
    // quantity's line.
    for (int q = 0; q < m_groups.size(); ++q)
        attach(m_groups[q].area, QStringLiteral("aire"), q);
    for (int q = 0; q < m_groups.size(); ++q) {
        attach(m_groups[q].line, QStringLiteral("ligne"), q);
        attach(m_groups[q].diamonds, QStringLiteral("losanges"), q);
        attach(m_groups[q].triangles, QStringLiteral("triangles"), q);
    }
    for (int q = 0; q < m_groups.size(); ++q)
        attach(m_groups[q].highlight, QStringLiteral("point"), q);
}

void ResultChart::buildDepth()
{
    // Runs only once; switching 3D off later hides the depth series but keeps them.
    if (m_depthBuilt)
        return;
    // Made on the first use of 3D only: it doubles the curves to draw, and
    // most windows are never seen in 3D. The curves are added again after
    // it, so that it stays behind them.
    const QList<QAbstractSeries *> shown = chart()->series();
    // Every series is taken out and added again by stackCurves below, so the new depth series come
    // first in the stacking order. The axes stay on the chart.
    for (QAbstractSeries *series : shown)
        chart()->removeSeries(series);
    for (int q = 0; q < m_groups.size(); ++q) {
        Group &g = m_groups[q];
        const QColor depth = colourOf(m_spec.quantities[q].colour).darker(170);
        g.ribbon = area(depth, depth, this);
        g.triangleShadow = markers(QScatterSeries::MarkerShapeTriangle, 12, depth);
        // The shadow follows the highlight's current colour; setHighlightColour keeps the two in
        // step afterwards.
        g.highlightShadow =
            markers(QScatterSeries::MarkerShapeRectangle, kHighlightSize, g.highlight->color().darker(170));
        g.areaBack = area(depth, depth, this);
    }
    // Set before stackCurves, which adds the depth series only when this flag is true.
    m_depthBuilt = true;
    stackCurves();
}

void ResultChart::attach(QAbstractSeries *series, const QString &name, int index)
{
    // For example "ligne0" for quantity 0's line. The series is added to the chart before its axes
    // are attached, because Qt attaches only series already in the chart.
    series->setObjectName(name + QString::number(index));
    chart()->addSeries(series);
    series->attachAxis(m_xAxis);
    series->attachAxis(m_yAxis);
}

void ResultChart::setHighlightColour(int quantity, Colour colour)
{
    // An index outside the quantities changes nothing.
    if (quantity < 0 || quantity >= m_groups.size())
        return;
    const QColor c = colourOf(colour);
    m_groups[quantity].highlight->setColor(c);
    m_groups[quantity].highlight->setBorderColor(c.darker(140));
    // Before the depth exists there is no shadow to recolour; buildDepth later reads the
    // highlight's colour.
    if (m_depthBuilt)
        m_groups[quantity].highlightShadow->setColor(c.darker(170));
}

void ResultChart::applyRanges(const PlotRanges &ranges)
{
    // A change of range lays the axis' labels out again at once: only when
    // something changed.
    if (m_xAxis->tickInterval() != ranges.x.step)
        m_xAxis->setTickInterval(ranges.x.step);
    if (m_xAxis->min() != ranges.x.min || m_xAxis->max() != ranges.x.max)
        m_xAxis->setRange(ranges.x.min, ranges.x.max);
    // A step of 0 or less in the ranges falls back to the step tickStep derives from the spec's y
    // range.
    const double yStep = ranges.y.step > 0 ? ranges.y.step : tickStep(m_spec.y);
    if (m_yAxis->tickInterval() != yStep)
        m_yAxis->setTickInterval(yStep);
    if (m_yAxis->min() != ranges.y.min || m_yAxis->max() != ranges.y.max)
        m_yAxis->setRange(ranges.y.min, ranges.y.max);
}

void ResultChart::setData(const ChartData &data)
{
    // The ranges are applied first because each area's lower edge, set below, is read from the y
    // axis minimum.
    applyRanges(shownRanges(m_spec, data));
    for (int q = 0; q < m_groups.size(); ++q) {
        Group &g = m_groups[q];
        // A quantity with no curve in the data gets an empty one, which clears its series and its
        // highlight.
        const CurveData curve = q < data.curves.size() ? data.curves[q] : CurveData{};
        g.points = curve.points;
        g.highlightPoint = curve.highlight;
        g.line->replace(g.points);
        g.diamonds->replace(g.points);
        g.triangles->replace(g.points);
        g.area->upperSeries()->replace(g.points);
        // With points (1, 5) and (2, 7) and a y minimum of -0.2, the lower edge is (1, -0.2), (2,
        // -0.2).
        g.area->lowerSeries()->replace(baseline(g.points, m_yAxis->min()));
        g.highlight->replace(g.highlightPoint ? QList<QPointF>{*g.highlightPoint} : QList<QPointF>{});
        g.valueText->setText(g.highlightPoint ? valueText(g.highlightPoint->y()) : QString());
    }
    // The depth copies and label positions follow the new points.
    updateDepth();
    updateLabels();
}

void ResultChart::updateLabels()
{
    QList<ValueLabel> labels;
    QList<Group *> labelled;
    for (Group &g : m_groups) {
        // Every label is hidden first, so a group that lost its highlighted point also loses its
        // label.
        g.valueLabel->setVisible(false);
        if (!g.highlightPoint)
            continue;
        const QRectF text = g.valueText->boundingRect();
        // The point is mapped to chart pixels through the highlight series, and `labelled` keeps
        // the groups in the same order as `labels`, so the rectangles returned below are matched
        // back to their groups.
        labels.append({chart()->mapToPosition(*g.highlightPoint, g.highlight),
                       QSizeF(text.width() + 2 * kLabelPadding, text.height())});
        labelled.append(&g);
    }
    const QRectF plot = chart()->plotArea();
    // Without a laid-out plot area there is nowhere to place labels, so they all stay hidden until
    // plotAreaChanged.
    if (labels.isEmpty() || plot.isEmpty())
        return;
    // The 3D shadow of a marker reaches a little further up and right.
    const qreal radius = kHighlightSize / 2 + 1 + (m_threeD ? kMarkerShadow : 0);
    const QList<QRectF> rects = placeValueLabels(plot, labels, radius);
    for (int i = 0; i < rects.size(); ++i) {
        QGraphicsRectItem *label = labelled[i]->valueLabel;
        // The rectangle starts at the item's own origin and the item is moved to the place found,
        // so the child text keeps its 2 px inset.
        label->setRect(QRectF(QPointF(0, 0), rects[i].size()));
        label->setPos(rects[i].topLeft());
        label->setVisible(true);
    }
}

QRectF ResultChart::valueLabelRect(int quantity) const
{
    // Out-of-range or hidden labels give an empty rectangle. Otherwise the item's local rectangle
    // is mapped into the chart's coordinates.
    if (quantity < 0 || quantity >= m_groups.size() || !m_groups[quantity].valueLabel->isVisible())
        return {};
    const QGraphicsRectItem *label = m_groups[quantity].valueLabel;
    return label->mapRectToParent(label->rect());
}

QString ResultChart::valueLabelText(int quantity) const
{
    return quantity >= 0 && quantity < m_groups.size() ? m_groups[quantity].valueText->text() : QString();
}

void ResultChart::setCurveStyle(CurveStyle style)
{
    m_style = style;
    applyVisibility();
}

void ResultChart::setThreeD(bool on)
{
    // The depth is built before the flag and visibility change, because applyVisibility uses the
    // depth series once m_depthBuilt is set.
    if (on)
        buildDepth();
    m_threeD = on;
    applyVisibility();
    updateDepth();
    // The labels are placed again because the room kept around a highlighted point grows in 3D.
    updateLabels();
}

void ResultChart::applyVisibility()
{
    // Exactly one style's series is visible. The highlight is shown in every style, and each depth
    // series is shown only with its own style and in 3D.
    const bool lines = m_style == CurveStyle::Lines;
    const bool triangles = m_style == CurveStyle::Triangles;
    const bool areas = m_style == CurveStyle::Areas;
    for (Group &g : m_groups) {
        g.line->setVisible(lines);
        g.diamonds->setVisible(lines);
        g.triangles->setVisible(triangles);
        g.area->setVisible(areas);
        g.highlight->setVisible(true);
        if (m_depthBuilt) {
            g.ribbon->setVisible(lines && m_threeD);
            g.triangleShadow->setVisible(triangles && m_threeD);
            g.areaBack->setVisible(areas && m_threeD);
            g.highlightShadow->setVisible(m_threeD);
        }
    }
    for (QGraphicsPolygonItem *wall : {m_backWall, m_leftWall, m_floor})
        wall->setVisible(m_threeD);
    // In 3D the silver walls form a box; the corners outside it stay white.
    chart()->setPlotAreaBackgroundBrush(m_threeD ? QColor(Qt::white) : kSilver);
}

QPointF ResultChart::depthShift() const
{
    const QRectF plot = chart()->plotArea();
    // Before layout, or with a collapsed plot, there is no shift.
    if (plot.width() <= 0 || plot.height() <= 0)
        return {};
    // Converts kDepth pixels into axis units on each axis. For an x range of 0 to 16 over 320 px,
    // the shift is 14 × 16 / 320 = 0.7 pass.
    return {kDepth * (m_xAxis->max() - m_xAxis->min()) / plot.width(),
            kDepth * (m_yAxis->max() - m_yAxis->min()) / plot.height()};
}

void ResultChart::updateDepth()
{
    // Flat charts leave the depth series and walls as they were; applyVisibility has hidden them.
    if (!m_threeD)
        return;
    const QRectF p = chart()->plotArea();
    const qreal d = kDepth;
    // All three walls are in chart pixels. The back wall is inset by d on the left and at the
    // bottom, and the left wall and floor slant from the plot's corners to the back wall's
    // corners.
    m_backWall->setPolygon(QPolygonF{{p.left() + d, p.top()}, {p.right(), p.top()}, {p.right(), p.bottom() - d},
                                     {p.left() + d, p.bottom() - d}});
    m_leftWall->setPolygon(QPolygonF{{p.left(), p.top() + d}, {p.left() + d, p.top()},
                                     {p.left() + d, p.bottom() - d}, {p.left(), p.bottom()}});
    m_floor->setPolygon(QPolygonF{{p.left(), p.bottom()}, {p.left() + d, p.bottom() - d},
                                  {p.right(), p.bottom() - d}, {p.right() - d, p.bottom()}});

    const QPointF depth = depthShift();
    // Marker shadows move 4/14 of the full depth shift.
    const QPointF shadow = depth * (kMarkerShadow / kDepth);
    for (Group &g : m_groups) {
        // The ribbon fills the band between the curve and its shifted copy, which gives the line
        // its thickness.
        g.ribbon->upperSeries()->replace(shifted(g.points, depth));
        g.ribbon->lowerSeries()->replace(g.points);
        g.triangleShadow->replace(shifted(g.points, shadow));
        g.highlightShadow->replace(g.highlightPoint ? QList<QPointF>{*g.highlightPoint + shadow} : QList<QPointF>{});
        g.areaBack->upperSeries()->replace(shifted(g.points, depth));
        // The shifted area rests on the shifted floor, at the y minimum plus the depth's y shift.
        g.areaBack->lowerSeries()->replace(baseline(shifted(g.points, depth), m_yAxis->min() + depth.y()));
    }
}

void ResultChart::setExtraTitleLine(const QString &line)
{
    m_extraTitleLine = line;
    updateTitle();
}

void ResultChart::updateTitle()
{
    // Each '\n' in the spec's title starts a new centred line; an empty extra line adds nothing.
    QStringList lines = m_spec.title.split(QLatin1Char('\n'));
    if (!m_extraTitleLine.isEmpty())
        lines.append(m_extraTitleLine);
    chart()->setTitle(titleHtml(lines));
    // Laid out now, so a chart drawn at once shows the new title in place.
    chart()->layout()->activate();
}

void ResultChart::paintTo(QPainter &painter, const QRectF &target, const QSizeF &layoutSize)
{
    QChart *c = chart();
    const QRectF saved = c->geometry();
    // A new geometry changes the plot area, and the plotAreaChanged connection places walls and
    // labels for that size before rendering.
    c->setGeometry(QRectF(QPointF(0, 0), layoutSize));
    c->layout()->activate();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The whole laid-out area is drawn into `target`, stretched when the two have different
    // proportions.
    scene()->render(&painter, target, QRectF(QPointF(0, 0), layoutSize), Qt::IgnoreAspectRatio);
    painter.restore();
    // Restoring the geometry lays the chart out again for the window, walls and labels included.
    c->setGeometry(saved);
    c->layout()->activate();
}

} // namespace odra::charts
