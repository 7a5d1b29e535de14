#include "platform/testing/manual_scheduler.h"
#include "platform/timed_presentation.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace odra {
namespace {

constexpr qint64 kMs = 1'000'000;

class TimedPresentationTest : public ::testing::Test
{
protected:
    // A step that notes its name and takes paintNs to paint.
    PresentationStep step(const QString &name, qint64 holdNs, qint64 paintNs = 0)
    {
        return {[this, name, paintNs] {
                    shown << name;
                    scheduler.advance(paintNs);
                },
                holdNs, nullptr};
    }
    PresentationStep exposure(const QString &name, qint64 holdNs)
    {
        PresentationStep s = step(name, holdNs);
        s.exposed = [this](qint64 ns) { exposures.push_back(ns); };
        return s;
    }

    ManualScheduler scheduler;
    TimedPresentation timed{scheduler};
    QStringList shown;
    std::vector<qint64> exposures;
    int done = 0;
};

TEST_F(TimedPresentationTest, StepsHoldTheirTimeAndEachExposureIsMeasuredToTheEndOfTheNextPaint)
{
    const auto word = [this](qint64 erasePaintNs) {
        timed.run({step("croix", 500 * kMs), exposure("mot", 100 * kMs), step("efface", 0, erasePaintNs),
                   step("reponse", 0)},
                  [this] { ++done; });
    };
    word(3 * kMs);
    EXPECT_EQ(shown, QStringList{"croix"});
    EXPECT_EQ(scheduler.deadline(), scheduler.nowNs() + 500 * kMs);
    ASSERT_TRUE(scheduler.runNext());
    EXPECT_EQ(scheduler.deadline(), scheduler.nowNs() + 100 * kMs); // nothing to lead by yet
    ASSERT_TRUE(scheduler.runNext());
    // Steps without time follow at once; done comes after the last one.
    EXPECT_EQ(shown, (QStringList{"croix", "mot", "efface", "reponse"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scheduler.pending());
    // A slow erase shows in the measure; the lead it teaches is capped at 2 ms.
    EXPECT_EQ(exposures, std::vector<qint64>{103 * kMs});
    EXPECT_EQ(timed.endPaintEstimateNs(), 2 * kMs);

    word(2 * kMs);
    scheduler.runNext();
    EXPECT_EQ(scheduler.deadline(), scheduler.nowNs() + 98 * kMs);
    scheduler.runNext();
    EXPECT_EQ(exposures.back(), 100 * kMs);
    EXPECT_EQ(done, 2);
}

TEST_F(TimedPresentationTest, AFinalHoldDelaysDoneAndANewRunOrAStopDropsWhatWasToCome)
{
    timed.run({step("retour", 1200 * kMs)}, [this] { ++done; });
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(scheduler.runNext());
    EXPECT_EQ(done, 1);

    // A show that starts another run: the first run goes no further.
    timed.run({{[this] { timed.run({step("autre", 0)}); }, 0, nullptr}, step("jamais", 0)}, [this] { ++done; });
    EXPECT_EQ(shown, (QStringList{"retour", "autre"}));
    EXPECT_EQ(done, 1);

    timed.run({step("croix", 800 * kMs), step("jamais", 0)}, [this] { ++done; });
    timed.stop();
    EXPECT_FALSE(scheduler.pending());
    EXPECT_FALSE(scheduler.runNext());
    EXPECT_EQ(shown.last(), "croix");
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace odra
