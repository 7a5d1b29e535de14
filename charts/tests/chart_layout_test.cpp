/*
 * Checks the pure layout helpers behind the result charts with table cases run under SCOPED_TRACE,
 * so a failure names its case. shownRanges pads a chart's own axis ranges and widens them to cover
 * every value, and tickStep picks an interval when none is given. valueText formats point values,
 * and placeValueLabels positions value labels inside the plot.
 */
#include "charts/chart_layout.h"

#include <gtest/gtest.h>

namespace odra::charts {
namespace {

ChartSpec speedChart() { return windowSpec('T').charts[3]; } // 0 to 50000 by 2000, passes 1 to 15

// Builds data for one curve whose highlighted point is point and whose ordinary points are points;
// a highlight alone is enough to widen the ranges.
ChartData highlightedAt(QPointF point, QList<QPointF> points = {})
{
    return ChartData{{CurveData{std::move(points), point}}};
}

TEST(ShownRanges, PadTheChartsOwnRangesAndWidenThemToEveryValue)
{
    struct Case
    {
        const char *what;
        ChartSpec spec;
        ChartData data;
        AxisRange x;
        AxisRange y;
    };
    // The x range runs half a pass beyond the first and last pass: passes 1 to 15 give 0.5 to
    // 15.5, and a highlight at pass 16 gives 16.5.
    const Case cases[] = {
        {"nothing stored", speedChart(), {}, {0.5, 15.5, 1}, {-900, 50900, 2000}},
        {"values inside", speedChart(), highlightedAt({2, 38272}, {{1, 0}}), {0.5, 15.5, 1}, {-900, 50900, 2000}},
        // 61000 goes up to the next tick, 62000; a free choice after the
        // fifteenth pass stands at 16.
        {"values beyond", speedChart(), highlightedAt({16, 61000}), {0.5, 16.5, 1}, {-900, 62900, 2000}},
        // A hundred passes are numbered by twenties.
        {"many passes", speedChart(), highlightedAt({105, 0}), {0.5, 105.5, 20}, {-900, 50900, 2000}},
        // Far beyond the chart's own span: a step of the new span's size.
        {"far beyond", windowSpec('T').charts[0], highlightedAt({2, 765}), {0.5, 35.5, 1}, {-40, 840, 100}},
        {"no step given", windowSpec('D').charts[1], highlightedAt({3, -4}), {0.5, 15.5, 1}, {-4.45, 10.45, 0}},
        // A twentieth of the span, under half a step here.
        {"lists without error", windowSpec('A').charts[0], {}, {0.5, 35.5, 1}, {-0.51, 6.31, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PlotRanges r = shownRanges(c.spec, c.data);
        // Bounds are compared as doubles, steps exactly, so a step of 0 must come back as 0 where
        // the spec gives none.
        EXPECT_DOUBLE_EQ(r.x.min, c.x.min);
        EXPECT_DOUBLE_EQ(r.x.max, c.x.max);
        EXPECT_DOUBLE_EQ(r.y.min, c.y.min);
        EXPECT_DOUBLE_EQ(r.y.max, c.y.max);
        EXPECT_EQ(r.x.step, c.x.step);
        EXPECT_EQ(r.y.step, c.y.step);
    }
    // A given step is kept; otherwise the span decides: 10 gives 1, and 120 gives 20, the same
    // step the many-passes case expects.
    EXPECT_EQ(tickStep({0, 10, 0}), 1);
    EXPECT_EQ(tickStep({0, 120, 0}), 20);
    EXPECT_EQ(tickStep({0, 50000, 2000}), 2000);
}

TEST(ValueText, WholeValuesInFullAndOthersWithOneFrenchDecimal)
{
    // Whole values print without decimals and others print rounded to one decimal with a comma;
    // 7.98 rounds to 8,0 and so prints as the whole 8.
    EXPECT_EQ(valueText(38272), QStringLiteral("38272"));
    EXPECT_EQ(valueText(0), QStringLiteral("0"));
    EXPECT_EQ(valueText(-3), QStringLiteral("-3"));
    EXPECT_EQ(valueText(20.0 / 3), QStringLiteral("6,7"));
    EXPECT_EQ(valueText(62.5), QStringLiteral("62,5"));
    EXPECT_EQ(valueText(7.98), QStringLiteral("8"));
}

TEST(ValueLabels, StayInsideThePlotOffTheMarkersAndOffEachOther)
{
    // Each marker counts as a square of side 2 × radius centred on its anchor, which no label may
    // touch.
    const QRectF plot(50, 20, 400, 300);
    const QSizeF size(44, 14);
    constexpr qreal radius = 6.5;
    struct Case
    {
        const char *what;
        QList<QPointF> anchors;
    };
    // Edge and corner anchors leave no room on one side, and close anchors force labels apart from
    // each other.
    const Case cases[] = {
        {"middle", {{250, 170}}},
        {"first pass, on the left edge", {{50, 170}}},
        {"last pass, on the right edge", {{450, 170}}},
        {"at the top", {{250, 20}}},
        {"at the bottom", {{250, 320}}},
        {"top left corner", {{50, 20}}},
        {"two values at one pass", {{50, 100}, {50, 104}}},
        {"three values close together at the top", {{450, 22}, {450, 30}, {450, 26}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<ValueLabel> labels;
        for (const QPointF &a : c.anchors)
            labels.append({a, size});
        const QList<QRectF> rects = placeValueLabels(plot, labels, radius);
        ASSERT_EQ(rects.size(), labels.size());
        for (int i = 0; i < rects.size(); ++i) {
            // Every label must lie wholly in the plot, keep its size, miss every marker square and
            // miss each label checked before it.
            EXPECT_TRUE(plot.contains(rects[i])) << i;
            EXPECT_EQ(rects[i].size(), size);
            for (const QPointF &a : c.anchors)
                EXPECT_FALSE(rects[i].intersects(QRectF(a - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))))
                    << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " and " << j;
        }
    }
    // With room, a label stands just above its point, centred on it.
    const QRectF above = placeValueLabels(plot, {{{250, 170}, size}}, radius).front();
    EXPECT_EQ(above.center().x(), 250);
    // The marker square's top is at 170 − 6.5 = 163.5, so the label's bottom must lie above it and
    // less than five pixels away.
    EXPECT_LT(above.bottom(), 170 - radius);
    EXPECT_GT(above.bottom(), 170 - radius - 5);
    // A label wider than the plot starts at its left edge.
    EXPECT_EQ(placeValueLabels(QRectF(0, 0, 30, 100), {{{15, 50}, size}}, radius).front().left(), 0);
}

} // namespace
} // namespace odra::charts
