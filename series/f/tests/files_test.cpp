/*
 * Checks the Series F file layer against the household fixture's files and its record of shown
 * prompts. Each test writes the files it needs, calls loadText, latestSpanSize, the two save
 * functions or loadHistory, then compares the files read back and the messages shown. The fixture
 * class writes a one-word text and the small card for a text number of library 1.
 */
#include "series/f/series_f_files.h"

#include "f_fixture.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "results_store/resultat.h"
#include "series/f/f_texts.h"
#include "series/f/views.h"

#include <gtest/gtest.h>

namespace odra::exo_f {
namespace {

// Gives every test a writer for a complete, loadable pair of files.
class SeriesFFilesTest : public odra::testing::HouseholdTest
{
protected:
    // Writes both the .tul and the .Que file; removing either makes loadText fail.
    void writeText(int text)
    {
        TexteSerieF t;
        t.title = QStringLiteral("Titre");
        Mot_F w;
        w.text = QStringLiteral("Mot");
        t.words.append(w);
        writeFile(paths::seriesText(1, 'F', text, QStringLiteral("tul")), t.encode());
        writeFile(paths::seriesText(1, 'F', text, QStringLiteral("Que")), encodeCard(testing::smallCard()));
    }
};

TEST_F(SeriesFFilesTest, AMissingOrDamagedFileIsNamedAndNothingLoads)
{
    writeText(2);
    // A complete pair loads without any prompt.
    ASSERT_TRUE(loadText(1, 2));
    EXPECT_TRUE(prompts.shown().isEmpty());

    // No text file: the message names it.
    EXPECT_FALSE(loadText(1, 3));
    // Exactly one prompt: loadText stops at the missing text file and never reaches the card.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown().last().text.contains(texts::kSeriesFTextUnreadable.toString()));
    EXPECT_TRUE(prompts.shown().last().text.contains(paths::seriesText(1, 'F', 3, QStringLiteral("tul"))));

    // A card cut short.
    const QString que = paths::seriesText(1, 'F', 2, QStringLiteral("Que"));
    // Keeps only the first 40 bytes of the card, far too few for all its groups.
    writeFile(que, readFile(que).first(40));
    EXPECT_FALSE(loadText(1, 2));
    EXPECT_TRUE(prompts.shown().last().text.contains(texts::kSeriesFCardUnreadable.toString()));
    EXPECT_TRUE(prompts.shown().last().text.contains(que));

    // A text file shorter than its blocks.
    writeFile(paths::seriesText(1, 'F', 4, QStringLiteral("tul")), QByteArray(100, '\0'));
    EXPECT_FALSE(loadText(1, 4));
    EXPECT_TRUE(prompts.shown().last().text.contains(texts::kSeriesFDamaged.toString()));
}

TEST_F(SeriesFFilesTest, SpanSizeComesFromTheLatestSeriesBResult)
{
    // Learner 0 has no Series B result yet.
    EXPECT_EQ(latestSpanSize(0), kDefaultSpanSize);
    Resultat_B b;
    b.stage3Size = 17;
    ASSERT_TRUE(Resultat().Set_Serie_B(0, b));
    b.stage3Size = 21;
    ASSERT_TRUE(Resultat().Set_Serie_B(0, b));
    // Two results stored, the later one is the one read.
    EXPECT_EQ(latestSpanSize(0), 21);
}

TEST_F(SeriesFFilesTest, TrainingStoresTheResultTheHistoryAndTheFreeChoiceFile)
{
    const Resultat_F result{90, 80, 70, 60, 5, 2, 9000};
    Historique_F history;
    history.text = 2;
    history.summary = {1, 2, -1, -1};
    // True because the store kept the result.
    ASSERT_TRUE(saveTraining(0, result, history));
    Resultat_F stored;
    ASSERT_EQ(Resultat().Get_Serie_F(0, 0, stored), 1);
    EXPECT_EQ(stored, result);
    // The free-choice file holds the encoded result, byte for byte.
    EXPECT_EQ(readFile(paths::history('F', 0, paths::HistoryKind::FreeChoice)), result.encode());
    const std::optional<Historique_F> back = loadHistory(0);
    ASSERT_TRUE(back);
    // The history round-trips through the training file unchanged.
    EXPECT_EQ(*back, history);

    // A free choice writes only its .cho.
    const Resultat_F chosen{10, 20, 30, 40, 5, 3, 20000};
    ASSERT_TRUE(saveFreeChoice(0, chosen));
    EXPECT_EQ(readFile(paths::history('F', 0, paths::HistoryKind::FreeChoice)), chosen.encode());
    // saveFreeChoice writes only through writeHistory, so the store reading at index 0 is the same
    // as before.
    EXPECT_EQ(Resultat().Get_Serie_F(0, 0, stored), 1);

    // A history without a pass made cannot be replayed: told.
    prompts.clear();
    Historique_F none;
    // Every summary entry at -1, so passesMade is 0.
    none.summary.fill(-1);
    writeFile(paths::history('F', 1, paths::HistoryKind::Training), none.encode());
    EXPECT_FALSE(loadHistory(1));
    EXPECT_FALSE(loadHistory(2));
    // One prompt for the history with no pass made and one for learner 2, who has no history file.
    EXPECT_EQ(prompts.shown().size(), 2);
}

} // namespace
} // namespace odra::exo_f
