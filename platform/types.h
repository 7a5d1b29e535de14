#pragma once
// The vocabulary every library shares: the training cycle, library levels,
// entry-point results and the household limits.

#include <QChar>

namespace odra {

// The cycle of series; a learner's next-series code indexes this string.
inline constexpr char kCycleOrder[] = "TADEBCF";
inline constexpr int kSeriesPerPlan = 7;
inline constexpr int kPlans = 15;
inline constexpr int kMaxLearners = 7;

// Next-series code when the whole training is done.
inline constexpr int kTrainingFinished = -2;
// Result of an exercise entry point the learner abandoned.
inline constexpr int kAbandoned = -5;

// Library levels: the data tree of texts and the Series T variant.
inline constexpr int kLibraryYouth = 1;
inline constexpr int kLibraryAdult = 2;

// Cycle code of a series letter ('T' 0 .. 'F' 6); -1 for anything else.
constexpr int cycleCode(char series)
{
    for (int code = 0; code < kSeriesPerPlan; ++code) {
        if (kCycleOrder[code] == series || kCycleOrder[code] == series - ('a' - 'A'))
            return code;
    }
    return -1;
}

// Series letter of a cycle code; '?' outside 0..6.
constexpr char cycleLetter(int code) { return code >= 0 && code < kSeriesPerPlan ? kCycleOrder[code] : '?'; }

// Number of a series in the book-cover window (1 A .. 6 F, 7 T).
constexpr int coverSeriesNumber(char series)
{
    return series == 'T' || series == 't' ? 7 : (series | 0x20) - 'a' + 1;
}

} // namespace odra
