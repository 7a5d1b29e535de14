/*
 * Builds the results dialog every series window shares: a banner with the learner's name, one tab
 * per chart, a right panel of save, print and close buttons, and a bottom panel choosing the curve
 * style and 3D. The constructor leaves the charts empty; a derived window calls fillCharts to load
 * them and may add widgets to a tab through page(). Style and 3D changes go to every chart at
 * once. Saving and printing act on the current tab's chart, or on all charts for printing all,
 * under a scoped charts::ExtraTitleLine that holds the name line. All printing goes through one
 * lazily made QPrinter.
 */
#include "charts/form_ancetre.h"

#include "charts/chart_output.h"
#include "charts/chart_texts.h"
#include "platform/widgets/fonts.h"
#include "platform/environment.h"
#include "platform/texts.h"
#include "platform/widgets/print_setup.h"
#include "platform/widgets/window_placement.h"
#include "records/roster_records.h"
#include "results_store/resultat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace odra {

namespace {

const QString kSaveTitle = QStringLiteral("Enregistrer le graphique");

// Sets the busy cursor for a scope and restores it on every way out of that scope. Copying is
// deleted so that each set is paired with exactly one restore.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Puts the printer's orientation back, whatever happened while printing.
class OrientationGuard
{
public:
    // The current orientation is read before it is changed, so the destructor can put it back.
    OrientationGuard(QPrinter &printer, QPageLayout::Orientation orientation)
        : m_printer(printer), m_saved(printer.pageLayout().orientation())
    {
        m_printer.setPageOrientation(orientation);
    }
    ~OrientationGuard() { m_printer.setPageOrientation(m_saved); }
    OrientationGuard(const OrientationGuard &) = delete;
    OrientationGuard &operator=(const OrientationGuard &) = delete;

private:
    QPrinter &m_printer;
    QPageLayout::Orientation m_saved;
};

void paint(QWidget *widget, const QColor &background, const QColor &text = Qt::black)
{
    // Without automatic filling, a plain widget does not draw its palette's Window colour, and the
    // background would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QWidget *bar(const QColor &colour)
{
    auto *frame = new QFrame;
    paint(frame, colour);
    frame->setFixedHeight(5);
    return frame;
}

QPushButton *button(const QString &caption, const QString &name)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    // In a QDialog an auto-default button becomes the default when focused, so Enter would click
    // it; turned off so Enter does not start a save or print.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFormAncetre::TFormAncetre(const charts::WindowSpec &spec, int learner, bool official, bool freeChoice,
                           QWidget *parent)
    : QDialog(parent), m_spec(spec), m_learner(learner), m_official(official), m_freeChoice(freeChoice)
{
    // The series letter names the dialog, e.g. 'E' gives "FormSerie_E".
    setObjectName(QStringLiteral("FormSerie_%1").arg(QLatin1Char(spec.series)));
    setWindowTitle(spec.caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    paint(this, Qt::white);

    Donnees_Nom record;
    // When the record cannot be read, both names stay empty and the banner shows only a space.
    if (Resultat().Recuperer_Nom(learner, record)) {
        m_firstName = record.firstName.trimmed();
        m_lastName = record.familyName.trimmed();
    }

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("Onglets"));
    // Tabs are added in the spec's order, so an index into m_charts is also a tab index, which
    // currentChart relies on. The charts exist before the bottom panel is built.
    for (const charts::ChartSpec &chart : m_spec.charts)
        addChartTab(chart);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_tabs, 1);
    middle->addWidget(buildRightPanel());

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    root->addWidget(buildNamePanel());
    root->addLayout(middle, 1);
    root->addWidget(buildBottomPanel());

    // Laid out for 1024 x 768 and more; the window takes the whole screen.
    resize(1024, 768);
    // The 1024 x 768 size is what the window returns to when it is un-maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFormAncetre::~TFormAncetre() = default;

QWidget *TFormAncetre::buildNamePanel()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *name = new QLabel(m_firstName + QLatin1Char(' ') + m_lastName);
    name->setObjectName(QStringLiteral("NomPanel"));
    name->setAlignment(Qt::AlignCenter);
    name->setMinimumHeight(40);
    paint(name, colours::lightRed, Qt::white);
    name->setFont(sansFont(16, true));
    layout->addWidget(name);
    for (const QColor &colour : {colours::lightGreen, colours::lightYellow, colours::lightBlue, colours::lightRed})
        layout->addWidget(bar(colour));
    return panel;
}

QWidget *TFormAncetre::buildRightPanel()
{
    auto *panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedWidth(180);
    auto *layout = new QVBoxLayout(panel);

    QPushButton *save = button(QStringLiteral("&Sauver"), QStringLiteral("Sauver"));
    QPushButton *print = button(QStringLiteral("&Imprimer"), QStringLiteral("Imprimer"));
    QPushButton *printAll = button(QStringLiteral("&Tout Imprimer"), QStringLiteral("ToutImprimer"));
    connect(save, &QPushButton::clicked, this, &TFormAncetre::saveChart);
    connect(print, &QPushButton::clicked, this, &TFormAncetre::printChart);
    connect(printAll, &QPushButton::clicked, this, &TFormAncetre::printAllCharts);

    auto *note = new QLabel(texts::kPrintFromRoster.toString());
    note->setObjectName(QStringLiteral("NotePanel"));
    note->setWordWrap(true);

    for (QWidget *w : {static_cast<QWidget *>(save), static_cast<QWidget *>(print),
                       static_cast<QWidget *>(printAll), static_cast<QWidget *>(note)})
        layout->addWidget(w);
    // After a training run the charts are only looked at; printing is done
    // from the roster's list of learners.
    save->setVisible(!m_official);
    // Official runs show only the note; other runs show the three buttons and hide the note.
    print->setVisible(!m_official);
    printAll->setVisible(!m_official);
    note->setVisible(m_official);

    layout->addStretch(1);
    for (const QColor &colour : {colours::lightBlue, colours::lightYellow, colours::lightGreen})
        layout->addWidget(bar(colour));
    QPushButton *close = button(QStringLiteral("&Fermer"), QStringLiteral("Fermer"));
    // Closing accepts the dialog rather than rejecting it.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
    return panel;
}

QWidget *TFormAncetre::buildBottomPanel()
{
    auto *panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(panel);

    m_lines = new QRadioButton(QStringLiteral("Lignes"));
    m_triangles = new QRadioButton(QStringLiteral("Triangles"));
    m_areas = new QRadioButton(QStringLiteral("Aires"));
    m_threeD = new QCheckBox(QStringLiteral("3D"));
    auto *group = new QButtonGroup(panel);
    // Each radio is paired with its style. The slot acts only on the button switched on, because
    // the exclusive group also sends toggled(false) to the one switched off.
    const std::pair<QRadioButton *, charts::CurveStyle> styles[] = {
        {m_lines, charts::CurveStyle::Lines},
        {m_triangles, charts::CurveStyle::Triangles},
        {m_areas, charts::CurveStyle::Areas}};
    for (const auto &[radio, style] : styles) {
        radio->setObjectName(radio->text());
        group->addButton(radio);
        layout->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, [this, style](bool on) {
            if (on)
                setCurveStyle(style);
        });
    }
    // Checked after the connections are made, so setCurveStyle(Lines) reaches every chart already
    // added.
    m_lines->setChecked(true);
    m_threeD->setObjectName(QStringLiteral("3D"));
    connect(m_threeD, &QCheckBox::toggled, this, &TFormAncetre::setThreeD);
    layout->addSpacing(24);
    layout->addWidget(m_threeD);
    layout->addStretch(1);
    return panel;
}

void TFormAncetre::addChartTab(const charts::ChartSpec &spec)
{
    auto *chart = new charts::ResultChart(spec);
    // Numbered from the count before appending: Graphique0, Graphique1 and so on.
    chart->setObjectName(QStringLiteral("Graphique%1").arg(m_charts.size()));
    auto *pageWidget = new QWidget;
    auto *layout = new QHBoxLayout(pageWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart, 1);
    m_charts.append(chart);
    m_tabs->addTab(pageWidget, spec.tabName);
}

QWidget *TFormAncetre::page(int i) const { return m_tabs->widget(i); }

// value() gives a null pointer for index -1 when there is no tab, and the callers return on null.
charts::ResultChart *TFormAncetre::currentChart() const { return m_charts.value(m_tabs->currentIndex()); }

QPrinter &TFormAncetre::printer()
{
    // Made at high resolution and kept, so the settings chosen in one print dialog carry over to
    // the next print.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

// In free choice the file is taken, and only when it exists are its values read as the exercise.
// m_freeChoiceShown records whether that exercise was obtained. Chart i gets data.charts.value(i),
// a default-built value when there is less data than there are charts.
std::optional<QByteArray> TFormAncetre::fillCharts()
{
    std::optional<QByteArray> file;
    std::optional<charts::PassValues> exercise;
    if (m_freeChoice) {
        file = charts::takeFreeChoiceFile(m_spec.series, m_learner);
        if (file)
            exercise = charts::freeChoiceValues(m_spec.series, *file);
    }
    m_freeChoiceShown = exercise.has_value();
    const charts::WindowData data = charts::loadWindowData(m_spec.series, m_learner, exercise);
    for (int i = 0; i < m_charts.size(); ++i)
        m_charts[i]->setData(data.charts.value(i));
    if (data.pointsOnly)
        showPointsOnly();
    return file;
}

void TFormAncetre::showPointsOnly()
{
    // Two points make no line nor area worth the name.
    m_triangles->setChecked(true);
    for (QRadioButton *radio : {m_lines, m_triangles, m_areas})
        radio->setEnabled(false);
}

void TFormAncetre::setCurveStyle(charts::CurveStyle style)
{
    for (charts::ResultChart *chart : m_charts)
        chart->setCurveStyle(style);
}

void TFormAncetre::setThreeD(bool on)
{
    for (charts::ResultChart *chart : m_charts)
        chart->setThreeD(on);
}

QString TFormAncetre::nameLine() const
{
    return QStringLiteral("de ") + m_firstName + QLatin1Char(' ') + m_lastName;
}

void TFormAncetre::saveChart()
{
    charts::ResultChart *chart = currentChart();
    if (!chart)
        return;
    SaveFileRequest request;
    request.title = kSaveTitle;
    for (const charts::PictureType &type : charts::pictureTypes())
        request.filters.append(type.filter);
    request.owner = this;
    const std::optional<SaveFileChoice> choice = env().prompts().askSaveFile(request);
    if (!choice)
        return;
    // Filters were added in pictureTypes() order, so the chosen index picks the type; any index
    // outside that list is refused with a warning.
    if (choice->filter < 0 || choice->filter >= charts::pictureTypes().size()) {
        env().prompts().show({texts::kErrorTitle.toString(), texts::kNoFileType.toString(), Icon::Warning,
                              Button::Ok, Button::None, {}, this});
        return;
    }
    const charts::PictureType &type = charts::pictureTypes()[choice->filter];
    const QString path = charts::withExtension(choice->path, type.extension);
    bool saved = false;
    {
        // The block closes before any message is shown, so the name line is in place only while
        // the picture is drawn.
        charts::ExtraTitleLine line(*chart, nameLine());
        // Drawn at the window's size, or at the default size when the chart is hidden or smaller
        // than 300 on a side.
        saved = charts::savePicture(*chart, path, type.format, charts::pictureSize(*chart));
    }
    if (!saved) {
        env().prompts().show({texts::kFileProblemTitle.toString(), texts::kChartNotSaved.toString() + path,
                              Icon::Warning, Button::Ok, Button::None, {}, this});
    }
}

void TFormAncetre::printChart()
{
    charts::ResultChart *chart = currentChart();
    // Nothing is printed when there is no current chart or when the printer question is declined.
    if (!chart || !printSetup().askPrinter(printer(), this))
        return;
    bool printed = false;
    {
        charts::ExtraTitleLine line(*chart, nameLine());
        printed = charts::printChart(printer(), *chart, charts::pictureSize(*chart));
    }
    if (!printed)
        reportPrintFailure();
}

void TFormAncetre::printAllCharts()
{
    if (!printSetup().defaultPrinter(printer(), this))
        return;
    bool printed = false;
    {
        WaitCursor wait;
        // The two-by-two grid is printed landscape; the guard restores the printer's previous
        // orientation when the block closes, whatever printCharts returned.
        OrientationGuard landscape(printer(), QPageLayout::Landscape);
        // Heading: the window title, " de ", then the first and last names.
        printed = charts::printCharts(printer(), texts::kChartPrintJob.toString(),
                                      windowTitle() + QStringLiteral(" de ") + m_firstName + QLatin1Char(' ') +
                                          m_lastName,
                                      m_charts);
    }
    if (!printed)
        reportPrintFailure();
}

void TFormAncetre::reportPrintFailure()
{
    // The same warning serves both print commands.
    env().prompts().show({texts::kErrorTitle.toString(), texts::kChartNotPrinted.toString(), Icon::Warning,
                          Button::Ok, Button::None, {}, this});
}

} // namespace odra
