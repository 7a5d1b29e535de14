/*
 * Tests the pure rules of Series B: the starting stage from an earlier reading speed, the widening
 * and quickening steps, the score from wrong answers, and the reading speed of a stage.
 */
#include "series/b/rules.h"

#include <gtest/gtest.h>

namespace odra::exo_b {
namespace {

TEST(SeriesBRules, TheStartingSpanFollowsTheReadingSpeed)
{
    struct Case { long speed; Stage stage; };
    for (const Case c : {Case{9000, {6, 250}},       // 4.99997 truncated, + 2
                         Case{18000, {11, 250}},
                         Case{3000, {4, 250}},        // below the smallest
                         Case{60000, {29, 250}},      // the cap
                         Case{0, {15, 200}},          // no earlier speed
                         Case{-1, {15, 200}}}) {
        // A speed of zero or below gives the default stage {15, 200}. Positive speeds give a span
        // that grows with the speed, shown for 250 ms.
        EXPECT_EQ(startingStage(c.speed), c.stage) << c.speed;
    }
}

TEST(SeriesBRules, RightAnswersWidenTheSpanThenShortenTheTime)
{
    // Wider spans take bigger steps (4 to 5, 12 to 16). 27 reaches only 29, the cap also seen in
    // startingStage.
    EXPECT_EQ(widened(12), 16);
    EXPECT_EQ(widened(27), 29);
    EXPECT_EQ(widened(4), 5);
    EXPECT_EQ(quickened(250), 180);
}

TEST(SeriesBRules, ScoreCountsTheWrongAnswers)
{
    EXPECT_EQ(score(0), 100);
    // Each wrong answer of the three takes a third off, truncated: 100, 66, 33, 0.
    EXPECT_EQ(score(1), 66);
    EXPECT_EQ(score(2), 33);
    EXPECT_EQ(score(3), 0);
}

TEST(SeriesBRules, SpeedIsComputedInSinglePrecision)
{
    EXPECT_EQ(speedOf({6, 250}), 12413);
    // 12 500 in exact arithmetic: single precision lands just below.
    EXPECT_EQ(speedOf({5, 200}), 12499);
    EXPECT_EQ(speedOf({15, 200}), 37499);
}

} // namespace
} // namespace odra::exo_b
