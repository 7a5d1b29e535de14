#pragma once
// The main window's own pictures, drawn once in code: the program's icon, the
// tool-bar buttons and the picture in the middle of the work area.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace odra::shell {

QIcon programIcon();
// The picture of a tool-bar command (43, 49, 45, 50, 58); null for another.
QPixmap toolPicture(int command);
// The reading scene of the work area, with a transparent surround.
const QImage &backgroundPicture();

} // namespace odra::shell
