/*
 * Builds the texts and dialogs that report how an answer went. messageText picks the text for a
 * kind. ofKind chooses the frame colour and the button's sign from the kind and builds a MessageD,
 * whose label and button are sized for the parent's screen. Each time it is shown, the dialog fits
 * its contents, centres itself on the screen and moves the pointer onto its button.
 */
#include "series/d/window/message_d.h"

#include "platform/prompts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/d/d_texts.h"
#include "series/d/window/dialog_look.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace odra::exo_d {

using namespace look;

QString messageText(MessageKind kind, bool formal, QRandomGenerator &random)
{
    switch (kind) {
    case MessageKind::WellPlayed: return texts::text(texts::kSeriesDWellPlayed);
    case MessageKind::TooLong: {
        // Picks one of kSeriesDTooLongCount consecutive texts starting at kSeriesDTooLongFirst.
        QString text = texts::text(texts::kSeriesDTooLongFirst + random.bounded(texts::kSeriesDTooLongCount));
        // Each '&' becomes "z" in the formal form and is dropped otherwise.
        return text.replace(QLatin1Char('&'), formal ? QStringLiteral("z") : QString());
    }
    case MessageKind::ExplorationOver: return texts::text(texts::kSeriesDExplorationOver);
    case MessageKind::RightChoice: return texts::text(texts::kSeriesDRightChoice);
    case MessageKind::WrongChoice: return texts::text(texts::kSeriesDWrongChoice);
    case MessageKind::RightAnswer: return texts::text(texts::kSeriesDRightAnswer);
    case MessageKind::TryAgain: return texts::text(formal ? texts::kSeriesDTryAgainFormal : texts::kSeriesDTryAgainFamiliar);
    }
    // Reached only for a value outside the enum; gives an empty text.
    return {};
}

MessageD::MessageD(const QString &text, const QColor &frame, const QString &button, const QString &caption,
                   QWidget *parent)
    : QDialog(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("1495"));
    setWindowTitle(caption);
    setWindowFlag(Qt::FramelessWindowHint);
    m_text = textLabel(displayText(text).trimmed(), QStringLiteral("texte"), sansFont(pts(14, parent), true), this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumWidth(textColumnWidth(420, 80));
    // Any button name other than "900" and "899" draws the clock; "continuer" also changes the
    // label.
    m_button = new QPushButton(signIcon(button), button == QLatin1String("continuer") ? texts::kSeriesDContinue.toString()
                                                                                     : texts::kSeriesDOk.toString(),
                               this);
    m_button->setObjectName(button);
    m_button->setIconSize(QSize(28, 28));
    m_button->setFont(sansFont(pts(12, parent), true));
    m_button->setMinimumSize(140, 44);
    m_button->setDefault(true);
    // The only way out; with reject overridden empty, Esc does nothing.
    connect(m_button, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 24, kFrame + 20, kFrame + 24, kFrame + 16);
    layout->setSpacing(18);
    layout->addWidget(m_text);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
}

MessageD *MessageD::ofKind(MessageKind kind, const QString &text, QWidget *parent)
{
    // Three kinds are good (green, tick), ExplorationOver is time (blue, clock), and the other
    // three are wrong (red, cross).
    const bool good = kind == MessageKind::WellPlayed || kind == MessageKind::RightChoice ||
                      kind == MessageKind::RightAnswer;
    const bool time = kind == MessageKind::ExplorationOver;
    return new MessageD(text, good ? QColor(0, 170, 0) : time ? QColor(0, 80, 230) : QColor(220, 0, 0),
                        good ? QStringLiteral("900") : time ? QStringLiteral("991") : QStringLiteral("899"),
                        texts::kSeriesDMessageCaption.toString(), parent);
}

QString MessageD::text() const { return m_text->text(); }

void MessageD::paintEvent(QPaintEvent *) { paintFramed(this, m_frame); }

void MessageD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred across the screen, the pointer on the button.
    adjustSize();
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    m_button->setFocus();
    pointAt(m_button);
}

} // namespace odra::exo_d
