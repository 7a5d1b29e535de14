/*
 * Builds a frameless modal box with one bold serif message above an OK button, and paints its own
 * white ground with a light-blue band around the edge. The layout margins leave room for that
 * band, and the box is centred over its parent when there is one.
 */
#include "series/b/window/message_b.h"

#include "platform/texts.h"
#include "platform/widgets/fonts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace odra::exo_b {

namespace {
const QColor kLightBlue(166, 202, 240);
const QColor kLightYellow(255, 255, 192);
constexpr int kBand = 8;
} // namespace

Message_B::Message_B(const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("380"));
    setWindowTitle(parent ? parent->windowTitle() : QString());
    setWindowFlag(Qt::FramelessWindowHint);

    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("898"));
    QFont font = serifFont(12);
    font.setPixelSize(20);
    font.setWeight(QFont::ExtraBold);
    m_text->setFont(font);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumSize(320, 70);
    // Without auto-fill the label would not paint the Window colour set below, and its light-blue
    // ground would not show.
    m_text->setAutoFillBackground(true);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Window, kLightBlue);
    palette.setColor(QPalette::WindowText, kLightYellow);
    m_text->setPalette(palette);

    m_button = new QPushButton(texts::kOk.toString(), this);
    m_button->setObjectName(QStringLiteral("1"));
    // As the default button, it is the one Enter presses, and pressing it accepts the dialog.
    m_button->setDefault(true);
    m_button->setMinimumWidth(100);
    connect(m_button, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBand + 12, kBand + 12, kBand + 12, kBand + 12);
    layout->addWidget(m_text);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    adjustSize();
    // With a parent centred at (500, 400) and a 400×200 box, rect().center() is (199, 99), so the
    // box moves to (301, 301).
    if (parent)
        move(parent->geometry().center() - rect().center());
}

QString Message_B::text() const { return m_text->text(); }

void Message_B::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(kLightBlue, kBand, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is centred on the outline, so an inset of half its width keeps the whole band
    // inside; the extra -1 allows for QRect's inclusive right and bottom edges.
    p.drawRect(rect().adjusted(kBand / 2, kBand / 2, -kBand / 2 - 1, -kBand / 2 - 1));
}

} // namespace odra::exo_b
