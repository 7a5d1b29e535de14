/*
 * Builds the free-choice dialog: a heading with the learner's name read from the roster, a tab bar
 * of series above one shared list, and one picture per series, of which only the current tab's is
 * visible. The constructor prepares the lists once with choice::prepareFreeChoice, and showTab
 * refills the list from them at each tab change. accept stores the current tab and the exercise
 * number parsed from the selected item, and reject stores -1 for both. Reponse hands these values
 * out after exec().
 */
#include "roster/dialogs/choix_liste.h"

#include "platform/environment.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "roster/dialogs/choice_pictures.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/gestion.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace odra {

namespace {

// Series pictures are named from this base plus the tab index, so tab 0 (A) gets "13002" and the
// next tab gets "13003".
constexpr int kFirstSeriesPicture = 13002;

// "Prénom NOM" of the learner; empty when the roster has no such learner.
QString learnerName(int learner)
{
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    const Donnees_Nom *record = roster.Action_Nom(learner, true);
    // Gives an empty name for a negative learner, for a missing record, or for a record that
    // belongs to another learner.
    if (learner < 0 || !record || record->learner != learner)
        return {};
    return record->firstName + QLatin1Char(' ') + record->familyName;
}

} // namespace

Choix_Liste::Choix_Liste(QWidget *parent, int learner, int library)
    : QDialog(parent), m_learner(learner), m_library(library),
      m_lists(choice::prepareFreeChoice(learner, library))
{
    setObjectName(QStringLiteral("5050"));
    setWindowTitle(texts::kFreeChoiceTitle.toString());
    paintWhite(this);
    centreOnFirstShow(this);

    // Heading: emblem, title, and the learner's name.
    auto *title = new QLabel(texts::kFreeChoiceTitle.toString(), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    title->setFont(big);
    auto *prompt = new QLabel(texts::kFreeChoicePrompt.toString(), this);
    auto *titles = new QVBoxLayout;
    titles->addStretch();
    titles->addWidget(title);
    titles->addWidget(prompt);
    titles->addStretch();

    // Read-only and outside the focus chain, so keyboard focus stays with the list.
    m_name = new QLineEdit(learnerName(learner), this);
    m_name->setObjectName(QStringLiteral("5052"));
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    m_name->setMinimumWidth(190);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(choice::pictureLabel(QStringLiteral("902"), choice::learnerPicture(), this));
    nameRow->addWidget(new QLabel(texts::kFreeChoiceLearner.toString(), this));
    nameRow->addWidget(m_name);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(14);
    heading->addWidget(choice::pictureLabel(QStringLiteral("13000"), choice::emblemPicture(), this));
    heading->addLayout(titles, 1);
    heading->addLayout(nameRow);

    // The tabs over the shared list, with the selected series' picture.
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("5051"));
    m_tabs->setDrawBase(true);
    m_tabs->setExpanding(false);
    for (int tab = 0; tab < choice::kTabCount; ++tab)
        m_tabs->addTab(texts::kSeriesTab.toString().arg(QLatin1Char(choice::kTabSeries[tab])));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("5054"));
    m_list->setWordWrap(true);
    // With no eliding and word wrap on, long exercise texts wrap onto more lines instead of being
    // cut.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(3);
    QFont readable = m_list->font();
    readable.setPointSizeF(readable.pointSizeF() * 1.15);
    m_list->setFont(readable);
    m_list->setMinimumSize(500, 300);
    m_list->setAlternatingRowColors(true);
    // A double click goes through accept, which reads the selection that the click has just made.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &Choix_Liste::accept);

    auto *pictures = new QVBoxLayout;
    for (int tab = 0; tab < choice::kTabCount; ++tab) {
        // Every picture is created hidden; showTab makes one visible at a time.
        m_pictures[tab] = choice::pictureLabel(QString::number(kFirstSeriesPicture + tab),
                                       choice::seriesPicture(choice::kTabSeries[tab]), this);
        m_pictures[tab]->hide();
        pictures->addWidget(m_pictures[tab]);
    }
    pictures->addStretch();

    auto *listRow = new QHBoxLayout;
    listRow->setSpacing(12);
    auto *listPicture = choice::pictureLabel(QStringLiteral("13009"), choice::listPicture(), this);
    listPicture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    listRow->addWidget(listPicture);
    listRow->addWidget(m_list, 1);
    listRow->addLayout(pictures);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
                                     this);
    box->button(QDialogButtonBox::Ok)->setObjectName(QString::number(kOk));
    // Enter in the list takes the selected exercise.
    box->button(QDialogButtonBox::Ok)->setDefault(true);
    box->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(kCancel));
    box->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("998"));
    connect(box, &QDialogButtonBox::accepted, this, &Choix_Liste::accept);
    connect(box, &QDialogButtonBox::rejected, this, &Choix_Liste::reject);
    connect(box, &QDialogButtonBox::helpRequested, this, &Choix_Liste::help);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setSpacing(10);
    layout->addLayout(heading);
    layout->addSpacing(4);
    layout->addWidget(m_tabs);
    layout->addLayout(listRow, 1);
    layout->addWidget(box);

    // Connected only after the list exists. The signal may already have fired while the tabs were
    // being added, so the first tab is shown by an explicit call.
    connect(m_tabs, &QTabBar::currentChanged, this, &Choix_Liste::showTab);
    showTab(m_tabs->currentIndex());
    m_list->setFocus();

    // Reported from the constructor, before the dialog is shown, so the warning is parented to the
    // caller's widget. Each problem takes its own CR LF separated line after a blank line.
    if (!m_lists.catalogueProblems.isEmpty()) {
        env().prompts().inform(texts::kFileProblemTitle.toString(),
                               texts::kCataloguesIncomplete.toString() + QStringLiteral("\r\n\r\n")
                                   + m_lists.catalogueProblems.join(QStringLiteral("\r\n")),
                               Icon::Warning, parent);
    }
}

// Gives -1 and -1 until accept succeeds, and again after any later reject.
void Choix_Liste::Reponse(int &tab, int &exercise) const
{
    tab = m_chosenTab;
    exercise = m_chosenExercise;
}

void Choix_Liste::showTab(int tab)
{
    // Ignores out-of-range indexes, such as -1, which QTabBar reports when it has no current tab.
    if (tab < 0 || tab >= choice::kTabCount)
        return;
    // m_shownPicture is -1 only on the first call, when no picture is visible yet.
    if (m_shownPicture >= 0)
        m_pictures[m_shownPicture]->hide();
    m_pictures[tab]->show();
    m_shownPicture = tab;

    m_list->clear();
    // Filling stops at the first empty string, so the items after an empty one are not listed.
    for (const QString &item : m_lists.items[tab]) {
        if (item.isEmpty())
            break;
        m_list->addItem(item);
    }
    // The first row is selected so that OK or Enter can take an exercise at once.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void Choix_Liste::accept()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // OK with nothing selected, for instance on an empty tab, is treated as a cancel, so both
    // answers become -1.
    if (selected.isEmpty()) {
        reject();
        return;
    }
    m_chosenTab = m_tabs->currentIndex();
    // The exercise number is read back from the item's displayed text through
    // choice::exerciseNumberOf.
    m_chosenExercise = choice::exerciseNumberOf(selected.first()->text());
    done(kOk);
}

void Choix_Liste::reject()
{
    // Resets both answers, so a cancel overrides any choice made by an earlier accept.
    m_chosenTab = -1;
    m_chosenExercise = -1;
    done(kCancel);
}

void Choix_Liste::help() { showHelp(QStringLiteral("odra")); }

} // namespace odra
