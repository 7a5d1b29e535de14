#include "outside/conseil/conseil.h"

namespace odra {

// Being written.
int Lance_Conseil(int advice, int, int) { return advice; }

} // namespace odra
