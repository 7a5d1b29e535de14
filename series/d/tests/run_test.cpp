// One exercise's rules on the injected clock: counting, limits, the answer,
// the help, titles and key words, the score and the records.

#include "series/d/run.h"
#include "d_fixture.h"

#include "platform/le.h"
#include "series/d/replay.h"
#include "series/d/d_texts.h"

#include <gtest/gtest.h>

namespace odra::exo_d {
namespace {

using testing::smallText;
using testing::wordOn;

class SeriesDRun : public ::testing::Test
{
protected:
    // 41 words, text 2 at 3600 words per hour: T = 41 s.
    SeriesDRun() : data(smallText()), run(data, exo_d::Setup{2, 3600, false}, clock) {}

    const Zone &part(int p) const { return *data.geometry.part(p); }
    void open(int p, qint64 ms)
    {
        run.openZone(part(p));
        clock.advance(ms);
    }
    // Question 1 found after `ms` in the full text.
    void findQuestion1(qint64 ms)
    {
        open(1, ms);
        ASSERT_TRUE(run.clickFull(wordOn(data, 1, 2)));
    }
    // Every ask answered right.
    void answerAll()
    {
        while (const std::optional<Ask> ask = run.currentAsk())
            run.answerAsk(run.choicesOf(*ask).right);
        run.next();
    }
    void endExploration()
    {
        open(1, qint64(run.limit()) * 100);
        ASSERT_TRUE(run.checkTimeOut());
    }

    ManualClock clock;
    TextData data;
    exo_d::Run run;
};

TEST_F(SeriesDRun, TimeCountsOnlyWhileTheFullTextIsShown)
{
    EXPECT_EQ(run.phase(), Phase::Exploration);
    EXPECT_EQ(run.limit(), 136); // 410 / 3
    clock.advance(60'000);       // the silhouette: nothing counted
    EXPECT_EQ(run.tenths(), 0);
    open(1, 2'549);
    EXPECT_TRUE(run.fullShown());
    EXPECT_EQ(run.tenths(), 25);
    EXPECT_EQ(run.countdown(), QStringLiteral("11,1 s"));
    EXPECT_FALSE(run.clickFull(wordOn(data, 1, 0))); // back to the silhouette
    EXPECT_FALSE(run.fullShown());
    clock.advance(30'000);
    EXPECT_EQ(run.tenths(), 25);
    open(2, 10'000);
    EXPECT_EQ(run.tenths(), 125);
    EXPECT_FALSE(run.checkTimeOut());
    clock.advance(1'100);
    EXPECT_TRUE(run.checkTimeOut()); // the exploration is over: question 1
    EXPECT_FALSE(run.fullShown());
    EXPECT_EQ(run.phase(), Phase::Question);
    EXPECT_EQ(run.question(), 0);
    EXPECT_EQ(run.tenths(), 0);
    EXPECT_EQ(run.limit(), 136);
    EXPECT_FALSE(run.checkTimeOut());
}

TEST_F(SeriesDRun, AFoundQuestionKeepsItsTimeAndAsksTitlesThenKeyWords)
{
    endExploration();
    open(2, 1'000); // page 1 drawn: the title and both parts are visited
    EXPECT_FALSE(run.clickFull(wordOn(data, 1, 2))); // opened through part 2
    findQuestion1(3'000);
    EXPECT_EQ(run.phase(), Phase::Asking);
    EXPECT_TRUE(run.lastFound());

    // Each visited part, title first.
    std::optional<Ask> ask = run.currentAsk();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->number, 0);
    EXPECT_TRUE(ask->title);
    EXPECT_TRUE(run.answerAsk(1));      // "Titre 0"
    EXPECT_FALSE(run.answerAsk(0));     // part 1's title is item 1: wrong
    EXPECT_TRUE(run.answerAsk(1));      // part 2's title
    EXPECT_FALSE(run.currentAsk());
    EXPECT_EQ(run.clues(Zone::Part, 0), QStringLiteral("• TITRE •\r\nTitre 0\r\n———\r\n"));
    EXPECT_EQ(run.clues(Zone::Part, 1), QString());
    run.next();

    // Question 2: the second time, the key words; never a third time.
    open(2, 500);
    ASSERT_TRUE(run.clickFull(wordOn(data, 2, 0)));
    ask = run.currentAsk();
    ASSERT_TRUE(ask);
    EXPECT_FALSE(ask->title);
    EXPECT_TRUE(run.answerAsk(0));
    EXPECT_EQ(run.clues(Zone::Part, 0), QStringLiteral("• TITRE •\r\nTitre 0\r\n———\r\n• MOT-CLÉ •\r\nmot 0\r\n———\r\n"));
    answerAll();
    open(2, 500);
    ASSERT_TRUE(run.clickFull(wordOn(data, 2, 0)));
    EXPECT_FALSE(run.currentAsk()); // each zone is asked about twice at most

    const Historique_D h = run.history();
    EXPECT_EQ(h.timeUsed[0], 40); // 4 s shown while question 1 was pending
    EXPECT_EQ(h.found[0], 1);
    EXPECT_EQ(h.visited[0][0], 1);
    EXPECT_EQ(h.visited[0][2], 1);
    EXPECT_EQ(h.visited[0][3], 0);
    EXPECT_EQ(h.timeUsed[3], -1); // not reached yet
}

TEST_F(SeriesDRun, ATimeOutShiftsTheLimitsOfTheQuestionsToCome)
{
    endExploration();
    for (int q = 0; q < 2; ++q) {
        open(2, 100);
        ASSERT_TRUE(run.clickFull(wordOn(data, 2, 0)) || q == 0);
        if (q == 0) {
            findQuestion1(100);
        }
        answerAll();
    }
    ASSERT_EQ(run.question(), 2);
    EXPECT_EQ(run.limit(), 82); // question 3: T / 5
    open(2, 8'200);
    EXPECT_TRUE(run.checkTimeOut());
    EXPECT_FALSE(run.lastFound());
    EXPECT_EQ(run.history().timeUsed[2], 82);
    answerAll();
    EXPECT_EQ(run.question(), 3);
    EXPECT_EQ(run.limit(), 82);                    // question 4 gets T / 5, not T / 6
    EXPECT_EQ(run.budget().questions[4], 68);       // question 5: T / 6
    EXPECT_EQ(run.budget().questions[9], 410);      // question 10 keeps T
    EXPECT_EQ(run.history().questionLimit[3], 82);
}

TEST_F(SeriesDRun, HelpAppearsAfterTheThirdShowingAndIsSpentOnTheRightChoice)
{
    endExploration();
    for (int showing = 1; showing <= 3; ++showing) {
        open(2, 100);
        EXPECT_FALSE(run.clickFull(wordOn(data, 2, 3)));
        EXPECT_EQ(run.takeHelpOffer(), showing == 3);
        EXPECT_EQ(run.helpVisible(), showing == 3);
    }
    EXPECT_FALSE(run.chooseReformulation(1)); // question 1's right one is the first
    EXPECT_TRUE(run.helpVisible());
    EXPECT_TRUE(run.chooseReformulation(0));
    EXPECT_FALSE(run.helpVisible());
    EXPECT_TRUE(run.helpUsed(0));
    open(2, 100);
    run.clickFull(-1);
    EXPECT_FALSE(run.takeHelpOffer()); // never again for this question
    EXPECT_EQ(run.history().reformulationUsed[0], 1);
}

TEST_F(SeriesDRun, PicturesAreAskedAboutWhenTheZoneSetSaysSo)
{
    exo_d::Run pictures(data, exo_d::Setup{2, 3600, true}, clock);
    pictures.openZone(part(1));
    clock.advance(qint64(pictures.limit()) * 100);
    ASSERT_TRUE(pictures.checkTimeOut());
    pictures.openZone(*data.geometry.picture(1));
    EXPECT_EQ(pictures.openedPart(), -1);
    EXPECT_FALSE(pictures.clickFull(wordOn(data, 1, 2))); // opened through the picture
    clock.advance(200'000); // the silhouette: not counted
    EXPECT_FALSE(pictures.checkTimeOut());
    pictures.openZone(part(1));
    clock.advance(qint64(pictures.limit()) * 100);
    ASSERT_TRUE(pictures.checkTimeOut());
    const std::optional<Ask> ask = pictures.currentAsk();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->kind, Zone::Picture);
    EXPECT_TRUE(pictures.answerAsk(0));
    EXPECT_EQ(pictures.clues(Zone::Picture, 1), QStringLiteral("• TITRE •\r\nImage\r\n———\r\n"));
    EXPECT_FALSE(pictures.currentAsk());
}

struct Ending
{
    const char *what;
    bool foundAll;
    qint64 lastMs; // time on question 10
    double score;
};

TEST_F(SeriesDRun, ScoreFromTheQuestionsFoundAndTheTimeOfTheLast)
{
    const Ending endings[] = {
        {"all found, no time on question 10", true, 0, 100.0},
        {"all found, half the limit on question 10", true, 20'500, 75.0},
        {"none found", false, 0, 0.0},
    };
    for (const Ending &e : endings) {
        SCOPED_TRACE(e.what);
        ManualClock c;
        exo_d::Run r(data, exo_d::Setup{2, 3600, false}, c);
        r.openZone(part(1));
        c.advance(qint64(r.limit()) * 100);
        ASSERT_TRUE(r.checkTimeOut());
        for (int q = 0; q < 10; ++q) {
            const int p = q == 0 ? 1 : 2;
            const int line = q == 0 ? 2 : 0;
            r.openZone(part(p));
            if (e.foundAll) {
                c.advance(q == 9 ? e.lastMs : 1'000);
                ASSERT_TRUE(r.clickFull(wordOn(data, p, line)));
            } else {
                c.advance(qint64(r.limit()) * 100);
                ASSERT_TRUE(r.checkTimeOut());
            }
            while (r.currentAsk())
                r.answerAsk(0);
            r.next();
        }
        EXPECT_EQ(r.phase(), Phase::Finished);
        EXPECT_DOUBLE_EQ(r.score(), e.score);
        EXPECT_EQ(r.history().score, int(e.score));
        EXPECT_DOUBLE_EQ(r.result().score, e.score);
    }
}

TEST_F(SeriesDRun, TheRecordsOfARunByteByByte)
{
    endExploration();
    findQuestion1(2'000);           // 20 tenths
    answerAll();
    for (int q = 1; q < 10; ++q) {   // the others time out
        open(2, qint64(run.limit()) * 100);
        ASSERT_TRUE(run.checkTimeOut());
        answerAll();
    }
    ASSERT_EQ(run.phase(), Phase::Finished);

    const QByteArray r = run.result().encode();
    ASSERT_EQ(r.size(), 36);
    const Historique_D h = run.history();
    int sumLimits = 0;
    for (int q = 1; q < 10; ++q)
        sumLimits += h.questionLimit[std::size_t(q)];
    EXPECT_EQ(le::i32(r, 0), 136);                  // exploration limit
    EXPECT_EQ(le::i32(r, 4), 20 + sumLimits);       // time of the ten questions
    EXPECT_EQ(le::i32(r, 8), 20);                   // time of those found
    EXPECT_EQ(le::i32(r, 12), 1);                   // found
    EXPECT_EQ(le::i32(r, 16), 100);                 // question 10 took its whole limit
    EXPECT_DOUBLE_EQ(le::f64(r, 20), 5.0);          // s = 90 + 100: (200 - 190) / 2
    EXPECT_EQ(le::i32(r, 28), 5);                   // the text's value
    EXPECT_EQ(le::i32(r, 32), 2);                   // text number

    const QByteArray b = h.encode();
    ASSERT_EQ(b.size(), 278);
    EXPECT_EQ(b.at(0 * 15 + 1), 1);   // question 1 visited part 1
    EXPECT_EQ(b.at(9 * 15 + 2), 1);   // question 10 visited part 2
    EXPECT_EQ(b.at(9 * 15 + 3), 0);
    EXPECT_EQ(b.at(150), 0);          // no help
    EXPECT_EQ(le::i32(b, 160), 2);    // text
    EXPECT_EQ(le::i32(b, 164), 3600); // speed
    EXPECT_EQ(le::i32(b, 168), 0);    // parts asked about
    EXPECT_EQ(le::i32(b, 172), 136);
    EXPECT_EQ(le::i32(b, 176), 136);  // question 1: T / 3
    EXPECT_EQ(le::i32(b, 176 + 4), 102);  // question 2: T / 4
    EXPECT_EQ(le::i32(b, 176 + 32), 102); // each time-out handed it on to question 9
    EXPECT_EQ(le::i32(b, 176 + 36), 410);
    EXPECT_EQ(le::i32(b, 216), -1);
    EXPECT_EQ(le::i32(b, 220), 20);
    EXPECT_EQ(le::i32(b, 220 + 36), 410);
    EXPECT_EQ(b.at(260), 1);
    EXPECT_EQ(b.at(261), 0);
    EXPECT_EQ(le::i32(b, 270), 5);
    EXPECT_EQ(le::i32(b, 274), 5);
}

TEST(SeriesDReplay, QuestionsNotFoundStepByStep)
{
    const TextData data = smallText();
    Historique_D h;
    h.found.fill(1);
    h.found[0] = 0;
    h.found[6] = 0;
    Replay replay(data, h);
    EXPECT_EQ(replay.questions(), (QList<int>{0, 6}));
    EXPECT_EQ(replay.step(), Replay::Step::Read);
    replay.advance();
    EXPECT_FALSE(replay.chooseReformulation(2));
    EXPECT_TRUE(replay.chooseReformulation(0));
    EXPECT_EQ(replay.step(), Replay::Step::Clues);
    replay.advance();
    EXPECT_FALSE(replay.clickPart(2)); // another part: try again
    EXPECT_EQ(replay.step(), Replay::Step::FindPart);
    EXPECT_TRUE(replay.clickPart(1));
    EXPECT_FALSE(replay.clickPlace(wordOn(data, 1, 0))); // too far from the answer
    EXPECT_TRUE(replay.clickPlace(wordOn(data, 1, 3)));
    EXPECT_EQ(replay.question(), 6);
    EXPECT_EQ(replay.answerPart(), 2);
    replay.advance();
    replay.chooseReformulation(2);
    replay.advance();
    replay.clickPart(2);
    EXPECT_TRUE(replay.clickPlace(wordOn(data, 2, 1)));
    EXPECT_TRUE(replay.done());
    EXPECT_EQ(replay.step(), Replay::Step::Done);
}

} // namespace
} // namespace odra::exo_d
