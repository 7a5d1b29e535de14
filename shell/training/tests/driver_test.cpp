/*
 * Exercises the training driver on its own. ScriptedTraining supplies scripted services that log
 * each call as a string, scripted series entry points, the driver and its period state. A test
 * sets up a learner and calls training, history or freeChoice, or launch and replay directly. It
 * pumps the posted requests and then compares the logged calls, the learner's stored next code and
 * the period fields. The expected cycle codes, launch messages, history commands and instruction
 * indexes are those of kSeries, so a change to that table shows up here.
 */
#include "scripted_training.h"

#include "platform/texts.h"
#include "shell/training/training_texts.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets googletest print QString and QStringList values in failure messages, a list one entry per
// line.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '\n' << list.join(QLatin1Char('\n')).toStdString() << '\n';
}

namespace odra::testing {
namespace {

// Joins the log on one line for the messages streamed after failed checks.
std::string dump(const QStringList &log) { return log.join(QStringLiteral(" | ")).toStdString(); }

using training::Series;

// The identification answer is the learner plus 1000, so learnerAt sets 1003.
constexpr int kLearner = 3;

class DriverTest : public ::testing::Test, public ScriptedTraining
{
protected:
    // Registers the training texts so that texts::text resolves the ids checked below.
    DriverTest() { texts::registerTrainingTexts(); }

    // A learner identified for a training, whose next series has this code.
    ScriptedLearner &learnerAt(int nextSeries, int library = 1, int addressCode = 0)
    {
        services.identified = 1000 + kLearner;
        ScriptedLearner &l = services.learners[kLearner];
        l.nextSeries = nextSeries;
        l.library = library;
        l.addressCode = addressCode;
        return l;
    }

    // training only posts the series' launch request; pump runs it.
    void train()
    {
        driver.training();
        pump();
    }

    const ScriptedLearner &learner() { return services.learners[kLearner]; }
    QStringList busyCalls() const { return matching(QStringLiteral("setBusy")); }
};

// Code 0 is T, which on library 1 runs DialT then FondT, and T asks no follow-up question.
TEST_F(DriverTest, NewLearnerRunsSeriesTThenSeriesAIsDueWithoutAQuestion)
{
    learnerAt(0);
    // during runs in each scripted series call, so the clock moves 61500 per phase; two phases
    // give 123000, logged as 123 seconds in advanceCycle.
    series.during = [&] { services.manualClock.advance(61500); };
    train();

    // The order matters: the flag is set before the position is read, the request is posted with
    // source -1, the instructions get T's index 6, then both phases, the stored code 1 (A), the
    // chart, and only at the end is the flag cleared.
    EXPECT_EQ(services.log, (QStringList{
                                QStringLiteral("identify(0)"),
                                QStringLiteral("setBusy(3,true)"),
                                QStringLiteral("position(3)"),
                                QStringLiteral("hideFollowUp"),
                                QStringLiteral("daysSinceLastTraining(3)"),
                                QStringLiteral("advice(1,0,3)"),
                                QStringLiteral("storeAdvice(3,2)"),
                                QStringLiteral("post(48,-1)"),
                                QStringLiteral("instructions(6,0,3,false)"),
                                QStringLiteral("DialT(1,3,true,-1)"),
                                QStringLiteral("FondT(1,5,3,true,24000)"),
                                // Both phases count in the time of the series.
                                QStringLiteral("advanceCycle(3,1,123)"),
                                QStringLiteral("chart(T,3,1,true,false)"),
                                QStringLiteral("releasePointer"),
                                QStringLiteral("notify(999)"),
                                QStringLiteral("setBusy(3,false)"),
                            }));
    EXPECT_EQ(learner().nextSeries, 1);
    EXPECT_TRUE(services.asked.isEmpty());
    // period.learner back at -1 means that no learner is current once the period is over.
    EXPECT_EQ(period.learner, -1);
    EXPECT_EQ(period.nextSeries, 0);
}

TEST_F(DriverTest, SeriesAThenYesRunsDAndAsksNoMore)
{
    // Code 1 is A and library 2 is not the youth library, so D will get 800 as its last argument.
    learnerAt(1, 2);
    // Two Yes answers are queued, but only one question comes: the period asks after A and not
    // again after D.
    services.answers = {Button::Yes, Button::Yes};
    train();

    // A is followed by code 2, D, so Yes posts D's message 38; D's text 7 and zone flag come from
    // nextSeriesD.
    EXPECT_EQ(from(QStringLiteral("post(35")),
              (QStringList{
                  QStringLiteral("post(35,-1)"),
                  QStringLiteral("instructions(0,0,3,false)"),
                  QStringLiteral("A(2,3,true,false)"),
                  QStringLiteral("advanceCycle(3,2,0)"),
                  QStringLiteral("chart(A,3,2,true,false)"),
                  QStringLiteral("ask -> Yes"),
                  QStringLiteral("post(38,-1)"),
                  QStringLiteral("releasePointer"),
                  QStringLiteral("notify(999)"),
                  QStringLiteral("setBusy(3,false)"),
                  QStringLiteral("nextSeriesD(3)"),
                  QStringLiteral("instructions(3,0,3,false)"),
                  QStringLiteral("D(2,3,7,true,true,false,800)"),
                  QStringLiteral("advanceCycle(3,3,0)"),
                  QStringLiteral("chart(D,3,2,true,false)"),
                  QStringLiteral("releasePointer"),
                  QStringLiteral("notify(999)"),
                  QStringLiteral("setBusy(3,false)"),
              }));
    // D stores its following code 3 (E).
    EXPECT_EQ(learner().nextSeries, 3);
    EXPECT_EQ(services.asked.size(), 1);
    EXPECT_EQ(period.seriesDone, 2);
    EXPECT_EQ(period.learner, -1);
    // The flag is set once, by the command; the following series runs with it clear.
    EXPECT_EQ(busyCalls(), (QStringList{QStringLiteral("setBusy(3,true)"), QStringLiteral("setBusy(3,false)"),
                                        QStringLiteral("setBusy(3,false)")}));
}

TEST_F(DriverTest, AnsweringNoEndsThePeriodAfterOneSeries)
{
    // Code 3 is E, followed by code 4, B, which must not run after No.
    learnerAt(3); // E
    services.answers = {Button::No};
    train();
    EXPECT_EQ(matching(QStringLiteral("E(")), QStringList{QStringLiteral("E(1,3,true,-1)")});
    EXPECT_EQ(learner().nextSeries, 4);
    EXPECT_EQ(services.asked.size(), 1);
    // Nothing posted means no following series was requested.
    EXPECT_TRUE(services.posted.isEmpty());
    EXPECT_EQ(matching(QStringLiteral("B(")), QStringList{});
    EXPECT_EQ(period.learner, -1);
    EXPECT_FALSE(services.busy.value(kLearner));
}

TEST_F(DriverTest, EachSeriesStoresTheNextCodeOfTheCycleAndOnlyAToEAsk)
{
    // Each row mirrors kSeries: the code of a series, its logged call, the code stored after it
    // and whether it asks.
    const struct
    {
        int code;
        QString call;
        int after;
        bool asks;
    } cases[] = {
        {1, QStringLiteral("A(1,3,true,false)"), 2, true},
        {4, QStringLiteral("B(1,3,true,false,-1)"), 5, true},
        {5, QStringLiteral("C(1,3,true,-1)"), 6, true},
        {2, QStringLiteral("D(1,3,7,true,true,false,0)"), 3, true},
        {3, QStringLiteral("E(1,3,true,-1)"), 4, true},
        {6, QStringLiteral("F(1,3,true,false,-1)"), 0, false},
        {0, QStringLiteral("FondT(1,5,3,true,24000)"), 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Log and questions are cleared for each row; learnerAt resets the learner's code.
        services.log.clear();
        services.asked.clear();
        learnerAt(c.code);
        train();
        EXPECT_TRUE(services.log.contains(c.call)) << dump(services.log);
        EXPECT_EQ(learner().nextSeries, c.after);
        EXPECT_EQ(services.asked.size(), c.asks ? 1 : 0);
        EXPECT_FALSE(services.busy.value(kLearner));
    }
    // The value B returned through its text reference stays in the period after the later series.
    EXPECT_EQ(period.seriesBText, 42); // Series B's value kept for the period
}

TEST_F(DriverTest, AbandonedSeriesLeavesTheCycleAndShowsNoChartButStillAsks)
{
    // An abandoned series stores nothing and shows no chart, but the period still asks whether to
    // go on; the code stays 1.
    learnerAt(1);
    series.results[QStringLiteral("A")] = kAbandoned;
    train();
    EXPECT_EQ(matching(QStringLiteral("advanceCycle")), QStringList{});
    EXPECT_EQ(matching(QStringLiteral("chart")), QStringList{});
    EXPECT_EQ(services.asked.size(), 1);
    EXPECT_EQ(learner().nextSeries, 1);
    EXPECT_FALSE(services.busy.value(kLearner));
    EXPECT_EQ(period.learner, -1);
}

TEST_F(DriverTest, FollowUpQuestionWordedByTheFormOfAddress)
{
    const QString formal = QStringLiteral("Voulez-vous faire la \r\nsérie suivante ?");
    const QString familiar = QStringLiteral("Veux-tu faire la \r\nsérie suivante ?");
    // Address codes 0 and 1 get the formal wording, 2 and 3 the familiar one.
    const QString expected[] = {formal, formal, familiar, familiar};
    for (int code = 0; code < 4; ++code) {
        SCOPED_TRACE(code);
        services.asked.clear();
        learnerAt(1, 1, code);
        train();
        ASSERT_EQ(services.asked.size(), 1);
        const Message &m = services.asked[0];
        EXPECT_EQ(m.text, expected[code]);
        EXPECT_EQ(m.title, QStringLiteral("ODRA"));
        EXPECT_EQ(m.icon, Icon::Question);
        EXPECT_EQ(m.buttons, Button::Yes | Button::No);
        // The instructions get the same form of address.
        EXPECT_TRUE(services.log.contains(QStringLiteral("instructions(0,%1,3,false)").arg(code)));
    }
    // The same wordings come from text ids 12015 and 12013, and the title from 12014.
    EXPECT_EQ(texts::text(12015), formal);
    EXPECT_EQ(texts::text(12013), familiar);
    EXPECT_EQ(texts::text(12014), QStringLiteral("ODRA"));
}

TEST_F(DriverTest, SeriesTByLibrary)
{
    // Youth: reading, then questions on the text read with its speed.
    learnerAt(0, 1);
    // Library 1: DialT, then FondT, and nextTest is never read.
    train();
    EXPECT_EQ(matching(QStringLiteral("DialT")), QStringList{QStringLiteral("DialT(1,3,true,-1)")});
    EXPECT_EQ(matching(QStringLiteral("FondT")), QStringList{QStringLiteral("FondT(1,5,3,true,24000)")});
    EXPECT_EQ(matching(QStringLiteral("nextTest")), QStringList{});

    // Adults: the next test from the store.
    services.log.clear();
    // Library 2: the store's nextTest replaces the reading phase; its answer, 12, is passed to
    // TAdulte as the text, with -1 for no chosen text.
    learnerAt(0, 2);
    train();
    EXPECT_EQ(from(QStringLiteral("instructions")).mid(0, 3),
              (QStringList{QStringLiteral("instructions(6,0,3,false)"), QStringLiteral("nextTest(3)"),
                           QStringLiteral("TAdulte(12,2,3,true,0,-1)")}));
    EXPECT_EQ(matching(QStringLiteral("DialT")), QStringList{});
    EXPECT_EQ(learner().nextSeries, 1);

    // Free choice of adult text 4.
    services.log.clear();
    services.identified = 1000 + kLearner;
    // Tab 6 is T and exercise 4 becomes TAdulte's last argument; training is false, and the chart
    // is marked not official and free choice.
    services.choice = {6, 4};
    driver.freeChoice();
    pump();
    EXPECT_TRUE(services.log.contains(QStringLiteral("TAdulte(12,2,3,false,0,4)"))) << dump(services.log);
    EXPECT_TRUE(services.log.contains(QStringLiteral("chart(T,3,2,false,true)"))) << dump(services.log);
    // Free choice leaves the code at 1, where the adult training run put it.
    EXPECT_EQ(learner().nextSeries, 1);

    // No such library: no instructions, no exercise.
    services.log.clear();
    // With library 3, T neither shows instructions nor runs; the code stays 0 and the busy flag is
    // cleared.
    learnerAt(0, 3);
    train();
    EXPECT_EQ(matching(QStringLiteral("instructions")), QStringList{});
    EXPECT_EQ(learner().nextSeries, 0);
    EXPECT_FALSE(services.busy.value(kLearner));
}

TEST_F(DriverTest, YouthSeriesTCountsOnlyWhenBothPhasesEnd)
{
    const struct
    {
        int dial;
        int fond;
        bool questionsRun;
        bool counted;
    } cases[] = {{1, 1, true, true}, {kAbandoned, 1, false, false}, {1, kAbandoned, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dial << " " << c.fond);
        services.log.clear();
        // Assigning the results replaces the abandoned value of the previous row.
        series.results = {{QStringLiteral("DialT"), c.dial}, {QStringLiteral("FondT"), c.fond}};
        learnerAt(0);
        train();
        EXPECT_EQ(matching(QStringLiteral("FondT")).size(), c.questionsRun ? 1 : 0);
        EXPECT_EQ(learner().nextSeries, c.counted ? 1 : 0);
        EXPECT_EQ(matching(QStringLiteral("chart")).size(), c.counted ? 1 : 0);
        EXPECT_FALSE(services.busy.value(kLearner));
    }
}

TEST_F(DriverTest, SeriesDTextAndLastArgument)
{
    // Training: the text and zones from the store; 0 for youth, 800 for adults.
    for (int library : {1, 2}) {
        services.log.clear();
        // Code 2 is D; library 1 gives offset 0 and library 2 gives 800, as seriesDOffset does.
        learnerAt(2, library);
        train();
        EXPECT_TRUE(services.log.contains(QStringLiteral("D(%1,3,7,true,true,false,%2)").arg(library).arg(library == 1 ? 0 : 800)))
            << dump(services.log);
    }
    // Free choice of exercise 9: that text, without zones.
    services.log.clear();
    services.identified = 1000 + kLearner;
    // Tab 3 is D; exercise 9 is read with readSeriesD and used as the text, with the zone flag
    // false and no nextSeriesD.
    services.choice = {3, 9};
    driver.freeChoice();
    pump();
    EXPECT_EQ(from(QStringLiteral("readSeriesD")).mid(0, 3),
              (QStringList{QStringLiteral("readSeriesD(3,9)"), QStringLiteral("instructions(3,0,3,false)"),
                           QStringLiteral("D(2,3,9,false,false,false,800)")}));
    EXPECT_EQ(matching(QStringLiteral("nextSeriesD")), QStringList{});
}

TEST_F(DriverTest, BusyFlagIsClearedOnEveryWayOut)
{
    const struct
    {
        const char *what;
        std::function<void(DriverTest &)> arrange;
        bool seriesRan;
    } cases[] = {
        {"instructions cancelled", [](DriverTest &t) { t.services.instructionsAnswer = 2; }, false},
        {"series abandoned", [](DriverTest &t) { t.series.results[QStringLiteral("C")] = kAbandoned; }, true},
        {"training finished",
         [](DriverTest &t) { t.services.learners[kLearner].finished = true; }, false},
        {"whole cycle done", [](DriverTest &t) { t.services.learners[kLearner].nextSeries = kTrainingFinished; }, false},
        {"series not available", [](DriverTest &t) { t.series.unavailable << Series::C; }, false},
        {"damaged position", [](DriverTest &t) { t.services.learners[kLearner].nextSeries = 9; }, false},
        {"learner deleted meanwhile", [](DriverTest &t) { t.services.learners.remove(kLearner); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting services between rows keeps earlier calls and learners out of each case; the
        // learner starts at code 5, C.
        services = {};
        services.identified = 1000 + kLearner;
        services.learners[kLearner].nextSeries = 5; // C
        series.results.clear();
        series.unavailable.clear();
        c.arrange(*this);
        train();
        // Whatever the way out, the first busy call sets the flag and the last clears it, no code
        // is stored and nobody stays current.
        const QStringList busy = busyCalls();
        ASSERT_FALSE(busy.isEmpty());
        EXPECT_EQ(busy.first(), QStringLiteral("setBusy(3,true)"));
        EXPECT_EQ(busy.last(), QStringLiteral("setBusy(3,false)"));
        // Only the abandoned row reaches C.
        EXPECT_EQ(matching(QStringLiteral("C(")).size(), c.seriesRan ? 1 : 0);
        EXPECT_EQ(matching(QStringLiteral("advanceCycle")), QStringList{});
        EXPECT_EQ(period.learner, -1);
    }
}

TEST_F(DriverTest, EndWindowsForAFinishedTraining)
{
    // With finished set, only the position is read, the flag is cleared and the end window gets
    // "FININI".
    ScriptedLearner &l = learnerAt(0, 2);
    l.finished = true;
    train();
    EXPECT_EQ(services.log, (QStringList{QStringLiteral("identify(0)"), QStringLiteral("setBusy(3,true)"),
                                         QStringLiteral("position(3)"), QStringLiteral("setBusy(3,false)"),
                                         QStringLiteral("endWindow(\"FININI\",3,2)")}));
    // The cycle marked done without the flag: the follow-up window is hidden first.
    services.log.clear();
    l.finished = false;
    // kTrainingFinished without finished: the follow-up window is hidden first and the end window
    // gets an empty text.
    l.nextSeries = kTrainingFinished;
    train();
    EXPECT_EQ(from(QStringLiteral("position")),
              (QStringList{QStringLiteral("position(3)"), QStringLiteral("hideFollowUp"),
                           QStringLiteral("setBusy(3,false)"), QStringLiteral("endWindow(\"\",3,2)")}));
}

TEST_F(DriverTest, NobodyIdentifiedChangesNothing)
{
    // Both answers are below 1000, so nobody is identified and each command logs only its identify
    // call, modes 0, 1 and 2.
    for (int answer : {-2, -3}) {
        services.log.clear();
        services.identified = answer;
        // Set beforehand so that the reset made by training shows.
        period.seriesDone = 1;
        driver.training();
        driver.history();
        driver.freeChoice();
        EXPECT_EQ(services.log, (QStringList{QStringLiteral("identify(0)"), QStringLiteral("identify(1)"),
                                             QStringLiteral("identify(2)")}));
        EXPECT_EQ(period.seriesDone, 0); // reset by the training command itself
        EXPECT_EQ(period.learner, -1);
    }
}

TEST_F(DriverTest, SeriesNotYetAvailableIsSaidAndNothingMoves)
{
    // Code 4 is B; a missing B is reported through ask in a message that names B as the place the
    // training resumes.
    learnerAt(4); // B
    series.unavailable << Series::B;
    train();
    ASSERT_EQ(services.asked.size(), 1);
    EXPECT_TRUE(services.asked[0].text.contains(QStringLiteral("La série B n'est pas encore disponible"))) << services.asked[0].text.toStdString();
    EXPECT_TRUE(services.asked[0].text.contains(QStringLiteral("reprendra à la série B")));
    // No advice page spent on it, nothing posted.
    EXPECT_EQ(matching(QStringLiteral("advice")), QStringList{});
    EXPECT_TRUE(services.posted.isEmpty());
    EXPECT_EQ(learner().nextSeries, 4);
    EXPECT_FALSE(services.busy.value(kLearner));

    // After A, the following D is not offered while it is missing.
    services.asked.clear();
    // A runs and stores code 2, but its follow-up D is missing, so no question is asked and one
    // series is done.
    learnerAt(1);
    series.unavailable = {Series::D};
    train();
    EXPECT_TRUE(services.asked.isEmpty());
    EXPECT_EQ(learner().nextSeries, 2);
    EXPECT_EQ(period.seriesDone, 1);

    // A request posted anyway (free choice, history) says so too.
    services.asked.clear();
    // Set before each call as a command would leave it; the check after both calls shows it
    // cleared.
    period.learner = kLearner;
    driver.launch(Series::D, 0);
    period.learner = kLearner;
    driver.replay(Series::D);
    ASSERT_EQ(services.asked.size(), 2);
    EXPECT_TRUE(services.asked[1].text.startsWith(QStringLiteral("La série D n'est pas encore disponible")));
    // The message for a direct request leaves out the training's wording about resuming.
    EXPECT_FALSE(services.asked[1].text.contains(QStringLiteral("parcours")));
    EXPECT_EQ(period.learner, -1);
}

TEST_F(DriverTest, FreeChoiceNeitherMovesTheCycleNorAsks)
{
    // Code 1 is set, but free choice does not read it: the chosen tab 2, C, runs with exercise 3
    // as its source.
    learnerAt(1);
    services.identified = 1000 + kLearner;
    services.choice = {2, 3}; // Series C, exercise 3
    driver.freeChoice();
    pump();
    // No busy flag, position, advice or advanceCycle in a free choice; the library is read before
    // and after the choice.
    EXPECT_EQ(services.log, (QStringList{
                                QStringLiteral("identify(2)"),
                                QStringLiteral("library(3)"),
                                QStringLiteral("chooseExercise(3,1)"),
                                QStringLiteral("library(3)"),
                                QStringLiteral("hideFollowUp"),
                                QStringLiteral("post(37,3)"),
                                QStringLiteral("instructions(2,0,3,false)"),
                                QStringLiteral("C(1,3,false,3)"),
                                QStringLiteral("chart(C,3,1,false,true)"),
                                QStringLiteral("releasePointer"),
                                QStringLiteral("notify(999)"),
                            }));
    EXPECT_TRUE(services.asked.isEmpty());
    EXPECT_EQ(period.learner, -1);
}

TEST_F(DriverTest, FreeChoiceOfExerciseZeroShowsTheAdviceFirst)
{
    const struct
    {
        training::Choice choice;
        bool advice;
        int message;
    } cases[] = {{{0, 0}, true, 35}, {{1, 0}, true, 17036}, {{4, 2}, false, 30}, {{-1, -1}, false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        services.log.clear();
        services.posted.clear();
        learnerAt(1, 1, 2);
        services.choice = c.choice;
        // No pump follows, so the posted request stays pending, which is why the learner is still
        // current in the posted rows.
        driver.freeChoice();
        // Shown with no stored index and no days; what it answers is not kept.
        EXPECT_EQ(matching(QStringLiteral("advice")), c.advice ? QStringList{QStringLiteral("advice(0,2,-1)")} : QStringList{});
        EXPECT_EQ(matching(QStringLiteral("storeAdvice")), QStringList{});
        if (c.message) {
            ASSERT_EQ(services.posted.size(), 1);
            // The exercise is posted as the source.
            EXPECT_EQ(services.posted[0], (std::pair<int, long>{c.message, c.choice.exercise}));
            EXPECT_EQ(period.learner, kLearner);
        } else {
            EXPECT_TRUE(services.posted.isEmpty());
            EXPECT_EQ(period.learner, -1); // cancelled: nobody stays current
        }
    }
}

TEST_F(DriverTest, HistoryReplaysTheChosenSeries)
{
    const struct
    {
        int button;
        int command;
        QString call;
        QString chart;
    } cases[] = {
        {56, 60, QStringLiteral("A(2,3,false,true)"), QStringLiteral("chart(A,3,2,false,false)")},
        {55, 61, QStringLiteral("B(2,3,false,true,-1)"), QStringLiteral("chart(B,3,2,false,false)")},
        // Series D's history mode takes the learner in its text argument.
        {53, 63, QStringLiteral("D(2,0,3,false,false,true,800)"), QStringLiteral("chart(D,3,2,false,false)")},
        {51, 64, QStringLiteral("HistoriqueE(2,3)"), QStringLiteral("chart(E,3,2,false,false)")},
        {61, 65, QStringLiteral("F(2,3,false,true,-1)"), QStringLiteral("chart(F,3,2,false,false)")},
    };
    // Each button posts its series' history command; C has no button, and E's replay calls its own
    // HistoriqueE entry point.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        services.log.clear();
        // Address code 3 reaches the instructions, together with the history flag.
        learnerAt(1, 2, 3);
        services.historyButton = c.button;
        driver.history();
        ASSERT_EQ(services.posted.size(), 1);
        EXPECT_EQ(services.posted[0].first, c.command);
        pump();
        // The index is found in kSeries from the command, e.g. 63 gives D and index 3.
        const int index = int(training::info(*training::seriesOfHistoryCommand(c.command)).instructionIndex);
        EXPECT_EQ(from(QStringLiteral("instructions")),
                  (QStringList{QStringLiteral("instructions(%1,3,3,true)").arg(index), c.call, c.chart,
                               QStringLiteral("releasePointer")}));
        // A replay never touches the busy flag and stores no code, and the period keeps library 2.
        EXPECT_EQ(busyCalls(), QStringList{});
        EXPECT_EQ(matching(QStringLiteral("advanceCycle")), QStringList{});
        EXPECT_EQ(period.learner, -1);
        EXPECT_EQ(period.library, 2);
    }

    // Cancelled, instructions refused, nothing replayed: no chart, nobody current.
    services.log.clear();
    // 2 cancels the history choice, so nothing is posted.
    services.historyButton = 2;
    driver.history();
    EXPECT_TRUE(services.posted.isEmpty());
    EXPECT_EQ(period.learner, -1);

    services.historyButton = 56;
    // With the instructions refused the replay is never called.
    services.instructionsAnswer = 2;
    driver.history();
    pump();
    EXPECT_EQ(matching(QStringLiteral("A(")), QStringList{});
    services.instructionsAnswer = 1;
    // An abandoned replay shows no chart.
    series.results[QStringLiteral("A")] = kAbandoned;
    driver.history();
    pump();
    EXPECT_EQ(matching(QStringLiteral("chart")), QStringList{});
    EXPECT_EQ(period.learner, -1);
}

TEST_F(DriverTest, RequestWithoutALearnerRunsNothing)
{
    // With no learner current, launch only releases the pointer and notifies 999, and replay only
    // releases the pointer; neither calls a series.
    driver.launch(Series::A, -1);
    driver.replay(Series::A);
    EXPECT_EQ(services.log, (QStringList{QStringLiteral("releasePointer"), QStringLiteral("notify(999)"),
                                         QStringLiteral("releasePointer")}));
}

} // namespace
} // namespace odra::testing
