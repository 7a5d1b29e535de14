// The real dialogs of Series D on the bundled children's text 0, driven with
// QTest and the manual clock: a training that finds some questions and runs
// out of time on others, a free choice left by 1500, a history replay, and
// files that cannot be read.

#include "series/d/window/dial_serie_d.h"
#include "series/d/window/run_series_d.h"

#include "cover/couverture.h"
#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/types.h"
#include "results_store/resultat.h"
#include "series/d/d_texts.h"
#include "series/d/text_files.h"
#include "tools/atelier/atelier.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace odra::exo_d {
namespace {

// Learner number used by every run and by every lookup of stored results and history files below.
constexpr int kLearner = 0;

// Fixture that builds the data tree for each test and loads text 0's questions and words, so tests
// can locate answers. It also records what the small dialogs showed while a run is driven.
class SeriesDWindowTest : public odra::testing::HouseholdTest
{
protected:
    SeriesDWindowTest()
    {
        // The texts are registered before the atelier builds the data. The question file is then
        // read for 7 parts and 2 pictures with library 1's separator.
        texts::registerSeriesDTexts();
        const atelier::Compilation data = atelier::build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
        EXPECT_TRUE(data.ok());
        // Both dereferences assume the freshly built files parse; the fixture does not check the
        // optionals.
        questions = *readQuestions(readFile(paths::seriesText(1, 'D', 0, QStringLiteral("Que"))), 7, 2,
                                   itemSeparator(1));
        text = *readText(readFile(paths::seriesText(1, 'D', 0, QStringLiteral("tul"))));
    }

    // Runs the series; `act` is called each time the exercise dialog is on
    // top and waiting, the small dialogs are answered by `answer`.
    int run(const Request &request, const std::function<void(Dial_Serie_D &)> &act)
    {
        // Shots tied to this call: none outlives it.
        QObject context;
        // Each shot queues the next one 2 ms later before acting, so polling goes on inside the
        // modal loops of runSeriesD. Because every shot is tied to `context`, none fires after run
        // returns.
        std::function<void()> step = [&] {
            QTimer::singleShot(2, &context, [&] { step(); });
            QWidget *top = QApplication::activeModalWidget();
            // While no modal dialog is visible there is nothing to answer; the next shot looks
            // again.
            if (!top || !top->isVisible())
                return;
            if (auto *cover = dynamic_cast<TCouv *>(top))
                cover->accept();
            else if (auto *m = dynamic_cast<MessageD *>(top)) {
                // Message texts are kept in order so tests can search and count them after the
                // run.
                messages << m->text();
                QTest::mouseClick(m->button(), Qt::LeftButton);
            } else if (auto *c = dynamic_cast<ChoiceD *>(top)) {
                // Records how many items each choice dialog offered. The row comes from chooseRow
                // when it is set, otherwise the first item is taken.
                choices << c->list()->count();
                QListWidget *list = c->list();
                const int row = chooseRow ? chooseRow(*c) : 0;
                // Clicks the centre of the item's rectangle inside the list viewport, as a pointer
                // would.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            } else if (auto *end = dynamic_cast<EndD *>(top)) {
                ended = true;
                QTest::mouseClick(end->button(), Qt::LeftButton);
            } else if (auto *d = dynamic_cast<Dial_Serie_D *>(top)) {
                // `act` is called on every shot while the exercise dialog is on top. It must move
                // the run forward or tell repeated calls apart, as the exploration counter does.
                act(*d);
            }
        };
        // The first shot is queued before runSeriesD starts, so it fires once the series opens its
        // first modal dialog.
        QTimer::singleShot(0, &context, [&] { step(); });
        // A fixed seed makes any random draw in the run the same from one run to the next.
        QRandomGenerator random(3);
        return runSeriesD(request, clock, random, nullptr);
    }

    // Index of the first word whose answer mark equals `question`, which is 1-based; -1 when no
    // word carries it.
    int answerWord(int question) const
    {
        for (qsizetype i = 0; i < text.words.size(); ++i) {
            if (text.words.at(i).answer == question)
                return int(i);
        }
        return -1;
    }
    static void clickSilhouette(Dial_Serie_D &d, const Zone &zone)
    {
        // The silhouette widget of the zone, clicked at its centre to open that zone.
        ZoneWidget *w = d.document()->zoneWidget(zone, View::Silhouette);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    static void clickWord(Dial_Serie_D &d, const Zone &zone, int word)
    {
        ZoneWidget *w = d.document()->zoneWidget(zone, View::Full);
        // A fatal check: clicking a word is only meaningful once the full view of the zone is
        // shown.
        ASSERT_TRUE(w->isVisible());
        QTest::mouseClick(w, Qt::LeftButton, {}, w->pointOfWord(word));
    }
    const Zone &partOf(const Dial_Serie_D &d, int word) const
    {
        // Dereferences the part lookup, so the word's part must have a zone in the run's geometry.
        return *d.run()->data().geometry.part(text.words.at(word).part);
    }

    Questions questions;
    TexteSerieD text;
    // Text of every message dialog, in the order the dialogs appeared.
    QStringList messages;
    // Item count of every choice dialog, in order.
    QList<int> choices;
    // Row picker for choice dialogs; when empty, row 0 is clicked.
    std::function<int(ChoiceD &)> chooseRow;
    // Set once the end dialog has appeared and been closed.
    bool ended = false;
};

TEST_F(SeriesDWindowTest, ATrainingExploresFindsSomeQuestionsRunsOutOnOthersAndIsStored)
{
    QStringList countdowns;
    int exploring = 0;
    const int result = run({1, kLearner, 0, false, true, false}, [&](Dial_Serie_D &d) {
        const exo_d::Run &r = *d.run();
        const Zone &part1 = *r.data().geometry.part(1);
        if (r.phase() == Phase::Exploration) {
            EXPECT_FALSE(d.findChild<QPushButton *>(QStringLiteral("1500"))->isVisible()); // training: no exit
            EXPECT_TRUE(d.findChild<QLabel *>(QStringLiteral("19050"))->isVisible());
            // First call during exploration: part 1 is opened and 5 s are counted, then a click on
            // widget 1395 returns to the silhouette. A further minute then passes, and the
            // countdown label is read after each tick.
            if (exploring++ == 0) {
                clickSilhouette(d, part1);
                EXPECT_TRUE(d.counting());
                clock.advance(5'000);
                d.tick();
                countdowns << d.findChild<QLabel *>(QStringLiteral("1501"))->text();
                QTest::mouseClick(d.findChild<QWidget *>(QStringLiteral("1395")), Qt::LeftButton, {}, QPoint(2, 2));
                EXPECT_FALSE(d.counting()); // back to the silhouette
                clock.advance(60'000);     // not counted
                d.tick();
                countdowns << d.findChild<QLabel *>(QStringLiteral("1501"))->text();
                return;
            }
            // Later exploration calls reopen part 1 and let the whole limit pass. The limit is
            // multiplied by 100 to give clock milliseconds.
            clickSilhouette(d, part1);
            clock.advance(qint64(r.limit()) * 100);
            d.tick(); // message 2, then question 1
            return;
        }
        // Every call outside exploration must come during a question.
        ASSERT_EQ(r.phase(), Phase::Question);
        const int q = r.question();
        EXPECT_EQ(d.findChild<QGroupBox *>(QStringLiteral("1415"))->title(), QStringLiteral("Question n° %1").arg(q + 1));
        EXPECT_FALSE(d.findChild<QLabel *>(QStringLiteral("19050"))->isVisible());
        // Questions are 0-based in the run, while the words' answer marks are 1-based.
        const int word = answerWord(q + 1);
        const Zone &zone = partOf(d, word);
        clickSilhouette(d, zone);
        // With 0-based indexes 0, 2, 4, 6 and 8, five questions are answered 1500 ms after their
        // part is opened. The other five wait out the limit.
        if (q % 2 == 0) { // questions 1, 3, 5, 7, 9 found
            clock.advance(1'500);
            clickWord(d, zone, word);
        } else {
            clock.advance(qint64(r.limit()) * 100);
            d.tick();
        }
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(ended);
    ASSERT_EQ(countdowns.size(), 2);
    EXPECT_EQ(countdowns.at(0), countdowns.at(1)); // the silhouette's minute was not counted
    EXPECT_TRUE(messages.contains(displayText(texts::text(texts::kSeriesDExplorationOver)).trimmed()));
    EXPECT_EQ(messages.count(displayText(texts::text(texts::kSeriesDWellPlayed)).trimmed()), 5);
    EXPECT_EQ(messages.count(QStringLiteral("C'est trop long…")), 0); // each "too long" text has a second line
    EXPECT_GT(choices.size(), 0); // titles and key words were asked

    Resultat store;
    Resultat_D stored;
    bool zoneSet = true;
    ASSERT_EQ(store.Get_Serie_D(kLearner, 0, stored, zoneSet), 1);
    EXPECT_EQ(stored.found, 5);
    EXPECT_EQ(stored.text, 0);
    // Five found questions at 1500 ms each give 15 per question, which matches time counted in
    // tenths of a second.
    EXPECT_EQ(stored.timeFoundQuestions, 5 * 15);
    EXPECT_DOUBLE_EQ(stored.score, 25.0); // 50 off for five not found, 100 for the tenth: (200 - 150) / 2
    const QByteArray his = readFile(paths::history('D', kLearner, paths::HistoryKind::Training));
    // The training history file holds exactly one encoded record.
    ASSERT_EQ(his.size(), Historique_D::kSize);
    const Historique_D h = *Historique_D::decode(his);
    // found[0] is question 1, answered; found[1] is question 2, left to time out.
    EXPECT_EQ(h.found[0], 1);
    EXPECT_EQ(h.found[1], 0);
    EXPECT_EQ(h.speed, 12000); // text 0
    EXPECT_EQ(h.score, 25);
    // A training run writes only the training history, never the free-choice one.
    EXPECT_FALSE(QFile::exists(paths::history('D', kLearner, paths::HistoryKind::FreeChoice)));
}

TEST_F(SeriesDWindowTest, AFreeChoiceLeftBy1500StoresNothing)
{
    // The confirmation prompt shown on leaving is answered Yes.
    prompts.script({Button::Yes});
    const int result = run({1, kLearner, 0, false, false, false}, [&](Dial_Serie_D &d) {
        auto *quit = d.findChild<QPushButton *>(QStringLiteral("1500"));
        EXPECT_TRUE(quit->isVisible());
        // Clicking 1500 on every call is enough, since the Yes answer ends the run at the first
        // click.
        QTest::mouseClick(quit, Qt::LeftButton);
    });
    EXPECT_EQ(result, kAbandoned);
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_TRUE(prompts.shown().last().text.startsWith(QStringLiteral("Voulez-vous vraiment arrêter")));
    Resultat store;
    Resultat_D stored;
    bool zoneSet = false;
    // An abandoned free choice leaves no result and neither history file.
    EXPECT_EQ(store.Get_Serie_D(kLearner, 0, stored, zoneSet), 0);
    EXPECT_FALSE(QFile::exists(paths::history('D', kLearner, paths::HistoryKind::FreeChoice)));
    EXPECT_FALSE(QFile::exists(paths::history('D', kLearner, paths::HistoryKind::Training)));
}

TEST_F(SeriesDWindowTest, AHistoryReplaysTheTwoQuestionsNotFound)
{
    Historique_D h;
    h.text = 0;
    h.found.fill(1);
    // Questions 3 and 6 (indexes 2 and 5) are marked not found; all others count as found.
    h.found[2] = 0;
    h.found[5] = 0;
    // Kept to check that the replay leaves the history file byte for byte unchanged.
    const QByteArray before = h.encode();
    writeFile(paths::history('D', kLearner, paths::HistoryKind::Training), before);

    // Each reformulation chosen wrong first, then right; titles never asked.
    int wrongs = 0;
    // A choice dialog is matched to its question by its first item against the first
    // reformulation. Even calls pick the item after the right one (mod 4), odd calls the right
    // one. So two replayed questions make four calls: wrong, right, wrong, right.
    chooseRow = [&](ChoiceD &c) {
        for (const Question &q : questions.questions) {
            if (q.reformulations.value(0) == c.list()->item(0)->text())
                return wrongs++ % 2 == 0 ? (q.right + 1) % 4 : q.right;
        }
        ADD_FAILURE() << "not a reformulation";
        return 0;
    };
    QList<int> replayed;
    int wrongParts = 0;
    // The request for the history replay, with text -1.
    const int result = run({1, kLearner, -1, false, false, true}, [&](Dial_Serie_D &d) {
        const Replay &r = *d.replay();
        const int word = answerWord(r.question() + 1);
        if (r.step() == Replay::Step::FindPart) {
            const int right = r.answerPart();
            // Even calls click a wrong part (1, or 2 when the answer is in part 1), found by the
            // object name 1299 + part. Odd calls click the right part: 1420 for part 0, otherwise
            // 1299 + part.
            if (wrongParts++ % 2 == 0) { // another part first: message 6, and again
                const int other = right == 1 ? 2 : 1;
                ZoneWidget *w = d.findChild<ZoneWidget *>(QString::number(1299 + other));
                QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                return;
            }
            ZoneWidget *w = d.findChild<ZoneWidget *>(right == 0 ? QStringLiteral("1420") : QString::number(1299 + right));
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        } else if (r.step() == Replay::Step::FindPlace) {
            // Each question reaching the place step is recorded, then its answer word is clicked
            // in the full view. That view is 1421 for part 0, otherwise 1319 + part.
            replayed << r.question();
            const int right = r.answerPart();
            ZoneWidget *w = d.findChild<ZoneWidget *>(right == 0 ? QStringLiteral("1421") : QString::number(1319 + right));
            ASSERT_TRUE(w->isVisible());
            QTest::mouseClick(w, Qt::LeftButton, {}, w->pointOfWord(word));
        }
    });
    EXPECT_EQ(result, 1);
    // Only the two questions not found are replayed, in order.
    EXPECT_EQ(replayed, (QList<int>{2, 5}));
    EXPECT_EQ(wrongs, 4);
    EXPECT_TRUE(messages.contains(displayText(texts::text(texts::kSeriesDTryAgainFormal)).trimmed()));
    EXPECT_TRUE(messages.contains(displayText(texts::text(texts::kSeriesDReplayRightPartFormal)).trimmed()));
    EXPECT_TRUE(ended);
    // Nothing stored: no result, the history as it was.
    Resultat store;
    Resultat_D stored;
    bool zoneSet = false;
    EXPECT_EQ(store.Get_Serie_D(kLearner, 0, stored, zoneSet), 0);
    EXPECT_EQ(readFile(paths::history('D', kLearner, paths::HistoryKind::Training)), before);
}

TEST_F(SeriesDWindowTest, AMissingOrDamagedFileIsNamedAndNothingIsStored)
{
    const QString que = paths::seriesText(1, 'D', 0, QStringLiteral("Que"));
    const QString tul = paths::seriesText(1, 'D', 0, QStringLiteral("tul"));
    // The intact word bytes, whose first 60 bytes are written back in the third case.
    const QByteArray words = readFile(tul);
    struct Case
    {
        const char *what;
        std::function<void()> spoil;
        QString path;
    };
    const Case cases[] = {
        {"questions missing", [&] { QFile::remove(que); }, que},
        {"questions cut short", [&] { writeFile(que, readFile(que).left(200)); }, que},
        {"text cut short", [&] { writeFile(tul, words.left(60)); }, tul},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The data is built again before each case, then the case spoils one file.
        atelier::build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
        c.spoil();
        prompts.clear();
        // The exercise dialog must never appear when a file cannot be read.
        const int result = run({1, kLearner, 0, false, true, false}, [](Dial_Serie_D &) { ADD_FAILURE(); });
        EXPECT_EQ(result, kAbandoned);
        // Exactly one prompt is shown, and its text names the spoiled file's path.
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.shown().first().text.contains(c.path)) << prompts.shown().first().text.toStdString();
        Resultat store;
        Resultat_D stored;
        bool zoneSet = false;
        EXPECT_EQ(store.Get_Serie_D(kLearner, 0, stored, zoneSet), 0);
        EXPECT_FALSE(QFile::exists(paths::history('D', kLearner, paths::HistoryKind::Training)));
    }
}

} // namespace
} // namespace odra::exo_d
