// The real dialogs of Series F on the bundled children's text 0, driven with
// the manual scheduler: a training whose card is complete at the second
// pass, its replay, a free choice left by 1500, an incomplete card and a
// missing file.

#include "series/f/window/dial_serie_f.h"
#include "series/f/window/play_series_f.h"
#include "series/f/window/ques_serie_f.h"
#include "series/f/window/run_series_f.h"
#include "series/f/window/serie_f_view.h"

#include "cover/couverture.h"
#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/types.h"
#include "results_store/resultat.h"
#include "series/f/f_texts.h"
#include "tools/atelier/atelier.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace odra::exo_f {
namespace {

// Learner 0; according to the formal-address checks below, no learner is enrolled.
constexpr int kLearner = 0;

class SeriesFWindowTest : public odra::testing::HouseholdTest
{
protected:
    // Builds the bundled data into the data root, then loads text 0 of library 1 so the tests can
    // compare against its card and words.
    SeriesFWindowTest()
    {
        texts::registerSeriesFTexts();
        const atelier::Compilation data = atelier::build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
        EXPECT_TRUE(data.ok());
        // Dereferenced without a check; the build having succeeded is expected on the line above.
        text = *loadText(1, 0);
    }

    // Runs the series; `act` answers the exercise dialog each time it is on
    // top (playSeriesF when not given).
    int run(const Request &request, const std::function<void(Dial_Serie_F &)> &act = {})
    {
        // Owns the polling timers so that none of them fires after run returns.
        QObject context;
        // Polls every 2 ms and re-arms itself first, so it keeps running while runSeriesF is
        // blocked in its modal dialogs.
        std::function<void()> step = [&] {
            QTimer::singleShot(2, &context, [&] { step(); });
            // Only a visible modal widget is acted on; between dialogs the step does nothing and
            // waits for the next tick.
            QWidget *top = QApplication::activeModalWidget();
            if (!top || !top->isVisible())
                return;
            // Cover dialogs are always accepted; only the exercise dialog is handed to the test.
            if (auto *cover = dynamic_cast<TCouv *>(top))
                cover->accept();
            else if (auto *d = dynamic_cast<Dial_Serie_F *>(top))
                act ? act(*d) : (void)playSeriesF(d, scheduler);
        };
        // The first step is queued before runSeriesF starts, so it runs inside the modal event
        // loop.
        QTimer::singleShot(0, &context, [&] { step(); });
        return runSeriesF(request, scheduler, nullptr);
    }

    // Message texts in the order they were shown, for counting occurrences.
    QStringList shownTexts() const
    {
        QStringList all;
        for (const Message &m : prompts.shown())
            all << m.text;
        return all;
    }

    ManualScheduler scheduler;
    TextData text;
};

TEST_F(SeriesFWindowTest, TrainingCompleteAtTheSecondPassSkipsTheCardAfterViewsThreeAndFour)
{
    Resultat_T t;
    t.readingSpeed = 9000;
    ASSERT_TRUE(Resultat().Set_Serie_T_Vitesse(kLearner, t));
    // The one scripted answer takes the offer to read the text again at the end.
    prompts.script({Button::Yes}); // read the text again

    QList<int> steps;
    QList<qint64> viewNs;
    bool pointerHidden = true;
    int groupsSeen = 0;
    const int outcome = run({1, kLearner, true, false, 0}, [&](Dial_Serie_F &d) {
        // Records each step once, when its view is first seen running.
        if (d.viewRunning() && (steps.isEmpty() || steps.last() != d.step())) {
            steps << d.step();
            // Taken while the view has only just started, so the time left until the deadline is
            // the view's whole length.
            viewNs << *scheduler.deadline() - scheduler.nowNs();
            pointerHidden = pointerHidden && d.cursor().shape() == Qt::BlankCursor;
        }
        // Counts calls made during view 4 once some text is masked; the check below expects one
        // per masking group.
        if (d.viewRunning() && d.step() == 4 && d.textWindow()->state().masked > 0)
            ++groupsSeen;
        // Whatever was recorded, the dialog is then driven as usual.
        playSeriesF(&d, scheduler);
    });
    ASSERT_EQ(outcome, 1);
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(pointerHidden);
    // Each view lasts max(20 s, 2 × 3600 × blue words / 9000 words per hour).
    for (int v = 1; v <= 3; ++v)
        EXPECT_EQ(viewNs.at(v - 1), qint64(viewSeconds(blueWords(text.text.words, v), 9000) * 1e9)) << v;
    EXPECT_EQ(viewNs.at(3), 3'000'000'000); // the whole text in clear, then masking
    EXPECT_EQ(groupsSeen, maskGroups(text.text.words, kDefaultSpanSize).size());

    // The card done at pass 2: box 32001 after views 3 and 4, then the offer to read again.
    const QString complete = odra::texts::text(texts::kSeriesFCardComplete);
    // Shown twice: once after view 3 and once after view 4, since the card was already complete.
    EXPECT_EQ(shownTexts().count(complete), 2);
    EXPECT_EQ(prompts.shown().last().text, texts::kSeriesFRereadFormal.toString()); // no learner enrolled: "vous"
    // Reading again is offered with No as the default.
    EXPECT_EQ(prompts.shown().last().defaultButton, Button::No);

    // Title, support, key words at pass 1 (1.5 + 1 + 8 -> 4), summary at pass 2 (3):
    // overall |9.5 - 108| = 98; summary |1.5 * 100 / 12 - 100| = 87.5 -> 87.
    Resultat_F stored;
    ASSERT_EQ(Resultat().Get_Serie_F(kLearner, 0, stored), 1);
    EXPECT_EQ(stored.overall, 98);
    EXPECT_EQ(stored.title, 100);
    EXPECT_EQ(stored.keyWords, 100);
    EXPECT_EQ(stored.summary, 87);
    EXPECT_EQ(stored.text, 0);
    EXPECT_EQ(stored.speed, 9000);
    // The stored text value comes from the version of the loaded text.
    EXPECT_EQ(stored.textValue, text.text.version.textValue());
    EXPECT_EQ(readFile(paths::history('F', kLearner, paths::HistoryKind::FreeChoice)), stored.encode());
    const std::optional<Historique_F> history =
        Historique_F::decode(readFile(paths::history('F', kLearner, paths::HistoryKind::Training)));
    ASSERT_TRUE(history);
    EXPECT_EQ(history->passesMade(), 2);
    // No Series B result was stored, so the history keeps the default span.
    EXPECT_EQ(history->spanSize, kDefaultSpanSize);
    EXPECT_EQ(history->title[0], text.card.rightTitle);
    // playSeriesF chose a wrong summary at pass 1 and the right one at pass 2.
    EXPECT_NE(history->summary[0], text.card.rightSummary);
    EXPECT_EQ(history->summary[1], text.card.rightSummary);
}

TEST_F(SeriesFWindowTest, ReplayShowsEachPassInGreenAndRedAndEndsAfterTheFourViews)
{
    // A complete training first, so a history exists to replay.
    ASSERT_EQ(run({1, kLearner, true, false, 0}), 1);
    prompts.clear();

    QStringList seen;
    // Replay request: each call either advances a running view, ends once the end button is
    // enabled, opens the card of the view just seen, or starts the next view.
    const int outcome = run({1, kLearner, false, true, 0}, [&](Dial_Serie_F &d) {
        QPushButton *card = d.button(1323);
        QPushButton *end = d.button(2);
        if (d.viewRunning()) {
            // Advances one scheduled step per call until the view is over.
            scheduler.runNext();
            return;
        }
        if (end->isEnabled()) {
            end->click();
            return;
        }
        const int next = int(seen.size()) + 1;
        // Only after at least one view: the card button's state depends on whether the pass of the
        // view just seen was made.
        if (next > 1 && !d.cardShown()) {
            // After view n: its card when pass n was made (passes 1 and 2 only).
            EXPECT_EQ(card->isEnabled(), next - 1 <= 2) << next - 1;
            // The " card" tag on the last entry keeps the same card from being opened twice after
            // one view.
            if (card->isEnabled() && !seen.last().endsWith(QLatin1String("card"))) {
                card->click();
                Ques_Serie_F *q = d.card();
                const int pass = next - 1;
                EXPECT_EQ(q->passNumber()->text(), QString::number(pass));
                const int title = text.card.rightTitle;
                EXPECT_TRUE(q->radio(Group::Title, title)->isChecked());
                EXPECT_EQ(q->radio(Group::Title, title)->property("verdict"), QVariant(true));
                // At pass 1 the test infers playSeriesF's wrong summary as summary 1 when the
                // right one is 0, otherwise summary 0.
                const int summary = pass == 1 ? (text.card.rightSummary == 0 ? 1 : 0) : text.card.rightSummary;
                EXPECT_TRUE(q->radio(Group::Summary, summary)->isChecked());
                EXPECT_EQ(q->summarySentence(summary)->property("verdict"), QVariant(pass == 2));
                // The sentence's background is green when the verdict is right and red when it is
                // wrong.
                EXPECT_EQ(q->summarySentence(summary)->palette().color(QPalette::Window),
                          pass == 2 ? QColor(0xC8, 0xF0, 0xC8) : QColor(0xF8, 0xC8, 0xC8));
                seen.last() += QStringLiteral(" card");
                q->validateButton()->click(); // closes the card
                EXPECT_FALSE(d.cardShown());
                return;
            }
        }
        if (next <= kViews) {
            EXPECT_FALSE(end->isEnabled());
            seen << QStringLiteral("view %1").arg(next);
            // The nth entry of the array is the button clicked to start view n.
            d.button(std::array{1309, 1306, 1307, 1308}[std::size_t(next - 1)])->click();
        }
    });
    EXPECT_EQ(outcome, 1);
    // Cards appear only after views 1 and 2, the two passes made in the training.
    EXPECT_EQ(seen, (QStringList{"view 1 card", "view 2 card", "view 3", "view 4"}));
    // A replay shows no message box.
    EXPECT_TRUE(prompts.shown().isEmpty());
    Resultat_F stored;
    EXPECT_EQ(Resultat().Get_Serie_F(kLearner, 0, stored), 1); // nothing more stored
}

TEST_F(SeriesFWindowTest, FreeChoiceLeftByTheExitStoresNothing)
{
    const int outcome = run({1, kLearner, false, false, 0}, [&](Dial_Serie_F &d) {
        if (d.viewRunning()) {
            // During view 1: no exit, but the help of the view.
            EXPECT_FALSE(d.button(1500)->isEnabled());
            // The help button of the view stays usable while the view runs.
            ASSERT_TRUE(d.button(998)->isEnabled());
            d.button(998)->click();
            // The help shown during view 1 is the text registered for view 1.
            EXPECT_EQ(prompts.shown().last().text, odra::texts::text(texts::kSeriesFHelpView1));
            scheduler.runNext();
            return;
        }
        ASSERT_TRUE(d.cardShown());
        QPushButton *quit = d.button(1500);
        ASSERT_TRUE(quit->isVisible());
        // Answers the confirmation that leaving asks for.
        prompts.script({Button::Yes}); // yes, leave
        quit->click();
    });
    EXPECT_EQ(outcome, kAbandoned);
    // Leaving writes neither the free-choice file nor a store record.
    EXPECT_FALSE(QFile::exists(paths::history('F', kLearner, paths::HistoryKind::FreeChoice)));
    Resultat_F stored;
    EXPECT_EQ(Resultat().Get_Serie_F(kLearner, 0, stored), 0);
}

TEST_F(SeriesFWindowTest, AnIncompleteCardIsRefusedAndAFreeChoiceEndWritesItsFile)
{
    bool refused = false;
    const int outcome = run({1, kLearner, false, false, 0}, [&](Dial_Serie_F &d) {
        // Only the first time the card appears: it is validated with nothing answered.
        if (!refused && d.cardShown()) {
            refused = true;
            EXPECT_FALSE(d.button(2)->isEnabled());
            d.card()->validateButton()->click();
            // Formal form, as no learner is enrolled.
            EXPECT_EQ(prompts.shown().last().text, texts::seriesFIncompleteCard(true));
            // A refused card does not count as a pass.
            EXPECT_EQ(d.card()->passNumber()->text(), QStringLiteral("1"));
            // All four right key words are still to be found.
            EXPECT_EQ(d.card()->groupBox(Group::KeyWords)->title(), QStringLiteral("  Mots-Clés [4]  "));
            return;
        }
        // Once the refusal is done, at step 2 all key words have been found at pass 1, so the
        // counter reads zero.
        if (refused && d.cardShown() && d.step() == 2)
            EXPECT_EQ(d.card()->groupBox(Group::KeyWords)->title(), QStringLiteral("  Mots-Clés [0]  "));
        playSeriesF(&d, scheduler);
    });
    EXPECT_EQ(outcome, 1);
    const std::optional<Resultat_F> chosen =
        Resultat_F::decode(readFile(paths::history('F', kLearner, paths::HistoryKind::FreeChoice)));
    ASSERT_TRUE(chosen);
    // No Series T reading speed was stored, so the default speed is used.
    EXPECT_EQ(chosen->speed, kDefaultSpeed); // no reading speed known
    // A free choice writes only its free-choice file, never the training history.
    EXPECT_FALSE(QFile::exists(paths::history('F', kLearner, paths::HistoryKind::Training)));
    Resultat_F stored;
    EXPECT_EQ(Resultat().Get_Serie_F(kLearner, 0, stored), 0);
}

TEST_F(SeriesFWindowTest, AMissingTextIsNamedAndTheSeriesReturnsAbandoned)
{
    // Text 42 has no files in library 1; the series ends as abandoned.
    EXPECT_EQ(run({1, kLearner, false, false, 42}), kAbandoned);
    ASSERT_EQ(prompts.shown().size(), 1);
    // The single prompt names the missing text file's path.
    EXPECT_TRUE(prompts.shown().first().text.contains(paths::seriesText(1, 'F', 42, QStringLiteral("tul"))));
    // A replay without a history: told, nothing shown.
    prompts.clear();
    // Replay for a learner with no training history: one message from loadHistory, then abandoned.
    EXPECT_EQ(run({1, kLearner, false, true, 0}), kAbandoned);
    EXPECT_EQ(prompts.shown().size(), 1);
}

} // namespace
} // namespace odra::exo_f
