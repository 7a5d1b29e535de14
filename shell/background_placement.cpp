#include "shell/background_placement.h"

namespace odra {

QPoint backgroundOrigin(QSize client, QSize picture)
{
    // C++ division truncates toward zero, as the placement wants.
    return {(client.width() - picture.width()) / 2 + 1, (client.height() - picture.height()) / 2};
}

} // namespace odra
