/*
 * Computes the Series B numbers. speedOf asks the results store for the span speed and gives 0
 * when it has none.
 */
#include "series/b/rules.h"

#include "results_store/next_exercise.h"

#include <algorithm>
#include <cmath>

namespace odra::exo_b {

Stage startingStage(long speed)
{
    if (speed <= 0)
        return {kNoSpeedSize, kNoSpeedDurationMs};
    // For 18000 words per hour, trunc(9.999936) = 9, plus 2 gives 11 characters.
    const int size = int(std::trunc(double(speed) * 0.000555552)) + 2;
    return {std::clamp(size, kMinSize, kMaxSize), kStartDurationMs};
}

// Integer third: 6 becomes 8, and 28 would become 37 and is held at 29.
int widened(int size) { return std::min(size + size / 3, kMaxSize); }

int quickened(int durationMs) { return durationMs - kQuickeningMs; }

int score(int errors)
{
    switch (errors) {
    case 0: return 100;
    case 1: return 66;
    case 2: return 33;
    default: return 0;
    }
}

long speedOf(const Stage &stage) { return next::spanSpeed(stage.size, stage.durationMs).value_or(0); }

} // namespace odra::exo_b
