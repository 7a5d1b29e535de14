#include "series/t/exo_t.h"

namespace odra {

// Being written: the question phase.
int Execute_Fond_Serie_T(QWidget *, int, int, int, bool, long, long &) { return -5; }

} // namespace odra
