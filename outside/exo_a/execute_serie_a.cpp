#include "outside/exo_a/exo_a.h"

namespace odra {

// Being written.
int Execute_Serie_A(int, int, bool, bool) { return -5; }

} // namespace odra
