#include "series/t/exo_t.h"

namespace odra {

// Being written: the reading dialog.
int Execute_Dial_Serie_T(QWidget *, int, int, bool, long &, int) { return -5; }

} // namespace odra
