// The whole adult series driven through its real windows: the cover, the
// key words before reading, the reading window, then the activities, with
// what is stored at the end.

#include "series/t_adulte/exo_t_adulte.h"

#include "adult_fixture.h"
#include "cover/couverture.h"
#include "records/results.h"
#include "results_store/resultat.h"
#include "series/t/question_window/corrections.h"
#include "series/t/question_window/fond_serie_t.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/quest_serie_t.h"
#include "series/t/reading_window/reading_dialog.h"
#include "series/t_adulte/window/activity_dialogs.h"
#include "platform/prompts.h"
#include "platform/widgets/quit_question.h"
#include "platform/testing/widget_helpers.h"

#include <QAbstractButton>

#include <set>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace odra {
namespace {

using namespace adult;
using testing::AdultHousehold;
using testing::ModalWindows;

// The same learner number goes to the series run and to the results store, so storedResults finds
// what the run wrote.
constexpr int kLearner = 2;

// How the learner answers, and what the windows showed.
struct Learner
{
    // answerKeyWords ticks the first firstRightKeyWords of the true key words and leaves the other
    // true ones unticked. With 2, the counter reads "2/3".
    int firstRightKeyWords = 3; // key words ticked in the first run (all right)
    bool quitFirstKeyWords = false;
    // When true, the learner clicks button "2" of the corrections choice, which stops the
    // corrections; when false, button "1".
    bool stopCorrections = false; // answer of the first corrections question

    // Each window is added once, the first time answer meets it. The reading window is recorded as
    // "lecture" in place of its objectName.
    QStringList seen;       // objectNames of the windows, in order
    QStringList messages;   // texts of the Message_T windows
    // One entry for each cover shown: whether it held the sentence box "27".
    QList<bool> coverWithSentence;
    // Grows only after a key-words run is accepted, so while it is 0 every visit to the window is
    // treated as the first run.
    int keyWordRuns = 0;
    QList<int> laterViews;  // views asked about in the later layout windows
    // The correctionsOn() value of each activity window, read when the learner answers and before
    // confirming. finish may change it afterwards.
    QList<bool> corrections; // corrections flag of each activity window
    // Stays true only while every layout window showed a picture for its first view.
    bool pictureShown = true;
    // Count the refused confirmations already made in each run. They step the learner through the
    // scripted wrong counts before the accepted one.
    int firstKeyWordTries = 0;
    int secondKeyWordTries = 0;
};

void tick(KeyWordsDialog &dialog, int place, bool on)
{
    // The box is found by its object name, 1220 plus its place, as KeyWordsDialog names them.
    // setChecked emits toggled, so the counter updates as it would after a click.
    dialog.findChild<QCheckBox *>(QString::number(1220 + place))->setChecked(on);
}

void answerKeyWords(KeyWordsDialog &dialog, Learner &learner)
{
    // keyWordRuns grows only on an accepted answer. A refused count therefore keeps first true,
    // and the driver's next visit moves on to the next try.
    const bool first = learner.keyWordRuns == 0;
    QList<int> keys, others;
    for (int p = 0; p < kKeyWordPlaces; ++p)
        (dialog.block().isKey[std::size_t(p)] ? keys : others).append(p);
    if (first) {
        if (learner.quitFirstKeyWords) {
            // "1500" is the quit button that addButtons adds. The test that sets quitFirstKeyWords
            // answers the quit prompt with Yes.
            dialog.findChild<QPushButton *>(QStringLiteral("1500"))->click();
            return;
        }
        // Nothing, then too many, then the learner's choice: the count is
        // refused twice before it is taken.
        if (learner.firstKeyWordTries == 0) {
            ++learner.firstKeyWordTries;
            // With nothing ticked, confirm only shows a reminder. The dialog stays open and the
            // driver comes back to it for the next try.
            dialog.confirm();
            return;
        }
        if (learner.firstKeyWordTries == 1) {
            ++learner.firstKeyWordTries;
            // Four true words where the first run allows three: the counter reads "4/3" and
            // confirm refuses it.
            for (int i = 0; i < 4; ++i)
                tick(dialog, keys[i], true);
            EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("25235"))->text(), QStringLiteral("4/3"));
            dialog.confirm();
            return;
        }
        // Sets every true key word, which also clears the fourth one left from the previous try.
        // With firstRightKeyWords 3, keys[0] to keys[2] are on and the rest off.
        for (int i = 0; i < kTrueKeyWords; ++i)
            tick(dialog, keys[i], i < learner.firstRightKeyWords);
        EXPECT_EQ(dialog.counter(), QStringLiteral("%1/3").arg(learner.firstRightKeyWords));
    } else {
        if (learner.secondKeyWordTries == 0) {
            ++learner.secondKeyWordTries;
            // Six true words are fewer than the seven the later run asks for, so confirm shows a
            // reminder.
            for (int i = 0; i < 6; ++i)
                tick(dialog, keys[i], true);
            dialog.confirm(); // six: refused
            return;
        }
        for (int p : keys)
            tick(dialog, p, true);
        EXPECT_EQ(dialog.counter(), QStringLiteral("7/7"));
    }
    // Counted before confirm, because an accepted confirm closes the dialog through finish.
    ++learner.keyWordRuns;
    learner.corrections.append(dialog.correctionsOn());
    dialog.confirm();
}

// The driver calls this for each modal window it meets; a window can come back several times. The
// window's type decides the answer. Types not listed are only recorded in seen.
void answer(QWidget *window, Learner &learner)
{
    // Each window once, though the driver may meet it several times.
    const QString name = qobject_cast<Dial_Serie_T *>(window) ? QStringLiteral("lecture") : window->objectName();
    // The dynamic property "seen" reads as false on a window that does not have it yet, so each
    // window object is recorded once.
    if (!window->property("seen").toBool()) {
        window->setProperty("seen", true);
        learner.seen.append(name);
    }
    if (auto *cover = qobject_cast<TCouv *>(window)) {
        learner.coverWithSentence.append(cover->findChild<QPlainTextEdit *>(QStringLiteral("27")) != nullptr);
        cover->accept();
    } else if (auto *message = qobject_cast<Message_T *>(window)) {
        learner.messages.append(message->text());
        message->button()->click();
    } else if (auto *choice = qobject_cast<CorrectionsChoice *>(window)) {
        choice->findChild<QPushButton *>(learner.stopCorrections ? QStringLiteral("2") : QStringLiteral("1"))->click();
    } else if (auto *control = qobject_cast<Controle_Reponses *>(window)) {
        control->findChild<QPushButton *>(QStringLiteral("1"))->click();
    } else if (auto *keyWords = qobject_cast<KeyWordsDialog *>(window)) {
        answerKeyWords(*keyWords, learner);
    } else if (auto *book = qobject_cast<Dial_Serie_T *>(window)) {
        // Until the reading window has built its pages it is left open untouched; the driver meets
        // it again later.
        if (!book->pagesBuilt())
            return;
        // Turns every page, then lets up to 60 seconds pass until Fin is enabled, then finishes
        // the reading.
        while (book->page() < book->pageCount())
            book->nextPage();
        for (int s = 0; s < 60 && !book->finEnabled(); ++s)
            book->secondElapsed();
        book->finish();
    } else if (auto *next = qobject_cast<ContinuationDialog *>(window)) {
        learner.corrections.append(next->correctionsOn());
        next->findChild<QCheckBox *>(QStringLiteral("31212"))->setChecked(true);
        // These are the same radio ids, in place order, as ContinuationDialog's kChoiceIds.
        // Ticking "31212" first enables the radios, which start disabled, so the click can check
        // one.
        const int ids[] = {7502, 7503, 7504, 7506, 7507};
        next->findChild<QRadioButton *>(QString::number(ids[next->block().truePlace]))->click();
        next->findChild<QAbstractButton *>(QStringLiteral("14898"))->click();
    } else if (auto *labelled = qobject_cast<Quest_Serie_T *>(window)) {
        for (int label = 0; label < kLabelledLabels; ++label)
            labelled->placeLabel(label, label);
        labelled->confirm();
    } else if (auto *summaries = qobject_cast<SummariesDialog *>(window)) {
        learner.corrections.append(summaries->correctionsOn());
        // The right résumé is picked, then each justified reaction is toggled on. Reactions start
        // unticked, so one toggle turns each of them on.
        summaries->select(summaries->block().rightSummary);
        for (int r = 0; r < kReactions; ++r) {
            if (summaries->block().justified[std::size_t(r)])
                summaries->select(kSummaries + r);
        }
        summaries->findChild<QAbstractButton *>(QStringLiteral("14900"))->click();
    } else if (auto *layout = qobject_cast<LayoutViewsDialog *>(window)) {
        learner.corrections.append(layout->correctionsOn());
        // An AND over every layout window: one window without a picture in view 0 makes it false.
        learner.pictureShown = learner.pictureShown && layout->pictureShown(0);
        layout->findChild<QCheckBox *>(QStringLiteral("31212"))->setChecked(true);
        // In the first mode each view is selected in turn and named with the button whose caption
        // matches its part. The button order varies, so the caption is compared and not the
        // position.
        if (layout->firstMode()) {
            const std::array<Part, kViews> parts = partsOf(layout->block().kind);
            for (int v = 0; v < kViews; ++v) {
                layout->selectView(v);
                for (int b = 0; b < kViews; ++b) {
                    auto *button = layout->findChild<QPushButton *>(QString::number(14901 + b));
                    if (button->text() == partCaption(parts[std::size_t(v)]))
                        button->click();
                }
                EXPECT_EQ(layout->names()[std::size_t(v)], parts[std::size_t(v)]);
            }
        } else {
            // In a later mode the selected view is the one asked about. It is recorded, and the
            // panel that belongs to it is picked, so every answer is right.
            int view = -1;
            for (int v = 0; v < kViews; ++v) {
                if (layout->selectedView() == v)
                    view = v;
            }
            learner.laterViews.append(view);
            const int panel = layout->block().panelOfView[std::size_t(view)];
            layout->findChild<QRadioButton *>(QString::number(25071 + panel))->click();
        }
        layout->findChild<QAbstractButton *>(QStringLiteral("14905"))->click();
    }
}

class AdultSequenceTest : public AdultHousehold
{
protected:
    // Installs the driver for the length of one series run. official decides both the second and
    // the last argument: 0 and -1 for a training run, -1 and 0 for a free-choice run.
    int run(Learner &learner, bool official)
    {
        ModalWindows driver([&](QWidget *window) { answer(window, learner); });
        return Execute_Serie_T_Adulte(nullptr, official ? 0 : -1, 2, kLearner, official, 0, official ? -1 : 0);
    }

    // Returns the number of results stored for kLearner and fills latest from the store.
    int storedResults(Resultat_T &latest)
    {
        Resultat store;
        return store.Get_Serie_T(kLearner, 0, latest);
    }
};

TEST_F(AdultSequenceTest, AFullTrainingRunStoresOneResultWithItsTotal)
{
    Learner learner;
    EXPECT_EQ(run(learner, true), 1);

    // The cover with its first sentence comes first, then the key words;
    // the reading window does not show it again.
    EXPECT_EQ(learner.coverWithSentence, (QList<bool>{true}));
    // seen[0] is the cover and seen[1] the first key-words window.
    ASSERT_GE(learner.seen.size(), 2);
    EXPECT_EQ(learner.seen[1], QStringLiteral("25000"));
    // The counts refused, with their messages, then the announcement.
    ASSERT_GE(learner.messages.size(), 4);
    // The first run refuses nothing ticked, then four words. The announcement comes before the
    // later run, which refuses six of seven.
    EXPECT_EQ(learner.messages[0], displayText(QStringLiteral("\r\nVous devez cliquer sur au moins UN mot-clé…")));
    EXPECT_EQ(learner.messages[1], displayText(QStringLiteral("\r\nVous devez cliquer AU MAXIMUM sur TROIS mots-clés…")));
    EXPECT_EQ(learner.messages[2], displayText(QStringLiteral("\r\nNous allons maintenant passer aux questions…")));
    EXPECT_EQ(learner.messages[3], displayText(QStringLiteral("\r\nVous devez cliquer sur SEPT mots-clés…")));

    // The order of the windows: reading between the two key-words runs,
    // then the activities, the layout views five times.
    const QStringList expectedOrder{QStringLiteral("25000"), QStringLiteral("lecture"), QStringLiteral("25000"),
                                    QStringLiteral("25021"), QStringLiteral("25030"), QStringLiteral("25100"),
                                    QStringLiteral("25040")};
    // Checks that the names appear in this order, not necessarily next to one another. A missing
    // name fails once and leaves from where it was, so the names after it are still checked.
    qsizetype from = 0;
    for (const QString &name : expectedOrder) {
        const qsizetype at = learner.seen.indexOf(name, from);
        EXPECT_GE(at, from) << name.toStdString() << " in " << learner.seen.join(u' ').toStdString();
        from = at < 0 ? from : at;
    }
    // Each layout window object is recorded once: one first-mode window and four later ones.
    EXPECT_EQ(learner.seen.count(QStringLiteral("25040")), 5);
    // The four later views: each view once, in one of the orderings.
    QList<int> views = learner.laterViews;
    // Sorted because the order of the later views can change between runs, as the last test shows.
    std::sort(views.begin(), views.end());
    EXPECT_EQ(views, (QList<int>{0, 1, 2, 3}));
    // Training shows no corrections; missing pictures leave the views empty.
    EXPECT_FALSE(learner.corrections.contains(true));
    EXPECT_FALSE(learner.pictureShown);

    // (3 + 7 + 4) x 1.5 + 9 + 20 + 22 + 12 + 4 x 4 = 100
    Resultat_T result;
    ASSERT_EQ(storedResults(result), 1);
    EXPECT_EQ(result.questionScore, 100);
    EXPECT_EQ(result.verificationScore, -2);
    EXPECT_GT(result.readingSpeed, 0);
    EXPECT_EQ(result.textValue, 4);
    EXPECT_EQ(result.text, 0);
    EXPECT_EQ(result.comprehension, 83); // ((100 - 60) x 100 / 60) x 0.5 + 50
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST_F(AdultSequenceTest, QuittingTheFirstKeyWordsEndsBeforeAnyReading)
{
    Learner learner;
    learner.quitFirstKeyWords = true;
    prompts.script({Button::Yes});
    // Choosing "&Quitter" and answering Yes ends the whole series with -5, before the reading
    // window appears.
    EXPECT_EQ(run(learner, true), -5);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, texts::kQuitExerciseFormal.toString());
    EXPECT_TRUE(learner.seen.contains(QStringLiteral("25000")));
    EXPECT_FALSE(learner.seen.contains(QStringLiteral("lecture")));
    Resultat_T none;
    EXPECT_EQ(storedResults(none), 0);
}

TEST_F(AdultSequenceTest, FreeChoiceWritesTheTotalTwiceAndCorrectionsStopWhenAsked)
{
    Learner learner;
    learner.firstRightKeyWords = 2;
    learner.stopCorrections = true;
    EXPECT_EQ(run(learner, false), 1);

    // Corrections on in the first window only: its question stopped them.
    ASSERT_FALSE(learner.corrections.isEmpty());
    EXPECT_TRUE(learner.corrections.first());
    EXPECT_FALSE(learner.corrections.mid(1).contains(true));
    EXPECT_TRUE(learner.seen.contains(QStringLiteral("25070")));

    // The free-choice history file holds exactly one Resultat_T record of kSize bytes, decoded
    // here to read its totals.
    const std::optional<QByteArray> bytes = env().files().readAll(paths::history('T', kLearner, paths::HistoryKind::FreeChoice));
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), Resultat_T::kSize);
    const Resultat_T record = *Resultat_T::decode(*bytes);
    // (2 + 7 + 4) x 1.5 = 19.5, + 79: 98.5, kept as 98.
    EXPECT_EQ(record.questionScore, 98);
    // The verification score equals the question score: the total written twice, as the test's
    // name says.
    EXPECT_EQ(record.verificationScore, 98);
    EXPECT_EQ(record.comprehension, 82); // ((98.5 - 60) x 100 / 60) x 0.5 + 50 = 82.08, unweighted
    EXPECT_EQ(record.text, 0);
    Resultat_T none;
    EXPECT_EQ(storedResults(none), 0); // free choice stores nothing in the results
}

TEST_F(AdultSequenceTest, AMissingQuestionFileIsToldAndNothingRuns)
{
    // With the question file of text 0 removed, the run shows one prompt naming the file and
    // returns -5 without opening any window.
    QFile::remove(paths::seriesText(2, 'T', 0, QStringLiteral("Que")));
    Learner learner;
    EXPECT_EQ(run(learner, true), -5);
    EXPECT_TRUE(learner.seen.isEmpty());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown().first().text.contains(QStringLiteral("t0.Que")));
}

TEST_F(AdultSequenceTest, RunsStartedInDifferentSecondsMayShowTheViewsInAnotherOrder)
{
    std::set<QList<int>> orders;
    for (int second = 0; second < 6; ++second) {
        Learner learner;
        ASSERT_EQ(run(learner, false), 1);
        orders.insert(learner.laterViews);
        // The clock moves one second between runs. Six runs must give at least two different
        // orders of the later views.
        clock.advance(1000);
    }
    EXPECT_GT(orders.size(), 1u);
}

} // namespace
} // namespace odra
