/*
 * Builds and paints the modal end window. EndEmblem draws a vector emblem chosen by EndKind: a
 * star, a tick in a disc, or a sun. EndWindow stacks that emblem, a title, the message and a
 * default close button in a vertical layout inside the program's frame bands. It centres itself in
 * the working area each time it is shown and paints the frame behind its children. The object
 * names "titre", "message" and "fermer" are what the tests look up.
 */
#include "outside/fin_seance/end_window.h"

#include "outside/fin_seance/end_texts.h"
#include "platform/widgets/fonts.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>
#include <numbers>

namespace odra::fin {

namespace {

// Ten vertices, alternating outer and inner radius, 36° (π/5) apart. Starting at −π/2 puts the
// first outer point straight up because y grows downward. For example, i = 0 gives (c.x, c.y −
// outer).
QPolygonF star(QPointF centre, double outer, double inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 ? inner : outer;
        points << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return points;
}

} // namespace

EndEmblem::EndEmblem(EndKind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("embleme"));
    // Fixed at the 56×56 hint so that the layout cannot stretch the emblem.
    setFixedSize(sizeHint());
}

void EndEmblem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    switch (m_kind) {
    case EndKind::TrainingDone:
        p.setPen(QPen(QColor(170, 110, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 200, 30));
        p.drawPolygon(star(c, 26, 11));
        break;
    case EndKind::Period: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 170, 60));
        // A disc of radius 25. The white tick is then drawn over it with a 6-pixel round pen.
        p.drawEllipse(c, 25, 25);
        QPainterPath tick(c + QPointF(-12, 1));
        tick.lineTo(c + QPointF(-3, 10));
        tick.lineTo(c + QPointF(13, -9));
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case EndKind::Run:
        p.setPen(QPen(QColor(255, 170, 0), 3, Qt::SolidLine, Qt::RoundCap));
        // Twelve rays, 30° apart, each running from radius 18 to 26. This leaves a gap around the
        // radius-15 disc drawn afterwards.
        for (int i = 0; i < 12; ++i) {
            const double angle = i * std::numbers::pi / 6;
            const QPointF ray(std::cos(angle), std::sin(angle));
            p.drawLine(c + ray * 18, c + ray * 26);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 210, 40));
        p.drawEllipse(c, 15, 15);
        break;
    }
}

EndWindow::EndWindow(EndKind kind, const EndWords &words, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fin_seance"));
    setWindowTitle(texts::kEndWindowCaption.toString());
    setModal(true);
    paintWhite(this);

    auto *title = new QLabel(words.title, this);
    title->setObjectName(QStringLiteral("titre"));
    title->setFont(serifFont(20, true));
    title->setAlignment(Qt::AlignCenter);
    setTextColour(title, colours::lightBlue);

    auto *text = new QLabel(displayText(words.text), this);
    text->setObjectName(QStringLiteral("message"));
    text->setFont(serifFont(13));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);

    auto *close = new QPushButton(texts::kEndClose.toString(), this);
    close->setObjectName(QStringLiteral("fermer"));
    // As the default button it takes Enter, and accept() ends the dialog's exec.
    close->setDefault(true);
    close->setMinimumSize(120, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    // Each margin adds kFrameBand so that the content stays clear of the painted bands.
    layout->setContentsMargins(kFrameBand + 24, kFrameBand + 16, kFrameBand + 24, kFrameBand + 14);
    layout->setSpacing(12);
    layout->addWidget(new EndEmblem(kind, this), 0, Qt::AlignHCenter);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addSpacing(6);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    // Wide enough for the longest words to wrap into a few even lines.
    text->setMinimumWidth(440);
    // Sizes the window to its layout only after the text's minimum width is set.
    adjustSize();
}

void EndWindow::showEvent(QShowEvent *event)
{
    // Runs on every show, before the base class handles the event.
    centreInWorkingArea(this);
    QDialog::showEvent(event);
}

void EndWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only the frame is painted here, across the whole rectangle. The child widgets paint over it.
    paintExerciseFrame(p, rect());
}

} // namespace odra::fin
