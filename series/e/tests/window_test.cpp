// The real dialogs of Series E on the bundled children's text 0, typed into
// with QTest: a training of twelve holes with helps of both tiers, a near
// miss, eighteen wrong proposals, the time running out under a comment, the
// stored result and history; a free choice left by 1500; the replay; a help
// file that cannot be read.

#include "series/e/window/choice_e.h"
#include "series/e/window/comment_e.h"
#include "series/e/window/dial_serie_e.h"
#include "series/e/window/replay_e.h"
#include "series/e/window/run_series_e.h"

#include "cover/couverture.h"
#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/leaving_exercise.h"
#include "platform/types.h"
#include "results_store/resultat.h"
#include "series/e/e_texts.h"
#include "series/e/series_e_files.h"
#include "tools/atelier/atelier.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace odra::exo_e {
namespace {

// The same learner index runs the exercises and reads back their results and histories.
constexpr int kLearner = 0;

// The clock and prompts used below come from the HouseholdTest base.
class SeriesEWindowTest : public odra::testing::HouseholdTest
{
protected:
    SeriesEWindowTest()
    {
        texts::registerSeriesETexts();
        // Builds the bundled data into the data root, so that text 0 of series 1 and its help file
        // are there for every test.
        const atelier::Compilation data = atelier::build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
        EXPECT_TRUE(data.ok());
        help = *Aide_E::decode(readFile(paths::seriesText(1, 'E', 0, QStringLiteral("aid"))));
    }

    // Runs the exercise (or the replay); `act` is called each time its
    // dialog is on top and idle; comments and choices are answered here.
    int run(const std::function<int()> &start, const std::function<void(QDialog &)> &act)
    {
        // The timers are bound to context, so any polling step still pending is dropped when run
        // returns.
        QObject context;
        bool busy = false;
        // The step re-arms itself every 2 ms before it does anything, so polling goes on through
        // each nested modal dialog until start returns.
        std::function<void()> step = [&] {
            QTimer::singleShot(2, &context, [&] { step(); });
            QWidget *top = QApplication::activeModalWidget();
            if (!top || !top->isVisible())
                return;
            if (auto *cover = dynamic_cast<TCouv *>(top)) {
                cover->accept();
            } else if (auto *c = dynamic_cast<CommentE *>(top)) {
                // Keeps the comment text (label 581) and its colour in order, for the checks made
                // after the run.
                comments << c->findChild<QLabel *>(QStringLiteral("581"))->text();
                colours << c->colour();
                // std::exchange empties onComment, so a custom handler answers one comment only;
                // the later ones get their OK clicked.
                if (onComment)
                    std::exchange(onComment, nullptr)(*c);
                else
                    QTest::mouseClick(c->button(), Qt::LeftButton);
            } else if (auto *choice = dynamic_cast<ChoiceE *>(top)) {
                answerChoice(*choice);
            } else if (auto *d = dynamic_cast<QDialog *>(top); d && !busy && (dynamic_cast<Dial_Serie_E *>(d) || dynamic_cast<ReplayE *>(d))) {
                busy = true;
                act(*d);
                busy = false;
            }
        };
        // The first step is queued before start, so it runs once start's modal loop is spinning.
        QTimer::singleShot(0, &context, [&] { step(); });
        return start();
    }

    // A wrong word first (542 shows, then goes with the selection), then the right one.
    void answerChoice(ChoiceE &choice)
    {
        // answered is a QPointer: it turns null when the dialog is destroyed, so a later choice is
        // not mistaken for it.
        if (answered == &choice) // answered once; a second time is a fault
            return;
        answered = &choice;
        QListWidget *list = choice.list();
        QStringList words;
        for (int row = 0; row < list->count(); ++row)
            words << list->item(row)->text();
        choiceWords << words.join(QLatin1Char(','));
        // Row 1 when the expected word is first, row 0 otherwise, so the first pick is never the
        // expected word.
        const int wrong = words.first() == expectedWord ? 1 : 0;
        list->setCurrentRow(wrong);
        // Return activates the item, which goes through ChoiceE::choose and shows 542 for a wrong
        // word.
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(choice.wrongLabel()->isVisible());
        EXPECT_EQ(choice.wrongLabel()->text(), QStringLiteral("Ce n’est pas celui-là. Recommencez.") /* no roster: the formal form */);
        // Changing the current row hides 542 again.
        list->setCurrentRow(int(words.indexOf(expectedWord)));
        EXPECT_FALSE(choice.wrongLabel()->isVisible());
        QTest::keyClick(list, Qt::Key_Enter); // as a double-click
    }

    static void type(Dial_Serie_E &d, const QString &word)
    {
        // 511 is the answer field and 524 the label that mirrors what is typed.
        auto *answer = d.findChild<QLineEdit *>(QStringLiteral("511"));
        QTest::keyClicks(answer, word);
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("524"))->text(), word); // the mirror
        QTest::keyClick(answer, Qt::Key_Return);
    }
    // Buttons are found by their number as object name.
    static QPushButton *button(QDialog &d, int id) { return d.findChild<QPushButton *>(QString::number(id)); }

    Aide_E help;
    QStringList comments;
    QList<QColor> colours;
    QStringList choiceWords;
    // Set for each hole from holeHelp before any typing, and read by answerChoice.
    QString expectedWord;
    std::function<void(CommentE &)> onComment;
    QPointer<ChoiceE> answered;
};

TEST_F(SeriesEWindowTest, ATrainingOfTwelveHolesIsPlayedAndStored)
{
    QStringList titles;
    bool sawEnd = false;
    // true runs a training; the free-choice test below passes false.
    const int result = run([&] { return runSeriesE({1, kLearner, true, 0}, clock, nullptr); }, [&](QDialog &dialog) {
        auto &d = static_cast<Dial_Serie_E &>(dialog);
        const Exercise &e = d.exercise();
        // Before the start, the exit button 1500 is hidden and the time reads 2 min 0 s; the
        // second autoStartTick starts the exercise.
        if (!e.started()) {
            EXPECT_FALSE(button(d, 1500)->isVisible()); // training: no exit
            EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("528"))->text(), QStringLiteral("2 min 0 s"));
            EXPECT_FALSE(d.findChild<QLineEdit *>(QStringLiteral("511"))->isVisible());
            d.autoStartTick();
            EXPECT_FALSE(e.started());
            d.autoStartTick(); // the second minute starts it
            EXPECT_TRUE(e.started());
            EXPECT_TRUE(d.counting());
            return;
        }
        // After the last word, 513 reads as the way out, and Enter on it ends the run.
        if (e.finished()) {
            sawEnd = true; // the Enter of the last word does not also leave
            QPushButton *leave = button(d, 513);
            EXPECT_EQ(leave->text(), QStringLiteral("&Sortir de cet exercice"));
            EXPECT_EQ(d.textView()->state().mode, TextView::Mode::Whole);
            odra::testing::pressEnter(d, leave);
            return;
        }
        expectedWord = e.holeHelp().expected;
        const int hole = e.hole();
        // Hole 0 scores 7: the related-words help raises the counter 526 from 0/7 to 1/7, the
        // empty and the spaced answers are not listed in 508, the capitalised near miss moves to
        // tier 2 and sets the counter back, and then N gives "Nom commun.".
        if (hole == 0) {
            // Tier 1: R shows the related words; the counter counts it.
            EXPECT_TRUE(button(d, 406)->isVisible());
            EXPECT_FALSE(button(d, 409)->isVisible());
            EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("526"))->text(), QStringLiteral("0/7"));
            QTest::mouseClick(button(d, 406), Qt::LeftButton);
            titles << d.findChild<QLabel *>(QStringLiteral("514"))->text();
            EXPECT_TRUE(d.textView()->state().relatedShown);
            EXPECT_FALSE(button(d, 406)->isEnabled());
            EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("526"))->text(), QStringLiteral("1/7"));
            EXPECT_EQ(QApplication::focusWidget(), d.findChild<QLineEdit *>(QStringLiteral("511")));
            // An empty answer and one with a space are not counted.
            QTest::keyClick(d.findChild<QLineEdit *>(QStringLiteral("511")), Qt::Key_Return);
            type(d, QStringLiteral("un mot"));
            EXPECT_EQ(d.findChild<QListWidget *>(QStringLiteral("508"))->count(), 0);
            // A near miss: the four following words at once, tier 2 then.
            type(d, QStringLiteral("Terrier"));
            EXPECT_TRUE(d.textView()->state().followingShown);
            EXPECT_TRUE(button(d, 409)->isVisible());
            EXPECT_FALSE(button(d, 406)->isVisible());
            EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("526"))->text(), QStringLiteral("1/7")); // set back
            QTest::mouseClick(button(d, 409), Qt::LeftButton);
            titles << d.findChild<QLabel *>(QStringLiteral("514"))->text();
            EXPECT_EQ(d.helpBox()->text(), QStringLiteral("Nom commun."));
            EXPECT_FALSE(button(d, 412)->isEnabled()); // until the next proposal
            type(d, expectedWord);
            return;
        }
        if (hole == 1) {
            // Eighteen wrong words one second apart: the history later holds kChoiceMark at
            // helps[18] and 1.0 s at times[3].
            for (int i = 0; i < 18; ++i) {
                clock.advance(1000);
                type(d, QStringLiteral("faux%1").arg(i)); // the 18th calls for the choice
            }
            return;
        }
        if (hole == 2) {
            // The time runs out while a comment is up: the comment goes, the choice comes.
            onComment = [&d](CommentE &) {
                for (int t = 0; t < 121; ++t)
                    d.countdownTick();
            };
            type(d, QStringLiteral("pomme"));
            return;
        }
        // Each remaining hole takes 2.5 s and the expected word, for 10 points.
        clock.advance(2500);
        type(d, expectedWord);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(sawEnd);
    EXPECT_EQ(titles, (QStringList{"Aide\u00A0:\nRéseau lexical.", "Aide\u00A0:\nIndication grammaticale (NATURE)."}));
    ASSERT_GE(comments.size(), 4);
    // The near miss gets a comment that is neither Right nor Wrong, hence pale blue; the right
    // word and then the wrong words of hole 1 give green and red.
    EXPECT_EQ(comments[0], QStringLiteral("C’est ce mot,\nmais il y a un problème de majuscule."));
    EXPECT_TRUE(comments[1].startsWith(QStringLiteral("OUI")));
    EXPECT_EQ(colours[0], QColor(205, 225, 255));
    EXPECT_EQ(colours[1], QColor(200, 255, 200));
    EXPECT_EQ(colours[2], QColor(255, 205, 205));
    // The words of the choices at holes 1 and 2, in list order.
    EXPECT_EQ(choiceWords, (QStringList{"chapeau,manteau,museau,panier", "basse,ronde,rouge,verte"}));

    Resultat_E stored;
    ASSERT_EQ(Resultat().Get_Serie_E(kLearner, 0, stored), 1);
    EXPECT_EQ(stored.text, 0);
    // 7 from hole 0, 0 from holes 1 and 2, and 10 from each of the nine other holes.
    EXPECT_EQ(stored.total, 7 + 0 + 0 + 9 * 10);
    // The text's categories: nouns (holes 0, 1), adjectives (2, 7, 9, 11), a preposition (4).
    EXPECT_EQ(stored.categories[0], (7 + 0) / 2);
    EXPECT_EQ(stored.categories[3], (0 + 30) / 4);
    EXPECT_EQ(stored.categories[6], 10);
    // -1 for a category that no hole of this text falls in.
    EXPECT_EQ(stored.categories[4], -1);
    const QByteArray bytes = readFile(paths::history('E', kLearner, paths::HistoryKind::Training));
    // The training history file is read back and must be exactly 8976 bytes.
    ASSERT_EQ(bytes.size(), 8976);
    const Historique_E history = *Historique_E::decode(bytes);
    EXPECT_EQ(history.holes[0].score, 7);
    EXPECT_EQ(history.holes[0].proposals[0], QStringLiteral("Terrier"));
    EXPECT_EQ(history.holes[0].helps[0], Related);
    EXPECT_EQ(history.holes[0].helps[1], Nature); // the automatic four words overwritten by N at 1
    EXPECT_EQ(history.holes[1].helps[18], kChoiceMark);
    EXPECT_FLOAT_EQ(history.holes[1].times[3], 1.0f);
    EXPECT_EQ(history.holes[2].score, 0);
    // The wrong pick in the hole 2 choice is recorded as proposal 1.
    EXPECT_EQ(history.holes[2].proposals[1], QStringLiteral("basse"));
    EXPECT_FLOAT_EQ(history.holes[3].times[0], 2.5f);
    // A training writes no free-choice history.
    EXPECT_FALSE(QFile::exists(paths::history('E', kLearner, paths::HistoryKind::FreeChoice)));
}

TEST_F(SeriesEWindowTest, AFreeChoiceLeftBy1500StoresNothing)
{
    const int result = run([&] { return runSeriesE({1, kLearner, false, 0}, clock, nullptr); }, [&](QDialog &d) {
        QTest::mouseClick(button(d, 513), Qt::LeftButton);
        type(static_cast<Dial_Serie_E &>(d), QStringLiteral("pomme"));
        odra::testing::quitAfterNoThenYes(d, prompts, true);
    });
    // Leaving a free choice stores neither a history nor a result.
    EXPECT_EQ(result, kAbandoned);
    EXPECT_FALSE(QFile::exists(paths::history('E', kLearner, paths::HistoryKind::FreeChoice)));
    Resultat_E stored;
    EXPECT_NE(Resultat().Get_Serie_E(kLearner, 0, stored), 1);
}

TEST_F(SeriesEWindowTest, TheReplayStepsThroughProposalsAndHoles)
{
    Historique_E history;
    history.holes.fill(Historique_E_Trou::fresh(0));
    Historique_E_Trou &h = history.holes[0];
    h.proposals[0] = QStringLiteral("maison");
    h.times[0] = 7.25f;
    h.comments[1] = 5;
    h.helps[1] = Silhouette;
    h.proposals[1] = QStringLiteral("terrier");
    h.times[1] = 3.0f;
    h.comments[2] = 6;
    h.score = 9;
    ASSERT_TRUE(saveFreeChoice(kLearner, history)); // never replayed
    // With only a free-choice history, the replay shows a single prompt and returns kAbandoned.
    ASSERT_EQ(runSeriesEReplay(1, kLearner, nullptr), kAbandoned);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Il n’y a pas encore d’exercice de la série E à revoir."));
    ASSERT_TRUE(saveTraining(kLearner, Resultat_E{}, history));

    const int result = run([&] { return runSeriesEReplay(1, kLearner, nullptr); }, [&](QDialog &r) {
        // 272 shows the points, 512 the proposal and 205 the proposal number.
        auto *points = r.findChild<QLabel *>(QStringLiteral("272"));
        auto *proposal = r.findChild<QLineEdit *>(QStringLiteral("512"));
        auto *upDown = r.findChild<QSpinBox *>(QStringLiteral("205"));
        EXPECT_EQ(points->text(), QStringLiteral("Points obtenus\u00A0: 9"));
        EXPECT_EQ(proposal->text(), QStringLiteral("maison"));
        // 524 shows the time of the proposal and 203 its comment.
        EXPECT_EQ(r.findChild<QLabel *>(QStringLiteral("524"))->text(), QStringLiteral("au bout de 7,25 s"));
        EXPECT_EQ(r.findChild<QLabel *>(QStringLiteral("203"))->text(), QStringLiteral("Cette réponse n’est pas la bonne."));
        auto *silhouette = r.findChild<QCheckBox *>(QStringLiteral("212"));
        // Checked because helps[1] holds Silhouette.
        EXPECT_TRUE(silhouette->isChecked());
        EXPECT_TRUE(silhouette->isEnabled());
        EXPECT_FALSE(r.findChild<QCheckBox *>(QStringLiteral("204"))->isEnabled());
        EXPECT_EQ(r.findChild<QLabel *>(QStringLiteral("206"))->text(), QStringLiteral("terrier"));
        EXPECT_FALSE(button(r, 202)->isVisible());
        // The spin box maximum is the proposal count of the hole.
        EXPECT_EQ(upDown->maximum(), 2);
        // Up moves to proposal 2, where helps[2] is unset and the comment is 6.
        QTest::keyClick(upDown, Qt::Key_Up);
        EXPECT_EQ(proposal->text(), QStringLiteral("terrier"));
        EXPECT_TRUE(r.findChild<QLabel *>(QStringLiteral("203"))->text().startsWith(QStringLiteral("OUI")));
        EXPECT_FALSE(silhouette->isChecked());
        // 201 moves to the next hole; the spin box goes back to 1, and hole 1, left fresh, shows
        // 10 points.
        QTest::mouseClick(button(r, 201), Qt::LeftButton);
        EXPECT_EQ(static_cast<ReplayE &>(r).replay().hole(), 1);
        EXPECT_EQ(upDown->value(), 1);
        EXPECT_EQ(points->text(), QStringLiteral("Points obtenus\u00A0: 10"));
        EXPECT_TRUE(button(r, 202)->isVisible());
        // Ten more steps reach hole 11, where 201 is hidden.
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(button(r, 201), Qt::LeftButton);
        EXPECT_FALSE(button(r, 201)->isVisible());
        EXPECT_EQ(static_cast<ReplayE &>(r).textView()->state().hole, 11);
        // Enter on button 2 closes the replay, and run returns 2.
        odra::testing::pressEnter(r, button(r, 2));
    });
    EXPECT_EQ(result, 2);
}

TEST_F(SeriesEWindowTest, AMissingHelpFileIsNamedAndNothingIsStored)
{
    QFile::remove(paths::seriesText(1, 'E', 0, QStringLiteral("aid")));
    // When the help file cannot be read, the run is abandoned and the prompt is titled with that
    // file's path.
    EXPECT_EQ(runSeriesE({1, kLearner, true, 0}, clock, nullptr), kAbandoned);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, paths::seriesText(1, 'E', 0, QStringLiteral("aid")));
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Le fichier qui contient les aides ne peut pas être ouvert…"));
    Resultat_E stored;
    EXPECT_NE(Resultat().Get_Serie_E(kLearner, 0, stored), 1);
    EXPECT_FALSE(QFile::exists(paths::history('E', kLearner, paths::HistoryKind::Training)));
}

} // namespace
} // namespace odra::exo_e
