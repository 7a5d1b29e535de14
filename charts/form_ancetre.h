#pragma once
// The frame every results window shares: the learner's name, one tab per
// chart, the display style of the curves, saving and printing.

#include "charts/chart_data.h"
#include "charts/result_chart.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace odra {

class TFormAncetre : public QDialog
{
    Q_OBJECT

public:
    // The frame with one tab per chart of the window, the charts still empty.
    TFormAncetre(const charts::WindowSpec &spec, int learner, bool official, bool freeChoice,
                 QWidget *parent = nullptr);
    ~TFormAncetre() override;

    int learner() const { return m_learner; }
    bool official() const { return m_official; }
    bool freeChoice() const { return m_freeChoice; }
    QString firstName() const { return m_firstName; }
    QString lastName() const { return m_lastName; }

    // The charts, in tab order.
    const QList<charts::ResultChart *> &charts() const { return m_charts; }
    charts::ResultChart *currentChart() const;
    // The printer both print commands use; it keeps its settings between
    // them. Made on first use: asking the system for printers takes time.
    QPrinter &printer();

    void setCurveStyle(charts::CurveStyle style);
    void setThreeD(bool on);

    // "&Sauver", "&Imprimer", "&Tout Imprimer".
    void saveChart();
    void printChart();
    void printAllCharts();

protected:
    // Fills every chart from the values of the stored results and, in free
    // choice, from the free-choice file, which is deleted. Returns that
    // file's bytes.
    std::optional<QByteArray> fillCharts(const QList<charts::PassValues> &stored);
    // True when a free-choice exercise stands as the highlighted point.
    bool freeChoiceShown() const { return m_freeChoiceShown; }
    // The page of tab i: the chart in a horizontal layout.
    QWidget *page(int i) const;

private:
    QWidget *buildNamePanel();
    QWidget *buildRightPanel();
    QWidget *buildBottomPanel();
    void addChartTab(const charts::ChartSpec &spec);
    void showPointsOnly();
    void reportPrintFailure();
    QString nameLine() const; // "de Prénom Nom"

    charts::WindowSpec m_spec;
    int m_learner;
    bool m_official;
    bool m_freeChoice;
    bool m_freeChoiceShown = false;
    QString m_firstName;
    QString m_lastName;
    std::unique_ptr<QPrinter> m_printer;

    QTabWidget *m_tabs = nullptr;
    QList<charts::ResultChart *> m_charts;
    QRadioButton *m_lines = nullptr;
    QRadioButton *m_triangles = nullptr;
    QRadioButton *m_areas = nullptr;
    QCheckBox *m_threeD = nullptr;
};

} // namespace odra
