#pragma once
// One chart of a results window, drawn with Qt Charts. Every quantity is a
// group of curves of one colour: a line with diamonds, triangles and an area,
// of which the style shows one, plus its highlighted point (squares labelled
// with their value). The 3D look adds walls and a depth to every curve.

#include "charts/chart_data.h"

#include <QChartView>
#include <QColor>

class QAbstractSeries;
class QAreaSeries;
class QGraphicsPolygonItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace odra::charts {

enum class CurveStyle { Lines, Triangles, Areas };
struct PlotRanges;

QColor colourOf(Colour colour);

class ResultChart : public QChartView
{
    Q_OBJECT

public:
    explicit ResultChart(const ChartSpec &spec, QWidget *parent = nullptr);

    const ChartSpec &spec() const { return m_spec; }
    void setData(const ChartData &data);
    void setHighlightColour(int quantity, Colour colour);

    CurveStyle curveStyle() const { return m_style; }
    void setCurveStyle(CurveStyle style);
    bool threeD() const { return m_threeD; }
    void setThreeD(bool on);

    // The value label of quantity q's highlighted point, in the chart's
    // coordinates (those of plotArea()); empty when none is shown.
    QRectF valueLabelRect(int quantity) const;
    QString valueLabelText(int quantity) const;

    // A last line under the title (empty: none), for saved and printed charts.
    void setExtraTitleLine(const QString &line);

    // Draws the chart, laid out as on a window of `layoutSize`, into
    // `target`; the window's own view is left as it was.
    void paintTo(QPainter &painter, const QRectF &target, const QSizeF &layoutSize);

private:
    // Series names, so tests and tools find the curves of quantity q.
    struct Group
    {
        QLineSeries *line = nullptr;         // "ligne<q>"
        QScatterSeries *diamonds = nullptr;  // "losanges<q>"
        QScatterSeries *triangles = nullptr; // "triangles<q>"
        QAreaSeries *area = nullptr;         // "aire<q>"
        QScatterSeries *highlight = nullptr; // "point<q>"
        QGraphicsRectItem *valueLabel = nullptr;     // the highlighted value on
        QGraphicsSimpleTextItem *valueText = nullptr; // a pale background
        // The depth of the 3D look, each behind the curve it belongs to;
        // made on the first use of 3D.
        QAreaSeries *ribbon = nullptr;               // "ruban<q>"
        QScatterSeries *triangleShadow = nullptr;    // "ombre_triangles<q>"
        QScatterSeries *highlightShadow = nullptr;   // "ombre_point<q>"
        QAreaSeries *areaBack = nullptr;             // "fond_aire<q>"
        QList<QPointF> points;
        std::optional<QPointF> highlightPoint;
    };

    void buildAxes();
    void applyRanges(const PlotRanges &ranges);
    void updateLabels();
    void addGroup(int index, const QuantitySpec &quantity);
    void stackCurves();
    void buildDepth();
    void attach(QAbstractSeries *series, const QString &name, int index);
    void applyVisibility();
    void updateDepth();
    void updateTitle();
    QPointF depthShift() const; // the depth in chart values

    ChartSpec m_spec;
    QList<Group> m_groups;
    QValueAxis *m_xAxis = nullptr;
    QValueAxis *m_yAxis = nullptr;
    QGraphicsPolygonItem *m_backWall = nullptr;
    QGraphicsPolygonItem *m_leftWall = nullptr;
    QGraphicsPolygonItem *m_floor = nullptr;
    CurveStyle m_style = CurveStyle::Lines;
    bool m_threeD = false;
    bool m_depthBuilt = false;
    QString m_extraTitleLine;
};

// Adds the learner's name under a chart's title for as long as it lives.
class ExtraTitleLine
{
public:
    ExtraTitleLine(ResultChart &chart, const QString &line) : m_chart(chart) { m_chart.setExtraTitleLine(line); }
    ~ExtraTitleLine() { m_chart.setExtraTitleLine(QString()); }
    ExtraTitleLine(const ExtraTitleLine &) = delete;
    ExtraTitleLine &operator=(const ExtraTitleLine &) = delete;

private:
    ResultChart &m_chart;
};

} // namespace odra::charts
