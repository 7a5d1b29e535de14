// The whole program from the main window: a learner enrolled, then the
// trainings of a whole plan (T, A and D, E, B and C, F) run to their end
// with the real series windows, the learner's answers scripted.

#include "shell_fixture.h"

#include "charts/resultat_odra.h"
#include "cover/couverture.h"
#include "outside/consignes/consigne_b.h"
#include "outside/exo_a/exercise_window.h"
#include "outside/exo_a/run_series_a.h"
#include "platform/testing/manual_scheduler.h"
#include "platform/widgets/window_placement.h"
#include "results_store/resultat.h"
#include "platform/paths.h"
#include "roster/dialogs/iden_nom.h"
#include "series/b/window/dial_serie_b.h"
#include "series/b/window/message_b.h"
#include "series/b/window/run_series_b.h"
#include "series/d/window/dial_serie_d.h"
#include "series/d/window/run_series_d.h"
#include "series/c/window/play_series_c.h"
#include "series/c/window/run_series_c.h"
#include "series/e/window/dial_serie_e.h"
#include "series/e/window/play_series_e.h"
#include "series/f/window/play_series_f.h"
#include "series/f/window/run_series_f.h"
#include "series/t/question_window/fond_serie_t.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/quest_serie_t.h"
#include "series/t/question_window/verification_dialog.h"
#include "series/t/questions.h"
#include "series/t/reading_window/reading_dialog.h"
#include "shell/commands.h"
#include "shell/le_cadre.h"
#include "shell/training/series_entry_points.h"
#include "shell/tulo_client.h"
#include "tools/atelier/atelier.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace odra::testing {
namespace {

// The linked series, with the timed presentations of Series A, B and C
// stepped by the test in place of the precise timers (their windows, rules
// and files are the real ones).
class SteppedSeriesA final : public training::SeriesEntryPoints
{
public:
    explicit SteppedSeriesA(QWidget *workArea) : m_linked(workArea) {}

    ManualScheduler scheduler;

    bool isAvailable(training::Series s) const override { return m_linked.isAvailable(s); }
    int Execute_Serie_A(int library, int learner, bool training, bool history) override
    {
        QRandomGenerator random(7);
        return exo_a::runSeriesA({library, learner, training, history}, scheduler, random, mainFrameWindow());
    }
    int Execute_Serie_B(int library, int learner, bool training, bool history, int &text, int source) override
    {
        return exo_b::runSeriesB({library, learner, training && !history, history, source}, scheduler,
                                 mainFrameWindow(), text);
    }
    int Execute_Serie_C(int library, int learner, bool training, int source) override
    {
        return exo_c::runSeriesC({library, learner, training, source}, scheduler, mainFrameWindow());
    }
    int Execute_Serie_D(int l, int n, int x, bool z, bool t, bool h, int o) override
    {
        return m_linked.Execute_Serie_D(l, n, x, z, t, h, o);
    }
    int Execute_Serie_E(int l, int n, bool t, int s) override { return m_linked.Execute_Serie_E(l, n, t, s); }
    int Execute_Historique_Serie_E(int l, int n) override { return m_linked.Execute_Historique_Serie_E(l, n); }
    int Execute_Serie_F(int l, int n, bool t, bool h, int s) override
    {
        return exo_f::runSeriesF({l, n, t, h, s}, scheduler, mainFrameWindow());
    }
    int Execute_Dial_Serie_T(int l, int n, bool t, long &v, int s) override { return m_linked.Execute_Dial_Serie_T(l, n, t, v, s); }
    int Execute_Fond_Serie_T(int l, int x, int n, bool t, long v, long &a) override
    {
        return m_linked.Execute_Fond_Serie_T(l, x, n, t, v, a);
    }
    int Execute_Serie_T_Adulte(int x, int l, int n, bool t, long v, int c) override
    {
        return m_linked.Execute_Serie_T_Adulte(x, l, n, t, v, c);
    }

private:
    training::LinkedSeries m_linked;
};

class EndToEndTest : public ShellTest
{
protected:
    EndToEndTest() : frame(std::make_unique<Le_Cadre>()), series(frame->workArea())
    {
        const atelier::Compilation data = atelier::build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
        EXPECT_TRUE(data.ok());
        frame->workArea()->setSeriesEntryPoints(&series);
        frame->show();
        prompts.clear();
    }
    ~EndToEndTest() override { frame->workArea()->setSeriesEntryPoints(nullptr); }

    // Posts the command as the frame does and answers every window it opens
    // until `finished` holds.
    bool run(int command, const std::function<bool()> &finished)
    {
        bool stepping = true;
        std::function<void()> tick = [&] {
            if (!stepping)
                return;
            if (QWidget *window = QApplication::activeModalWidget(); window && window->isVisible())
                answer(window);
            QTimer::singleShot(2, frame.get(), tick); // a fresh shot: never re-entered while a window waits
        };
        QTimer::singleShot(2, frame.get(), tick);
        frame->forward(command);
        const bool ended = QTest::qWaitFor([&] { return finished() && !QApplication::activeModalWidget(); }, 120'000);
        stepping = false;
        QCoreApplication::processEvents();
        return ended;
    }

    void note(const QString &what)
    {
        if (opened.isEmpty() || opened.last() != what)
            opened << what;
    }

    void answer(QWidget *window)
    {
        if (exo_c::playSeriesC(window, series.scheduler)) {
            note(QStringLiteral("series C"));
        } else if (FormSerie_T || FormSerie_A || FormSerie_B || FormSerie_C || FormSerie_D || FormSerie_E || FormSerie_F) {
            note(FormSerie_T   ? QStringLiteral("chart T")
                 : FormSerie_A ? QStringLiteral("chart A")
                 : FormSerie_B ? QStringLiteral("chart B")
                 : FormSerie_C ? QStringLiteral("chart C")
                 : FormSerie_D ? QStringLiteral("chart D")
                 : FormSerie_E ? QStringLiteral("chart E")
                               : QStringLiteral("chart F"));
            ModalWatcher::close(window);
        } else if (window->objectName() == QLatin1String("5505")) {
            note(QStringLiteral("enrolment"));
            QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("5512")), QStringLiteral("MARTIN"));
            QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("5506")), QStringLiteral("Noah"));
            QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("5507")), QStringLiteral("2014"));
            window->findChild<QRadioButton *>(QStringLiteral("5020"))->click();
            window->findChild<QRadioButton *>(QStringLiteral("31024"))->click();
            window->findChild<QPushButton *>(QStringLiteral("1"))->click();
        } else if (dynamic_cast<Iden_Nom *>(window)) {
            note(QStringLiteral("identification"));
            auto *list = window->findChild<QListWidget *>(QStringLiteral("5016"));
            ASSERT_EQ(list->count(), 1);
            list->setCurrentRow(0);
            window->findChild<QPushButton *>(QStringLiteral("1"))->click();
        } else if (dynamic_cast<Consigne_B *>(window)) {
            note(QStringLiteral("instructions"));
            window->findChild<QPushButton *>(QStringLiteral("commencer"))->click();
        } else if (auto *cover = dynamic_cast<TCouv *>(window)) {
            note(QStringLiteral("cover"));
            cover->accept();
        } else if (auto *book = dynamic_cast<Dial_Serie_T *>(window)) {
            if (book->pagesBuilt())
                read(*book);
        } else if (dynamic_cast<Fond_Serie_T *>(window)) {
            // the backdrop of the questions waits for them
        } else if (auto *message = dynamic_cast<Message_T *>(window)) {
            message->button()->click();
        } else if (auto *check = dynamic_cast<Verification_Serie_T *>(window)) {
            note(QStringLiteral("verification"));
            advance(20'000);
            for (int i = 0; i < 3; ++i)
                check->setAnswer(i, Verdict::True);
            check->confirm();
        } else if (auto *question = dynamic_cast<Quest_Serie_T *>(window)) {
            note(QStringLiteral("question %1").arg(questions + 1));
            advance(30'000);
            for (int label = 0; label < kLabelsPerQuestion[std::size_t(questions)]; ++label)
                question->placeLabel(label, label);
            ++questions;
            question->confirm();
        } else if (auto *exercise = dynamic_cast<exo_a::ExerciseWindow *>(window)) {
            note(QStringLiteral("series A"));
            stepSeriesA(*exercise);
        } else if (auto *exercise = dynamic_cast<exo_d::Dial_Serie_D *>(window)) {
            note(QStringLiteral("series D"));
            // Its steps open the small dialogs modally: run them after this
            // answer returns, so the stepping goes on meanwhile.
            if (!seriesDBusy) {
                seriesDBusy = true;
                QTimer::singleShot(0, exercise, [this, exercise] {
                    exploreSeriesD(*exercise);
                    seriesDBusy = false;
                });
            }
        } else if (auto *m = dynamic_cast<exo_d::MessageD *>(window)) {
            m->button()->click();
        } else if (auto *c = dynamic_cast<exo_d::ChoiceD *>(window)) {
            c->choose(0);
        } else if (auto *end = dynamic_cast<exo_d::EndD *>(window)) {
            note(QStringLiteral("end of series D"));
            end->button()->click();
        } else if (dynamic_cast<exo_d::Serie_D_Frame *>(window)) {
            // the frame waits for its exercise
        } else if (auto *m = dynamic_cast<exo_b::Message_B *>(window)) {
            m->button()->click();
        } else if (auto *exercise = dynamic_cast<exo_b::Dial_Serie_B *>(window)) {
            note(QStringLiteral("series B"));
            // A step may open the next announcement modally: run it after
            // this answer returns, so the stepping goes on meanwhile.
            if (!seriesBBusy) {
                seriesBBusy = true;
                QTimer::singleShot(0, exercise, [this, exercise] {
                    stepSeriesB(*exercise);
                    seriesBBusy = false;
                });
            }
        } else if (dynamic_cast<exo_e::Dial_Serie_E *>(window) && exo_e::playSeriesE(window)) {
            note(QStringLiteral("series E"));
        } else if (exo_e::playSeriesE(window)) {
            // its comments and choices
        } else if (exo_f::playSeriesF(window, series.scheduler)) {
            note(QStringLiteral("series F"));
        } else if (QString::fromLatin1(window->metaObject()->className()).contains(QLatin1String("conseil"))) {
            note(QStringLiteral("advice"));
            ModalWatcher::close(window);
        } else {
            note(QStringLiteral("unexpected ") + QString::fromLatin1(window->metaObject()->className()));
            ModalWatcher::close(window);
        }
    }

    // Every page read in 40 seconds, then "Fin".
    void read(Dial_Serie_T &book)
    {
        note(QStringLiteral("reading"));
        while (true) {
            advance(40'000);
            if (book.page() >= book.pageCount())
                break;
            book.nextPage();
        }
        for (int second = 0; second < 400 && !book.finEnabled(); ++second)
            book.secondElapsed();
        EXPECT_TRUE(book.finEnabled());
        QTest::mouseClick(book.findChild<QPushButton *>(QStringLiteral("708")), Qt::LeftButton);
    }

    // One step of the word presentation: every word typed as it was shown.
    void stepSeriesA(exo_a::ExerciseWindow &w)
    {
        auto *edit = w.findChild<QLineEdit *>(QStringLiteral("reponse"));
        switch (w.presentation().phase()) {
        case exo_a::Phase::Ready:
        case exo_a::Phase::ListDone:
        case exo_a::Phase::Finished:
            QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("action")), Qt::LeftButton);
            break;
        case exo_a::Phase::Answer:
            edit->insert(w.presentation().exercise().word()); // accents: not typed key by key
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        default:
            series.scheduler.runNext();
        }
    }

    // Series B: the presentations stepped to their end, every question
    // answered right by a double click.
    void stepSeriesB(exo_b::Dial_Serie_B &b)
    {
        if (b.phase() == exo_b::Dial_Serie_B::Phase::Question) {
            QTest::mouseDClick(b.answerButton(b.exercise().question().right), Qt::LeftButton);
            return;
        }
        series.scheduler.runNext();
    }

    // Series D: the exploration and every question run out of time, but
    // the first question, found on its line.
    void exploreSeriesD(exo_d::Dial_Serie_D &d)
    {
        const exo_d::Run &run = *d.run();
        const QList<Mot_D> &words = run.data().text.words;
        int answer = 0;
        while (answer < words.size() && words.at(answer).answer != run.question() + 1)
            ++answer;
        const exo_d::Zone &zone = *run.data().geometry.part(words.at(answer).part);
        d.document()->silhouetteClicked(zone);
        if (run.phase() == exo_d::Phase::Question && run.question() == 0) {
            advance(2'000);
            exo_d::ZoneWidget *w = d.document()->zoneWidget(zone, exo_d::View::Full);
            QTest::mouseClick(w, Qt::LeftButton, {}, w->pointOfWord(answer));
            return;
        }
        advance(qint64(run.limit()) * 100);
        d.tick();
    }

    void advance(qint64 ms)
    {
        clock.advance(ms);
        advancedMs += ms;
    }

    static Donnees_Nom record(int learner)
    {
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        return *roster.Action_Nom(learner, true);
    }

    std::unique_ptr<Le_Cadre> frame;
    SteppedSeriesA series;
    QStringList opened; // the windows met, in order
    int questions = 0;
    qint64 advancedMs = 0;
    bool seriesDBusy = false;
    bool seriesBBusy = false;
};

TEST_F(EndToEndTest, EnrolledLearnerTrainsAWholePlanFromSeriesTToSeriesF)
{
    ASSERT_TRUE(run(command::kEnrol, [] { return Compte_Inscription() == 1; }));
    const int learner = 0;
    EXPECT_EQ(record(learner).nextSeries, 0);

    // First training: Series T, its chart, no question; Series A is next.
    opened.clear();
    prompts.clear();
    ASSERT_TRUE(run(command::kTraining, [&] { return record(learner).nextSeries == 1; })) << opened.join(", ").toStdString();
    EXPECT_EQ(opened, (QStringList{"identification", "advice", "instructions", "cover", "reading", "verification",
                                   "question 1", "question 2", "question 3", "question 4", "question 5", "question 6",
                                   "chart T"}));
    for (const Message &m : prompts.shown())
        EXPECT_FALSE(m.buttons & Button::Yes) << m.text.toStdString();
    Resultat_T result;
    EXPECT_EQ(Resultat().Get_Serie_T(learner, 0, result), 1);
    EXPECT_GE(result.finalMark, 0); // the questions completed the record
    // The time of both phases, to the millisecond of the clock.
    EXPECT_DOUBLE_EQ(record(learner).trainingSeconds, double(advancedMs) / 1000.0);
    EXPECT_EQ(record(learner).lastDate(), clock.today());
    EXPECT_EQ(Resultat().Verification_Travail(learner), 0);
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);

    // Second training: Series A, its chart, then the offer of Series D,
    // accepted: Series D runs to its end, is stored, its chart shown; no
    // third offer.
    opened.clear();
    prompts.clear();
    prompts.script({Button::Yes});
    ASSERT_TRUE(run(command::kTraining, [&] { return record(learner).nextSeries == 3; })) << opened.join(", ").toStdString();
    EXPECT_EQ(opened, (QStringList{"identification", "advice", "instructions", "series A", "chart A", "instructions",
                                   "cover", "series D", "end of series D", "chart D"}));
    Resultat_A a;
    EXPECT_EQ(Resultat().Get_Serie_A(learner, 0, a, true), 1);
    Resultat_D d;
    bool zoneSet = true;
    ASSERT_EQ(Resultat().Get_Serie_D(learner, 0, d, zoneSet), 1);
    EXPECT_EQ(d.found, 1);
    EXPECT_EQ(d.text, 0);
    EXPECT_FALSE(zoneSet); // the first time a text is met: its parts
    EXPECT_TRUE(QFile::exists(paths::history('D', learner, paths::HistoryKind::Training)));
    int offers = 0;
    for (const Message &m : prompts.shown())
        offers += (m.buttons & Button::Yes) ? 1 : 0;
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Resultat().Verification_Travail(learner), 0);
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);

    // Third training: Series E, every hole found, stored, its chart shown;
    // the offer of Series B declined.
    opened.clear();
    prompts.clear();
    prompts.script({Button::No});
    ASSERT_TRUE(run(command::kTraining, [&] { return record(learner).nextSeries == 4; })) << opened.join(", ").toStdString();
    EXPECT_EQ(opened, (QStringList{"identification", "advice", "instructions", "cover", "series E", "chart E"}));
    Resultat_E e;
    ASSERT_EQ(Resultat().Get_Serie_E(learner, 0, e), 1);
    EXPECT_EQ(e.text, 0);
    EXPECT_EQ(e.total, 120);
    EXPECT_TRUE(QFile::exists(paths::history('E', learner, paths::HistoryKind::Training)));
    EXPECT_EQ(Resultat().Verification_Travail(learner), 0);
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);

    // Fourth training: Series B runs its three presentations and questions,
    // the review declined, is stored and its chart shown; the offer of
    // Series C accepted: its six lists played through its dialogs, stored,
    // its chart shown; no third offer.
    opened.clear();
    prompts.clear();
    prompts.script({Button::No, Button::Yes}); // no review; Series C, yes
    ASSERT_TRUE(run(command::kTraining, [&] { return record(learner).nextSeries == 6; })) << opened.join(", ").toStdString();
    EXPECT_EQ(opened, (QStringList{"identification", "advice", "instructions", "cover", "series B", "chart B",
                                   "instructions", "series C", "chart C"}));
    Resultat_B b;
    ASSERT_EQ(Resultat().Get_Serie_B(learner, 0, b), 1);
    EXPECT_EQ(b.score, 100);
    EXPECT_EQ(b.text, 0);
    // Series A left a speed: the span starts from it, one third wider after question 1.
    EXPECT_EQ(b.stage2Size, std::min(29, b.stage1Size + b.stage1Size / 3));
    EXPECT_EQ(b.stage3Time, b.stage1Time - 70);
    EXPECT_TRUE(QFile::exists(paths::history('B', learner, paths::HistoryKind::Training)));
    Resultat_C c;
    ASSERT_EQ(Resultat().Get_Serie_C(learner, 0, c), 1);
    EXPECT_EQ(c, (Resultat_C{16, 6, 10, 6, 6, 0, 0, 0, 0})); // every signal and synonym caught
    EXPECT_EQ(Resultat().Verification_Travail(learner), 0);
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);

    // Fifth training: Series F closes the plan; the next plan starts again
    // with Series T.
    opened.clear();
    prompts.clear();
    ASSERT_TRUE(run(command::kTraining, [&] { return record(learner).nextSeries == 0; })) << opened.join(", ").toStdString();
    EXPECT_EQ(opened, (QStringList{"identification", "advice", "instructions", "cover", "series F", "chart F"}));
    Resultat_F f;
    ASSERT_EQ(Resultat().Get_Serie_F(learner, 0, f), 1);
    EXPECT_EQ(f.text, 0);
    EXPECT_TRUE(QFile::exists(paths::history('F', learner, paths::HistoryKind::Training)));
    EXPECT_EQ(record(learner).completedPlans, 1);
    EXPECT_EQ(Resultat().Verification_Travail(learner), 0);
    EXPECT_EQ(frame->workArea()->currentLearner(), -1);
}

} // namespace
} // namespace odra::testing
