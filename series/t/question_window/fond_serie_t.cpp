/*
 * Implements the backdrop. run() sizes it to the screen and enters its modal loop. The first
 * showEvent posts the phase, which runs once. When the phase returns, the backdrop marks itself
 * finished and closes with the phase's result. Close requests are refused until then.
 */
#include "series/t/question_window/fond_serie_t.h"

#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace odra {

Fond_Serie_T::Fond_Serie_T(QWidget *parent, Phase phase) : QDialog(parent), m_phase(std::move(phase))
{
    setObjectName(QStringLiteral("1273"));
    setWindowTitle(QStringLiteral("ODRA"));
    paintWhite(this);
}

int Fond_Serie_T::run()
{
    // The whole screen, also where no window manager honours the state.
    if (QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
    return exec();
}

void Fond_Serie_T::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintExerciseFrame(painter, rect());
}

void Fond_Serie_T::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Posted: the phase opens its own dialogs over a backdrop already drawn.
    QTimer::singleShot(0, this, [this] {
        // The phase opens nested dialogs, so the backdrop could be destroyed meanwhile. QPointer
        // detects this, and then nothing more is touched.
        const QPointer<Fond_Serie_T> alive(this);
        // A backdrop built without a phase closes with -5.
        const int result = m_phase ? m_phase(*this) : -5;
        if (!alive)
            return;
        // Set before done() so that closeEvent lets this close through.
        m_finished = true;
        done(result);
    });
}

void Fond_Serie_T::closeEvent(QCloseEvent *event)
{
    if (!m_finished)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace odra
