#pragma once
// Where a timed presentation shows its steps (platform/timed_presentation.h).
// The surface paints every pixel itself, so Qt erases nothing first, and a
// step paints it at once: the step's time then counts from the moment the
// screen shows it, not from the next turn of the event loop.

#include <QWidget>

namespace odra {

class PresentationSurface : public QWidget
{
public:
    explicit PresentationSurface(QWidget *parent = nullptr);

    // Paints the surface before returning; a step's show ends with this.
    void paintNow() { repaint(); }
};

} // namespace odra
