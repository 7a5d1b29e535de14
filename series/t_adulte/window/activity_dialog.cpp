/*
 * Builds the common frame of an adult activity window: a red heading and a wrapped instruction
 * above a body column, then a bottom row with the quit and confirm buttons. A window built on it
 * fills body(), calls addButtons with its own confirm button and ends through finish. finish draws
 * the correction marks on the overlay when corrections are on, asks through keepAdultCorrections
 * whether to keep showing them, and then closes with the score. Small helpers build the arrow
 * picture button, the read-only sentence boxes and the word-wrapped labels the windows share.
 */
#include "series/t_adulte/window/activity_dialog.h"

#include "platform/texts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/corrections.h"
#include "series/t/question_window/message_t.h"
#include "series/t_adulte/adult_texts.h"
#include "series/t_adulte/window/corrections_choice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace odra {

using namespace adult;

namespace {

// Draws a 48 x 48 transparent pixmap: a blue disc with a black outline and a white arrow pointing
// right.
QPixmap arrowPicture()
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(60, 140, 220));
    painter.drawEllipse(QRectF(3, 3, 42, 42));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(13, 24, 34, 24);
    painter.drawLine(34, 24, 26, 16);
    painter.drawLine(34, 24, 26, 32);
    return picture;
}

} // namespace

QString withCapital(QString text)
{
    // Only the first character is raised; an empty string comes back unchanged.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QPlainTextEdit *sentenceBox(int id, const QString &text, QWidget *parent, int points)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QString::number(id));
    box->setReadOnly(true);
    box->setPlainText(text);
    box->setFont(serifFont(points));
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setMinimumWidth(460);
    // Estimates the wrapped lines as the newlines plus one, plus one line for every 70 characters,
    // with at least 2. A 140-character sentence with no newline gives 1 + 2 = 3 lines.
    const int lines = std::max(2, int(text.count(QLatin1Char('\n')) + 1) + int(text.size() / 70));
    // The height is capped at five lines, and the vertical scroll bar shows the rest. The 14 extra
    // pixels leave room for the box's frame and margins.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * std::min(lines, 5) + 14);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    return box;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

QToolButton *pictureButton(int id, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::number(id));
    button->setIcon(arrowPicture());
    button->setIconSize(QSize(48, 48));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

AdultActivityDialog::AdultActivityDialog(int dialogNumber, const QString &title, const QString &instruction,
                                         bool formal, bool corrections, QWidget *parent)
    : QDialog(parent), m_formal(formal), m_corrections(corrections)
{
    setObjectName(QString::number(dialogNumber));
    setWindowTitle(title);
    paintWhite(this);
    m_outer = new QVBoxLayout(this);
    // The margins include kFrameBand so the content clears the frame that paintEvent draws around
    // the window.
    m_outer->setContentsMargins(kFrameBand + 14, kFrameBand + 10, kFrameBand + 14, kFrameBand + 10);
    auto *heading = new QLabel(texts::text(texts::kAdultInstructionHeading), this);
    heading->setObjectName(QString::number(texts::kAdultInstructionHeading));
    heading->setFont(sansFont(11, true));
    setTextColour(heading, QColor(180, 0, 0));
    auto *line = wrappedLabel(instruction, this, sansFont(11));
    line->setObjectName(QString::number(texts::kAdultInstruction));
    line->setMinimumWidth(520);
    m_outer->addWidget(heading);
    m_outer->addWidget(line);
    m_body = new QVBoxLayout;
    m_outer->addLayout(m_body);
    // Created after every other child, so as the last sibling it is stacked above them and its
    // marks cover the answers.
    m_overlay = new CorrectionsOverlay(this);
}

void AdultActivityDialog::addButtons(QAbstractButton *confirmButton, const QString &caption)
{
    auto *row = new QHBoxLayout;
    auto *quit = new QPushButton(texts::kQuit.toString(), this);
    quit->setObjectName(QStringLiteral("1500"));
    connect(quit, &QPushButton::clicked, this, &AdultActivityDialog::quit);
    row->addWidget(quit);
    row->addStretch();
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption, this);
        label->setFont(sansFont(10, true));
        row->addWidget(label);
    }
    row->addWidget(confirmButton);
    // confirm is pure virtual: each activity checks its own answer and decides whether to remind
    // or to finish.
    connect(confirmButton, &QAbstractButton::clicked, this, &AdultActivityDialog::confirm);
    m_outer->addLayout(row);
}

void AdultActivityDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintExerciseFrame(painter, rect());
}

void AdultActivityDialog::finish(int score, const QList<std::pair<const QWidget *, bool>> &marks)
{
    if (m_corrections && !marks.isEmpty()) {
        QList<CorrectionMark> areas;
        for (const auto &[widget, right] : marks) {
            // Round the answer itself, not the room its column gives it.
            const QSize size(std::min(widget->width(), widget->sizeHint().width()), widget->height());
            areas.append(CorrectionMark{QRect(widget->mapTo(this, QPoint(0, 0)), size), right});
        }
        m_overlay->setMarks(areas);
        // repaint() draws the marks at once, before the modal corrections choice takes over the
        // event loop.
        repaint();
        // The learner's answer replaces the flag, so correctionsOn() reports after closing whether
        // the next window should still show corrections.
        m_corrections = keepAdultCorrections(this);
    }
    done(score);
}

void AdultActivityDialog::remind(AdultMessage message)
{
    showMessageT(this, messageText(message, m_formal), Message_T::Kind::Reminder);
}

} // namespace odra
