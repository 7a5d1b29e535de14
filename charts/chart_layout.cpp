#include "charts/chart_layout.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace odra::charts {

namespace {

constexpr double kXPadding = 0.5;
constexpr double kMostNumberedPasses = 35;
constexpr double kYPaddingShare = 0.05;
constexpr double kYPaddingSteps = 0.45;
constexpr double kFarWider = 2;
// Space between a marker and its label, and between stacked labels.
constexpr qreal kGap = 2;

// x = the label's left edge, kept inside the plot when it fits.
qreal clampedLeft(const QRectF &plot, qreal centre, qreal width)
{
    const qreal left = centre - width / 2;
    if (width >= plot.width())
        return plot.left();
    return std::clamp(left, plot.left(), plot.right() - width);
}

qreal clampedTop(const QRectF &plot, qreal top, qreal height)
{
    if (height >= plot.height())
        return plot.top();
    return std::clamp(top, plot.top(), plot.bottom() - height);
}

bool clear(const QRectF &rect, const QList<QRectF> &taken)
{
    return std::none_of(taken.begin(), taken.end(), [&](const QRectF &r) { return r.intersects(rect); });
}

} // namespace

double tickStep(const AxisRange &range)
{
    if (range.step > 0)
        return range.step;
    const double span = range.max - range.min;
    if (span <= 0)
        return 1;
    const double raw = span / 10;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

PlotRanges shownRanges(const ChartSpec &spec, const ChartData &data)
{
    double xMax = spec.xMax;
    double yMin = spec.y.min;
    double yMax = spec.y.max;
    const double step = tickStep(spec.y);
    const auto include = [&](const QPointF &p) {
        xMax = std::max(xMax, std::ceil(p.x()));
        // Widened to a tick, so the axis still ends on a number.
        if (p.y() > yMax)
            yMax = std::ceil(p.y() / step) * step;
        if (p.y() < yMin)
            yMin = std::floor(p.y() / step) * step;
    };
    for (const CurveData &curve : data.curves) {
        for (const QPointF &p : curve.points)
            include(p);
        if (curve.highlight)
            include(*curve.highlight);
    }
    // A range widened far beyond the chart's own gets a step of its own size.
    const bool farWider = yMax - yMin > kFarWider * (spec.y.max - spec.y.min);
    const double yStep = farWider ? tickStep({yMin, yMax, 0}) : step;
    if (farWider) {
        yMax = std::ceil(yMax / yStep) * yStep;
        yMin = std::min(spec.y.min, std::floor(yMin / yStep) * yStep);
    }
    // Less than half a step, so the padding shows no tick of its own.
    const double pad = std::min((yMax - yMin) * kYPaddingShare, yStep * kYPaddingSteps);
    PlotRanges ranges;
    // Every pass numbered, unless there are too many to read.
    const double xStep = xMax <= kMostNumberedPasses ? 1 : tickStep({0, xMax, 0});
    ranges.x = {1 - kXPadding, xMax + kXPadding, xStep};
    ranges.y = {yMin - pad, yMax + pad, farWider ? yStep : spec.y.step};
    return ranges;
}

QString valueText(double value)
{
    QLocale french(QLocale::French, QLocale::France);
    french.setNumberOptions(QLocale::OmitGroupSeparator);
    const double rounded = std::round(value);
    if (std::abs(value - rounded) < 0.05)
        return french.toString(qlonglong(rounded));
    return french.toString(value, 'f', 1);
}

QList<QRectF> placeValueLabels(const QRectF &plot, const QList<ValueLabel> &labels, qreal markerRadius)
{
    QList<QRectF> taken;
    for (const ValueLabel &label : labels) {
        const QPointF &p = label.anchor;
        taken.append(QRectF(p.x() - markerRadius, p.y() - markerRadius, 2 * markerRadius, 2 * markerRadius));
    }
    QList<QRectF> placed;
    for (const ValueLabel &label : labels) {
        const qreal w = label.size.width();
        const qreal h = label.size.height();
        const qreal left = clampedLeft(plot, label.anchor.x(), w);
        const qreal above = label.anchor.y() - markerRadius - kGap - h;
        const qreal below = label.anchor.y() + markerRadius + kGap;
        // Above, below, then ever further up and down while the plot lasts.
        QList<qreal> tops{above, below};
        for (int k = 1; k <= int(plot.height() / (h + kGap)); ++k) {
            tops.append(above - k * (h + kGap));
            tops.append(below + k * (h + kGap));
        }
        QRectF chosen(left, clampedTop(plot, above, h), w, h);
        for (qreal top : tops) {
            const QRectF rect(left, clampedTop(plot, top, h), w, h);
            if (clear(rect, taken)) {
                chosen = rect;
                break;
            }
        }
        taken.append(chosen);
        placed.append(chosen);
    }
    return placed;
}

} // namespace odra::charts
