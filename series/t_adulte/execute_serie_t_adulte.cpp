#include "series/t_adulte/exo_t_adulte.h"

namespace odra {

// Being written.
int Execute_Serie_T_Adulte(QWidget *, int, int, int, bool, long, int) { return -5; }

} // namespace odra
