/*
 * Builds the instruction page shown before an exercise series. It holds a title with an optional
 * history badge, an italic subtitle, the steps, a pale card with the duration and what comes at
 * the end, and Back and Start buttons. All wording comes from consignes::instructionWords, chosen
 * by series, form of address and the history flag, plus the learner's library for series T only.
 * Back rejects and Start accepts, so a caller can tell them apart by the exec() result. The
 * fixed-size layout sits inside the painted exercise frame.
 */
#include "outside/consignes/consigne_b.h"

#include "outside/consignes/instruction_texts.h"
#include "outside/consignes/instruction_words.h"
#include "platform/main_program.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"
#include "roster/gestion.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace odra {

namespace {

// A blank line between paragraphs reads better than a bare line break.
QString paragraphs(const QString &stored)
{
    // Every stored line break becomes a blank line, so "a\nb" is shown as "a\n\nb".
    return displayText(stored).replace(QLatin1Char('\n'), QStringLiteral("\n\n"));
}

int libraryOf(int learner)
{
    // A negative learner gives -1 without creating a roster.
    if (learner < 0)
        return -1;
    std::int32_t status = 0;
    // The status set through the constructor is not read; the library number comes only from
    // Get_Bibliotheque.
    Gestion roster(nullptr, status);
    return roster.Get_Bibliotheque(learner);
}

} // namespace

Consigne_B::Consigne_B(QWidget *parent, int seriesIndex, int addressCode, int learner, bool history)
    : QDialog(parent), m_series(seriesIndex), m_address(addressCode), m_learner(learner), m_history(history)
{
    // Only series T needs the library; every other series passes -1 to instructionWords.
    const int library = m_series == consignes::kSeriesT ? libraryOf(m_learner) : -1;
    const consignes::InstructionWords words =
        consignes::instructionWords(m_series, isFormal(m_address), m_history, library);

    setObjectName(QStringLiteral("consigne_b"));
    setWindowTitle(words.caption);
    setModal(true);
    paintWhite(this);

    auto *title = textLabel(words.title, QStringLiteral("titre"), serifFont(24, true), this);
    title->setWordWrap(false);
    setTextColour(title, colours::lightBlue);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    // The badge appears only in history mode, which also adds the bold reminder above the steps.
    if (m_history) {
        auto *badge = new QLabel(texts::kInstructionHistoryBadge.toString(), this);
        badge->setObjectName(QStringLiteral("historique"));
        badge->setFont(sansFont(10, true));
        badge->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgb(200, 60, 40);"
                                            " border-radius: 4px; padding: 3px 8px; }"));
        titleRow->addSpacing(10);
        titleRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    titleRow->addStretch();

    QFont subtitleFont = serifFont(15);
    subtitleFont.setItalic(true);
    auto *subtitle = textLabel(words.subtitle, QStringLiteral("sous_titre"), subtitleFont, this);
    setTextColour(subtitle, QColor(70, 70, 70));

    // The side margins clear the painted frame band by 26 pixels, and the top and bottom margins
    // clear it by 16.
    constexpr int kSide = kFrameBand + 26;
    const int columnWidth = textColumnWidth(560, 2 * kSide);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSide, kFrameBand + 16, kSide, kFrameBand + 16);
    layout->setSpacing(10);
    layout->addLayout(titleRow);
    layout->addWidget(subtitle);
    layout->addSpacing(4);

    if (m_history) {
        auto *lead = textLabel(displayText(words.lead), QStringLiteral("rappel"), serifFont(13, true), this);
        lead->setMinimumWidth(columnWidth);
        layout->addWidget(lead);
    }
    auto *steps = textLabel(paragraphs(words.steps), QStringLiteral("consigne"), serifFont(13), this);
    steps->setMinimumWidth(columnWidth);
    // The steps may grow at most 80 pixels past the column width, which bounds how wide a long
    // line can make the page.
    steps->setMaximumWidth(columnWidth + 80);
    layout->addWidget(steps);

    // How long it takes and what comes at the end, on a pale card.
    QFrame *card = paleCard(this);
    auto *duration = textLabel(words.duration, QStringLiteral("duree"), serifFont(12, true), card);
    auto *atTheEnd = textLabel(displayText(words.atTheEnd), QStringLiteral("a_la_fin"), serifFont(12), card);
    auto *inCard = new QVBoxLayout(card);
    inCard->setContentsMargins(16, 10, 16, 12);
    inCard->setSpacing(6);
    inCard->addWidget(duration);
    inCard->addWidget(atTheEnd);
    layout->addSpacing(4);
    layout->addWidget(card);

    auto *back = new QPushButton(texts::kInstructionBack.toString(), this);
    back->setObjectName(QStringLiteral("retour"));
    // Because Back is not auto-default and Start is the default, Return starts the exercise.
    // Escape still rejects through QDialog.
    back->setAutoDefault(false);
    back->setMinimumSize(120, 32);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    auto *start = new QPushButton(texts::kInstructionStart.toString(), this);
    start->setObjectName(QStringLiteral("commencer"));
    start->setDefault(true);
    start->setMinimumSize(140, 32);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(start);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    centreOnFirstShow(this, start);
}

void Consigne_B::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Draws the exercise frame over the whole rect each time the dialog repaints.
    paintExerciseFrame(p, rect());
}

} // namespace odra
