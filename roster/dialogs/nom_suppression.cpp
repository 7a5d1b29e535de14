/*
 * Deletes learners in three steps. Nom_Suppression offers the enrolled learners for a multiple
 * choice. Question_Suppression then asks about each chosen learner in turn and writes -1 into the
 * caller's list for each one spared. Etat_Suppression stays painted on screen while a Gestion
 * roster deletes the numbers that are still non-negative. The list of numbers is shared by
 * reference between the choice and the question, so the order is fixed: select, confirm, then
 * delete.
 */
#include "roster/dialogs/nom_suppression.h"

#include "platform/help.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/dialogs/follow_up_pictures.h"
#include "roster/dialogs/learner_list.h"
#include "roster/dialogs/learner_position.h"
#include "roster/gestion.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace odra {

// --- Nom_Suppression --------------------------------------------------------

Nom_Suppression::Nom_Suppression(QWidget *parent, int unused1, int drive, int unused2, bool unusedFlag,
                                 bool transfer)
    : QDialog(parent), m_drive(drive), m_transfer(transfer)
{
    Q_UNUSED(unused1);
    Q_UNUSED(unused2);
    Q_UNUSED(unusedFlag);
    // The object names are the numeric control ids, so each widget can be looked up by its id.
    setObjectName(QStringLiteral("5000"));
    setWindowTitle(texts::kDeletionTitle.toString());

    auto *frame = new QGroupBox(texts::kDeletionFrame.toString(), this);
    m_list = new QListWidget(frame);
    m_list->setObjectName(QString::number(kList));
    // A click adds or removes a learner: no key to hold down.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setMinimumSize(260, 180);
    // Room above the capitals for their accents (É).
    m_list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 3px 2px; }"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_list);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
                                     this);
    box->button(QDialogButtonBox::Ok)->setObjectName(QString::number(kOk));
    box->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(kCancel));
    box->button(QDialogButtonBox::Help)->setObjectName(QString::number(kHelp));
    // Help does not close the dialog; only accept and reject end it.
    connect(box, &QDialogButtonBox::accepted, this, &Nom_Suppression::accept);
    connect(box, &QDialogButtonBox::rejected, this, &Nom_Suppression::reject);
    connect(box, &QDialogButtonBox::helpRequested, this, &Nom_Suppression::help);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(frame, 1);
    layout->addWidget(box);
    centreOnFirstShow(this);
}

int Nom_Suppression::exec()
{
    if (!fillWithEnrolledLearners(m_list)) {
        tellNoLearnerYet(parentWidget(), texts::kWarningTitle.toString());
        setResult(kCancel);
        return kCancel;
    }
    // Starts with no row selected and no current row, so pressing OK without a click deletes
    // nobody.
    m_list->clearSelection();
    m_list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    return QDialog::exec();
}

// Each item's Qt::UserRole data is the learner's roster slot, set when the list was filled, so the
// numbers returned are slots, not rows.
QList<int> Nom_Suppression::selectedLearners() const
{
    // In list order, whatever the order of the clicks.
    QList<int> learners;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        if (item->isSelected())
            learners.append(item->data(Qt::UserRole).toInt());
    }
    return learners;
}

void Nom_Suppression::accept()
{
    // Passed by reference to the question, which writes -1 into it for each learner spared.
    QList<int> learners = selectedLearners();
    // Nothing chosen ends like a success: kOk, no question asked and nobody deleted.
    if (learners.isEmpty()) {
        done(kOk);
        return;
    }
    Question_Suppression question(this, learners);
    if (question.exec() == Question_Suppression::kCancel)
        return; // nobody deleted; the choice can be changed or given up
    // For example, choosing slots 3 and 5 and answering No then Yes leaves [-1, 5], so only slot 5
    // is deleted.
    deleteLearners(learners);
    done(kOk);
    // Repaints the owner, whose display may depend on the roster that has just changed.
    if (parentWidget())
        parentWidget()->update();
}

void Nom_Suppression::reject() { done(kCancel); }

void Nom_Suppression::deleteLearners(const QList<int> &learners)
{
    if (std::all_of(learners.begin(), learners.end(), [](int learner) { return learner < 0; }))
        return; // everyone spared
    // The state window is shown and painted before the roster is opened. It stays up until every
    // deletion has been tried.
    Etat_Suppression state(this);
    state.showNow();
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    // A failure has been told by the roster; the others are still deleted.
    for (const int learner : learners) {
        if (learner >= 0)
            roster.Supprime_Individu(learner);
    }
    state.close();
}

void Nom_Suppression::help() { showHelp(QStringLiteral("gestion"), QStringLiteral("suppression")); }

// --- Question_Suppression ---------------------------------------------------

Question_Suppression::Question_Suppression(QWidget *parent, QList<int> &learners)
    : QDialog(parent), m_learners(learners)
{
    setObjectName(QStringLiteral("5160"));
    setWindowTitle(texts::kDeletionTitle.toString());
    paintWhite(this);
    centreOnFirstShow(this);

    auto *picture = new QLabel(this);
    picture->setObjectName(QString::number(kPicture));
    picture->setPixmap(follow_up::deletionPicture());
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QString::number(kName));
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    QPalette red = m_name->palette();
    red.setColor(QPalette::Text, colours::lightRed);
    m_name->setPalette(red);
    QFont bold = m_name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_name->setFont(bold);
    m_name->setMinimumWidth(260);

    m_text = new QLabel(this);
    m_text->setObjectName(QString::number(kWillBeDeleted));

    auto *column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(m_name);
    column->addWidget(m_text);
    column->addStretch();

    auto *body = new QHBoxLayout;
    body->setSpacing(18);
    body->addWidget(picture);
    body->addLayout(column, 1);

    auto *box = new QDialogButtonBox(this);
    QPushButton *yes = box->addButton(QDialogButtonBox::Yes);
    QPushButton *all = box->addButton(texts::kDeleteAll.toString(), QDialogButtonBox::YesRole);
    QPushButton *no = box->addButton(QDialogButtonBox::No);
    QPushButton *cancel = box->addButton(QDialogButtonBox::Cancel);
    yes->setObjectName(QString::number(kYes));
    all->setObjectName(QString::number(kAll));
    no->setObjectName(QString::number(kNo));
    cancel->setObjectName(QString::number(kCancel));
    // Deleting is never the answer Enter gives by accident.
    for (QPushButton *button : {yes, all, no, cancel})
        button->setAutoDefault(false);
    // Enter answers No for the learner shown and moves on to the next one.
    no->setDefault(true);
    // Yes leaves the number in place, so that learner stays marked for deletion, then shows the
    // next one.
    connect(yes, &QPushButton::clicked, this, [this] { askFrom(m_current + 1); });
    connect(no, &QPushButton::clicked, this, [this] {
        m_learners[m_current] = -1;
        askFrom(m_current + 1);
    });
    // All ends at once: the learner shown and every one not yet asked about keep their numbers and
    // will be deleted.
    connect(all, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // Cancel returns kCancel whatever was answered before, and Nom_Suppression then deletes
    // nobody.
    connect(cancel, &QPushButton::clicked, this, &Question_Suppression::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->setSpacing(14);
    layout->addLayout(body, 1);
    layout->addWidget(box);

    // This runs before the dialog is visible. It shows the first learner to ask about, or only
    // moves m_current past the end.
    askFrom(0);
}

// Skips the numbers already at -1, reads the next learner's record from a freshly opened roster
// and stops there to ask.
void Question_Suppression::askFrom(int from)
{
    for (int i = from; i < m_learners.size(); ++i) {
        const int learner = m_learners[i];
        if (learner < 0)
            continue; // already spared
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        const Donnees_Nom *record = roster.Action_Nom(learner, true);
        // A slot whose record has learner -1 counts as not found: the name stays empty and the
        // feminine sentence is shown.
        const bool found = record->learner != -1;
        m_current = int(i);
        m_name->setText(found ? position::listName(*record) : QString());
        m_text->setText(found && record->male ? texts::text(texts::Id::WillBeDeletedMale)
                                              : texts::kWillBeDeletedFemale.toString());
        return;
    }
    // Past the end, every learner has been answered, so a visible dialog closes with Accepted.
    m_current = int(m_learners.size());
    // With nobody to ask about from the start, showEvent ends the dialog.
    if (isVisible())
        done(QDialog::Accepted);
}

void Question_Suppression::reject() { done(kCancel); }

void Question_Suppression::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The call is queued so that it runs once exec's event loop is running, where done() can end
    // it.
    if (m_current >= m_learners.size())
        QMetaObject::invokeMethod(this, [this] { done(QDialog::Accepted); }, Qt::QueuedConnection);
}

// --- Etat_Suppression -------------------------------------------------------

Etat_Suppression::Etat_Suppression(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Etat_Suppression"));
    setWindowTitle(texts::kDeletionTitle.toString());
    // Modal, so the other windows take no input while the deletion runs.
    setModal(true);
    auto *text = new QLabel(texts::text(texts::Id::DeletionInProgress), this);
    text->setObjectName(QStringLiteral("texte"));
    QFont bold = text->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    text->setFont(bold);
    text->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 24, 36, 24);
    layout->addWidget(text);
}

void Etat_Suppression::showNow()
{
    // Sized before centring, so the window is centred at its final size.
    adjustSize();
    centreInWorkingArea(this);
    show();
    // The deletion runs on this thread: paint the window before it starts,
    // without taking any click meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // repaint paints at once rather than waiting for the event loop, which the deletion will hold
    // up.
    repaint();
}

} // namespace odra
