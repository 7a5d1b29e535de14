/*
 * Builds the series' message window. It has a bold, centred plain-text label on light blue and one
 * picture button that accepts the dialog. The button's picture is drawn in code on a transparent
 * 56-pixel pixmap: an open book with a green arrow for announcements, and a red round sign with an
 * exclamation mark for reminders. showMessageT creates the dialog on the stack and runs it
 * modally, so it returns only after the button closes it.
 */
#include "series/t/question_window/message_t.h"

#include "platform/prompts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace odra {

namespace {

// Side of both pictures and of the button's icon. The button is 12 pixels larger so the frame does
// not crop the picture.
constexpr int kPicture = 56;

// An open book with an arrow: the questions are coming.
QPixmap announcementPicture()
{
    QPixmap picture(kPicture, kPicture);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    // Each page runs from the spine at x=28 out to an edge, at x=4 for the left page and x=52 for
    // the right. Curves at top and bottom make the two pages mirror images.
    QPainterPath left;
    left.moveTo(28, 18);
    left.cubicTo(20, 12, 10, 12, 4, 16);
    left.lineTo(4, 44);
    left.cubicTo(10, 40, 20, 40, 28, 46);
    left.closeSubpath();
    painter.drawPath(left);
    QPainterPath right;
    right.moveTo(28, 18);
    right.cubicTo(36, 12, 46, 12, 52, 16);
    right.lineTo(52, 44);
    right.cubicTo(46, 40, 36, 40, 28, 46);
    right.closeSubpath();
    painter.drawPath(right);
    // The arrow's shaft runs along y=6 from x=10 to x=40, and two short strokes from its tip form
    // the head. Round caps soften their ends.
    painter.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(10, 6, 40, 6);
    painter.drawLine(40, 6, 34, 1);
    painter.drawLine(40, 6, 34, 11);
    return picture;
}

// A red sign with an exclamation mark: something is still to do.
QPixmap reminderPicture()
{
    QPixmap picture(kPicture, kPicture);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(230, 40, 40));
    painter.drawEllipse(QRectF(6, 6, 44, 44));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The exclamation bar is 6 pixels wide and spans y=14 to y=34, and the dot spans y=38 to y=44,
    // both centred on x=28 like the circle.
    painter.drawRoundedRect(QRectF(25, 14, 6, 20), 3, 3);
    painter.drawEllipse(QRectF(25, 38, 6, 6));
    return picture;
}

} // namespace

Message_T::Message_T(const QString &text, Kind kind, QWidget *parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("599"));
    setWindowTitle(QStringLiteral("ODRA"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, colours::lightBlue);
    look.setColor(QPalette::WindowText, colours::lightYellow);
    // The same palette goes to the dialog and to the label, so the label's yellow text sits on the
    // dialog's blue.
    setPalette(look);

    QFont font = sansFont(13);
    font.setPixelSize(17);
    font.setWeight(QFont::Black);

    auto *edit = new QLabel(displayText(text), this);
    edit->setObjectName(QStringLiteral("898"));
    edit->setFont(font);
    edit->setPalette(look);
    edit->setAlignment(Qt::AlignCenter);
    // Plain text, so characters such as '<' show as typed instead of being read as markup.
    edit->setTextFormat(Qt::PlainText);
    edit->setWordWrap(true);
    edit->setMinimumWidth(520);
    edit->setTextInteractionFlags(Qt::NoTextInteraction);

    auto *button = new QPushButton(this);
    const bool announcement = kind == Kind::Announcement;
    // The kind selects both the button's object name and its picture.
    button->setObjectName(announcement ? QStringLiteral("14897") : QStringLiteral("899"));
    button->setIcon(announcement ? announcementPicture() : reminderPicture());
    button->setIconSize(QSize(kPicture, kPicture));
    button->setDefault(true);
    button->setMinimumSize(kPicture + 12, kPicture + 12);
    button->setToolTip(QStringLiteral("OK"));
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    m_button = button;

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(20);
    layout->addWidget(edit, 1);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    centreOnFirstShow(this, button);
}

// Relies on the label named "898" that the constructor always creates.
QString Message_T::text() const { return findChild<QLabel *>(QStringLiteral("898"))->text(); }

void showMessageT(QWidget *parent, const QString &text, Message_T::Kind kind)
{
    Message_T message(text, kind, parent);
    message.exec();
}

} // namespace odra
