/*
 * Tests Cascade's timing and response window with a ManualScheduler that runs one pending step per
 * call. The fixture builds an exercise on the fixture list files and, through the cascade's
 * callback, logs each phase with its position. Each item goes through Bullet, Item and Silhouette,
 * and a list ends with Pause and then ListDone.
 */
#include "series/c/cascade.h"

#include "c_fixture.h"

#include "platform/testing/manual_scheduler.h"

#include <gtest/gtest.h>

namespace odra::exo_c {
namespace {

// The number of nanoseconds in a millisecond. Hold times are compared in nanoseconds.
constexpr qint64 kMs = 1'000'000;

class CascadeTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so scheduler and exercise exist before the
    // cascade that refers to them.
    CascadeTest()
        : exercise(Parameters{}, testing::listFile(16, 6), testing::listFile(10, 6)),
          cascade(exercise, scheduler, [this](Phase phase) { shown.append({phase, cascade.position()}); })
    {
    }

    // Steps until the phase and position are reached; false if never.
    bool stepTo(Phase phase, int position)
    {
        // Runs scheduled steps one at a time. It returns false if nothing is left pending before
        // the target phase and position are reached.
        while (!(cascade.phase() == phase && cascade.position() == position)) {
            if (!scheduler.runNext())
                return false;
        }
        return true;
    }
    // The time left before the next scheduled step. It dereferences deadline(), so a step must be
    // pending.
    qint64 holdNs() const { return *scheduler.deadline() - scheduler.nowNs(); }

    ManualScheduler scheduler;
    Exercise exercise;
    Cascade cascade;
    QList<std::pair<Phase, int>> shown;
};

TEST_F(CascadeTest, EachItemIsABulletThenTheItemInClearThenItsSilhouette)
{
    ASSERT_TRUE(cascade.start());
    EXPECT_FALSE(cascade.start()); // already running
    EXPECT_EQ(shown.value(0), std::make_pair(Phase::Bullet, 0));
    EXPECT_EQ(holdNs(), 500 * kMs);
    EXPECT_FALSE(cascade.responsesOpen());
    scheduler.runNext();
    EXPECT_EQ(shown.value(1), std::make_pair(Phase::Item, 0));
    EXPECT_TRUE(cascade.responsesOpen());
    EXPECT_EQ(holdNs(), 180 * kMs);
    scheduler.runNext();
    EXPECT_EQ(shown.value(2), std::make_pair(Phase::Silhouette, 0));
    EXPECT_FALSE(cascade.responsesOpen());
    EXPECT_EQ(holdNs(), 70 * kMs);
    scheduler.runNext();
    EXPECT_EQ(shown.value(3), std::make_pair(Phase::Bullet, 1));

    ASSERT_TRUE(stepTo(Phase::Pause, kItems - 1));
    EXPECT_EQ(holdNs(), 500 * kMs);
    scheduler.runNext();
    EXPECT_EQ(cascade.phase(), Phase::ListDone);
    EXPECT_FALSE(scheduler.pending());
    // Three phases per item, then Pause and ListDone: 3 * 20 + 2 = 62 callbacks.
    EXPECT_EQ(shown.size(), 3 * kItems + 2);
    // Every item in clear measured, 180 ms on this clock.
    EXPECT_EQ(cascade.exposuresNs(), QList<qint64>(kItems, 180 * kMs));
}

TEST_F(CascadeTest, ResponsesCountOncePerItemDisplayAndOnlyWhileAnItemIsShown)
{
    ASSERT_TRUE(cascade.start());
    EXPECT_FALSE(cascade.respond(Key::Signal)); // the bullet
    ASSERT_TRUE(stepTo(Phase::Item, 0));
    EXPECT_TRUE(cascade.respond(Key::Synonym)); // taken, but nothing before item 0
    ASSERT_TRUE(stepTo(Phase::Item, 3));
    EXPECT_TRUE(cascade.respond(Key::Signal));  // for the signal on line 2
    EXPECT_FALSE(cascade.respond(Key::Synonym)); // a second press in the same display
    ASSERT_TRUE(stepTo(Phase::Silhouette, 3));
    EXPECT_FALSE(cascade.respond(Key::Signal));
    ASSERT_TRUE(stepTo(Phase::Item, 5));
    EXPECT_TRUE(cascade.respond(Key::Synonym)); // for the synonym on line 4
    ASSERT_TRUE(stepTo(Phase::Silhouette, kItems - 1));
    EXPECT_FALSE(cascade.respond(Key::Signal)); // the last item: no display follows
    ASSERT_TRUE(stepTo(Phase::Pause, kItems - 1));
    EXPECT_FALSE(cascade.respond(Key::Signal));

    // Only two responses land in the record: item 2 as a signal and item 4 as a synonym. The press
    // during item 0 was accepted by the cascade but had no earlier item to judge.
    const Liste_C &r = exercise.record(0);
    for (int p = 0; p < kItems; ++p) {
        const int expected = p == 2 ? Liste_C::SignalRight : p == 4 ? Liste_C::SynonymRight : Liste_C::NoResponse;
        EXPECT_EQ(r.responses[std::size_t(p)], expected) << p;
    }
}

TEST_F(CascadeTest, SixListsThenFinished)
{
    for (int list = 0; list < kLists; ++list) {
        EXPECT_FALSE(cascade.nextList()) << list; // only once a list is done
        ASSERT_TRUE(cascade.start());
        while (scheduler.runNext()) {
        }
        // The exercise index stays at the list just played. After the sixth list the cascade goes
        // to Finished instead of ListDone.
        EXPECT_EQ(exercise.listIndex(), list);
        if (list < kLists - 1) {
            ASSERT_EQ(cascade.phase(), Phase::ListDone);
            ASSERT_TRUE(cascade.nextList());
            EXPECT_EQ(cascade.phase(), Phase::Ready);
        }
    }
    EXPECT_EQ(cascade.phase(), Phase::Finished);
    EXPECT_FALSE(cascade.start());
    // Exposures accumulate across all lists: 6 * 20 = 120.
    EXPECT_EQ(cascade.exposuresNs().size(), kLists * kItems);
}

} // namespace
} // namespace odra::exo_c
