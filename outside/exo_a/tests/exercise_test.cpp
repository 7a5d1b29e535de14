/*
 * Tests word picking, the adaptation of an Exercise over its six lists, and the history, result
 * and free-choice record it builds. It also tests replays and the file functions. answerList and
 * runWith drive an exercise without any window: each word is answered either with itself or with
 * "?". The fixture class runs file tests on a household fixture, giving writeFile, readFile and a
 * prompt recorder to check what the user was told.
 */
#include "charts/chart_data.h"
#include "outside/exo_a/exercise.h"
#include "outside/exo_a/series_a_files.h"
#include "outside/exo_a/tests/test_words.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "records/series_a_words.h"
#include "results_store/resultat.h"

#include <gtest/gtest.h>

namespace odra::exo_a {
namespace {

using odra::exo_a::testing::testWords;
using charts::freeChoiceValues;
using charts::PassValues;
using charts::takeFreeChoiceFile;

// Answers every word of the current list, `wrong` of them wrongly.
void answerList(Exercise &e, int wrong)
{
    // The first `wrong` positions get "?" and the rest get the word on show, so a list's error
    // count is set by its position.
    for (int w = 0; w < kWordsPerList; ++w)
        e.answer(w < wrong ? QStringLiteral("?") : e.word());
}

// Runs a whole exercise with the given errors per list.
void runWith(Exercise &e, const std::array<int, kLists> &errors)
{
    for (int k = 0; k < kLists; ++k) {
        answerList(e, errors[std::size_t(k)]);
        // nextList is called after the sixth list too, and the exercise is then expected to be
        // done().
        e.nextList();
    }
}

TEST(SeriesAWordBank, PicksDifferentWordsOfTheSpanAndAvoidsThoseShown)
{
    const WordBank bank(testWords());
    QRandomGenerator random(7);
    // Asks for 8 words of length 7 with nothing to avoid. The words must be distinct and all of
    // length 7.
    const QStringList seven = bank.pick(7, 8, random, {});
    ASSERT_EQ(seven.size(), 8);
    EXPECT_EQ(QSet<QString>(seven.begin(), seven.end()).size(), 8);
    for (const QString &w : seven)
        EXPECT_EQ(w.size(), 7);

    // Only two unseen words of 7 letters are left: the nearest lengths fill in.
    const QStringList again = bank.pick(7, 8, random, QSet<QString>(seven.begin(), seven.end()));
    ASSERT_EQ(again.size(), 8);
    QList<int> lengths;
    for (const QString &w : again) {
        EXPECT_FALSE(seven.contains(w)) << w.toStdString();
        lengths.append(int(w.size()));
    }
    EXPECT_EQ(lengths.count(7), 2);
    // Lengths 6 and 8 are the nearest to 7, and they supply the other six words.
    EXPECT_EQ(lengths.count(6) + lengths.count(8), 6);
}

TEST(SeriesAExercise, EachListIsShownInTheConditionsThePreviousOneEarned)
{
    const WordBank bank(testWords(30));
    QRandomGenerator random(3);
    Exercise e = Exercise::fresh(2, 1, {5, 300}, bank, random);
    // 0 errors: harder; 1: same; 2: easier.
    runWith(e, {0, 0, 1, 2, 0, 3});

    const Historique_A &h = e.history();
    // Trace from {5, 300}. Zero errors, step 45, gives {6, 255}. Zero errors, step 40, gives {7,
    // 215}. One error holds. Two errors, step 30, give {6, 245}. Zero errors, step 35, give {7,
    // 210}.
    const std::array<Conditions, kLists> expected{{{5, 300}, {6, 255}, {7, 215}, {7, 215}, {6, 245}, {7, 210}}};
    QSet<QString> shown;
    for (int k = 0; k < kLists; ++k) {
        const Historique_A_Liste &list = h.list[std::size_t(k)];
        EXPECT_EQ(list.spanSize, expected[std::size_t(k)].span) << "list " << k;
        EXPECT_EQ(list.displayTime, expected[std::size_t(k)].displayMs) << "list " << k;
        for (const Historique_A_Mot &w : list.words) {
            EXPECT_EQ(w.word.size(), list.spanSize);
            shown.insert(w.word);
        }
    }
    // 6 lists of 8 words are 48 words, all distinct within one exercise.
    EXPECT_EQ(shown.size(), kLists * kWordsPerList); // no word twice in an exercise
    EXPECT_TRUE(e.done());

    const Resultat_A r = e.result();
    // Starts at {5, 300} and ends at {7, 210}, the sixth list's conditions. The 3 counts lists
    // one, two and five, which had no error.
    EXPECT_EQ(r, (Resultat_A{5, 300, 7, 210, 3}));

    const Choix_A c = e.freeChoice();
    EXPECT_EQ(c.listsDone, kLists);
    EXPECT_EQ(c.lists[3].spanSize, 7);
    EXPECT_EQ(c.lists[3].displayTime, 215);
    // The fourth list (index 3) had two errors, so it was a failure.
    EXPECT_EQ(c.lists[3].errors, 2);
    EXPECT_EQ(c.lists[3].items, kWordsPerList);
    EXPECT_EQ(c.lists[3].firstWord, h.list[3].words[0].word);
    // withoutError is 1 for a list with 0 errors and 0 for a held list with one error.
    EXPECT_EQ(c.lists[0].withoutError, 1);
    EXPECT_EQ(c.lists[2].withoutError, 0);
    // Choix_A has room for more than six lists. The slots past kLists stay zeroed.
    EXPECT_EQ(c.lists[6].spanSize, 0); // lists past the sixth stay empty
}

TEST(SeriesAExercise, AReplayShowsTheSameWordsForTheSameTimesAndKeepsTheFirstAnswers)
{
    const WordBank bank(testWords());
    QRandomGenerator random(11);
    // Starts away from the first conditions so the replayed conditions can be checked against what
    // was stored.
    Exercise first = Exercise::fresh(4, 1, {9, 180}, bank, random);
    runWith(first, {0, 2, 0, 0, 1, 0});
    // Through the bytes of the history file, as the replay reads it.
    const std::optional<Historique_A> stored = Historique_A::decode(first.history().encode());
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(*stored, first.history());

    std::optional<Exercise> replay = Exercise::replay(*stored);
    ASSERT_TRUE(replay.has_value());
    EXPECT_TRUE(replay->isReplay());
    for (int k = 0; k < kLists; ++k) {
        const Historique_A_Liste &was = stored->list[std::size_t(k)];
        EXPECT_EQ(replay->conditions(), (Conditions{was.spanSize, was.displayTime})) << "list " << k;
        for (int w = 0; w < kWordsPerList; ++w) {
            EXPECT_EQ(replay->word(), was.words[std::size_t(w)].word);
            replay->answer(replay->word()); // all right this time
            // The replay answers correctly every time, while firstAnswerOfLast reports the stored
            // first answer for the same word.
            EXPECT_EQ(replay->firstAnswerOfLast(), was.words[std::size_t(w)].correct != 0);
        }
        // Conditions do not adapt in a replay: no error now, same as then.
        replay->nextList();
    }
    EXPECT_EQ(replay->listsWithoutError(), kLists);
    // From {0, 2, 0, 0, 1, 0}, lists 1, 3, 4 and 6 had no error the first time.
    EXPECT_EQ(replay->firstListsWithoutError(), 4);
    EXPECT_EQ(replay->firstErrorsIn(1), 2);
    EXPECT_EQ(replay->errorsIn(1), 0);
}

TEST(SeriesAExercise, AHistoryThatIsNotAWholeExerciseIsNotReplayed)
{
    const WordBank bank(testWords());
    QRandomGenerator random(1);
    Exercise e = Exercise::fresh(0, 1, kFirstConditions, bank, random);
    runWith(e, {0, 0, 0, 0, 0, 0});
    const Historique_A good = e.history();
    ASSERT_TRUE(Exercise::replay(good).has_value());

    Historique_A fewerLists = good;
    // Each of the three damaged copies differs from the good history in one field, and each must
    // be refused on its own.
    fewerLists.lists = 5;
    Historique_A noTime = good;
    noTime.list[2].displayTime = 0;
    Historique_A noWord = good;
    noWord.list[5].words[7].word.clear();
    for (const Historique_A &bad : {fewerLists, noTime, noWord})
        EXPECT_FALSE(Exercise::replay(bad).has_value());
}

class SeriesAFilesTest : public odra::testing::HouseholdTest
{
protected:
    Exercise finished(QRandomGenerator &random, const std::array<int, kLists> &errors)
    {
        // Every fixture exercise starts from kFirstConditions with the same bank, so only the seed
        // and the errors vary.
        Exercise e = Exercise::fresh(kLearner, 1, kFirstConditions, m_bank, random);
        runWith(e, errors);
        return e;
    }
    static constexpr int kLearner = 2;
    WordBank m_bank{testWords()};
};

TEST_F(SeriesAFilesTest, TheChartReadsTheFreeChoiceFileOnceAndDeletesIt)
{
    QRandomGenerator random(5);
    const Exercise e = finished(random, {0, 0, 2, 0, 1, 0});
    ASSERT_TRUE(saveFreeChoice(e, kLearner));
    const QString path = paths::history('A', kLearner, paths::HistoryKind::FreeChoice);
    // The free-choice file holds exactly Choix_A::kSize bytes.
    ASSERT_EQ(readFile(path).size(), Choix_A::kSize);

    const std::optional<QByteArray> file = takeFreeChoiceFile('A', kLearner);
    ASSERT_TRUE(file.has_value());
    // Taking the file removes it, so the chart can read it only once.
    EXPECT_FALSE(QFile::exists(path));
    const std::optional<PassValues> values = freeChoiceValues('A', *file);
    ASSERT_TRUE(values.has_value());
    const Resultat_A r = e.result();
    // Lists without error; span at start and end; display time at start and end.
    EXPECT_EQ(*values, (PassValues{{4.0},
                                   {double(r.spanStart), double(r.spanEnd)},
                                   {double(r.displayStart), double(r.displayEnd)}}));
    // Nothing reaches the store in a free choice.
    Resultat store;
    Resultat_A latest;
    // Zero stored results: a free choice writes only its own file.
    EXPECT_EQ(store.Get_Serie_A(kLearner, 0, latest, true), 0);
}

TEST_F(SeriesAFilesTest, ATrainingAppendsItsResultAndReplacesTheHistory)
{
    QRandomGenerator random(9);
    const Exercise one = finished(random, {0, 0, 0, 0, 0, 0});
    const Exercise two = finished(random, {2, 2, 2, 2, 2, 2});
    // The second save replaces the first history, while both results stay in the store.
    ASSERT_TRUE(saveTraining(one, kLearner));
    ASSERT_TRUE(saveTraining(two, kLearner));

    Resultat store;
    Resultat_A latest;
    // Two results are counted, and the latest is the second training's.
    EXPECT_EQ(store.Get_Serie_A(kLearner, 0, latest, true), 2);
    EXPECT_EQ(latest, two.result());
    EXPECT_EQ(latestResult(kLearner), two.result());
    EXPECT_EQ(loadHistory(kLearner), two.history());
    // Successful saves show no prompt.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(SeriesAFilesTest, MissingOrDamagedFilesAreToldAndNothingStarts)
{
    const QString list = paths::seriesAWordList(1);
    EXPECT_FALSE(loadWordList(1).has_value());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).title, "Pb de fichiers");
    // The reason is inserted into the message and the path is appended after it.
    EXPECT_EQ(prompts.shown().at(0).text,
              "La liste des mots de la série A ne peut pas être lue (fichier introuvable)\u00A0:\r\n" + list);

    // Two words are fewer than kWordsPerList, so the list decodes but is refused.
    writeFile(list, series_a_words::encode({QStringLiteral("lapin"), QStringLiteral("poule")}));
    EXPECT_FALSE(loadWordList(1).has_value());
    EXPECT_TRUE(prompts.shown().last().text.contains("(trop peu de mots)"));

    writeFile(list, series_a_words::encode(testWords()));
    // Once a full list is written, the same call returns the words unchanged.
    EXPECT_EQ(loadWordList(1), testWords());

    const QString history = paths::history('A', kLearner, paths::HistoryKind::Training);
    EXPECT_FALSE(loadHistory(kLearner).has_value());
    EXPECT_EQ(prompts.shown().last().text,
              "L'historique de la série A est introuvable ou abîmé\u00A0; il ne peut pas être rejoué\u00A0:\r\n" + history);
    QRandomGenerator random(2);
    // A real history cut to its first 3000 bytes must be refused, with one more prompt.
    writeFile(history, finished(random, {0, 0, 0, 0, 0, 0}).history().encode().first(3000));
    const qsizetype before = prompts.shown().size();
    EXPECT_FALSE(loadHistory(kLearner).has_value());
    EXPECT_EQ(prompts.shown().size(), before + 1);
}

} // namespace
} // namespace odra::exo_a
