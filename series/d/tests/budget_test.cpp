#include "series/d/budget.h"

#include <gtest/gtest.h>

namespace odra::exo_d {
namespace {

TEST(SeriesDBudget, SpeedComesFromSeriesTExceptOnTheFirstText)
{
    EXPECT_EQ(budgetSpeed(0, 30000), 12000); // text 0, whatever the learner reads
    EXPECT_EQ(budgetSpeed(0, 0), 12000);
    EXPECT_EQ(budgetSpeed(3, 0), 15000);     // no Series T result yet
    EXPECT_EQ(budgetSpeed(3, 18000), 18000);
}

struct BudgetCase
{
    int text, words, speed;
    double seconds;
    int exploration, q1, q3, q9, q10;
};

TEST(SeriesDBudget, LimitsInTenthsOfASecond)
{
    const BudgetCase cases[] = {
        // 300 words at 12000 words per hour: 90 s.
        {0, 300, 12000, 90.0, 300, 300, 180, 81, 900},
        // A short text reads in 24 s at least, before the bonus...
        {3, 20, 12000, 24.0, 80, 80, 48, 21, 240},
        // ...which texts 1, 4, 7, 10, 13 get: a quarter more.
        {4, 20, 12000, 30.0, 100, 100, 60, 27, 300},
        {1, 600, 36000, 75.0, 250, 250, 150, 68, 750},
        {2, 600, 36000, 60.0, 200, 200, 120, 54, 600},
    };
    for (const BudgetCase &c : cases) {
        SCOPED_TRACE(c.text);
        const TimeBudget b = timeBudget(c.text, c.words, c.speed);
        EXPECT_DOUBLE_EQ(b.seconds, c.seconds);
        EXPECT_EQ(b.exploration, c.exploration);
        EXPECT_EQ(b.questions[0], c.q1);
        EXPECT_EQ(b.questions[2], c.q3);
        EXPECT_EQ(b.questions[8], c.q9);
        EXPECT_EQ(b.questions[9], c.q10);
    }
}

TEST(SeriesDBudget, ATimeOutGivesTheNextQuestionsTheLimitsBeforeThem)
{
    TimeBudget b = timeBudget(2, 600, 36000); // T = 60 s
    b.shiftAfterTimeOut(2);                   // question 3 timed out
    EXPECT_EQ(b.questions[2], 120);            // T / 5, as it was
    EXPECT_EQ(b.questions[3], 120);            // question 4: T / 5, not T / 6
    EXPECT_EQ(b.questions[4], 100);            // question 5: T / 6
    EXPECT_EQ(b.questions[8], 600 / 10);       // question 9: T / 10
    EXPECT_EQ(b.questions[9], 600);            // question 10 keeps T
    b.shiftAfterTimeOut(8);                    // a time-out on question 9 moves nothing
    EXPECT_EQ(b.questions[9], 600);
}

TEST(SeriesDBudget, CountdownShowsSecondsWithADecimalComma)
{
    EXPECT_EQ(countdownText(125), QStringLiteral("12,5 s"));
    EXPECT_EQ(countdownText(8), QStringLiteral("0,8 s"));
    EXPECT_EQ(countdownText(1000), QStringLiteral("100,0 s"));
    EXPECT_EQ(countdownText(-3), QStringLiteral("0,0 s"));
}

} // namespace
} // namespace odra::exo_d
