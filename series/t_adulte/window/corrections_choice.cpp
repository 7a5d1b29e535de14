/*
 * Provides a modal two-button dialog asking whether to keep showing the corrections, and a helper
 * that places it below the owner window, runs it and turns its result into a bool. A reminder
 * message for an empty choice is shown here as well.
 */
#include "series/t_adulte/window/corrections_choice.h"

#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/message_t.h"
#include "series/t_adulte/adult_texts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

namespace odra {

CorrectionsChoice::CorrectionsChoice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("25070"));
    setWindowTitle(texts::kCorrectionsTitle.toString());
    auto *layout = new QHBoxLayout(this);
    auto *show = new QPushButton(texts::kShowCorrections.toString(), this);
    show->setObjectName(QStringLiteral("1"));
    auto *stop = new QPushButton(texts::kAdultNoMoreCorrections.toString(), this);
    stop->setObjectName(QStringLiteral("2"));
    layout->addWidget(show);
    layout->addWidget(stop);
    // These result codes are what exec() returns in keepAdultCorrections.
    connect(show, &QPushButton::clicked, this, [this] { done(1); });
    connect(stop, &QPushButton::clicked, this, [this] { done(2); });
    show->setDefault(true);
}

bool keepAdultCorrections(QWidget *parent)
{
    CorrectionsChoice choice(parent);
    choice.adjustSize();
    if (parent) {
        // Below the window, where it hides none of the marks.
        const QRect owner = parent->window()->frameGeometry();
        const QRect screen = parent->screen()->availableGeometry();
        // Centred horizontally on the owner's frame, 8 pixels below it.
        QPoint place(owner.center().x() - choice.width() / 2, owner.bottom() + 8);
        // If it would run off the screen it is pulled up to 30 pixels above the screen's bottom:
        // with screen bottom 1079, height 100 and owner bottom 1000, y goes from 1008 to 949.
        if (place.y() + choice.height() > screen.bottom())
            place.setY(screen.bottom() - choice.height() - 30);
        choice.move(place);
    } else {
        centreOnFirstShow(&choice);
    }
    // Any result other than 2 counts as keeping the corrections.
    return choice.exec() != 2;
}

void showNothingSelected(QWidget *parent)
{
    // A reminder whose object name is the text's own id.
    Message_T message(texts::text(texts::kAdultNothingSelected), Message_T::Kind::Reminder, parent);
    message.setObjectName(QString::number(texts::kAdultNothingSelected));
    message.exec();
}

} // namespace odra
