/*
 * Shows a modeless follow-up window with one row per enrolled learner, up to kRows rows: the name,
 * a training gauge, the time since the last training and the library, drawn in red after a long
 * pause. Suite_Initialisation rebuilds every row from the roster. It runs on construction, on each
 * Affiche_Fenetre and after each enrolment. showNames then fits the names' column to the screen.
 * Closing only hides the window, so the placement, the told-unreadable flag and the
 * played-animation flag outlive it. The book animation runs once, from a timer, on the first show.
 */
#include "report/widgets/report_commands.h"
#include "roster/dialogs/suivi_inscrit.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/dialogs/enrolment.h"
#include "roster/dialogs/follow_up_pictures.h"
#include "roster/dialogs/learner_position.h"
#include "roster/gestion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace odra {

namespace {

// Width of the frame bands that paintEvent draws along the window's edge.
constexpr int kEdgeWidth = 4;
// The least width of the names' column, and what the window's borders take
// beside it on the screen.
constexpr int kNameWidth = 120;
constexpr int kWindowBorders = 16;
// Time between two frames of the book animation, in milliseconds.
constexpr int kAnimationStepMs = 55;
// Offset of the window from the parent's top-left corner, or a screen position when there is no
// parent.
const QPoint kPlaceOnWorkArea{10, 10};

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

Suivi_Inscrit::Suivi_Inscrit(QWidget *parent, const QString &text) : QDialog(parent)
{
    Q_UNUSED(text);
    setObjectName(QStringLiteral("5701"));
    setWindowTitle(texts::kFollowUpTitle.toString());
    setModal(false);
    paintWhite(this);

    // The emblem, and the little book that turns its pages on opening.
    auto *picture = new QLabel(this);
    picture->setObjectName(QString::number(kPicture));
    picture->setPixmap(follow_up::familyPicture());
    m_animation = new QLabel(this);
    m_animation->setObjectName(QString::number(kAnimation));
    m_animation->setPixmap(follow_up::animationFrame(0));
    m_animationTimer = new QTimer(this);
    m_animationTimer->setInterval(kAnimationStepMs);
    // Each tick shows the next frame; the timer stops on the last frame, kAnimationFrames - 1, so
    // the book is left open.
    connect(m_animationTimer, &QTimer::timeout, this, [this] {
        ++m_frame;
        m_animation->setPixmap(follow_up::animationFrame(m_frame));
        if (m_frame >= follow_up::kAnimationFrames - 1)
            m_animationTimer->stop();
    });
    auto *title = new QLabel(texts::kFollowUpTitle.toString(), this);
    QFont large = title->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    title->setFont(large);
    setTextColour(title, colours::lightBlue);
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picture);
    top->addWidget(title, 1, Qt::AlignCenter);
    top->addWidget(m_animation);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(heading(texts::kFollowUpProgress.toString(), this), 0, 1);
    grid->addWidget(heading(texts::kFollowUpLastTraining.toString(), this), 0, 2);
    grid->addWidget(heading(texts::kFollowUpLibrary.toString(), this), 0, 3);
    // Every row's widgets exist from the start; Suite_Initialisation only shows, hides or fills
    // them.
    for (int i = 0; i < kRows; ++i) {
        Row &row = m_rows[std::size_t(i)];
        row.name = new QLabel(this);
        row.name->setObjectName(QString::number(kNameIds[std::size_t(i)]));
        QFont bold = row.name->font();
        bold.setBold(true);
        row.name->setFont(bold);

        row.enrol = new QPushButton(texts::kFollowUpEnrol.toString(), this);
        row.enrol->setObjectName(QString::number(kEnrolIds[std::size_t(i)]));
        row.enrol->setAutoDefault(false);
        // All the enrol buttons share one slot, so which row was clicked does not matter.
        connect(row.enrol, &QPushButton::clicked, this, &Suivi_Inscrit::enrol);

        row.gauge = new QProgressBar(this);
        row.gauge->setObjectName(QString::number(kGaugeIds[std::size_t(i)]));
        row.gauge->setRange(0, 100);
        row.gauge->setMinimumWidth(140);
        row.gauge->setAlignment(Qt::AlignCenter);
        row.gauge->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid rgb(150, 150, 150);"
                                                " border-radius: 3px; background: white; }"
                                                "QProgressBar::chunk { background: %1; }")
                                     .arg(colours::lightRed.name()));
        // Keeps its place in the row while hidden.
        QSizePolicy keep = row.gauge->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        row.gauge->setSizePolicy(keep);

        row.lastTraining = new QLabel(this);
        row.lastTraining->setObjectName(QString::number(kLastTrainingIds[std::size_t(i)]));
        row.lastTraining->setAlignment(Qt::AlignCenter);
        row.lastTraining->setMinimumWidth(100);
        row.library = new QLabel(this);
        row.library->setObjectName(QString::number(kLibraryIds[std::size_t(i)]));
        row.library->setAlignment(Qt::AlignCenter);
        row.library->setMinimumWidth(80);

        // The "Inscription" button shares the name's cell: it shows only on
        // rows without a name, and the names keep the room.
        auto *who = new QHBoxLayout;
        who->setSpacing(10);
        who->addWidget(row.name);
        who->addWidget(row.enrol);
        who->addStretch();
        grid->addLayout(who, i + 1, 0);
        grid->addWidget(row.gauge, i + 1, 1);
        grid->addWidget(row.lastTraining, i + 1, 2);
        grid->addWidget(row.library, i + 1, 3);
    }
    // Only the gauge column stretches when the window widens.
    grid->setColumnStretch(1, 1);
    // No least width on the labels themselves: it would stand for the width
    // of their text, and cut a longer name.
    grid->setColumnMinimumWidth(0, kNameWidth);

    auto *close = new QPushButton(texts::kFollowUpClose.toString(), this);
    close->setObjectName(QString::number(kClose));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &Suivi_Inscrit::Cache_Fenetre);
    // Everyone's report and results.
    const report::Learners everyone = [] { return position::enrolledLearners().value_or(QList<Donnees_Nom>()); };
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(report::reportButton(this, everyone));
    bottom->addWidget(report::exportButton(this, everyone));
    bottom->addStretch();
    bottom->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    // The rows are filled once here, so the window is complete even before Affiche_Fenetre.
    Suite_Initialisation();
}

// Resets every row to its empty state, then fills one row per learner from the roster, in slot
// order.
void Suivi_Inscrit::Suite_Initialisation()
{
    for (int i = 0; i < kRows; ++i) {
        Row &row = m_rows[std::size_t(i)];
        // An empty row keeps saying so: a lone "Inscription" button would
        // not tell what the row is for.
        row.enrol->show();
        // Only the first empty row can enrol. Each filled row enables the next row's button, so
        // with two learners the third row's button is the enabled one.
        row.enrol->setEnabled(i == 0);
        row.gauge->hide();
        row.gauge->setValue(0);
        row.lastTraining->clear();
        row.library->clear();
        m_longAgo[std::size_t(i)] = false;
    }

    std::array<QString, kRows> names;
    // A roster that cannot be opened is told once, not at every refresh, and
    // no enrolment is offered over it.
    const std::optional<QList<Donnees_Nom>> learners = position::enrolledLearners(!m_toldUnreadable);
    // Cleared again as soon as a refresh reads the roster, so a later failure is told once more.
    m_toldUnreadable = !learners.has_value();
    if (!learners)
        m_rows[0].enrol->setEnabled(false);
    const QDate today = env().clock().today();
    // Learners beyond kRows are not shown; none are when the roster is unreadable.
    const int shown = learners ? std::min<int>(kRows, int(learners->size())) : 0;
    for (int i = 0; i < shown; ++i) {
        const Donnees_Nom &learner = learners->at(i);
        Row &row = m_rows[std::size_t(i)];
        names[std::size_t(i)] = position::followUpName(learner);
        row.enrol->hide();
        // The last row has no next row to enable.
        if (i + 1 < kRows)
            m_rows[std::size_t(i + 1)].enrol->setEnabled(true);
        row.library->setText(position::libraryName(learner.library));
        // The gauge's range was set to 0–100 in the constructor.
        row.gauge->setValue(trainingProgressPercent(learner));
        row.gauge->show();
        const position::LastTraining last = position::lastTraining(learner, today);
        row.lastTraining->setText(last.text);
        m_longAgo[std::size_t(i)] = last.longAgo;
    }

    showNames(names);

    // Rows without a learner keep longAgo false from the reset, so they are drawn in blue.
    for (int i = 0; i < kRows; ++i) {
        const Row &row = m_rows[std::size_t(i)];
        const QColor &colour = m_longAgo[std::size_t(i)] ? colours::lightRed : colours::lightBlue;
        setTextColour(row.lastTraining, colour);
        setTextColour(row.library, colour);
    }
}

void Suivi_Inscrit::showNames(const std::array<QString, kRows> &names)
{
    // Whole names first: the column takes the width the longest one needs.
    int widest = 0;
    for (int i = 0; i < kRows; ++i) {
        QLabel *label = m_rows[std::size_t(i)].name;
        const QString &name = names[std::size_t(i)];
        // The tooltip holds the whole name, so an elided name can still be read; empty rows get no
        // tooltip.
        label->setText(name.isEmpty() ? texts::kFollowUpNobody.toString() : name);
        label->setToolTip(name);
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
    }
    // Cut with "…" only when the screen is too narrow for the window.
    layout()->activate();
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    // How far the window's least width, with its borders, goes past the available screen width.
    const int over = minimumSizeHint().width() + kWindowBorders - area.width();
    if (area.isEmpty() || over <= 0)
        return;
    // For example, a least width of 900, borders of 16 and a screen of 800 give over = 116; with a
    // widest name of 300 the names are cut to 184, never below kNameWidth.
    const int room = std::max(kNameWidth, widest - over);
    for (const Row &row : m_rows)
        row.name->setText(row.name->fontMetrics().elidedText(row.name->text(), Qt::ElideRight, room));
}

// Refreshes before showing, so the rows are current each time the window is opened.
void Suivi_Inscrit::Affiche_Fenetre()
{
    Suite_Initialisation();
    placeOnWorkArea();
    show();
    raise();
}

void Suivi_Inscrit::Cache_Fenetre() { hide(); }

// Escape only hides the window and keeps it for the next Affiche_Fenetre.
void Suivi_Inscrit::reject() { Cache_Fenetre(); }

bool Suivi_Inscrit::animationRunning() const { return m_animationTimer->isActive(); }

void Suivi_Inscrit::enrol()
{
    // The enrolment dialog opens over the parent's top-level window when there is one, otherwise
    // over this window.
    QWidget *owner = parentWidget() ? parentWidget()->window() : this;
    enrolNewLearner(owner);
    // Whatever the answer: the roster may also have changed elsewhere.
    Suite_Initialisation();
}

void Suivi_Inscrit::placeOnWorkArea()
{
    // The window is placed once only; after that, reopening keeps wherever the user moved it.
    if (m_placed)
        return;
    m_placed = true;
    adjustSize();
    move(parentWidget() ? parentWidget()->mapToGlobal(kPlaceOnWorkArea) : kPlaceOnWorkArea);
}

void Suivi_Inscrit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeOnWorkArea();
    // The animation restarts from frame 0 only on the very first show.
    if (!m_played) {
        m_played = true;
        m_frame = 0;
        m_animation->setPixmap(follow_up::animationFrame(0));
        m_animationTimer->start();
    }
}

void Suivi_Inscrit::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    // The bands are drawn after the dialog's own painting, so they stay on top of its background.
    paintFrameBands(p, rect(), kEdgeWidth);
}

} // namespace odra
