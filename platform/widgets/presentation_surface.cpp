/*
 * The surface only marks itself opaque, and each step paints all of it.
 */
#include "platform/widgets/presentation_surface.h"

namespace odra {

PresentationSurface::PresentationSurface(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

} // namespace odra
