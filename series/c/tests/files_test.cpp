// Where Series C finds its parameters and lists and leaves its result.

#include "series/c/series_c_files.h"

#include "c_fixture.h"

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "results_store/resultat.h"
#include "series/c/c_texts.h"

#include <gtest/gtest.h>

namespace odra::exo_c {
namespace {

constexpr int kLearner = 2;

class SeriesCFilesTest : public odra::testing::HouseholdTest
{
protected:
    // Writes a list file in library 1, which is the library the tests below load from.
    void writeList(int first, int second, const QByteArray &bytes) const
    {
        writeFile(paths::seriesCList(1, first, second), bytes);
    }
    // A whole list file, encoded from the fixture blocks of the same name.
    void writeList(int first, int second) const
    {
        writeList(first, second, series_c_lists::encode(testing::listFile(first, second)));
    }
};

TEST_F(SeriesCFilesTest, ParametersComeFromThePresetTheStoreOrAStoredResult)
{
    EXPECT_EQ(parametersFor(kLearner, false, 0), (Parameters{16, 6, 10, 6}));
    EXPECT_EQ(parametersFor(kLearner, true, -1), (Parameters{16, 6, 10, 6})); // nothing stored yet
    // Two stored results. Exercise 1 is the first and -1 the last, and only their four parameters
    // are read here.
    ASSERT_TRUE(Resultat().Set_Serie_C(kLearner, Resultat_C{22, 3, 6, 3, 4, 0, 0, 0, 0}));
    ASSERT_TRUE(Resultat().Set_Serie_C(kLearner, Resultat_C{10, 3, 6, 6, 3, 0, 0, 0, 0}));
    EXPECT_EQ(parametersFor(kLearner, false, 1), (Parameters{22, 3, 6, 3}));
    EXPECT_EQ(parametersFor(kLearner, false, -1), (Parameters{10, 3, 6, 6})); // the last one
    EXPECT_TRUE(prompts.shown().isEmpty());

    // Only two results are stored, so exercise 3 gives nullopt and one information prompt.
    EXPECT_EQ(parametersFor(kLearner, false, 3), std::nullopt);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).text, texts::kSeriesCNoSuchExercise.toString());
}

TEST_F(SeriesCFilesTest, AnExerciseReadsBothListFiles)
{
    writeList(16, 6);
    writeList(10, 6);
    const std::optional<Exercise> e = loadExercise(1, Parameters{});
    ASSERT_TRUE(e.has_value());
    // The first list is block 0 of c10_6, the c/d file, so its signal carries that name.
    EXPECT_EQ(e->signal(), QStringLiteral("10_6/0 signal"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(SeriesCFilesTest, AListFileMissingOrCutIsNamedAndNothingStarts)
{
    struct Case
    {
        const char *name;
        std::optional<QByteArray> abFile; // c16_6
        const char *reason;
    };
    const QByteArray whole = series_c_lists::encode(testing::listFile(16, 6));
    // The cut case keeps half of the bytes, and the decoder's reason is quoted in the message.
    const Case cases[] = {
        {"missing", std::nullopt, "fichier introuvable"},
        {"cut", whole.first(whole.size() / 2), "le fichier n'a que 30 lignes sur 60"},
    };
    for (const Case &c : cases) {
        prompts.clear();
        // Each case starts with no c16_6 and a whole c10_6, so only the a/b file can fail and
        // produce the one prompt.
        QFile::remove(paths::seriesCList(1, 16, 6));
        writeList(10, 6);
        if (c.abFile)
            writeList(16, 6, *c.abFile);
        EXPECT_FALSE(loadExercise(1, Parameters{}).has_value()) << c.name;
        ASSERT_EQ(prompts.shown().size(), 1) << c.name;
        EXPECT_EQ(prompts.shown().at(0).title, QStringLiteral("Pb de fichiers"));
        EXPECT_EQ(prompts.shown().at(0).text,
                  texts::kSeriesCListUnreadable.toString().arg(QString::fromUtf8(c.reason)) + paths::seriesCList(1, 16, 6))
            << c.name;
    }
}

TEST_F(SeriesCFilesTest, AFreeChoiceLeavesThe36ByteResultForTheChart)
{
    const Resultat_C result{16, 6, 10, 6, 5, 10, 2, 25, 1};
    ASSERT_TRUE(saveFreeChoice(kLearner, result));
    const QByteArray bytes = readFile(paths::history('C', kLearner, paths::HistoryKind::FreeChoice));
    // The file holds only the encoded result: nine 4-byte fields, 36 bytes.
    EXPECT_EQ(bytes.size(), 36);
    EXPECT_EQ(Resultat_C::decode(bytes), result);
    Resultat_C stored;
    EXPECT_EQ(Resultat().Get_Serie_C(kLearner, 0, stored), 0); // nothing in the store
}

} // namespace
} // namespace odra::exo_c
