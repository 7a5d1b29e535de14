/*
 * Tests of the Series A exercise window, run through the real entry points with a manual
 * scheduler. The fixture writes a word list for list 1 built from testWords. run() queues a
 * zero-delay callback that fires inside runSeriesA's modal loop and plays the exercise phase by
 * phase: Enter at each pause, one scheduler step during exposure and any other waiting phase, and
 * the typed answer in the answer phase. Tests can set the onOpen, onExposure and onPause hooks to
 * watch or act on the window. After each run they check the returned code, the results store
 * through latestOf, the history files and the prompts shown.
 */
#include "outside/exo_a/exercise_window.h"
#include "outside/exo_a/exo_a.h"
#include "outside/exo_a/run_series_a.h"
#include "outside/exo_a/tests/test_words.h"
#include "platform/main_program.h"
#include "platform/paths.h"
#include "platform/testing/fixed_address.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/manual_scheduler.h"
#include "platform/testing/widget_helpers.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "records/series_a_words.h"
#include "results_store/resultat.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace odra::exo_a {
namespace {

using odra::testing::child;
using odra::testing::FixedAddress;

// Answers every learner's address-form query with 2 and ignores posted commands, so the quitting
// test gets one fixed address form.
class FamiliarAddress final : public MainProgram
{
public:
    int addressForm(int) override { return 2; }
    void postCommand(int, long, long) override {}
};

class SeriesAWindowTest : public odra::testing::HouseholdTest
{
protected:
    // Runs before each test. testWords() gives 10 words for each length from 3 to 26, that is 24 ×
    // 10 = 240 words, encoded as list 1's word file.
    SeriesAWindowTest() { writeFile(paths::seriesAWordList(1), series_a_words::encode(testing::testWords())); }

    // Null until the exercise window is the active modal widget, and also null while any other
    // dialog is modal.
    ExerciseWindow *window() const { return dynamic_cast<ExerciseWindow *>(QApplication::activeModalWidget()); }

    // Runs Series A with the manual scheduler; `answer` gives the typed text
    // for (list, word index, word shown). Returns the entry point's result.
    int run(Request request, const std::function<QString(int, int, const QString &)> &answer)
    {
        // The zero-delay timer fires only once runSeriesA has entered its event loop, so the
        // driving happens from inside that call. The captures by reference stay valid because run
        // does not return until runSeriesA does.
        QTimer::singleShot(0, [&] {
            ExerciseWindow *w = nullptr;
            // If the window never shows within qWaitFor's timeout, the callback returns without
            // driving anything.
            if (!QTest::qWaitFor([&] { return (w = window()) != nullptr && w->isVisible(); }))
                return;
            onOpen(*w);
            QLineEdit *edit = child<QLineEdit>(*w, QStringLiteral("reponse"));
            QPushButton *action = child<QPushButton>(*w, QStringLiteral("action"));
            // Each pass handles one phase. The 2000-step cap stops a series that never reaches its
            // end from looping forever.
            for (int steps = 0; steps < 2000 && w->isVisible(); ++steps) {
                const Exercise &e = w->presentation().exercise();
                switch (w->presentation().phase()) {
                case Phase::Ready:
                case Phase::ListDone:
                case Phase::Finished:
                    onPause(*w);
                    // Enter goes on, wherever the focus is.
                    EXPECT_TRUE(action->isDefault());
                    // keyClick needs a target, so the window itself takes the key when nothing has
                    // focus.
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
                    break;
                case Phase::Exposure:
                    onExposure(*w);
                    // The exposure ends only when the manual scheduler runs its next task, so
                    // onExposure always sees the word still up.
                    scheduler.runNext();
                    break;
                case Phase::Answer:
                    // The callback gets the list and word indices of the current word, then Return
                    // submits the typed text.
                    QTest::keyClicks(edit, answer(e.listIndex(), e.wordIndex(), e.word()));
                    QTest::keyClick(edit, Qt::Key_Return);
                    break;
                default:
                    // Any other phase is waiting on a scheduled task, and running it moves the
                    // series on.
                    scheduler.runNext();
                }
            }
            // A window still open after the cap is closed with -100 so that runSeriesA returns and
            // the test fails instead of hanging.
            if (w->isVisible()) {
                ADD_FAILURE() << "Series A did not end";
                w->done(-100);
            }
        });
        // A fixed seed keeps the word draw the same from one run to the next. The replay test
        // relies on this for its first training.
        QRandomGenerator random(42);
        return runSeriesA(request, scheduler, random, nullptr);
    }

    // Answer callback that types back the word shown, so every answer is right.
    static QString right(int, int, const QString &word) { return word; }

    // The hooks start as no-ops. A hook a test sets stays in place for that test's later runs.
    std::function<void(ExerciseWindow &)> onOpen = [](ExerciseWindow &) {};
    std::function<void(ExerciseWindow &)> onExposure = [](ExerciseWindow &) {};
    std::function<void(ExerciseWindow &)> onPause = [](ExerciseWindow &) {};
    ManualScheduler scheduler;
    static constexpr int kLearner = 1;
};

// Reads the learner's latest Series A result from a fresh store. When count is given, it receives
// Get_Serie_A's return value, which the tests compare with the number of trainings stored.
Resultat_A latestOf(int learner, int *count = nullptr)
{
    Resultat store;
    Resultat_A latest;
    const int n = store.Get_Serie_A(learner, 0, latest, true);
    if (count)
        *count = n;
    return latest;
}

TEST_F(SeriesAWindowTest, ATrainingRunStoresItsResultAndHistory)
{
    QStringList typedDuringExposure;
    onExposure = [&](ExerciseWindow &w) {
        // A key struck while the word is up is not kept for the answer.
        QLineEdit *edit = child<QLineEdit>(w, QStringLiteral("reponse"));
        QTest::keyClicks(edit, QStringLiteral("zz"));
        QTest::keyClick(edit, Qt::Key_Return);
        typedDuringExposure.append(edit->text());
    };
    QStringList pauses;
    onPause = [&](ExerciseWindow &w) { pauses.append(child<QLabel>(w, QStringLiteral("consigne"))->text()); };
    // Two wrong answers in the third list, all the rest right.
    const int result = run({1, kLearner, true, false}, [](int list, int word, const QString &shown) {
        // List index 2 is the third list. Its words 0 and 1 get "faux", which leaves 6 right out
        // of 8, as the third pause reports.
        return list == 2 && word < 2 ? QStringLiteral("faux") : shown;
    });
    EXPECT_EQ(result, 1);
    // One exposure per word: kLists × kWordsPerList.
    EXPECT_EQ(typedDuringExposure.size(), kLists * kWordsPerList);
    EXPECT_EQ(typedDuringExposure.count(QString()), typedDuringExposure.size());

    ASSERT_EQ(pauses.size(), 1 + kLists); // the start, five list ends, the end
    // Entry 0 is the pause before the first list, and entry i is the pause after list i. The sixth
    // entry also carries the series total: 5 lists of 6 without error, since only the third list
    // had errors.
    EXPECT_EQ(pauses.at(1), "Liste 1\u00A0: 8 mot(s) juste(s) sur 8.\nBravo\u00A0! La liste suivante sera un peu plus difficile.");
    EXPECT_EQ(pauses.at(3), "Liste 3\u00A0: 6 mot(s) juste(s) sur 8.\nLa liste suivante sera un peu plus facile.");
    EXPECT_EQ(pauses.at(6), "Liste 6\u00A0: 8 mot(s) juste(s) sur 8.\nSérie terminée\u00A0: 5 liste(s) sans faute sur 6.");

    int count = 0;
    const Resultat_A r = latestOf(kLearner, &count);
    // Exactly one training result is stored after one training.
    EXPECT_EQ(count, 1);
    // 5/300 -> 6/255 -> 7/215 -> (2 errors) 6/245 -> 7/210 -> 8/180
    EXPECT_EQ(r, (Resultat_A{5, 300, 8, 180, 5}));

    // The decoded training history keeps each word's answer and flag. list[2].words[0] is the
    // first "faux".
    const std::optional<Historique_A> h =
        Historique_A::decode(readFile(paths::history('A', kLearner, paths::HistoryKind::Training)));
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->learner, kLearner);
    EXPECT_EQ(h->list[2].words[0].answer, "faux");
    EXPECT_EQ(h->list[2].words[0].correct, 0);
    EXPECT_EQ(h->list[2].words[2].answer, h->list[2].words[2].word);
    EXPECT_EQ(h->list[5].displayTime, 180);
    // The 180 ms display time of the last list is stored per word as 180'000 microseconds.
    EXPECT_EQ(h->list[5].words[7].shownMicros, 180'000);
    // A training writes only the training history, never the free-choice file.
    EXPECT_FALSE(QFile::exists(paths::history('A', kLearner, paths::HistoryKind::FreeChoice)));
    // A successful save shows no prompt.
    EXPECT_TRUE(prompts.shown().isEmpty());

    // The next training starts where this one ended.
    QString firstConditions;
    // The second run still has the earlier exposure and pause hooks. Only onOpen is new, and it
    // reads the conditions label when the window opens.
    onOpen = [&](ExerciseWindow &w) { firstConditions = child<QLabel>(w, QStringLiteral("conditions"))->text(); };
    EXPECT_EQ(run({1, kLearner, true, false}, right), 1);
    // Span 8 and 180 ms are where the first training ended, per the trace above.
    EXPECT_EQ(firstConditions, "Empan\u00A0: 8 caractères — Affichage\u00A0: 180 ms");
    EXPECT_EQ(latestOf(kLearner, &count).spanStart, 8);
    // A second stored result confirms the second training was kept.
    EXPECT_EQ(count, 2);
}

// A training the store could not keep is not done: the driver must not move
// the learner's cycle past it.
TEST_F(SeriesAWindowTest, ATrainingTheStoreCannotKeepIsNotDone)
{
    // Saving the learner's training results file now fails.
    files.failOn(odra::testing::FileOp::Save, paths::seriesResults('A', kLearner, paths::HistoryKind::Training));
    // A failed save makes the training count as abandoned even though every answer was right.
    EXPECT_EQ(run({1, kLearner, true, false}, right), kAbandoned);
    ASSERT_FALSE(prompts.shown().isEmpty());
    // The first prompt starts with the not-saved text.
    EXPECT_TRUE(prompts.shown().first().text.startsWith(texts::kResultsNotSaved.toString()));
    // The fault is cleared first so that latestOf's read of the store is not affected.
    files.clearFaults();
    int count = -1;
    latestOf(kLearner, &count);
    // Nothing was stored for the learner.
    EXPECT_EQ(count, 0);
}

TEST_F(SeriesAWindowTest, AFreeChoiceLeavesOnlyItsFreeChoiceFile)
{
    // A free choice returns 1 and stores no training result.
    EXPECT_EQ(run({1, kLearner, false, false}, right), 1);
    int count = -1;
    latestOf(kLearner, &count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(QFile::exists(paths::history('A', kLearner, paths::HistoryKind::Training)));
    const std::optional<Choix_A> c =
        Choix_A::decode(readFile(paths::history('A', kLearner, paths::HistoryKind::FreeChoice)));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->listsDone, kLists);
    // With every answer right, the sixth list records one list without error.
    EXPECT_EQ(c->lists[5].withoutError, 1);
}

TEST_F(SeriesAWindowTest, AReplayShowsTheSameWordsAndStoresNothing)
{
    // A training first, so the replay has a stored history to read.
    ASSERT_EQ(run({1, kLearner, true, false}, right), 1);
    const QString historyPath = paths::history('A', kLearner, paths::HistoryKind::Training);
    const QByteArray history = readFile(historyPath);
    const std::optional<Historique_A> first = Historique_A::decode(history);
    ASSERT_TRUE(first.has_value());

    QStringList shown;
    // The presentation child is cast to PresentationView to read the word on screen at each
    // exposure.
    onExposure = [&](ExerciseWindow &w) { shown.append(static_cast<PresentationView *>(child<QWidget>(w, QStringLiteral("presentation")))->word()); };
    QString lastScore;
    onPause = [&](ExerciseWindow &w) { lastScore = child<QLabel>(w, QStringLiteral("consigne"))->text(); };
    // A replay in which every answer is wrong.
    EXPECT_EQ(run({1, kLearner, false, true}, [](int, int, const QString &) { return QStringLiteral("non"); }), 1);

    QStringList firstWords;
    for (const Historique_A_Liste &list : first->list)
        for (const Historique_A_Mot &w : list.words)
            firstWords.append(w.word);
    // The replay shows exactly the stored words, in the stored order.
    EXPECT_EQ(shown, firstWords);
    EXPECT_TRUE(lastScore.contains("Série terminée\u00A0: 0 liste(s) sans faute sur 6."));
    // The last pause compares the replay's score with the first time's score of 6 out of 6.
    EXPECT_TRUE(lastScore.contains("La première fois\u00A0: 6 liste(s) sans faute sur 6."));
    int count = 0;
    latestOf(kLearner, &count);
    EXPECT_EQ(count, 1);
    // The history file is byte-for-byte unchanged by the replay.
    EXPECT_EQ(readFile(historyPath), history);
}

TEST_F(SeriesAWindowTest, QuittingReturnsAbandonedAndStoresNothing)
{
    FamiliarAddress familiar;
    env().setMainProgram(&familiar);
    // Scripted answers for the two quit confirmations: first No, then Yes.
    prompts.script({Button::No, Button::Yes});
    QString question;
    QTimer::singleShot(0, [&] {
        ExerciseWindow *w = nullptr;
        if (!QTest::qWaitFor([&] { return (w = window()) != nullptr && w->isVisible(); }))
            return;
        QPushButton *quit = child<QPushButton>(*w, QStringLiteral("arreter"));
        // Neither Escape nor close() ends the exercise. The window stays visible afterwards.
        QTest::keyClick(w, Qt::Key_Escape); // not a way out
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(quit->text(), "&Quitter");
        // The first confirmation is answered No, so the window stays open.
        QTest::mouseClick(quit, Qt::LeftButton); // "No": the exercise goes on
        EXPECT_TRUE(w->isVisible());
        w->activateWindow();
        // The Alt+Q shortcut reaches the button only while the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Q, Qt::AltModifier); // the button's own shortcut clicks it a moment later
        QTest::qWaitFor([&] { return !w->isVisible(); });
        // Fallback that ends the modal loop if the second confirmation did not close the window.
        if (w->isVisible())
            w->done(-100);
    });
    // Calls the entry point directly, while the timer above drives the window.
    EXPECT_EQ(Execute_Serie_A(1, kLearner, true, false), kAbandoned);
    // One prompt per quit attempt. The first one defaults to No.
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown().at(0).text, "Veux-tu vraiment arrêter\u00A0? Ce qui a été fait ne sera pas enregistré.");
    EXPECT_EQ(prompts.shown().at(0).defaultButton, Button::No);
    int count = -1;
    latestOf(kLearner, &count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(QFile::exists(paths::history('A', kLearner, paths::HistoryKind::Training)));
    EXPECT_FALSE(QFile::exists(paths::history('A', kLearner, paths::HistoryKind::FreeChoice)));
}

TEST_F(SeriesAWindowTest, WithoutItsFilesTheSeriesSaysSoAndDoesNotStart)
{
    // Removes list 1's word file so the series cannot load its words.
    QFile::remove(paths::seriesAWordList(1));
    EXPECT_EQ(Execute_Serie_A(1, kLearner, true, false), kAbandoned);
    EXPECT_EQ(Execute_Serie_A(1, kLearner, false, true), kAbandoned); // no history yet
    // Each of the two calls shows exactly one prompt, with a different message.
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_TRUE(prompts.shown().at(0).text.startsWith("La liste des mots de la série A ne peut pas être lue"));
    EXPECT_TRUE(prompts.shown().at(1).text.startsWith("L'historique de la série A est introuvable"));
}

TEST_F(SeriesAWindowTest, TheWordIsFlashedInAWhiteFramedScreen)
{
    QImage look;
    onExposure = [&](ExerciseWindow &w) {
        // Keeps only the first exposure's image.
        if (look.isNull())
            look = w.grab().toImage();
    };
    EXPECT_EQ(run({1, kLearner, false, false}, right), 1);
    ASSERT_FALSE(look.isNull());
    const int width = look.width(), height = look.height();
    // Seven pixels in from each edge: blue at the top, green at the right, red at the bottom and
    // yellow at the left. The point (30, 60) inside is white.
    EXPECT_EQ(look.pixelColor(width / 2, 7), QColor(0, 0, 255));
    EXPECT_EQ(look.pixelColor(width - 7, height / 2), QColor(0, 255, 0));
    EXPECT_EQ(look.pixelColor(width / 2, height - 7), QColor(255, 0, 0));
    EXPECT_EQ(look.pixelColor(7, height / 2), QColor(255, 255, 0));
    EXPECT_EQ(look.pixelColor(30, 60), QColor(Qt::white));
}

TEST_F(SeriesAWindowTest, TheInstructionAgreesWithTheLearnersGender)
{
    // Codes 0 and 1 expect "vous", codes 2 and 3 expect "tu". Codes 1 and 3 expect the feminine
    // "prête".
    const struct
    {
        int code;
        const char *ready;
    } cases[] = {
        {0, "Quand vous êtes prêt, cliquez"},
        {1, "Quand vous êtes prête, cliquez"},
        {2, "Quand tu es prêt, clique"},
        {3, "Quand tu es prête, clique"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        FixedAddress address(c.code);
        env().setMainProgram(&address);
        QString shown;
        onOpen = [&](ExerciseWindow &w) {
            shown = child<QLabel>(w, QStringLiteral("consigne"))->text();
            // Closing at once ends the run after the first instruction is read, so run's result is
            // ignored.
            w.done(-100);
        };
        run({1, kLearner, false, false}, right);
        // Cleared before the loop-local FixedAddress is destroyed at the end of the iteration.
        env().setMainProgram(nullptr);
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.ready))) << shown.toStdString();
        // Neither '{' nor '|' may remain in the shown instruction.
        EXPECT_FALSE(shown.contains(u'{') || shown.contains(u'|')) << shown.toStdString();
    }
}

} // namespace
} // namespace odra::exo_a
