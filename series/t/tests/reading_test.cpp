/*
 * Tests the reading phase of series T: the target speed taken from the latest stored result, the
 * minimum reading time, the clamped measured speed, and the record stored after reading.
 * ReadingTime runs on a ManualClock, which lets the tests advance time by exact milliseconds and
 * tick the one-second timer by hand. PageTurner is checked for paging limits and the sticky
 * last-page flag. A household fixture checks the same rules against a real results store.
 */
#include "series/t/reading.h"

#include "platform/clock.h"
#include "platform/testing/household_fixture.h"
#include "results_store/resultat.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

// Builds a result with only the two fields the target rule reads.
std::optional<Resultat_T> previous(int speed, int questionScore)
{
    Resultat_T r;
    r.readingSpeed = speed;
    r.questionScore = questionScore;
    return r;
}

TEST(SeriesTTarget, FollowsTheLatestResult)
{
    struct Case { std::optional<Resultat_T> latest; int target; };
    // Between 5000 and 40000, the raise for scores 70 and 50 is a percentage that falls as the
    // speed rises, as the two expressions show.
    const Case cases[] = {
        {std::nullopt, 70000},
        {previous(0, 90), 70000},         // unusable speed: the default, which is already the cap
        {previous(3000, 80), 7500},       // p = 150 below 5000
        {previous(50000, 60), 57500},     // p = 15 above 40000
        {previous(20000, 70), 20000 + int(20000 * (169.2857 - 135.0 * 20000 / 35000) / 100)},
        {previous(20000, 50), 20000 + int(20000 * (112.857 - 0.0025714285714285713 * 20000) / 100)},
        {previous(20000, 49), 20000},     // questions not understood: no increase
        {previous(20000, -1), 20000},     // reading stored, questions never answered
        {previous(65000, 75), 70000},     // capped
    };
    for (const Case &c : cases)
        EXPECT_EQ(targetReadingSpeed(c.latest), c.target)
            << (c.latest ? c.latest->readingSpeed : -1) << " / " << (c.latest ? c.latest->questionScore : -1);
}

TEST(SeriesTTarget, MinimumSecondsUseIntegerDivision)
{
    // 700 words at the default 70000 words per hour take 700 × 3600 / 70000 = 36 s.
    EXPECT_EQ(minimumReadingSeconds(std::nullopt, 700), 36);
    EXPECT_EQ(minimumReadingSeconds(std::nullopt, 701), 36);   // 36.05 s
    // The previous result gives a target of 7500, so 250 × 3600 / 7500 = 120 s.
    EXPECT_EQ(minimumReadingSeconds(previous(3000, 80), 250), 120);
    EXPECT_EQ(minimumReadingSeconds(std::nullopt, 0), 0);
}

TEST(SeriesTSpeed, ClampsTheMeasuredSpeed)
{
    // The expected values fit 5 seconds taken off the first argument: 365 gives 360 s, and 700 ×
    // 3600 / 360 = 7000. So 4 gives a negative time, and 5 gives zero.
    EXPECT_DOUBLE_EQ(readingSpeed(4, 700), 15000);      // negative time
    EXPECT_DOUBLE_EQ(readingSpeed(6, 700), 100000);     // 2.52 million words per hour
    EXPECT_DOUBLE_EQ(readingSpeed(5, 700), 100000);     // no time at all
    EXPECT_DOUBLE_EQ(readingSpeed(365, 700), 7000);
    // 305 gives 300 s, and 1000 × 3600 / 300 = 12000. EXPECT_NEAR allows for floating-point
    // rounding.
    EXPECT_NEAR(readingSpeed(305, 1000), 12000, 1e-9);
}

TEST(SeriesTSpeed, ReadingRecordLeavesTheQuestionFieldsWaiting)
{
    // 12345.9 is stored as 12345. The question score and the final mark stay at -1 until the
    // question phase fills them.
    const Resultat_T r = readingRecord(12345.9, 3, 2);
    Resultat_T expected;
    expected.readingSpeed = 12345;
    expected.questionScore = -1;
    expected.finalMark = -1;
    expected.textValue = 3;
    expected.text = 2;
    EXPECT_EQ(r, expected);
}

TEST(SeriesTReadingTime, KeepsTheMillisecondsOfEveryPage)
{
    ManualClock clock;
    // Time counts only between pageDrawn and the next pageTurned or finish, so the total is 2.5 s
    // + 1.999 s.
    ReadingTime time(clock, 10, false);
    time.pageDrawn();
    clock.advance(2500);
    time.pageTurned();
    EXPECT_DOUBLE_EQ(time.seconds(), 2.5);
    time.pageDrawn();
    clock.advance(1999);
    time.finish();
    EXPECT_DOUBLE_EQ(time.seconds(), 4.499);
}

TEST(SeriesTReadingTime, FinNeedsTheLastPageAndTheMinimum)
{
    ManualClock clock;
    {
        // With a minimum of 3, tick returns true while the timer still runs. The third tick
        // reaches the minimum and stops it.
        ReadingTime time(clock, 3, false);
        EXPECT_TRUE(time.timerRunning());
        EXPECT_TRUE(time.tick());
        EXPECT_TRUE(time.tick());
        EXPECT_FALSE(time.tick()); // minimum reached: the timer stops
        EXPECT_FALSE(time.timerRunning());
        EXPECT_FALSE(time.tick());
        EXPECT_EQ(time.ticks(), 3);
        EXPECT_FALSE(time.finEnabled());
        time.lastPageReached();    // after the minimum: at once
        EXPECT_TRUE(time.finEnabled());
    }
    {
        // Here the last page comes first, and Fin waits for the minimum: both conditions are
        // needed, in either order.
        ReadingTime time(clock, 2, false);
        time.lastPageReached();
        EXPECT_FALSE(time.finEnabled());
        time.tick();
        EXPECT_FALSE(time.finEnabled());
        time.tick();
        EXPECT_TRUE(time.finEnabled());
    }
    {
        // The third argument says the last page is already reached, as it is for a one-page book.
        ReadingTime onePage(clock, 1, PageTurner(1).lastPageReached());
        EXPECT_FALSE(onePage.finEnabled());
        onePage.tick();
        EXPECT_TRUE(onePage.finEnabled());
    }
    {
        // With the fourth argument false there is no timer, and the last page alone enables Fin.
        ReadingTime noTimer(clock, 100, false, false);
        EXPECT_FALSE(noTimer.finEnabled());
        noTimer.lastPageReached();
        EXPECT_TRUE(noTimer.finEnabled());
    }
    // A minimum of 0 with the last page already reached enables Fin at once.
    EXPECT_TRUE(ReadingTime(clock, 0, true).finEnabled());
}

// Pages are numbered from 1, and a turn past either end returns false and leaves the page
// unchanged.
TEST(SeriesTPages, TurnsWithinTheBook)
{
    PageTurner pages(3);
    EXPECT_EQ(pages.label(), QStringLiteral("page 1 sur 3"));
    EXPECT_FALSE(pages.previousEnabled());
    EXPECT_TRUE(pages.nextEnabled());
    EXPECT_FALSE(pages.back());
    EXPECT_EQ(pages.page(), 1);

    EXPECT_TRUE(pages.forward());
    EXPECT_TRUE(pages.previousEnabled());
    EXPECT_FALSE(pages.lastPageReached());
    EXPECT_TRUE(pages.forward());
    EXPECT_EQ(pages.label(), QStringLiteral("page 3 sur 3"));
    EXPECT_FALSE(pages.nextEnabled());
    EXPECT_TRUE(pages.lastPageReached());
    EXPECT_FALSE(pages.forward());

    // Back from the end the way forward opens again; the flag stays.
    EXPECT_TRUE(pages.back());
    EXPECT_TRUE(pages.nextEnabled());
    EXPECT_TRUE(pages.back());
    EXPECT_EQ(pages.page(), 1);
    EXPECT_FALSE(pages.previousEnabled());
    EXPECT_TRUE(pages.lastPageReached());

    PageTurner single(1);
    EXPECT_TRUE(single.lastPageReached());
    EXPECT_FALSE(single.nextEnabled());
    EXPECT_FALSE(single.previousEnabled());
    // A count of 0 is raised to one page.
    EXPECT_EQ(PageTurner(0).pageCount(), 1);
}

class SeriesTStore : public testing::HouseholdTest
{};

// Runs against a real store: no record gives no result and the default minimum. After a stored
// reading of 3000 and questions scored 80, the target is 7500, the same as the table case.
TEST_F(SeriesTStore, TheLatestStoredResultSetsTheTarget)
{
    Resultat store;
    ASSERT_TRUE(store.Cree_Individu(0));
    EXPECT_FALSE(latestSeriesT(store, 0));
    EXPECT_EQ(minimumReadingSeconds(latestSeriesT(store, 0), 700), 36);

    ASSERT_TRUE(store.Set_Serie_T_Vitesse(0, readingRecord(3000, 1, 0)));
    ASSERT_TRUE(store.Set_Serie_T_Question(0, 80, 3, 4000, 60));
    const std::optional<Resultat_T> latest = latestSeriesT(store, 0);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->readingSpeed, 3000);
    EXPECT_EQ(targetReadingSpeed(latest), 7500);
}

} // namespace
} // namespace odra
