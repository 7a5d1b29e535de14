#pragma once
// Where a chart's contents go: the ranges its axes show and the places of the
// value labels of its highlighted points, so that every point and every label
// stays inside the plot area whatever the values and the window size.

#include "charts/chart_data.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace odra::charts {

// The tick step of a range: its own, or 1, 2 or 5 times a power of ten giving
// about ten steps.
double tickStep(const AxisRange &range);

struct PlotRanges
{
    AxisRange x;
    AxisRange y;
};

// The chart's own ranges, widened to every value it shows (to the next tick
// of y; a free choice after the last pass of the axis stands at one more),
// then padded by half a pass on x and on y by a twentieth of the span (at
// most under half a step, so no tick is added), so that no marker is cut by
// the plot's edge. The y step stays the chart's unless the range grew to more
// than twice its own span; x is numbered pass by pass up to 35 passes, beyond
// in steps of 1, 2 or 5 times a power of ten. A step of 0 stands for
// tickStep() of the chart's own range.
PlotRanges shownRanges(const ChartSpec &spec, const ChartData &data);

// The text of a highlighted value: whole numbers as they are ("38272"),
// others with one decimal, in French ("6,7").
QString valueText(double value);

struct ValueLabel
{
    QPointF anchor; // the highlighted point, in the plot's coordinates
    QSizeF size;    // the label's size
};

// Rectangles for the labels, in order: above their point when there is room,
// else below it, else stacked further up or down; never on a highlighted
// marker (markerRadius around each point) nor on a label placed before it,
// as long as the plot has room, and always inside `plot` when the label fits.
QList<QRectF> placeValueLabels(const QRectF &plot, const QList<ValueLabel> &labels, qreal markerRadius);

} // namespace odra::charts
