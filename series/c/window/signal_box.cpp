/*
 * Builds the modal box shown before each list: the signal group in a blue read-only field, the
 * list progress, and an instruction worded by the learner's address form. Continue ends the box
 * with 1. Quit, hidden in training, asks confirmQuit and ends with kAbandoned only on a yes, which
 * the exercise dialog takes as abandoning the series.
 */
#include "series/c/window/signal_box.h"

#include "platform/prompts.h"
#include "platform/types.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/quit_question.h"
#include "platform/widgets/window_placement.h"
#include "series/c/c_texts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace odra::exo_c {

namespace {

QLineEdit *shownField(const QString &name, const QString &text, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    // Read-only and never focused, so the fields only display and keyboard focus stays on the
    // buttons.
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

} // namespace

SignalBox::SignalBox(const QString &signal, int listNumber, bool training, bool formal, bool female, QWidget *parent)
    : QDialog(parent), m_formal(formal)
{
    setObjectName(QStringLiteral("920"));
    setWindowTitle(texts::kSeriesCSignalCaption.toString());
    paintWhite(this);

    auto *title = new QLabel(texts::kSeriesCSignalTitle.toString(), this);
    title->setFont(sansFont(12, true));
    title->setAlignment(Qt::AlignCenter);
    QLineEdit *group = shownField(QStringLiteral("923"), signal, this);
    group->setFont(serifFont(22, true));
    group->setMinimumWidth(textColumnWidth(420, 80));
    group->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: white; border: none; padding: 8px; }")
                             .arg(colours::lightBlue.name()));

    auto *progressLabel = new QLabel(texts::kSeriesCProgressLabel.toString(), this);
    progressLabel->setFont(sansFont(10));
    QLineEdit *progress = shownField(QStringLiteral("928"), texts::kSeriesCProgress.toString().arg(listNumber), this);
    progress->setFont(sansFont(12, true));
    // Fixed to the advance of "00/00" in the field's own font plus 16 pixels of room.
    progress->setFixedWidth(progress->fontMetrics().horizontalAdvance(QStringLiteral("00/00")) + 16);

    // Formal or familiar wording is picked first, then texts::agreed receives it together with the
    // female flag.
    QLabel *instruction = textLabel(displayText(texts::agreed(formal ? texts::kSeriesCSignalFormal
                                                                     : texts::kSeriesCSignalFamiliar,
                                                              female)),
                                    QStringLiteral("consigne"), sansFont(11), this);
    instruction->setMinimumWidth(textColumnWidth(460, 80));

    m_continue = new QPushButton(texts::kSeriesCContinue.toString(), this);
    m_continue->setObjectName(QStringLiteral("1"));
    m_continue->setFont(sansFont(11, true));
    m_continue->setMinimumSize(150, 36);
    m_continue->setDefault(true);
    // Continue ends with 1, the value announceList requires before it starts the cascade.
    connect(m_continue, &QPushButton::clicked, this, [this] { done(1); });
    m_quit = new QPushButton(texts::kQuit.toString(), this);
    m_quit->setObjectName(QStringLiteral("1500"));
    // Not auto-default, so Enter still presses Continue even while Quit has the focus.
    m_quit->setAutoDefault(false);
    // In training Quit is hidden, so there the box offers Continue alone.
    m_quit->setVisible(!training);
    connect(m_quit, &QPushButton::clicked, this, [this] {
        // A declined confirmation leaves the box open; m_formal is kept as a member for this later
        // call.
        if (confirmQuit(this, m_formal))
            done(kAbandoned);
    });

    auto *progressRow = new QHBoxLayout;
    progressRow->addStretch();
    progressRow->addWidget(progressLabel);
    progressRow->addWidget(progress);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_quit);
    buttons->addStretch();
    buttons->addWidget(m_continue);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addLayout(progressRow);
    layout->addWidget(title);
    layout->addWidget(group);
    layout->addWidget(instruction);
    layout->addLayout(buttons);
    // Tab moves from Quit to Continue, matching their left-to-right order.
    setTabOrder(m_quit, m_continue);
    centreOnFirstShow(this, m_continue);
}

// A frame of its own: the box stands out of the white exercise even where
// no window manager draws one.
void SignalBox::paintEvent(QPaintEvent *)
{
    // Same framing as the list result box: a 3-pixel light blue line kept inside the widget.
    QPainter p(this);
    p.setPen(QPen(colours::lightBlue, 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace odra::exo_c
