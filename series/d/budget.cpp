/*
 * Derives an exercise's time limits, in tenths of a second, from reading speed and word count;
 * shiftAfterTimeOut later adjusts them, and countdownText formats what is left.
 */
#include "series/d/budget.h"

#include <algorithm>

namespace odra::exo_d {

int budgetSpeed(int text, int latestSeriesTSpeed)
{
    if (text == 0)
        return kFirstTextSpeed;
    return latestSeriesTSpeed < 1 ? kDefaultSpeed : latestSeriesTSpeed;
}

TimeBudget timeBudget(int text, int words, int speed)
{
    TimeBudget budget;
    // 400 words at 12000 per hour, which is 3.33 words a second, give T = 120 s; a speed below 1
    // counts as 1.
    double t = double(words) / (double(std::max(speed, 1)) / 3600.0);
    t = std::max(t, kShortestReading);
    // Texts 1, 4, 7, 10, 13… get a quarter more.
    if (text >= 1 && (text - 1) % 3 == 0)
        t *= 1.25;
    budget.seconds = t;
    budget.exploration = int(t * 10.0 / 3.0);
    for (int k = 1; k < kQuestions; ++k)
        budget.questions[std::size_t(k - 1)] = int(t * 10.0 / double(k + 2));
    budget.questions[kQuestions - 1] = int(t * 10.0);
    return budget;
}

void TimeBudget::shiftAfterTimeOut(int timedOut)
{
    // Walks downward so each limit is copied before it is overwritten; index 9, the last question,
    // is never moved.
    for (int i = kQuestions - 2; i > timedOut; --i)
        questions[std::size_t(i)] = questions[std::size_t(i - 1)];
}

QString countdownText(int tenths)
{
    tenths = std::max(tenths, 0);
    return QStringLiteral("%1,%2 s").arg(tenths / 10).arg(tenths % 10);
}

} // namespace odra::exo_d
