/*
 * Shows where an enrolled learner stands. A sorted list of learners sits on the left, four
 * read-only fields and a library picture in the middle, and a button per series chart plus report
 * and export buttons on the right. Selecting a row makes showLearner read that slot from the
 * roster again and store it in m_learner, which the chart buttons, the report and export selector
 * and accept all read later. exec fills the list before showing and returns kCancel when there is
 * nobody to list. viewLearners alternates between this view and the chosen learner's record until
 * the view is left without a learner.
 */
#include "report/widgets/report_commands.h"
#include "roster/dialogs/visualisation_inscrit.h"

#include "charts/resultat_odra.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "platform/widgets/window_placement.h"
#include "roster/dialogs/dia_inscript.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/dialogs/follow_up_pictures.h"
#include "roster/dialogs/learner_list.h"
#include "roster/dialogs/learner_position.h"
#include "roster/gestion.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace odra {

namespace {

// Pairs a series letter with the object id of its button.
struct ChartButton
{
    char series;
    Visualisation_Inscrit::Id id;
};

// In the order the buttons are shown.
constexpr ChartButton kChartButtons[] = {
    {'A', Visualisation_Inscrit::kChartA}, {'B', Visualisation_Inscrit::kChartB},
    {'C', Visualisation_Inscrit::kChartC}, {'D', Visualisation_Inscrit::kChartD},
    {'E', Visualisation_Inscrit::kChartE}, {'F', Visualisation_Inscrit::kChartF},
    {'T', Visualisation_Inscrit::kChartT},
};

// Builds one display field: read-only, centred and bold, named by its id so findChild can reach
// it.
QLineEdit *field(Visualisation_Inscrit::Id id, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumWidth(120);
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    return edit;
}

} // namespace

Visualisation_Inscrit::Visualisation_Inscrit(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("5760"));
    setWindowTitle(texts::kPositionTitle.toString());

    // The learners.
    auto *picture = new QLabel(this);
    picture->setObjectName(QString::number(kPicture));
    picture->setPixmap(follow_up::positionPicture());
    picture->setAlignment(Qt::AlignCenter);
    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(kList));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(220, 200);
    // Room above the capitals for their accents (É).
    m_list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 3px 2px; }"));
    auto *learners = new QVBoxLayout;
    learners->setSpacing(10);
    learners->addWidget(picture);
    learners->addWidget(m_list, 1);

    // Where the learner stands.
    auto *standing = new QGroupBox(this);
    auto *form = new QFormLayout(standing);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(10);
    m_plan = field(kPlan, standing);
    m_nextSeries = field(kNextSeries, standing);
    m_trainingTime = field(kTrainingTime, standing);
    m_lastPassage = field(kLastPassage, standing);
    auto *duration = new QLabel(displayText(texts::kPositionDuration.toString()), standing);
    duration->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(texts::kPositionPlan.toString(), m_plan);
    form->addRow(texts::kPositionNextSeries.toString(), m_nextSeries);
    form->addRow(duration, m_trainingTime);
    form->addRow(texts::kPositionLastPassage.toString(), m_lastPassage);
    m_libraryPicture = new QLabel(this);
    m_libraryPicture->setObjectName(QLatin1String(kLibraryPictureName));
    m_libraryPicture->setAlignment(Qt::AlignCenter);
    // Reserves the youth picture's height even while no learner is selected and the label is
    // cleared, so the layout does not shift at the first selection.
    m_libraryPicture->setMinimumHeight(follow_up::libraryPicture(kLibraryYouth).height());
    m_libraryName = new QLabel(this);
    m_libraryName->setAlignment(Qt::AlignCenter);
    auto *middle = new QVBoxLayout;
    middle->setSpacing(6);
    middle->addWidget(standing);
    middle->addSpacing(6);
    middle->addWidget(m_libraryPicture);
    middle->addWidget(m_libraryName);
    middle->addStretch();

    // The charts.
    auto *charts = new QVBoxLayout;
    charts->setSpacing(6);
    for (const ChartButton &b : kChartButtons) {
        auto *button = new QPushButton(texts::kPositionChart.toString().arg(QLatin1Char(b.series)), this);
        button->setObjectName(QString::number(b.id));
        // Without autoDefault, a focused chart button does not become the dialog's default, so
        // Enter does not open a chart.
        button->setAutoDefault(false);
        button->setEnabled(false);
        button->setMinimumWidth(130);
        // A copy of the letter is captured by value for each button, so each lambda opens its own
        // series.
        const char series = b.series;
        connect(button, &QPushButton::clicked, this, [this, series] { openChart(series); });
        charts->addWidget(button);
        // m_charts receives the buttons in kChartButtons order, and showLearner relies on both
        // using the same index.
        m_charts.append(button);
    }
    charts->addStretch();
    // The learner's report and results, on paper or in a spreadsheet.
    const report::Learners selected = [this] {
        // Runs at each click, not at construction. It reads m_learner at that moment, reloads the
        // enrolled learners and keeps those whose learner field matches. When no list can be had,
        // it returns an empty one.
        QList<Donnees_Nom> who;
        const std::optional<QList<Donnees_Nom>> all = position::enrolledLearners();
        for (const Donnees_Nom &learner : all.value_or(QList<Donnees_Nom>())) {
            if (learner.learner == m_learner)
                who.append(learner);
        }
        return who;
    };
    m_report = report::reportButton(this, selected);
    m_export = report::exportButton(this, selected);
    for (QPushButton *button : {m_report, m_export}) {
        // Disabled until a learner is selected.
        button->setEnabled(false);
        charts->addWidget(button);
    }

    auto *body = new QHBoxLayout;
    body->setSpacing(18);
    body->addLayout(learners, 1);
    body->addLayout(middle);
    body->addLayout(charts);

    auto *box = new QDialogButtonBox(this);
    m_record = box->addButton(texts::kPositionRecord.toString(), QDialogButtonBox::AcceptRole);
    m_record->setObjectName(QString::number(kRecord));
    m_record->setEnabled(false);
    QPushButton *cancel = box->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QString::number(kCancel));
    // Routed to this class's accept and reject, which check for a learner and return kCancel.
    connect(box, &QDialogButtonBox::accepted, this, &Visualisation_Inscrit::accept);
    connect(box, &QDialogButtonBox::rejected, this, &Visualisation_Inscrit::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(12);
    layout->addLayout(body, 1);
    layout->addWidget(box);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &Visualisation_Inscrit::showLearner);
    // A double click's first press selects the row, so by the time accept runs, showLearner has
    // set m_learner.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &Visualisation_Inscrit::accept);
    centreOnFirstShow(this);
}

int Visualisation_Inscrit::exec()
{
    // When fillOrTell cannot fill the list, the dialog is never shown; the result is set to
    // kCancel and returned, the same value reject gives.
    if (!fillOrTell(m_list, parentWidget(), texts::kWarningTitle.toString())) {
        setResult(kCancel);
        return kCancel;
    }
    // Puts focus on the list so the arrow keys move through learners at once.
    m_list->setFocus();
    return QDialog::exec();
}

void Visualisation_Inscrit::showLearner()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    std::optional<Donnees_Nom> learner;
    if (!selected.isEmpty()) {
        // The row keeps the roster slot under Qt::UserRole; the sorted row number is not the slot.
        const int slot = selected.first()->data(Qt::UserRole).toInt();
        std::int32_t status = 0;
        // A new roster object on each selection, so the record read reflects the file now rather
        // than when the list was filled.
        Gestion roster(nullptr, status);
        const Donnees_Nom *record = roster.Action_Nom(slot, true);
        // Gone meanwhile (deleted on another workstation): nothing to show.
        if (record->learner != -1 && record->inUse) {
            learner = *record;
            // The slot replaces the record's learner field, so m_learner and later lookups use the
            // slot that was clicked.
            learner->learner = slot;
        }
    }
    // With no selection or a record no longer in use, both m_learner and m_level fall back to -1.
    m_learner = learner ? learner->learner : -1;
    m_level = learner ? learner->library : -1;
    m_record->setEnabled(learner.has_value());
    m_report->setEnabled(learner.has_value());
    m_export->setEnabled(learner.has_value());
    // Clearing every field and button keeps the previous learner's figures from staying on screen.
    if (!learner) {
        for (QLineEdit *edit : {m_plan, m_nextSeries, m_trainingTime, m_lastPassage})
            edit->clear();
        for (QPushButton *button : std::as_const(m_charts))
            button->setEnabled(false);
        m_report->setEnabled(false);
        m_export->setEnabled(false);
        m_libraryPicture->clear();
        m_libraryName->clear();
        return;
    }
    m_plan->setText(position::planText(*learner));
    m_nextSeries->setText(position::nextSeriesText(*learner));
    m_trainingTime->setText(position::trainingTimeText(learner->trainingSeconds));
    m_lastPassage->setText(position::lastPassageText(*learner));
    // Index i matches kChartButtons[i] because the buttons were appended in that order. A series
    // is enabled when chartAvailable allows it for the learner's completed plans and next-series
    // code.
    for (int i = 0; i < m_charts.size(); ++i) {
        m_charts[i]->setEnabled(
            position::chartAvailable(kChartButtons[i].series, learner->completedPlans, learner->nextSeries));
    }
    const bool adult = learner->library == kLibraryAdult;
    m_libraryPicture->setPixmap(follow_up::libraryPicture(adult ? kLibraryAdult : kLibraryYouth));
    // Records which picture was set, as a number that can be read back, unlike the pixmap.
    m_libraryPicture->setProperty("picture", adult ? 5068 : 5067);
    m_libraryName->setText(position::libraryName(learner->library));
}

void Visualisation_Inscrit::openChart(char series)
{
    // No learner is selected, so there is no chart to open.
    if (m_learner < 0)
        return;
    switch (series) {
    case 'A':
        Lance_Resultat_Serie_A(m_learner, false, false);
        break;
    case 'B':
        Lance_Resultat_Serie_B(m_learner, false, false);
        break;
    case 'C':
        Lance_Resultat_Serie_C(m_learner, false, false);
        break;
    case 'D':
        Lance_Resultat_Serie_D(m_learner, false, false);
        break;
    case 'E':
        // Series E alone also takes the learner's level.
        Lance_Resultat_Serie_E(m_learner, m_level, false, false);
        break;
    case 'F':
        Lance_Resultat_Serie_F(m_learner, false, false);
        break;
    case 'T':
        Lance_Resultat_Serie_T(m_learner, false, false);
        break;
    default:
        break;
    }
}

void Visualisation_Inscrit::accept()
{
    // Without a learner, the request is ignored and the dialog stays open, whether it came from
    // the record button or a double click.
    if (m_learner >= 0)
        QDialog::accept();
}

// Every closing without a choice returns kCancel, the same value exec returns when the list is
// empty.
void Visualisation_Inscrit::reject() { done(kCancel); }

void viewLearners(QWidget *parent)
{
    // Each pass shows a new position view. The view is destroyed before the record opens, and
    // closing the record leads back to a new view.
    for (;;) {
        int learner = -1;
        {
            Visualisation_Inscrit view(parent);
            // Any result but Accepted, including kCancel, ends the loop.
            if (view.exec() != QDialog::Accepted)
                return;
            learner = view.Get_Ind();
        }
        Dia_Inscript record(parent, learner);
        record.exec();
    }
}

} // namespace odra
