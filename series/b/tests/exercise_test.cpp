/*
 * Tests the Series B exercise rules and the timed steps of a presentation. The exercise tests play
 * fresh and replayed exercises and pin the encoded history and result records word by word. The
 * presentation test drives SpanPresentation on a manual scheduler and checks every frame and hold.
 * The fixture's right answers are 1, 2 and 3, so those choices answer all three questions right.
 */
#include "series/b/exercise.h"
#include "series/b/presentation.h"

#include "b_fixture.h"
#include "platform/le.h"
#include "platform/testing/manual_scheduler.h"

#include <gtest/gtest.h>

namespace odra::exo_b {
namespace {

using testing::smallQuestions;

// Runs the three presentations, answering with `choices`.
Exercise played(long speed, std::array<int, 3> choices)
{
    // Learner 2 and text 5 reappear in the pinned records below.
    Exercise e = Exercise::fresh(2, 5, speed, smallQuestions());
    for (int k = 0; k < 3; ++k) {
        e.beginPresentation();
        e.answer(choices[std::size_t(k)]);
    }
    return e;
}

TEST(SeriesBExercise, EachRightAnswerChangesTheNextPresentation)
{
    Exercise e = Exercise::fresh(2, 5, 18000, smallQuestions());
    // Speed 18000 gives 11 characters for 250 ms.
    EXPECT_EQ(e.beginPresentation(), (Stage{11, 250}));
    EXPECT_EQ(e.question().right, 1);
    EXPECT_TRUE(e.answer(1));
    EXPECT_EQ(e.beginPresentation(), (Stage{14, 250})); // one third wider
    EXPECT_TRUE(e.answer(2));
    EXPECT_EQ(e.beginPresentation(), (Stage{14, 180})); // 70 ms shorter
    EXPECT_FALSE(e.answer(0));
    EXPECT_TRUE(e.finished());
    EXPECT_EQ(e.errors(), 1);

    // A review shows the last presentation again and changes nothing.
    e.startReview();
    EXPECT_EQ(e.beginPresentation(), (Stage{14, 180}));
    EXPECT_EQ(e.presentation(), 3);
    // The review refuses the answer, so errors stay at 1.
    EXPECT_FALSE(e.answer(3));
    EXPECT_EQ(e.errors(), 1);
}

TEST(SeriesBExercise, WrongAnswersKeepTheStage)
{
    Exercise e = Exercise::fresh(2, 5, 18000, smallQuestions());
    e.beginPresentation();
    e.answer(0);
    // Wrong answers leave 11 characters and 250 ms unchanged for presentations 2 and 3.
    EXPECT_EQ(e.beginPresentation(), (Stage{11, 250}));
    e.answer(0);
    EXPECT_EQ(e.beginPresentation(), (Stage{11, 250}));
    // An answer before its presentation is not taken.
    Exercise early = Exercise::fresh(2, 5, 18000, smallQuestions());
    EXPECT_FALSE(early.answer(1));
    EXPECT_EQ(early.answered(), 0);
}

TEST(SeriesBExercise, TheScoreGoesByWrongAnswers)
{
    // Speed 9000 gives 6 characters. The score counts only wrong answers, wherever they fall.
    EXPECT_EQ(played(9000, {1, 2, 3}).result().score, 100);
    EXPECT_EQ(played(9000, {1, 2, 0}).result().score, 66);
    EXPECT_EQ(played(9000, {0, 2, 0}).result().score, 33);
    EXPECT_EQ(played(9000, {0, 0, 0}).result().score, 0);
}

TEST(SeriesBExercise, TheHistoryRecordIsPinnedByteByByte)
{
    // 9000 m/h: size 6; right, right, wrong: 8 then 180 ms.
    const Exercise e = played(9000, {1, 2, 0});
    const QByteArray h = e.history().encode();
    ASSERT_EQ(h.size(), 56);
    // The three stages with stored times 40 ms above the display, then 1, 2 and 5 for errors,
    // learner and text, the answers 1, 2 and 0, and the start and end speeds.
    const std::array<std::int32_t, 14> expected{6, 290, 8, 290, 8, 220, 1, 2, 5, 1, 2, 0, 12413, 21818};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(le::i32(h, i * 4), expected[std::size_t(i)]) << "offset " << i * 4;
}

TEST(SeriesBExercise, TheResultRecordIsPinnedByteByByte)
{
    const Exercise e = played(9000, {1, 2, 0});
    const QByteArray r = e.result().encode();
    ASSERT_EQ(r.size(), 41);
    // Score 66 comes first, then the stages, the two speeds and text 5. The 41st byte is the flag,
    // set to 0.
    const std::array<std::int32_t, 10> expected{66, 6, 290, 8, 290, 8, 220, 12413, 21818, 5};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(le::i32(r, i * 4), expected[std::size_t(i)]) << "offset " << i * 4;
    EXPECT_EQ(r.at(40), 0);
}

TEST(SeriesBExercise, AReplayShowsTheStoredStagesAndKeepsTheFormerAnswers)
{
    Historique_B first = played(18000, {1, 2, 3}).history();
    ASSERT_TRUE(replayable(first));
    Exercise replay = Exercise::replay(first, smallQuestions());
    EXPECT_TRUE(replay.isReplay());
    EXPECT_EQ(replay.text(), 5);
    EXPECT_EQ(replay.learner(), 2);
    // Whatever the answers now, the stages are those of the first time.
    EXPECT_EQ(replay.beginPresentation(), (Stage{11, 250}));
    replay.answer(0);
    EXPECT_EQ(replay.beginPresentation(), (Stage{14, 250}));
    replay.answer(0);
    EXPECT_EQ(replay.beginPresentation(), (Stage{14, 180}));
    replay.answer(0);
    EXPECT_EQ(replay.formerAnswer(0), 1);
    EXPECT_EQ(replay.formerAnswer(2), 3);
    EXPECT_EQ(replay.history().answers, first.answers);

    Historique_B broken = first;
    // A stored 40 ms leaves no display time once 40 are taken off.
    broken.stage2Time = 40; // nothing left to show
    EXPECT_FALSE(replayable(broken));
    broken = first;
    broken.stage3Size = 30;
    EXPECT_FALSE(replayable(broken));
    broken = first;
    broken.answers[1] = 4;
    EXPECT_FALSE(replayable(broken));
}

// ---- The timed steps of a presentation -----------------------------------------

SpanLayout threeSpans()
{
    SpanLayout layout;
    // Two spans on page 1 and one on page 2, so the last span starts a page.
    layout.spans = {Span{20, 2, 1, QStringLiteral("le chat "), 0, 1}, Span{100, 2, 1, QStringLiteral("dort "), 2, 2},
                    Span{20, 2, 2, QStringLiteral("ici."), 3, 3}};
    layout.pages = 2;
    return layout;
}

TEST(SeriesBPresentation, EachSpanIsShownThenHiddenThenTheNextIsMarked)
{
    ManualScheduler scheduler;
    QList<Frame> frames;
    QList<qint64> times;
    SpanPresentation presentation(scheduler, [&](const Frame &f) {
        frames << f;
        times << scheduler.nowNs();
    });
    bool done = false;
    presentation.run(threeSpans(), 180, [&] { done = true; });
    // Runs each queued step until none is left, which ends the presentation.
    while (scheduler.runNext()) {
    }
    ASSERT_TRUE(done);
    const QList<Frame> expected{
        {1, 2, 0, -1}, {1, 2, -1, -1}, {1, 2, -1, 1}, // first of the presentation
        {1, 2, 1, -1}, {1, 2, -1, -1}, {1, 2, -1, -1}, // the next span is on the next page: no dot
        {2, 2, 2, -1}, {2, 2, -1, -1}, {2, 2, -1, -1}, // first of its page
    };
    EXPECT_EQ(frames, expected);
    const qint64 ms = 1'000'000;
    // 780 is 180 plus the 600 ms of a first span. There are eight gaps between nine frames; the
    // last step's hold ends after the final frame.
    const QList<qint64> holds{780, 100, 250, 180, 100, 250, 780, 100};
    for (int i = 0; i < holds.size(); ++i)
        EXPECT_EQ(times.at(i + 1) - times.at(i), holds.at(i) * ms) << "step " << i;
    // Only the clear steps are exposures, one per span.
    EXPECT_EQ(presentation.exposuresNs(), (QList<qint64>{780 * ms, 180 * ms, 780 * ms}));
}

} // namespace
} // namespace odra::exo_b
