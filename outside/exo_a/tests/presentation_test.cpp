/*
 * Drives Presentation by hand with a ManualScheduler: the clock moves only through runNext or
 * advance, so each deadline can be checked exactly. The fixture's exercise starts at span 6 and
 * 150 ms. Presentation reports each phase to onShow, which records it and, for the erase, advances
 * the clock by erasePaint to stand for the time the paint took. The tests cover a word's phases
 * and timings, how the erase is started early by the measured paint time (within a cap), and how
 * lists follow one another.
 */
#include "outside/exo_a/presentation.h"
#include "outside/exo_a/tests/test_words.h"
#include "platform/testing/manual_scheduler.h"

#include <gtest/gtest.h>

namespace odra::exo_a {
namespace {

// Scheduler times are in nanoseconds, so this converts milliseconds.
constexpr qint64 kMs = 1'000'000;

class PresentationTest : public ::testing::Test
{
protected:
    // Members are built in declaration order: bank and random before exercise, and exercise and
    // scheduler before presentation. Both initialisers rely on that order.
    PresentationTest()
        : exercise(Exercise::fresh(0, 1, {6, 150}, bank, random)),
          presentation(exercise, scheduler, [this](Phase p) { onShow(p); })
    {
    }

    void onShow(Phase p)
    {
        // Records every phase in the order it was shown, for the sequence check at the end of the
        // first test.
        phases.push_back(p);
        // The erase takes as long to paint as the test says.
        if (p == Phase::Erasing)
            scheduler.advance(erasePaint);
    }

    WordBank bank{testing::testWords()};
    QRandomGenerator random{1};
    ManualScheduler scheduler;
    Exercise exercise;
    Presentation presentation;
    std::vector<Phase> phases;
    qint64 erasePaint = 0;
};

TEST_F(PresentationTest, AWordIsShownAfterTheFixationForItsDisplayTimeThenAnswered)
{
    // Before start nothing is shown, so an answer is refused.
    EXPECT_FALSE(presentation.submit(QStringLiteral("x"))); // nothing shown yet
    ASSERT_TRUE(presentation.start());
    EXPECT_EQ(presentation.phase(), Phase::Fixation);
    const qint64 fixedAt = scheduler.nowNs();
    // Fixation lasts 800 ms.
    EXPECT_EQ(scheduler.deadline(), fixedAt + 800 * kMs);

    ASSERT_TRUE(scheduler.runNext());
    EXPECT_EQ(presentation.phase(), Phase::Exposure);
    // Exposure lasts the list's display time of 150 ms.
    EXPECT_EQ(scheduler.deadline(), scheduler.nowNs() + 150 * kMs);
    const QString word = exercise.word();

    // Typing while the word is up is not an answer.
    EXPECT_FALSE(presentation.submit(word));
    EXPECT_EQ(exercise.wordIndex(), 0);

    ASSERT_TRUE(scheduler.runNext());
    EXPECT_EQ(presentation.phase(), Phase::Answer);
    EXPECT_EQ(presentation.lastExposureNs(), 150 * kMs);
    // No timer runs during the answer phase.
    EXPECT_FALSE(scheduler.pending()); // the learner takes the time needed

    ASSERT_TRUE(presentation.submit(word));
    EXPECT_EQ(presentation.phase(), Phase::Feedback);
    EXPECT_TRUE(presentation.lastCorrect());
    EXPECT_EQ(presentation.lastWord(), word);
    EXPECT_FALSE(presentation.submit(word)); // one answer a word
    // Feedback lasts 1200 ms, after which the next word's fixation begins.
    EXPECT_EQ(scheduler.deadline(), scheduler.nowNs() + 1200 * kMs);

    ASSERT_TRUE(scheduler.runNext());
    EXPECT_EQ(presentation.phase(), Phase::Fixation);
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Fixation, Phase::Exposure, Phase::Erasing, Phase::Answer,
                                          Phase::Feedback, Phase::Fixation}));
    // The measured exposure is stored in microseconds: 150 ms gives 150000.
    EXPECT_EQ(exercise.history().list[0].words[0].shownMicros, 150'000);
}

TEST_F(PresentationTest, TheEraseStartsEarlyByWhatItsPaintTook)
{
    erasePaint = 300'000; // 0.3 ms
    presentation.start();
    scheduler.runNext();
    scheduler.runNext();
    // The first erase had no measure yet: the word stayed 0.3 ms too long.
    EXPECT_EQ(presentation.lastExposureNs(), 150 * kMs + erasePaint);
    presentation.submit(QString());
    scheduler.runNext(); // feedback over
    scheduler.runNext(); // fixation over: exposure
    // The next erase is scheduled 0.3 ms early, so the measured exposure comes out at exactly 150
    // ms.
    EXPECT_EQ(scheduler.deadline(), scheduler.nowNs() + 150 * kMs - erasePaint);
    scheduler.runNext();
    EXPECT_EQ(presentation.lastExposureNs(), 150 * kMs);
}

TEST_F(PresentationTest, AnEraseHeldUpByABusyMachineDoesNotCutTheNextWordShort)
{
    erasePaint = 40 * kMs;
    presentation.start();
    scheduler.runNext();
    scheduler.runNext();
    // 150 ms plus the 40 ms paint gives 190 ms.
    EXPECT_EQ(presentation.lastExposureNs(), 190 * kMs); // shown too long, and measured so
    presentation.submit(QString());
    scheduler.runNext();
    scheduler.runNext();
    // Starting 40 ms early would cut the next word to 110 ms. The early start is capped at 2 ms,
    // giving 148.
    EXPECT_EQ(scheduler.deadline(), scheduler.nowNs() + 148 * kMs); // 2 ms early at most
}

TEST_F(PresentationTest, ListsFollowOneAnotherOnlyWhenTheLearnerAsks)
{
    presentation.start();
    for (int list = 0; list < kLists; ++list) {
        for (int w = 0; w < kWordsPerList; ++w) {
            scheduler.runNext(); // fixation
            scheduler.runNext(); // exposure
            ASSERT_EQ(presentation.phase(), Phase::Answer);
            presentation.submit(exercise.word());
            scheduler.runNext(); // feedback
        }
        if (list < kLists - 1) {
            ASSERT_EQ(presentation.phase(), Phase::ListDone) << "list " << list;
            EXPECT_FALSE(scheduler.pending());
            // Only start moves to the next list. Without it the presentation waits with no timer.
            ASSERT_TRUE(presentation.start());
            EXPECT_EQ(exercise.listIndex(), list + 1);
        }
    }
    EXPECT_EQ(presentation.phase(), Phase::Finished);
    EXPECT_FALSE(presentation.start());
    // Six successes from {6, 150} with steps 25, 20, 15, 15 and 10 lead the sixth list to {11,
    // 65}. Six is the number of lists without error.
    EXPECT_EQ(exercise.result(), (Resultat_A{6, 150, 11, 65, 6}));
}

} // namespace
} // namespace odra::exo_a
