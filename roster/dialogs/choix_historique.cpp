/*
 * Builds the history dialog, which offers one button for each series A, B, D, E and F whose
 * training history file exists for the learner. Pressing a button ends exec() with that series'
 * id. Cancel, Escape and the close box end it with kCancel through reject. When no such file
 * exists, every button stays hidden and a note is shown in their place.
 */
#include "roster/dialogs/choix_historique.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "roster/dialogs/choice_pictures.h"
#include "roster/dialogs/dialog_texts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odra {

namespace {

// Pairs a series letter with the id that its button returns and that serves as its object name.
struct SeriesButton
{
    char series;
    Choix_Historique::Result id;
};

// Series C keeps no history to replay.
constexpr SeriesButton kButtons[] = {
    {'A', Choix_Historique::kSeriesA}, {'B', Choix_Historique::kSeriesB}, {'D', Choix_Historique::kSeriesD},
    {'E', Choix_Historique::kSeriesE}, {'F', Choix_Historique::kSeriesF},
};

} // namespace

Choix_Historique::Choix_Historique(QWidget *parent, int learner)
    : QDialog(parent), m_learner(learner)
{
    setObjectName(QStringLiteral("50"));
    setWindowTitle(texts::kHistoryChoiceTitle.toString());
    paintWhite(this);
    centreOnFirstShow(this);

    auto *prompt = new QLabel(texts::kHistoryChoicePrompt.toString(), this);
    prompt->setWordWrap(true);
    QFont bold = prompt->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    prompt->setFont(bold);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    int shown = 0;
    // The buttons keep kButtons' order, whatever files exist. Hidden buttons are still added to
    // the layout.
    for (const SeriesButton &b : kButtons) {
        // The & in kSeriesButton precedes %1, so the series letter becomes the button's Alt
        // shortcut.
        auto *button = new QPushButton(texts::kSeriesButton.toString().arg(QLatin1Char(b.series)), this);
        button->setObjectName(QString::number(b.id));
        button->setMinimumHeight(34);
        // With auto-default off, a series button that has focus does not become the default button
        // that Enter would press.
        button->setAutoDefault(false);
        // Copied into a plain int, so each button's lambda captures its own id by value.
        const int id = b.id;
        connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
        // The button is shown only when the series' training history exists for this learner. For
        // example, if only B's file exists, then shown ends at 1 and the note stays hidden.
        const bool recorded =
            env().files().exists(paths::history(b.series, learner, paths::HistoryKind::Training));
        button->setVisible(recorded);
        shown += recorded ? 1 : 0;
        buttons->addWidget(button);
    }
    auto *none = new QLabel(texts::kHistoryChoiceNone.toString(), this);
    none->setObjectName(QStringLiteral("aucun"));
    none->setWordWrap(true);
    // The note appears only when the loop made no button visible.
    none->setVisible(shown == 0);
    buttons->addWidget(none);
    buttons->addStretch();

    auto *box = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *cancel = box->button(QDialogButtonBox::Cancel);
    // The Cancel button's object name follows the same rule as the series buttons: it is its
    // result id, here "2".
    cancel->setObjectName(QString::number(kCancel));
    connect(box, &QDialogButtonBox::rejected, this, &Choix_Historique::reject);

    auto *pictures = new QVBoxLayout;
    pictures->addWidget(choice::pictureLabel(QStringLiteral("13000"), choice::emblemPicture(), this));
    pictures->addSpacing(12);
    pictures->addWidget(choice::pictureLabel(QStringLiteral("13001"), choice::historyPicture(), this));
    pictures->addStretch();

    auto *body = new QHBoxLayout;
    body->setSpacing(24);
    body->addLayout(pictures);
    body->addLayout(buttons, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(14);
    layout->addWidget(prompt);
    layout->addLayout(body, 1);
    layout->addWidget(box);
    setMinimumWidth(420);
}

// Calls done(kCancel) rather than QDialog::reject, whose result would be 0, so exec() only ever
// returns one of the Result ids.
void Choix_Historique::reject() { done(kCancel); }

} // namespace odra
