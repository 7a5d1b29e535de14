/*
 * Builds the modal advice dialog: a painted open-book emblem, the page's heading and greeting, a
 * pale card with the advice's number, title and text, and a default button that accepts the
 * dialog. The layout fixes the dialog's size to its contents. paintEvent draws the exercise frame
 * behind them, and centreOnFirstShow places the dialog.
 */
#include "outside/conseil/advice_page.h"

#include "outside/conseil/advice_texts.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace odra::conseil {

BookEmblem::BookEmblem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("embleme"));
    setFixedSize(sizeHint());
}

void BookEmblem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The page shapes scale with the widget; mid is the spine's x.
    const double w = width(), h = height(), mid = w / 2;

    // Two pages that curve down to the spine.
    const QColor cover(0, 90, 200);
    p.setPen(QPen(cover, 2));
    p.setBrush(QColor(235, 244, 255));
    // Side -1 draws the left page and 1 mirrors it on the right. Each top edge curves from the
    // spine at y 10 up to y 6 at the outer edge. The outer edge runs down to h - 10, and the
    // bottom curves back to the spine at h - 5.
    for (int side : {-1, 1}) {
        QPainterPath page(QPointF(mid, 10));
        page.cubicTo(QPointF(mid + side * w * 0.18, 2), QPointF(mid + side * w * 0.34, 4),
                     QPointF(mid + side * (w / 2 - 3), 6));
        page.lineTo(QPointF(mid + side * (w / 2 - 3), h - 10));
        page.cubicTo(QPointF(mid + side * w * 0.34, h - 12), QPointF(mid + side * w * 0.18, h - 14),
                     QPointF(mid, h - 5));
        page.closeSubpath();
        p.drawPath(page);
    }
    // Lines of text on each page.
    p.setPen(QPen(QColor(120, 150, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 4; ++line) {
        const double y = 16 + line * 7.5;
        p.drawLine(QPointF(mid - w * 0.40, y), QPointF(mid - 6, y + 2));
        p.drawLine(QPointF(mid + 6, y + 2), QPointF(mid + w * 0.40, y));
    }
}

AdviceDialog::AdviceDialog(const AdvicePage &page, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("conseil"));
    setWindowTitle(texts::kAdviceCaption.toString());
    setModal(true);
    paintWhite(this);

    auto *heading = textLabel(page.heading, QStringLiteral("titre"), serifFont(22, true), this);
    heading->setAlignment(Qt::AlignCenter);
    setTextColour(heading, colours::lightBlue);

    auto *greeting = textLabel(displayText(page.greeting), QStringLiteral("salutation"), serifFont(13), this);
    greeting->setAlignment(Qt::AlignCenter);

    // The advice itself, on a pale card.
    QFrame *card = paleCard(this);

    auto *number = textLabel(page.number, QStringLiteral("numero"), sansFont(9), card);
    setTextColour(number, QColor(110, 110, 110));
    auto *title = textLabel(page.title, QStringLiteral("intitule"), serifFont(16, true), card);
    auto *text = textLabel(displayText(page.text), QStringLiteral("conseil_texte"), serifFont(14), card);
    // The reserved width adds, for each side, the dialog's margin kFrameBand + 26 and the card's
    // inner margin 22, the same values the two layouts use.
    const int columnWidth = textColumnWidth(500, 2 * (kFrameBand + 26 + 22));
    text->setMinimumWidth(columnWidth);
    // The text may widen by up to 120 pixels past that column.
    text->setMaximumWidth(columnWidth + 120);

    auto *inCard = new QVBoxLayout(card);
    inCard->setContentsMargins(22, 14, 22, 18);
    inCard->setSpacing(8);
    inCard->addWidget(number);
    inCard->addWidget(title);
    inCard->addWidget(text);

    auto *go = new QPushButton(texts::kAdviceContinue.toString(), this);
    go->setObjectName(QStringLiteral("continuer"));
    go->setDefault(true);
    go->setMinimumSize(130, 32);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrameBand + 26, kFrameBand + 14, kFrameBand + 26, kFrameBand + 16);
    layout->setSpacing(12);
    layout->addWidget(new BookEmblem(this), 0, Qt::AlignHCenter);
    layout->addWidget(heading);
    layout->addWidget(greeting);
    layout->addSpacing(4);
    layout->addWidget(card);
    layout->addSpacing(4);
    layout->addWidget(go, 0, Qt::AlignHCenter);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    centreOnFirstShow(this, go);
}

// The layout's margins all start at kFrameBand, leaving that band along the edges to this frame.
void AdviceDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintExerciseFrame(p, rect());
}

} // namespace odra::conseil
