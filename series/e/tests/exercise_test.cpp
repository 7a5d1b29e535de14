/*
 * Drives an Exercise through the twelve-hole fixture with a manual clock: the countdown and its
 * restart, the 18-proposal limit, refused answers, the two help tiers, near misses and a negative
 * score, and the per-category result. Every test starts in hole 0 with the exercise already
 * started, and the records are checked through history() using the layout submit() and choose()
 * write.
 */
#include "e_fixture.h"

#include "platform/clock.h"
#include "series/e/analysis.h"
#include "series/e/e_texts.h"
#include "series/e/exercise.h"

#include <gtest/gtest.h>

namespace odra::exo_e {
namespace {

class ExerciseTest : public ::testing::Test
{
protected:
    // The Series E texts are registered before start(), ahead of any lookup of a text.
    ExerciseTest() { texts::registerSeriesETexts(); exercise.start(); }

    // Right answers to every hole left.
    void answerAll()
    {
        while (!exercise.finished()) {
            // Submitting the expected word must end each hole; ASSERT stops the loop at the first
            // failure.
            ASSERT_TRUE(exercise.submit(exercise.holeHelp().expected).right);
            exercise.nextHole();
        }
    }

    ManualClock clock;
    // Text number 4, which the result and every hole record must carry.
    Exercise exercise{testing::twelveHoles(), 4, clock};
};

TEST_F(ExerciseTest, TheCountdownEndsAtThe121stTickAndRestartsForEachHole)
{
    EXPECT_EQ(exercise.countdownText(), QStringLiteral("2 min 0 s"));
    const struct { int tick; const char *shown; } marks[] = {
        {1, "1 min 59 s"}, {60, "1 min 0 s"}, {61, "0 min 59 s"}, {120, "0 min 0 s"}};
    int ticks = 0;
    for (const auto &m : marks) {
        for (; ticks < m.tick; ++ticks)
            EXPECT_FALSE(exercise.tick()) << ticks + 1;
        EXPECT_EQ(exercise.countdownText(), QString::fromLatin1(m.shown)) << m.tick;
    }
    // The 121st tick ends the time; further ticks report nothing because the countdown has
    // stopped.
    EXPECT_TRUE(exercise.tick()); // the 121st: the four-word choice
    EXPECT_EQ(exercise.countdownText(), QStringLiteral("0 min 0 s"));
    EXPECT_FALSE(exercise.tick()); // stopped

    // The three wrong words of hole 0 and the expected word, in locale order.
    EXPECT_EQ(exercise.choiceWords(), (QStringList{"autre", "encore", "faux0", "mot0"}));
    EXPECT_FALSE(exercise.choose(QStringLiteral("autre")));
    ASSERT_TRUE(exercise.choose(QStringLiteral("mot0")));
    exercise.nextHole();
    EXPECT_EQ(exercise.hole(), 1);
    EXPECT_EQ(exercise.countdownText(), QStringLiteral("2 min 0 s"));
    EXPECT_FALSE(exercise.tick());
    EXPECT_EQ(exercise.countdownText(), QStringLiteral("1 min 59 s"));

    // The choice with no proposal fills slot 0: score 0, the choice mark, the chosen word and
    // Right at indexes 0 and 1.
    const Historique_E_Trou &hole0 = exercise.history().holes[0];
    EXPECT_EQ(hole0.score, 0);
    EXPECT_EQ(hole0.helps[0], kChoiceMark);
    EXPECT_EQ(hole0.comments[0], Right);
    EXPECT_EQ(hole0.comments[1], Right);
    EXPECT_EQ(hole0.proposals[0], QStringLiteral("mot0"));
}

TEST_F(ExerciseTest, EighteenWrongProposalsCallForTheChoiceWithTimeLeft)
{
    // 1.5 s pass before the first proposal, so its recorded time is 1.5.
    clock.advance(1500);
    Outcome first = exercise.submit(QStringLiteral("non"));
    EXPECT_TRUE(first.counted);
    EXPECT_EQ(first.comment, Wrong);
    for (int i = 1; i < 17; ++i)
        EXPECT_FALSE(exercise.submit(QStringLiteral("non%1").arg(i)).choiceDue) << i;
    // The 18th proposal, although wrong, calls for the choice.
    EXPECT_TRUE(exercise.submit(QStringLiteral("dernier")).choiceDue);
    EXPECT_EQ(exercise.proposals().size(), 18);
    EXPECT_FALSE(exercise.tick()); // the countdown stopped with the choice

    const Historique_E_Trou &r = exercise.history().holes[0];
    EXPECT_FLOAT_EQ(r.times[0], 1.5f);
    EXPECT_EQ(r.proposals[17], QStringLiteral("dernier"));
    EXPECT_EQ(r.comments[1], Wrong); // comment of proposal k at k + 1
    EXPECT_EQ(r.comments[18], Wrong);
    // After 18 proposals the choice goes to slot 18, with its comment at 19.
    ASSERT_TRUE(exercise.choose(QStringLiteral("mot0")));
    EXPECT_EQ(r.helps[18], kChoiceMark);
    EXPECT_EQ(r.proposals[18], QStringLiteral("mot0"));
    EXPECT_EQ(r.comments[19], Right);
}

TEST_F(ExerciseTest, EmptyAnswersAndAnswersWithASpaceAreNotCounted)
{
    EXPECT_FALSE(exercise.submit(QString()).counted);
    EXPECT_FALSE(exercise.submit(QStringLiteral("deux mots")).counted);
    EXPECT_TRUE(exercise.proposals().isEmpty());
    // A refused answer leaves the first proposal slot empty.
    EXPECT_EQ(exercise.history().holes[0].proposals[0], QString());
}

TEST_F(ExerciseTest, TierOneThenTierTwoOpenedByEachAnalysedProposal)
{
    // Hole 1 has only the two helps that need no data.
    EXPECT_EQ(exercise.helpsAvailable(0), 6); // R, P, 4, N, S, M (no gender and number)
    EXPECT_EQ(exercise.helpsAvailable(1), 2);
    EXPECT_EQ(exercise.tier(), 1);
    for (int kind : {Related, Presence, FollowingWords})
        EXPECT_TRUE(exercise.helpEnabled(kind)) << kind;
    EXPECT_FALSE(exercise.helpEnabled(Nature));

    EXPECT_TRUE(exercise.askHelp(Related));
    EXPECT_FALSE(exercise.askHelp(Related)); // a used button is disabled
    EXPECT_TRUE(exercise.askHelp(Presence));
    EXPECT_EQ(exercise.tier(), 1);
    EXPECT_TRUE(exercise.askHelp(FollowingWords));
    // The third tier-1 help leaves none usable, so tier 2 opens.
    EXPECT_EQ(exercise.tier(), 2);
    EXPECT_EQ(exercise.helpsUsed(), 3);
    // Tier 2 is not armed until a proposal has been analysed.
    for (int kind = Nature; kind <= Silhouette; ++kind)
        EXPECT_FALSE(exercise.helpEnabled(kind)) << "before a proposal " << kind;

    // This analysed proposal arms tier 2; only kinds with data are enabled.
    exercise.submit(QStringLiteral("non"));
    EXPECT_TRUE(exercise.helpEnabled(Nature));
    EXPECT_FALSE(exercise.helpEnabled(GenderNumber)); // no text
    EXPECT_TRUE(exercise.helpEnabled(Synonyms));
    EXPECT_TRUE(exercise.helpEnabled(Silhouette));
    EXPECT_TRUE(exercise.askHelp(Synonyms));
    EXPECT_EQ(exercise.helpText(Synonyms), QStringLiteral("vocable"));
    EXPECT_FALSE(exercise.helpEnabled(Nature)); // closed until the next proposal
    exercise.submit(QStringLiteral("non"));
    EXPECT_TRUE(exercise.helpEnabled(Nature));
    // The synonyms button stays off once used, while nature reopens after the next proposal.
    EXPECT_FALSE(exercise.helpEnabled(Synonyms));

    const Historique_E_Trou &r = exercise.history().holes[0];
    EXPECT_EQ(r.helps[0], FollowingWords); // R, P, 4 at 0 proposals: the last one stays
    EXPECT_EQ(r.helps[1], Synonyms);
    // The test expects a starting score of 10; four helps cost four points.
    EXPECT_EQ(r.score, 10 - 4);

    // The next hole starts again with tier 1 and its own count.
    exercise.submit(QStringLiteral("mot0"));
    exercise.nextHole();
    EXPECT_EQ(exercise.tier(), 1);
    EXPECT_EQ(exercise.helpsUsed(), 0);
    EXPECT_FALSE(exercise.helpEnabled(Related)); // hole 1 has no related words
    EXPECT_TRUE(exercise.helpEnabled(FollowingWords));
}

TEST_F(ExerciseTest, EachNearMissCostsAPointAndTheScoreMayFallBelowZero)
{
    // Eleven near misses: the first closes R and P and gives the four words, which opens tier 2;
    // each costs a point.
    for (int i = 0; i < 11; ++i) {
        const Outcome o = exercise.submit(QStringLiteral("Mot0")); // capital letter
        EXPECT_EQ(o.comment, Capital);
        EXPECT_TRUE(o.nearMiss);
        EXPECT_FALSE(o.right);
    }
    EXPECT_EQ(exercise.tier(), 2); // R and P closed, the four words given
    EXPECT_FALSE(exercise.helpEnabled(Related));
    EXPECT_EQ(exercise.helpsUsed(), 0); // the automatic help is not counted
    // A synonym of the expected word is also a near miss.
    EXPECT_TRUE(exercise.submit(QStringLiteral("vocable")).nearMiss);
    EXPECT_FALSE(exercise.submit(QStringLiteral("ailleurs")).nearMiss);
    // Eleven capitals and one synonym cost 12 points; the wrong word costs nothing.
    EXPECT_EQ(exercise.score(0), 10 - 12);
    EXPECT_TRUE(exercise.submit(QStringLiteral("mot0")).right);
    EXPECT_EQ(exercise.score(0), -2);
    // The automatic four words after the first proposal are recorded at index 1.
    EXPECT_EQ(exercise.history().holes[0].helps[1], FollowingWords);
}

TEST_F(ExerciseTest, ResultAveragesEachCategoryAndMarksEmptyOnes)
{
    // Hole 0 (category 0) loses 3 points, hole 1 (category 1) 1, the others none.
    exercise.askHelp(Related);
    exercise.askHelp(Presence);
    exercise.askHelp(FollowingWords);
    exercise.submit(QStringLiteral("mot0"));
    exercise.nextHole();
    exercise.askHelp(FollowingWords);
    answerAll();
    EXPECT_TRUE(exercise.finished());
    // Once finished, no answer is counted.
    EXPECT_FALSE(exercise.submit(QStringLiteral("mot11")).counted); // nothing once finished

    const Resultat_E r = exercise.result();
    EXPECT_EQ(r.text, 4);
    EXPECT_EQ(r.total, 120 - 4);
    // Category 0 holds holes 0, 3, 6 and 9: 37 / 4 truncates to 9.
    EXPECT_EQ(r.categories[0], (7 + 10 + 10 + 10) / 4); // 9, truncated
    // Category 1 holds holes 1, 4, 7 and 10: 39 / 4 truncates to 9.
    EXPECT_EQ(r.categories[1], (9 + 30) / 4);           // 9, truncated
    EXPECT_EQ(r.categories[2], 10);
    for (int c = 3; c < 10; ++c)
        EXPECT_EQ(r.categories[std::size_t(c)], -1) << c;
    for (const Historique_E_Trou &hole : exercise.history().holes)
        EXPECT_EQ(hole.text, 4);
}

} // namespace
} // namespace odra::exo_e
