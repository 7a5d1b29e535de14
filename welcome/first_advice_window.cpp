/*
 * Builds the frameless modal first-advice dialog: a looping book animation, three lines of text,
 * Oui and Non buttons, and a check box for showing the window again. Oui opens the diapo1.ppt
 * slide show and accepts; Non rejects. Whichever button was pressed, the caller reads showAgain
 * after exec. paintEvent draws the four coloured bands, and the layout margins keep every widget
 * inside them.
 */
#include "welcome/first_advice_window.h"

#include "platform/widgets/fonts.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "welcome/welcome_pictures.h"
#include "welcome/welcome_texts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace odra::welcome {

namespace {

} // namespace

// The timer is a child of the widget, so it is destroyed with it. It starts at once and keeps
// running for as long as the widget lives.
AdviceAnimation::AdviceAnimation(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("animation"));
    setFixedSize(kAnimationSide, kAnimationSide);
    m_timer->setInterval(kFrameMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The frame index wraps around, so frame kAnimationFrames - 1 is followed by frame 0.
        m_frame = (m_frame + 1) % kAnimationFrames;
        update();
    });
    m_timer->start();
}

void AdviceAnimation::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawAnimationFrame(p, m_frame);
}

FirstAdviceWindow::FirstAdviceWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("premiers_conseils"));
    setModal(true);
    // At least the size it was designed for; larger if the fonts need it.
    setMinimumSize(kClientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, colours::lightBlue);
    setPalette(palette);

    auto *animation = new AdviceAnimation(this);

    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("texte"));
    text->setText(texts::kFirstAdviceLine1.toString() + QLatin1Char('\n') + texts::kFirstAdviceLine2.toString()
                  + QLatin1Char('\n') + texts::kFirstAdviceLine3.toString());
    text->setAlignment(Qt::AlignCenter);
    text->setFont(sansFont(12, true));

    m_yes = new QPushButton(texts::kFirstAdviceYes.toString(), this);
    m_yes->setObjectName(QStringLiteral("oui"));
    // As the default button, Oui is the one Enter presses.
    m_yes->setDefault(true);
    m_yes->setAutoDefault(true);
    auto *no = new QPushButton(texts::kFirstAdviceNo.toString(), this);
    no->setObjectName(QStringLiteral("non"));
    for (QPushButton *button : {m_yes, no}) {
        button->setFont(sansFont(10));
        button->setMinimumWidth(90);
    }

    m_again = new QCheckBox(texts::kFirstAdviceAgain.toString(), this);
    m_again->setObjectName(QStringLiteral("revoir"));
    m_again->setFont(sansFont(9));
    // The box starts checked, so the window comes back at the next start unless the household
    // unchecks it.
    m_again->setChecked(true);

    // The animation in the corner; the text centred on the whole window, so
    // the corner is balanced by as much room on the right.
    auto *top = new QHBoxLayout;
    top->addWidget(animation, 0, Qt::AlignTop);
    top->addWidget(text, 1);
    // Spacing as wide as the animation on the right balances the animation on the left, which
    // keeps the text centred on the whole window.
    top->addSpacing(kAnimationSide);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addSpacing(24);
    buttons->addWidget(no);
    buttons->addStretch();

    auto *again = new QHBoxLayout;
    again->addStretch();
    again->addWidget(m_again);
    again->addStretch();

    auto *layout = new QVBoxLayout(this);
    // Each margin is the band width plus a little extra, so no widget overlaps a band. With kBand
    // at 6, the margins are 14, 12, 14 and 10.
    layout->setContentsMargins(kBand + 8, kBand + 6, kBand + 8, kBand + 4);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addLayout(again);

    connect(m_yes, &QPushButton::clicked, this, &FirstAdviceWindow::openSlideShow);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_yes, no);
    setTabOrder(no, m_again);
    // The window never drops below kClientSize but grows when larger fonts need a bigger sizeHint.
    resize(kClientSize.expandedTo(sizeHint()));
}

bool FirstAdviceWindow::showAgain() const { return m_again->isChecked(); }

void FirstAdviceWindow::openSlideShow()
{
    // The show runs on its own; whether it could start is not reported.
    env().launcher().openDocument(paths::slideShow(QStringLiteral("diapo1.ppt")));
    // The dialog is accepted whether or not the launcher managed to open the document.
    accept();
}

void FirstAdviceWindow::showEvent(QShowEvent *event)
{
    // The window is centred every time it is shown, before the base class handles the event.
    centreInWorkingArea(this);
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so Oui always starts with the focus.
    m_yes->setFocus();
}

void FirstAdviceWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect all = rect();
    p.fillRect(all, Qt::white);
    // Blue on top, red on the left, lime on the right, yellow at the bottom.
    p.fillRect(QRect(0, 0, kBand, all.height()), colours::lightRed);
    p.fillRect(QRect(all.width() - kBand, 0, kBand, all.height()), colours::lightGreen);
    p.fillRect(QRect(0, 0, all.width(), kBand), colours::lightBlue);
    p.fillRect(QRect(0, all.height() - kBand, all.width(), kBand), colours::lightYellow);
}

} // namespace odra::welcome
