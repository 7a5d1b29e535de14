// The real dialogs of Series C on the bundled children's lists, driven with
// QTest and the manual scheduler: a training answered with keys and mouse
// buttons, a free choice left from the signal box, a free choice played to
// its end, and a list file that cannot be read.

#include "series/c/window/play_series_c.h"
#include "series/c/window/run_series_c.h"

#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/fixed_address.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/leaving_exercise.h"
#include "platform/types.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/window_placement.h"
#include "results_store/resultat.h"
#include "series/c/c_texts.h"
#include "tools/atelier/atelier.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace odra::exo_c {
namespace {

constexpr int kLearner = 1;

// What a test reads from a list result box: the texts of its labels, whether the picture label for
// that list exists, and the style sheets of the two miss figures.
struct ResultBoxSeen
{
    QString signal, missedSignals, signalCount, missedSynonyms, synonymCount, confusedWithSignal, confusedWithSynonym;
    bool picture = false;
    QString missedSignalsStyle, missedSynonymsStyle;
};

class SeriesCWindowTest : public odra::testing::HouseholdTest
{
protected:
    // Builds the data from the source data folder into the data root and installs a fixed main
    // program address. The destructor sets it back to null.
    SeriesCWindowTest() : address(3)
    {
        const atelier::Compilation data = atelier::build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
        EXPECT_TRUE(data.ok());
        env().setMainProgram(&address);
    }
    ~SeriesCWindowTest() override { env().setMainProgram(nullptr); }

    // Runs the series; `act` is called each time the exercise dialog is on
    // top (the test steps the scheduler there), `onSignal` on each signal box.
    int run(const Request &request, const std::function<void(Dial_Serie_C &)> &act,
            const std::function<bool(SignalBox &)> &onSignal = {})
    {
        // context owns the single-shot timers, so they stop when it is destroyed at the end of
        // run.
        QObject context;
        bool busy = false;
        // step arms its next call, 1 ms later, before doing anything else. It therefore keeps
        // polling the top modal widget for as long as runSeriesC has not returned.
        std::function<void()> step = [&] {
            QTimer::singleShot(1, &context, [&] { step(); });
            QWidget *top = QApplication::activeModalWidget();
            // busy stops step from running again when a dialog opened from inside act or a key
            // press runs a nested event loop.
            if (busy || !top || !top->isVisible())
                return;
            busy = true;
            if (auto *box = dynamic_cast<SignalBox *>(top)) {
                // The signal text, the progress and whether the quit button is visible are read by
                // object name.
                signalsShown << box->findChild<QLineEdit *>(QStringLiteral("923"))->text();
                progress << box->findChild<QLineEdit *>(QStringLiteral("928"))->text();
                quitShown << box->findChild<QPushButton *>(QStringLiteral("1500"))->isVisible();
                // onSignal returns true when it has handled the box itself. Otherwise Continue is
                // pressed.
                if (!onSignal || !onSignal(*box))
                    odra::testing::pressEnter(*box, box->continueButton());
            } else if (auto *box = dynamic_cast<ListResultBox *>(top)) {
                results << seen(*box, int(results.size()) + 1);
                odra::testing::pressEnter(*box, box->continueButton());
            } else if (auto *d = dynamic_cast<Dial_Serie_C *>(top)) {
                // silenced stays true only if beeps were silenced every time the exercise dialog
                // was on top.
                silenced = silenced && beepsSilenced();
                act(*d);
            }
            busy = false;
        };
        QTimer::singleShot(0, &context, [&] { step(); });
        return runSeriesC(request, scheduler, nullptr);
    }

    static ResultBoxSeen seen(ListResultBox &box, int list)
    {
        auto text = [&](const char *name) { return box.findChild<QLabel *>(QLatin1String(name))->text(); };
        auto style = [&](const char *name) { return box.findChild<QLabel *>(QLatin1String(name))->styleSheet(); };
        // The picture label is looked up by 17000 plus the 1-based list number.
        return {text("943"), text("950"), text("639"), text("969"), text("638"), text("944"), text("945"),
                box.findChild<QLabel *>(QString::number(17000 + list)) != nullptr, style("950"), style("969")};
    }

    // The role of the item that has just passed, while item p is shown.
    static int roleBefore(const Cascade &c)
    {
        // position - 1 is the item being judged, so this is called only when position is above 0.
        return c.exercise().record(c.exercise().listIndex()).roles[std::size_t(c.position() - 1)];
    }

    odra::testing::FixedAddress address;
    ManualScheduler scheduler;
    QStringList signalsShown, progress;
    QList<bool> quitShown;
    QList<ResultBoxSeen> results;
    bool silenced = true;
};

TEST_F(SeriesCWindowTest, ATrainingAnsweredWithKeysAndButtonsShowsEachListAndIsStored)
{
    QStringList linesSeen;
    bool pointerHidden = true;
    // Library 1 in training with nothing stored, so the store gives the preset parameters
    // 16/6/10/6.
    const int outcome = run({1, kLearner, true, 0}, [&](Dial_Serie_C &d) {
        const Cascade &c = d.cascade();
        if (!c.running())
            return;
        const int list = c.exercise().listIndex();
        // While a list runs, the pointer must be blank in every phase except Pause.
        pointerHidden = pointerHidden && (c.phase() == Phase::Pause || d.cursor().shape() == Qt::BlankCursor);
        // Only list 0 is logged, as object name:text, with a bullet mark during the Bullet phase.
        if (list == 0 && c.phase() != Phase::Pause)
            linesSeen << QStringLiteral("%1:%2").arg(d.view()->line(c.position())->objectName(),
                                                      c.phase() == Phase::Bullet ? QStringLiteral("•")
                                                                                 : d.view()->line(c.position())->text());
        if (c.phase() == Phase::Item && c.position() > 0) {
            const int role = roleBefore(c);
            // Odd lists by keys, even ones by the mouse buttons.
            const bool keys = list % 2 == 0;
            // The first press records a signal confusion for item 1. The cascade refuses the
            // second press in the same display.
            if (list == 0 && c.position() == 2) {
                // Item 1 is another word: taken for the signal, twice in one display.
                QTest::keyClick(d.keyCatcher(), Qt::Key_Space);
                QTest::keyClick(d.keyCatcher(), Qt::Key_Space);
            } else if (list == 0 && role == Liste_C::Synonym && c.position() == 4) {
                // The first synonym is let pass.
            } else if (role == Liste_C::Signal) {
                keys ? QTest::keyClick(d.keyCatcher(), Qt::Key_Space) : QTest::mouseClick(d.view(), Qt::LeftButton);
            } else if (role == Liste_C::Synonym) {
                keys ? QTest::keyClick(d.keyCatcher(), Qt::Key_Return) : QTest::mouseClick(d.view(), Qt::RightButton);
            } else {
                QTest::keyClick(d.keyCatcher(), Qt::Key_A); // other keys do nothing
            }
        }
        // Each call steps the scheduler once, so the cascade moves only while the exercise dialog
        // is on top.
        scheduler.runNext();
    });
    // 1 means all six lists were played.
    ASSERT_EQ(outcome, 1);
    EXPECT_TRUE(silenced);
    EXPECT_FALSE(beepsSilenced());
    EXPECT_TRUE(pointerHidden);

    // Lists 1, 2, 5 from c10_6, lists 3, 4, 6 from c16_6.
    EXPECT_EQ(signalsShown, (QStringList{"content", "le copain", "avoir peur", "tout de suite", "grimper", "un grand bruit"}));
    EXPECT_EQ(progress, (QStringList{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
    EXPECT_EQ(quitShown, QList<bool>(6, false)); // no way out in training
    // The silhouette also logs the line's text, so each item appears as a bullet and then its text
    // twice.
    EXPECT_EQ(linesSeen.mid(0, 6), (QStringList{"1900:•", "1900:la rivière", "1900:la rivière", "1901:•",
                                                "1901:contenu", "1901:contenu"}));

    ASSERT_EQ(results.size(), 6);
    const ResultBoxSeen &first = results.at(0);
    EXPECT_EQ(first.signal, QStringLiteral("content"));
    EXPECT_EQ(first.missedSignals, QStringLiteral("0"));
    // These bundled lists have three signals and three synonyms per list, unlike the fixture.
    EXPECT_EQ(first.signalCount, QStringLiteral("3"));
    // The synonym at position 3, let pass during item 4, is the single miss.
    EXPECT_EQ(first.missedSynonyms, QStringLiteral("1"));
    EXPECT_EQ(first.synonymCount, QStringLiteral("3"));
    EXPECT_EQ(first.confusedWithSignal, QStringLiteral("contenu"));
    // Item 1 took the signal key, and no synonym confusion happened, so the box shows the
    // no-confusion text.
    EXPECT_EQ(first.confusedWithSynonym, texts::kSeriesCNoConfusion.toString());
    // The figures are coloured by outcome: zero missed signals in light green, one missed synonym
    // in light red.
    EXPECT_TRUE(first.missedSignalsStyle.contains(colours::lightGreen.name()));
    EXPECT_TRUE(first.missedSynonymsStyle.contains(colours::lightRed.name()));
    for (int list = 0; list < 6; ++list)
        EXPECT_TRUE(results.at(list).picture) << list;
    for (int list = 1; list < 6; ++list)
        EXPECT_EQ(results.at(list).missedSignals + results.at(list).missedSynonyms, QStringLiteral("00")) << list;

    Resultat_C stored;
    ASSERT_EQ(Resultat().Get_Serie_C(kLearner, 0, stored), 1);
    // 18 signals, 18 synonyms, 84 others.
    EXPECT_EQ(stored, (Resultat_C{16, 6, 10, 6, 5, 0, 100 / 84, 100 / 18, 0}));
    // Training writes through the results store only, and no free-choice file is left.
    EXPECT_FALSE(QFile::exists(paths::history('C', kLearner, paths::HistoryKind::FreeChoice)));
}

TEST_F(SeriesCWindowTest, AFreeChoiceLeftFromTheSignalBoxStoresNothing)
{
    // Switches the main program for this test. The fixture's destructor sets it back to null.
    odra::testing::FixedAddress formal(0);
    env().setMainProgram(&formal);
    const int outcome = run(
        {1, kLearner, false, 0}, [&](Dial_Serie_C &d) { EXPECT_FALSE(d.cascade().running()) << "no list falls"; },
        [&](SignalBox &box) {
            // Quitting is refused once and then confirmed, so the series ends before any list
            // falls.
            odra::testing::quitAfterNoThenYes(box, prompts, true);
            return true;
        });
    // The outcome is kAbandoned, and neither the store nor the free-choice file is written.
    EXPECT_EQ(outcome, kAbandoned);
    EXPECT_EQ(quitShown, QList<bool>{true});
    Resultat_C stored;
    EXPECT_EQ(Resultat().Get_Serie_C(kLearner, 0, stored), 0);
    EXPECT_FALSE(QFile::exists(paths::history('C', kLearner, paths::HistoryKind::FreeChoice)));
}

TEST_F(SeriesCWindowTest, AFreeChoiceOfAStoredExercisePlayedToItsEndLeavesItsFile)
{
    // One stored result whose two files are both c16_6. The lists are read from library 2.
    ASSERT_TRUE(Resultat().Set_Serie_C(kLearner, Resultat_C{16, 6, 16, 6, 2, 0, 0, 0, 0}));
    // act hands each exercise dialog to playSeriesC with the test's scheduler.
    const int outcome = run({2, kLearner, false, 1}, [&](Dial_Serie_C &d) { playSeriesC(&d, scheduler); });
    ASSERT_EQ(outcome, 1);
    // Because a/b and c/d are both 16/6, lists 1 and 3, 2 and 4, and 5 and 6 share blocks, so the
    // signals repeat in those pairs.
    EXPECT_EQ(signalsShown, (QStringList{"se dépêcher", "un appartement", "se dépêcher", "un appartement", "se souvenir",
                                    "se souvenir"}));
    const std::optional<Resultat_C> chosen =
        Resultat_C::decode(readFile(paths::history('C', kLearner, paths::HistoryKind::FreeChoice)));
    ASSERT_TRUE(chosen.has_value());
    // The file holds the chosen parameters, six lists without error and all percents at 0.
    EXPECT_EQ(*chosen, (Resultat_C{16, 6, 16, 6, 6, 0, 0, 0, 0}));
    Resultat_C stored;
    EXPECT_EQ(Resultat().Get_Serie_C(kLearner, 0, stored), 1); // the store keeps only the first
}

TEST_F(SeriesCWindowTest, AListFileThatCannotBeReadIsNamedAndNothingOpens)
{
    // With c16_6 of library 1 removed, loading stops at that file, after c10_6 has been read and
    // before any dialog opens.
    QFile::remove(paths::seriesCList(1, 16, 6));
    const int outcome = run({1, kLearner, true, 0}, [&](Dial_Serie_C &) { ADD_FAILURE() << "no dialog"; });
    EXPECT_EQ(outcome, kAbandoned);
    EXPECT_TRUE(signalsShown.isEmpty());
    ASSERT_EQ(prompts.shown().size(), 1);
    // The one message ends with the path of the missing file.
    EXPECT_TRUE(prompts.shown().at(0).text.endsWith(paths::seriesCList(1, 16, 6)));
    Resultat_C stored;
    EXPECT_EQ(Resultat().Get_Serie_C(kLearner, 0, stored), 0);
}

} // namespace
} // namespace odra::exo_c
