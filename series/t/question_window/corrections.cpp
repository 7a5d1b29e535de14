/*
 * Draws correction marks over a dialog and asks the learner whether to keep showing them.
 * CorrectionsOverlay is a child widget that covers its parent dialog. addMark maps a widget's
 * rectangle into dialog coordinates and appends it. setMarks replaces the list, resizes the layer,
 * shows it only while it has marks, raises it and repaints, and paintEvent hands the list to
 * paintCorrections. The event filter on the dialog keeps the layer the same size as the dialog.
 * keepCorrections places the Controle_Reponses question near the foot of the screen and returns
 * false only when the second button closed it.
 */
#include "series/t/question_window/corrections.h"

#include "platform/texts.h"
#include "series/t/question_texts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace odra {

void paintCorrections(QPainter &painter, const QList<CorrectionMark> &marks)
{
    // The painter state is saved and restored, so the caller's pen, brush and render hints are
    // unchanged after the marks are drawn.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    for (const CorrectionMark &mark : marks) {
        if (mark.right) {
            // A little wider than the answer, so the ellipse goes round it.
            const QRect round = mark.area.adjusted(-10, -6, 10, 6);
            painter.drawEllipse(round);
        } else {
            // A wrong answer gets a cross from corner to corner of its area, grown by 2 pixels on
            // each side. For example, an area of 100x20 at (50,40) gives a cross from (48,38) to
            // (151,61).
            const QRect over = mark.area.adjusted(-2, -2, 2, 2);
            painter.drawLine(over.topLeft(), over.bottomRight());
            painter.drawLine(over.bottomLeft(), over.topRight());
        }
    }
    painter.restore();
}

CorrectionsOverlay::CorrectionsOverlay(QWidget *dialog) : QWidget(dialog)
{
    setObjectName(QStringLiteral("corrections"));
    // Mouse events pass through the layer to the widgets underneath, and there is no background,
    // so only the marks cover the dialog.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(dialog->rect());
    // The filter is installed on the dialog so that its resizes reach eventFilter. The layer
    // starts hidden because it holds no marks yet.
    dialog->installEventFilter(this);
    hide();
}

void CorrectionsOverlay::addMark(const QWidget *target, bool right)
{
    // Works on a copy so that setMarks alone sets geometry, visibility and stacking for the new
    // list.
    QList<CorrectionMark> marks = m_marks;
    // mapTo requires parentWidget() to be an ancestor of target, so only widgets inside the dialog
    // can be marked.
    const QRect area(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
    marks.append(CorrectionMark{area, right});
    setMarks(marks);
}

void CorrectionsOverlay::setMarks(const QList<CorrectionMark> &marks)
{
    m_marks = marks;
    // The geometry is set again here, so a layer created before the dialog reached its final size
    // still covers it.
    setGeometry(parentWidget()->rect());
    setVisible(!m_marks.isEmpty());
    // Raising puts the layer above siblings created or re-added after it, so the marks stay on
    // top.
    raise();
    update();
}

bool CorrectionsOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Returns false so the dialog still handles every event itself, including the resize.
    return false;
}

void CorrectionsOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCorrections(painter, m_marks);
}

Controle_Reponses::Controle_Reponses(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("31004"));
    setWindowTitle(texts::kCorrectionsTitle.toString());
    // Its own heading too: without a window frame the title would not show.
    auto *heading = new QLabel(texts::kCorrectionsTitle.toString(), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *legend = new QLabel(texts::kCorrectionsLegend.toString(), this);
    auto *show = new QPushButton(texts::kShowCorrections.toString(), this);
    show->setObjectName(QStringLiteral("1"));
    show->setDefault(true);
    auto *hide = new QPushButton(texts::kHideCorrections.toString(), this);
    hide->setObjectName(QStringLiteral("2"));
    // exec returns the number of the clicked button, 1 or 2, and keepCorrections tests for 2.
    connect(show, &QPushButton::clicked, this, [this] { done(1); });
    connect(hide, &QPushButton::clicked, this, [this] { done(2); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(show);
    buttons->addWidget(hide);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(legend);
    layout->addLayout(buttons);
    show->setFocus();
}

bool keepCorrections(QWidget *parent)
{
    Controle_Reponses question(parent);
    // The size is fixed before placement, so the frame size read below is the one shown.
    question.adjustSize();
    // Below the corrected dialog, or at the foot of the screen, so that the
    // marks stay in view.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = question.frameGeometry().size();
        // The preferred top is 8 pixels above the bottom of the available area. For example, a
        // bottom of 1039 and a height of 120 give 911. If the parent window ends higher, at 700,
        // top becomes 708, just under it. The max keeps the question from going above the screen's
        // top.
        int top = area.bottom() - size.height() - 8;
        if (parent && parent->isVisible())
            top = std::min(top, parent->window()->frameGeometry().bottom() + 8);
        const int left = area.left() + (area.width() - size.width()) / 2;
        question.move(left, std::max(area.top(), top));
    }
    // Any result other than 2 keeps the corrections on.
    return question.exec() != 2;
}

} // namespace odra
