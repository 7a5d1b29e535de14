// The real dialogs of Series B on the bundled children's text 0, driven with
// QTest and the manual scheduler: a training of three presentations and
// three answers, a free choice with the review of its last presentation, a
// replay of the training, a free choice left by 1500, and files that cannot
// be read.

#include "series/b/window/dial_serie_b.h"
#include "series/b/window/message_b.h"
#include "series/b/window/run_series_b.h"
#include "series/b/window/span_view.h"

#include "cover/couverture.h"
#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/leaving_exercise.h"
#include "platform/testing/manual_scheduler.h"
#include "platform/types.h"
#include "results_store/resultat.h"
#include "series/b/b_texts.h"
#include "tools/atelier/atelier.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace odra::exo_b {
namespace {

// The learner index used for every run, stored result and history path in these tests.
constexpr int kLearner = 0;

class SeriesBWindowTest : public odra::testing::HouseholdTest
{
protected:
    SeriesBWindowTest()
    {
        texts::registerSeriesBTexts();
        // Builds the source data into the household's data root, so runSeriesB can find the
        // bundled text 0 files.
        const atelier::Compilation data = atelier::build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
        EXPECT_TRUE(data.ok());
    }

    // Runs the series: the presentations are stepped to their end, the
    // announcements closed, and `answer` called at each question.
    int run(const Request &request, const std::function<void(Dial_Serie_B &)> &answer)
    {
        QObject context; // shots tied to this call: none outlives it
        bool answering = false; // an answer that waits (a question box) is not asked again
        // step re-arms itself before anything else, so polling goes on every millisecond even when
        // it returns early. The shots still fire inside the modal loops of runSeriesB, the
        // announcements and the question prompts.
        std::function<void()> step = [&] {
            QTimer::singleShot(1, &context, [&] { step(); });
            QWidget *top = QApplication::activeModalWidget();
            if (!top || !top->isVisible())
                return;
            // Whichever modal widget is on top decides the action: accept the cover, record and
            // close an announcement, or act on the dialog's phase.
            if (auto *cover = dynamic_cast<TCouv *>(top)) {
                cover->accept();
            } else if (auto *m = dynamic_cast<Message_B *>(top)) {
                announcements << m->text();
                odra::testing::pressEnter(*m, m->button());
            } else if (auto *d = dynamic_cast<Dial_Serie_B *>(top)) {
                switch (d->phase()) {
                case Dial_Serie_B::Phase::Presenting:
                    // stages records the exercise's stage when the view's frame has clear equal to
                    // 0. The expected lists show one entry per presentation.
                    if (d->view()->frame().clear == 0)
                        stages << d->exercise().stage();
                    EXPECT_FALSE(d->findChild<QPushButton *>(QStringLiteral("1500"))->isVisible());
                    // The manual scheduler moves presentation frames and the feedback pause only
                    // when stepped. Each poll advances one shot.
                    scheduler.runNext();
                    break;
                case Dial_Serie_B::Phase::Feedback:
                    scheduler.runNext();
                    break;
                case Dial_Serie_B::Phase::Question:
                    if (!answering) {
                        answering = true;
                        answer(*d);
                        answering = false;
                    }
                    break;
                default:
                    break;
                }
            }
        };
        // The first shot fires once runSeriesB's event loop runs. Destroying `context` on return
        // drops any shot still pending.
        QTimer::singleShot(0, &context, [&] { step(); });
        int text = -1;
        // runSeriesB blocks until the series ends. `text` receives the index of the text it used.
        const int result = runSeriesB(request, scheduler, nullptr, text);
        usedText = text;
        return result;
    }

    // The answer `choice` of the question on screen, as a double click.
    static void doubleClick(Dial_Serie_B &d, int choice)
    {
        // A double click goes through the dialog's event filter, which checks the answer and
        // validates at once.
        QTest::mouseDClick(d.answerButton(choice), Qt::LeftButton);
    }
    static QString label(Dial_Serie_B &d, const char *id) { return d.findChild<QLabel *>(QString::fromLatin1(id))->text(); }

    // The scheduler handed to runSeriesB. All presentation and feedback timing advances only
    // through runNext.
    ManualScheduler scheduler;
    QStringList announcements;
    // The stage of each presentation seen, a review included, in order.
    QList<Stage> stages;
    int usedText = -1;
};

TEST_F(SeriesBWindowTest, ATrainingPresentsThreeTimesAsksThreeQuestionsAndStores)
{
    // Answers the closing review question No.
    prompts.script({Button::No}); // no review
    QStringList questions;
    const int result = run({1, kLearner, true, false, -1}, [&](Dial_Serie_B &d) {
        questions << label(d, "306");
        EXPECT_FALSE(d.findChild<QPushButton *>(QStringLiteral("1500"))->isVisible()); // training: no exit
        // Escape reaches reject, which does nothing in training, so the dialog stays open.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        const int right = d.exercise().question().right;
        // presentation() is 1, 2 or 3 while a question is shown. The answers go right, right, then
        // wrong.
        switch (d.exercise().presentation()) {
        case 1: // right, by a double click
            EXPECT_EQ(label(d, "315"), QStringLiteral("Question n°\u00A01 -> Double-cliquez sur une réponse…"));
            doubleClick(d, right);
            break;
        case 2: // right, checked then Enter
            d.answerButton(right)->click();
            odra::testing::pressEnter(d, d.validateButton());
            break;
        default: // wrong
            // (right + 1) % 4 always differs from `right`. After validating, the dialog holds in
            // Feedback until the scheduler steps the pause.
            d.answerButton((right + 1) % 4)->click();
            QTest::mouseClick(d.validateButton(), Qt::LeftButton);
            EXPECT_EQ(d.phase(), Dial_Serie_B::Phase::Feedback);
        }
    });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(usedText, 0);
    EXPECT_EQ(announcements, (QStringList{"Première présentation.", "Deuxième présentation.", "Troisième présentation."}));
    EXPECT_EQ(questions.size(), 3);
    // No earlier speed: 15 characters for 200 ms; wider, then faster.
    EXPECT_EQ(stages, (QList<Stage>{{15, 200}, {20, 200}, {20, 130}}));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, QString::fromUtf16(u"Voulez-vous revoir la dernière présentation\u00A0?"));
    EXPECT_EQ(prompts.shown().first().defaultButton, Button::No);

    Resultat_B stored;
    ASSERT_EQ(Resultat().Get_Serie_B(kLearner, 0, stored), 1);
    // One wrong answer of three: score(1) is 66.
    EXPECT_EQ(stored.score, 66);
    EXPECT_EQ(stored.stage1Size, 15);
    // The stored times (240 and 170) are not the durations shown (200 and 130). The test pins
    // both.
    EXPECT_EQ(stored.stage1Time, 240);
    EXPECT_EQ(stored.stage2Size, 20);
    EXPECT_EQ(stored.stage3Time, 170);
    // speedOf({15, 200}) is 37499 in single precision, as in rules_test.
    EXPECT_EQ(stored.speedStart, 37499);
    const std::optional<Historique_B> h =
        Historique_B::decode(readFile(paths::history('B', kLearner, paths::HistoryKind::Training)));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->errors, 1);
    EXPECT_EQ(h->speedEnd, stored.speedEnd);
    // A training writes only the training history, never the free-choice one.
    EXPECT_FALSE(QFile::exists(paths::history('B', kLearner, paths::HistoryKind::FreeChoice)));

    // The replay: the same sizes and times, whatever the answers now, and the
    // former answers labelled; nothing stored.
    announcements.clear();
    stages.clear();
    prompts.script({Button::No});
    QStringList formerAnswers;
    // The replay request uses the training history. The questions must show the former answers and
    // stages whatever is clicked now.
    const int replayed = run({1, kLearner, false, true, -1}, [&](Dial_Serie_B &d) {
        EXPECT_EQ(label(d, "340"), QStringLiteral("Vous aviez fait la réponse n°\u00A0:"));
        const int k = d.exercise().presentation() - 1;
        formerAnswers << label(d, "335");
        // Answer numbers on the replay labels are one-based.
        EXPECT_EQ(label(d, "362"), QString::number(d.exercise().question().right + 1));
        EXPECT_EQ(label(d, "365"), QString::number(stages.at(k).size));
        EXPECT_EQ(label(d, "364"), QString::number(stages.at(k).durationMs));
        EXPECT_TRUE(d.findChild<QLabel *>(QStringLiteral("366"))->isVisible());
        doubleClick(d, 0);
    });
    EXPECT_EQ(replayed, 1);
    EXPECT_EQ(stages, (QList<Stage>{{15, 200}, {20, 200}, {20, 130}}));
    EXPECT_EQ(formerAnswers, (QStringList{QString::number(h->answers[0] + 1), QString::number(h->answers[1] + 1),
                                          QString::number(h->answers[2] + 1)}));
    // The replay stores nothing: the single stored result is unchanged, and so is the history.
    EXPECT_EQ(Resultat().Get_Serie_B(kLearner, 0, stored), 1); // still one result
    EXPECT_EQ(Historique_B::decode(readFile(paths::history('B', kLearner, paths::HistoryKind::Training))), h);
}

TEST_F(SeriesBWindowTest, AFreeChoiceReviewsItsLastPresentationAndWritesItsChoiceFile)
{
    // Yes makes afterFeedback start a review of the last stage.
    prompts.script({Button::Yes}); // see the last presentation again
    int questions = 0;
    const int result = run({1, kLearner, false, false, 0}, [&](Dial_Serie_B &d) {
        ++questions;
        EXPECT_TRUE(d.findChild<QPushButton *>(QStringLiteral("1500"))->isVisible());
        doubleClick(d, d.exercise().question().right);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(questions, 3);
    // Reviewing skips the announcement, so three presentations give three announcements, while
    // four stages are recorded.
    EXPECT_EQ(announcements.size(), 3); // the review has none
    // The review shows the third presentation again.
    ASSERT_EQ(stages.size(), 4);
    EXPECT_EQ(stages.at(3), stages.at(2));
    // Both right answers follow the training path, so the third stage is {20, 130} again.
    EXPECT_EQ(stages.at(2), (Stage{20, 130}));
    Resultat_B stored;
    // A free choice stores no result (Get_Serie_B returns 0), only its own history file.
    EXPECT_EQ(Resultat().Get_Serie_B(kLearner, 0, stored), 0);
    const std::optional<Historique_B> h =
        Historique_B::decode(readFile(paths::history('B', kLearner, paths::HistoryKind::FreeChoice)));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->errors, 0);
    EXPECT_FALSE(QFile::exists(paths::history('B', kLearner, paths::HistoryKind::Training)));
}

TEST_F(SeriesBWindowTest, AFreeChoiceLeftAtAQuestionStoresNothing)
{
    const int result = run({1, kLearner, false, false, 0}, [&](Dial_Serie_B &d) {
        if (d.exercise().presentation() == 1) {
            doubleClick(d, 0);
            return;
        }
        // The first question is answered, and the series is left at the second question.
        odra::testing::quitAfterNoThenYes(d, prompts, true);
    });
    // Leaving returns kAbandoned, before any result or free-choice history is written.
    EXPECT_EQ(result, kAbandoned);
    Resultat_B stored;
    EXPECT_EQ(Resultat().Get_Serie_B(kLearner, 0, stored), 0);
    EXPECT_FALSE(QFile::exists(paths::history('B', kLearner, paths::HistoryKind::FreeChoice)));
}

TEST_F(SeriesBWindowTest, FilesThatCannotBeReadAreNamedAndNothingRuns)
{
    bool opened = false;
    // Text 9 has no files: the prompt names its .tul path and no dialog opens.
    EXPECT_EQ(run({1, kLearner, false, false, 9}, [&](Dial_Serie_B &) { opened = true; }), kAbandoned);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown().last().text.endsWith(paths::seriesText(1, 'B', 9, QStringLiteral("tul"))));

    // Thirty zero bytes are refused as a history, like the truncated one in files_test. The replay
    // then stops before any dialog.
    writeFile(paths::history('B', kLearner, paths::HistoryKind::Training), QByteArray(30, '\0'));
    EXPECT_EQ(run({1, kLearner, false, true, -1}, [&](Dial_Serie_B &) { opened = true; }), kAbandoned);
    EXPECT_TRUE(prompts.shown().last().text.endsWith(paths::history('B', kLearner, paths::HistoryKind::Training)));
    EXPECT_FALSE(opened);
}

} // namespace
} // namespace odra::exo_b
