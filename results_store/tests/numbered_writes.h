#pragma once
// What the store writer writes at its i-th round, so the test that kills it
// knows what every file may hold.

#include "records/results.h"
#include "records/schedule.h"

namespace odra::testing {

inline constexpr int kWriterLearner = 2;

inline Resultat_B numberedB(int i)
{
    Resultat_B r;
    r.score = i;
    r.stage1Size = i % 29;
    r.stage1Time = 250 + i;
    r.stage2Size = -i;
    r.stage3Time = i * 3;
    r.speedStart = 1000 + i;
    r.speedEnd = 2000000 + i;
    r.text = i % 60;
    r.flag = std::uint8_t(i);
    return r;
}

inline delai_sauvegarde numberedSchedule(int i) { return {i % 28 + 1, i % 12 + 1, 2026, i}; }

// The learner's busy flag after round i.
inline bool numberedBusy(int i) { return i % 2 == 1; }

} // namespace odra::testing
