// The training, history and free-choice commands in the main window, with
// the real roster, results store and dialogs, and scripted series.

#include "scripted_training.h"
#include "shell_fixture.h"

#include "charts/resultat_odra.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "roster/gestion.h"
#include "shell/commands.h"
#include "shell/le_cadre.h"
#include "shell/training/series_entry_points.h"
#include "shell/tulo_client.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include <memory>

namespace odra::testing {
namespace {

// Runs the three commands through a real frame, so the roster, results store and dialogs are the
// program's own, while the series are scripted and write one line per call into seriesLog.
class TrainingCommandsTest : public ShellTest
{
protected:
    // seriesLog is declared before series, so it is built first and the scripted series receives a
    // live list; frame is declared first of all and is therefore destroyed last.
    TrainingCommandsTest() : frame(std::make_unique<Le_Cadre>()), series(seriesLog)
    {
        frame->workArea()->setSeriesEntryPoints(&series);
        prompts.clear();
    }
    // Members are destroyed in reverse order, so series goes before frame; clearing the pointer
    // keeps the work area from holding a destroyed object while the frame is torn down.
    ~TrainingCommandsTest() override { frame->workArea()->setSeriesEntryPoints(nullptr); }

    // Runs the command as the frame does, with every modal window answered,
    // until nothing posted is left.
    void run(int command)
    {
        // Each run starts with empty window records, so a test's expectations see only the windows
        // of that run.
        seen.clear();
        advicePages = 0;
        ModalWatcher watcher([this](QWidget *window) { answer(window); });
        // Requests the driver posts run only from the event loop, after forward has returned, so
        // the events are pumped a fixed number of times afterwards.
        frame->forward(command);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // The chart window open now, by its series.
    static QString chartOpen()
    {
        // The global chart forms are checked in the order A to T and the first non-null one names
        // the chart; an empty string means none is open.
        const std::pair<const void *, const char *> forms[] = {
            {FormSerie_A, "chart A"}, {FormSerie_B, "chart B"}, {FormSerie_C, "chart C"}, {FormSerie_D, "chart D"},
            {FormSerie_E, "chart E"}, {FormSerie_F, "chart F"}, {FormSerie_T, "chart T"}};
        for (const auto &[form, name] : forms) {
            if (form)
                return QString::fromLatin1(name);
        }
        return {};
    }

    void answer(QWidget *window)
    {
        // Dialogs are told apart by class name; the mid(6) below strips the six characters of
        // "odra::", so "odra::Iden_Nom" is recorded as "Iden_Nom".
        QString kind = QString::fromLatin1(window->metaObject()->className());
        // While a chart form exists, any window that opens is recorded under the chart's name
        // instead of its class, which is how charts appear in seen.
        if (!chartOpen().isEmpty())
            kind = chartOpen();
        // The advice page is counted apart.
        if (kind.contains(QLatin1String("conseil")))
            ++advicePages;
        else if (kind.startsWith(QLatin1String("odra::")))
            seen << kind.mid(6);
        else if (kind.startsWith(QLatin1String("chart")))
            seen << kind;
        // Only the dialogs matched below are driven, by child object names; anything else, such as
        // the advice page, charts and end windows, is closed.
        auto *dialog = qobject_cast<QDialog *>(window);
        if (kind == QLatin1String("odra::Iden_Nom")) {
            // The row whose user data equals pick is selected; if no row matches, nothing is
            // selected before the accept button is clicked.
            auto *list = window->findChild<QListWidget *>(QStringLiteral("5016"));
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->data(Qt::UserRole).toInt() == pick)
                    list->setCurrentRow(row);
            }
            // Deleting the record here, after the name is selected but before the dialog is
            // accepted, makes the driver look up a learner who is gone.
            if (deleteOnIdentification) { // from another workstation, while the name is chosen
                std::int32_t status = 0;
                Gestion(nullptr, status).Supprime_Individu(pick);
            }
            window->findChild<QPushButton *>(QStringLiteral("1"))->click();
        } else if (kind == QLatin1String("odra::Consigne_B")) {
            // The value ends the instructions dialog; 1 lets the series start and 2 is what the
            // tests use to refuse it.
            dialog->done(instructions);
        } else if (kind == QLatin1String("odra::Choix_Historique")) {
            // The visible buttons other than "2" are the ones offered, so historyButtons lists the
            // series with a history; clicking "2" is the cancel path taken when historyButton
            // keeps its default.
            for (auto *button : window->findChildren<QPushButton *>()) {
                if (!button->isHidden() && button->objectName() != QLatin1String("2"))
                    historyButtons << button->text();
            }
            window->findChild<QPushButton *>(QString::number(historyButton))->click();
        } else if (kind == QLatin1String("odra::Choix_Liste")) {
            // The tab picks the series, A to T in the order of Series, and the row picks the
            // exercise, both before the accept button.
            window->findChild<QTabBar *>(QStringLiteral("5051"))->setCurrentIndex(freeChoiceTab);
            window->findChild<QListWidget *>(QStringLiteral("5054"))->setCurrentRow(freeChoiceRow);
            window->findChild<QPushButton *>(QStringLiteral("1"))->click();
        } else {
            ModalWatcher::close(window); // advice page, charts, end window
        }
    }

    // Dereferences what Action_Nom returns, so the learner must still be in the roster.
    static Donnees_Nom record(int learner)
    {
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        return *roster.Action_Nom(learner, true);
    }
    // Rewrites the whole record through Termine; leaving completedPlans out resets it to 0.
    static void setNext(int learner, int code, int completedPlans = 0)
    {
        Donnees_Nom r = record(learner);
        r.nextSeries = code;
        r.completedPlans = completedPlans;
        std::int32_t status = 0;
        Gestion(nullptr, status).Termine(r, learner);
    }
    // A learner counts as busy while the results store reports work in progress for them.
    static bool busy(int learner) { return Resultat().Verification_Travail(learner) != 0; }

    std::unique_ptr<Le_Cadre> frame;
    QStringList seriesLog;
    ScriptedSeries series;
    // Id of the learner selected in identification, and the id the helpers read and write.
    int pick = 0;
    int instructions = 1;
    // The default 2 cancels the history choice.
    int historyButton = 2;
    int freeChoiceTab = 0;
    int freeChoiceRow = 0;
    bool deleteOnIdentification = false;
    int advicePages = 0;
    QStringList historyButtons;
    QStringList seen; // the windows opened, in order
};

// Each command shows only the NoLearnerYet text and leaves nobody current, and no series is
// called.
TEST_F(TrainingCommandsTest, WithoutALearnerNothingStarts)
{
    for (int command : {command::kTraining, command::kHistory, command::kFreeChoice}) {
        SCOPED_TRACE(command);
        // Cleared for each command so that each expects exactly one text.
        prompts.clear();
        run(command);
        EXPECT_EQ(prompts.texts(), QStringList{texts::text(texts::Id::NoLearnerYet)});
        EXPECT_EQ(frame->workArea()->currentLearner(), -1);
    }
    EXPECT_TRUE(seriesLog.isEmpty());
}

// F has cycle code 6 and is followed by code 0, so a learner at 6 with four plans ends at 0 with
// five plans and today's date.
TEST_F(TrainingCommandsTest, SeriesFEndsAPlanInTheRoster)
{
    enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    // The second learner enrolled is picked, so the first, id 0, can be checked as untouched; the
    // log below shows pick is 1.
    pick = enrol(QStringLiteral("MARTIN"), QStringLiteral("Léo"), true);
    setNext(pick, 6, 4);
    run(command::kTraining);

    // Library 1, learner 1, training true, history false, source -1.
    EXPECT_EQ(seriesLog, QStringList{QStringLiteral("F(1,1,true,false,-1)")});
    const Donnees_Nom after = record(pick);
    EXPECT_EQ(after.nextSeries, 0);
    EXPECT_EQ(after.completedPlans, 5);
    EXPECT_EQ(after.lastDate(), clock.today());
    EXPECT_FALSE(busy(pick));
    // F asks no follow-up question, so no prompt appears after its chart.
    EXPECT_TRUE(prompts.shown().isEmpty()); // no question after F
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);
    EXPECT_EQ(seen, (QStringList{"Iden_Nom", "Consigne_B", "chart F"}));
    EXPECT_EQ(advicePages, 1);
    EXPECT_EQ(record(0).nextSeries, 0); // the other learner untouched
}

TEST_F(TrainingCommandsTest, CancelledInstructionsAndAbandonedSeriesLeaveTheLearnerFree)
{
    pick = enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    setNext(pick, 5); // C
    // 2 refuses the instructions: the series is not called, the busy flag is cleared and code 5
    // stays.
    instructions = 2;
    run(command::kTraining);
    EXPECT_TRUE(seriesLog.isEmpty());
    EXPECT_FALSE(busy(pick));
    EXPECT_EQ(record(pick).nextSeries, 5);

    instructions = 1;
    // The abandoned series leaves code and last date unchanged and shows no chart, yet the
    // follow-up question is still asked; it is answered No so the period ends.
    series.results[QStringLiteral("C")] = kAbandoned;
    prompts.script({Button::No});
    run(command::kTraining);
    EXPECT_EQ(seriesLog, QStringList{QStringLiteral("C(1,0,true,-1)")});
    EXPECT_FALSE(busy(pick));
    EXPECT_EQ(record(pick).nextSeries, 5);
    EXPECT_FALSE(record(pick).lastDate().isValid());
    // Still asked, in the learner's words.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Voulez-vous faire la \r\nsérie suivante\u00A0?")});
    EXPECT_FALSE(seen.contains(QStringLiteral("chart C")));
}

TEST_F(TrainingCommandsTest, BusyWhileTheSeriesRuns)
{
    pick = enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    setNext(pick, 1);
    bool busyDuring = false;
    // during runs inside the scripted series call, so it samples the flag while the series is in
    // progress.
    series.during = [&] { busyDuring = busy(pick); };
    run(command::kTraining);
    EXPECT_TRUE(busyDuring);
    EXPECT_FALSE(busy(pick));
}

TEST_F(TrainingCommandsTest, FreeChoiceChangesNothingInTheRoster)
{
    pick = enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    // Next code 3 (E) is set, but the free choice picks tab 2, C, so the cycle position does not
    // decide what runs.
    setNext(pick, 3);
    const QByteArray before = record(pick).encode();
    freeChoiceTab = 2; // Series C, exercise 0
    run(command::kFreeChoice);

    // Training false, and the exercise, 0, passed as the source.
    EXPECT_EQ(seriesLog, QStringList{QStringLiteral("C(1,0,false,0)")});
    // encode compares the whole record as bytes.
    EXPECT_EQ(record(pick).encode(), before); // next code, dates, advice, time
    for (const Message &m : prompts.shown())
        EXPECT_FALSE(m.buttons & Button::Yes) << m.text.toStdString(); // nothing asked
    EXPECT_FALSE(busy(pick));
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);
    EXPECT_EQ(seen, (QStringList{"Iden_Nom", "Choix_Liste", "Consigne_B", "chart C"}));
}

TEST_F(TrainingCommandsTest, FreeChoiceOfTabAShowsTheAdvicePageFirst)
{
    pick = enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    const QByteArray before = record(pick).encode();
    // Exercise 0 of tab A brings the advice page even outside the training.
    freeChoiceTab = 0; // "Faire une série A", exercise 0
    run(command::kFreeChoice);
    EXPECT_EQ(advicePages, 1);
    EXPECT_EQ(seriesLog, QStringList{QStringLiteral("A(1,0,false,false)")});
    EXPECT_EQ(seen, (QStringList{"Iden_Nom", "Choix_Liste", "Consigne_B", "chart A"}));
    EXPECT_EQ(record(pick).encode(), before); // the advice index is not stored either
}

TEST_F(TrainingCommandsTest, HistoryOffersTheSeriesWithAHistoryAndLeavesNobodyCurrent)
{
    pick = enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    // Only training histories count: the B file is written under FreeChoice and gets no button, so
    // only A and E are offered.
    writeFile(paths::history('A', pick, paths::HistoryKind::Training), QByteArray(600, '\0'));
    writeFile(paths::history('E', pick, paths::HistoryKind::Training), QByteArray(600, '\0'));
    writeFile(paths::history('B', pick, paths::HistoryKind::FreeChoice), QByteArray(600, '\0')); // not a history
    const QByteArray before = record(pick).encode();
    // 56 is the button of Series A.
    historyButton = 56;
    run(command::kHistory);

    EXPECT_EQ(historyButtons, (QStringList{QStringLiteral("Série &A"), QStringLiteral("Série &E")}));
    // A replay passes training false and history true; the advice page is not shown and the busy
    // flag is never set.
    EXPECT_EQ(seriesLog, QStringList{QStringLiteral("A(1,0,false,true)")});
    EXPECT_EQ(seen, (QStringList{"Iden_Nom", "Choix_Historique", "Consigne_B", "chart A"}));
    EXPECT_EQ(advicePages, 0);
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);
    EXPECT_EQ(record(pick).encode(), before);
    EXPECT_FALSE(busy(pick));

    // Cancelled: nothing replayed, nobody current.
    seriesLog.clear();
    historyButton = 2;
    run(command::kHistory);
    EXPECT_TRUE(seriesLog.isEmpty());
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);
}

TEST_F(TrainingCommandsTest, UnreadablePlaceInTheTrainingIsSaidAndFreesTheLearner)
{
    pick = enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    // 9 is no series' cycle code, so the driver shows a stop message naming the code and releases
    // the learner.
    setNext(pick, 9); // damaged
    run(command::kTraining);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown()[0].text.contains(QStringLiteral("illisible (code 9)")));
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);
    EXPECT_FALSE(busy(pick));

    // The position is made valid again, so the second failure can only come from the record
    // deleted during identification.
    setNext(pick, 1);
    deleteOnIdentification = true;
    prompts.clear();
    run(command::kTraining);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith(QStringLiteral("La fiche de cet inscrit ne peut pas être lue")));
    EXPECT_FALSE(busy(pick));
    EXPECT_TRUE(seriesLog.isEmpty());
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);
}

TEST_F(TrainingCommandsTest, EveryLaunchRequestAndHistoryCommandHasItsHandler)
{
    // The seven launch messages of kSeries followed by the six history commands; T has no history
    // command.
    for (int message : {35, 17036, 37, 38, 30, 40, 48, 60, 61, 62, 63, 64, 65})
        EXPECT_TRUE(frame->workArea()->handles(message)) << message;
}

// Every series of the cycle is in this version: the program's own entry
// points offer all seven (the message for a series that is not is the
// driver's, tested with scripted entry points).
TEST_F(TrainingCommandsTest, EverySeriesOfTheCycleIsLinked)
{
    // LinkedSeries wraps the program's own entry points for this work area; every series must
    // report itself available.
    const training::LinkedSeries linked(frame->workArea());
    for (const training::Series series : {training::Series::T, training::Series::A, training::Series::B,
                                          training::Series::C, training::Series::D, training::Series::E,
                                          training::Series::F})
        EXPECT_TRUE(linked.isAvailable(series)) << int(series);
}

} // namespace
} // namespace odra::testing
