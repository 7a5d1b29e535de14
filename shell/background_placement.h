#pragma once
// Where the work area puts its background picture.

#include <QPoint>
#include <QSize>

namespace odra {

// The picture's top-left corner in a client area: centred, one pixel to the
// right, halves rounded toward zero (so a picture wider or taller than the
// area stays centred too).
QPoint backgroundOrigin(QSize client, QSize picture);

} // namespace odra
