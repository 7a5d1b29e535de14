#pragma once
// Fond_Serie_T: the full-screen white backdrop of a question phase, framed by
// the four 14-pixel bands of every exercise. Once on screen it runs the phase
// it was given and closes with the phase's result. While it exists the
// program's beeps are silenced.

#include "platform/widgets/beep.h"

#include <QDialog>

#include <functional>

namespace odra {

class Fond_Serie_T : public QDialog
{
    Q_OBJECT
public:
    // phase runs once, posted after the backdrop is shown; its return value
    // (1, or -5 when abandoned) is the backdrop's. objectName "1273".
    using Phase = std::function<int(Fond_Serie_T &backdrop)>;
    Fond_Serie_T(QWidget *parent, Phase phase);

    // Shows the backdrop full screen and returns the phase's result.
    int run();

    void reject() override {} // Escape and the window's close command are ignored

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Phase m_phase;
    bool m_started = false;
    bool m_finished = false;
    BeepSilencer m_silence;
};

} // namespace odra
