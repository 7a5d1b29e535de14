#pragma once
// The time a learner is given: a reading time T from the learner's speed and
// the text's length, then the limits of the exploration and of the ten
// questions, in tenths of a second.

#include <QString>

#include <array>

namespace odra::exo_d {

inline constexpr int kQuestions = 10;
inline constexpr int kDefaultSpeed = 15000; // words per hour, without a Series T result
inline constexpr int kFirstTextSpeed = 12000; // text 0, whatever the learner's speed
inline constexpr double kShortestReading = 24.0; // seconds

// The speed the budget is built on: text 0 always 12000; else the latest
// Series T reading speed, 15000 when there is none (below 1).
int budgetSpeed(int text, int latestSeriesTSpeed);

struct TimeBudget
{
    double seconds = 0;   // T
    int exploration = 0;  // T × 10 / 3
    std::array<int, kQuestions> questions{}; // k = 1..9: T × 10 / (k + 2); 10: T × 10

    // After a time-out on question `timedOut` (0-based), the questions still
    // to come take the limit of the one before them; the last keeps T × 10.
    void shiftAfterTimeOut(int timedOut);
};

TimeBudget timeBudget(int text, int words, int speed);

// "12,5 s", "0,8 s": tenths shown as seconds with one decimal after a comma.
QString countdownText(int tenths);

} // namespace odra::exo_d
