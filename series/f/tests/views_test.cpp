/*
 * Checks the timing of the four views and the cutting of the text into masking groups. viewSeconds
 * and maskGroups are tested as plain functions, then Views is played on a manual scheduler. Each
 * ViewState it shows and each time of showing are recorded, so the durations can be compared in
 * nanoseconds.
 */
#include "series/f/views.h"

#include "platform/testing/manual_scheduler.h"

#include <gtest/gtest.h>

namespace odra::exo_f {
namespace {

// Builds words with only their text set; no word is blue.
QList<Mot_F> words(std::initializer_list<const char *> texts)
{
    QList<Mot_F> list;
    for (const char *t : texts) {
        Mot_F w;
        w.text = QString::fromLatin1(t);
        list.append(w);
    }
    return list;
}

TEST(SeriesFViews, ViewTimeFollowsTheBlueWordsAndTheSpeedWithTwentySecondsAtLeast)
{
    struct Case { int blue; long speed; double seconds; };
    // 30 blue words at 9000 words an hour give 2 × 3600 × 30 / 9000 = 24 s; 50 at 6000 give 60 s;
    // 30 at 20000 give 10.8 s, raised to 20; a speed of 0 also gives 20.
    for (const Case &c : {Case{30, 9000, 24}, Case{10, 9000, 20}, Case{0, 9000, 20}, Case{50, 6000, 60},
                          Case{30, 20000, 20}, Case{12, 0, 20}}) {
        EXPECT_DOUBLE_EQ(viewSeconds(c.blue, c.speed), c.seconds) << c.blue << " " << c.speed;
    }
}

TEST(SeriesFViews, MaskingGroupsCloseWhenTheirLengthPassesTheSpan)
{
    // 4 + 5 + 4 = 13 > 12 closes the first group; then 6 + 7 = 13; "fin" is left.
    const QList<Mot_F> text = words({"Les ", "pies ", "ont ", "volé ", "l'anneau ", "fin"});
    EXPECT_EQ(maskGroups(text, 12), (QList<int>{3, 5, 6}));
    // A span longer than the whole text leaves a single group ending after the last word.
    EXPECT_EQ(maskGroups(text, 100), (QList<int>{6}));
    // A span of 1 closes a group after every word.
    EXPECT_EQ(maskGroups(text, 1), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(maskGroups({}, 12).isEmpty());
}

TEST(SeriesFViews, ViewsRunOnTheSchedulerAndViewFourMasksGroupByGroup)
{
    QList<Mot_F> text = words({"Les ", "pies ", "ont ", "volé ", "l'anneau ", "fin"});
    // Marks "pies" blue in the first two entries of its blue list, so those views count one blue
    // word.
    text[1].blue = {1, 1, 0};
    ManualScheduler scheduler;
    Views views(text, 9000, 12, scheduler);
    // One blue word at 9000 gives 0.8 s, raised to the 20 s minimum.
    EXPECT_EQ(views.viewMs(1), 20'000);
    // Three groups: 3 s of clear text, 250 ms before each of the two later groups, then 1 s after
    // the last one.
    EXPECT_EQ(views.viewMs(4), 3000 + 2 * 250 + 1000);

    QList<ViewState> shown;
    QList<qint64> at;
    bool done = false;
    auto show = [&](const ViewState &s) {
        shown << s;
        at << scheduler.nowNs();
    };
    const qint64 start = scheduler.nowNs();
    views.play(2, show, [&] { done = true; });
    // play shows the first state at once, before any scheduled step runs.
    EXPECT_EQ(shown, (QList<ViewState>{{2, 0}}));
    // Runs every pending step until the view calls its end callback.
    while (scheduler.runNext()) {}
    EXPECT_TRUE(done);
    EXPECT_EQ(scheduler.nowNs() - start, 20'000'000'000);

    shown.clear();
    at.clear();
    done = false;
    views.play(4, show, [&] { done = true; });
    while (scheduler.runNext()) {}
    EXPECT_TRUE(done);
    // The masked counts 3, 5 and 6 are the group ends that maskGroups gives for a span of 12.
    EXPECT_EQ(shown, (QList<ViewState>{{4, 0}, {4, 3}, {4, 5}, {4, 6}}));
    EXPECT_EQ(at.at(1) - at.at(0), 3'000'000'000);
    EXPECT_EQ(at.at(2) - at.at(1), 250'000'000);
    EXPECT_EQ(at.at(3) - at.at(2), 250'000'000);
    EXPECT_EQ(scheduler.nowNs() - at.at(3), 1'000'000'000);

    // Without a Series B span, groups of 12 characters.
    Views fallback(text, 9000, 0, scheduler);
    EXPECT_EQ(fallback.spanSize(), kDefaultSpanSize);
}

} // namespace
} // namespace odra::exo_f
