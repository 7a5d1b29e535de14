// What the store proposes next: texts, speeds, Series C lists, Series D zones.

#include "platform/le.h"
#include "series_traits.h"
#include "store_fixture.h"

namespace odra::testing {
namespace {

// kLearner + 1 stands for a second learner. It is absent from the roster whenever the roster is
// written with one entry.
constexpr int kLearner = 0;

// The series whose text comes from the store, with a way to store a result
// of a text and to ask for the next text.
struct TextSeries
{
    const char *name;
    char letter;
    // In that cycle T is 0, A is 1, D is 2, E is 3, B is 4, C is 5 and F is 6, which matches the
    // blocks given in kTextSeries.
    int rosterBlock; // position in the cycle "TADEBCF"
    // Stores one result of the given text for the given learner.
    void (*store)(int learner, int text);
    // Returns the text the store proposes next for the learner.
    int (*next)(int learner);
};

const TextSeries kTextSeries[] = {
    {"B", 'B', 4,
     [](int n, int text) {
         // make(1) supplies a complete result, and only its text is replaced.
         Resultat_B r = SeriesB::make(1);
         r.text = text;
         Resultat().Set_Serie_B(n, r);
     },
     [](int n) {
         int text = -1;
         long speed = 0;
         Resultat().Get_Next_B(n, text, speed);
         return text;
     }},
    {"D", 'D', 2,
     [](int n, int text) {
         Resultat_D r = SeriesD::make(1);
         r.text = text;
         Resultat().Set_Serie_D(n, r);
     },
     [](int n) {
         int text = -1;
         bool zoneSet = false;
         Resultat().Get_Next_D(n, text, zoneSet);
         return text;
     }},
    {"E", 'E', 3,
     [](int n, int text) {
         Resultat_E r = SeriesE::make(1);
         r.text = text;
         Resultat().Set_Serie_E(n, r);
     },
     [](int n) {
         int text = -1;
         Resultat().Get_Next_E(n, text);
         return text;
     }},
    {"F", 'F', 6,
     [](int n, int text) {
         Resultat_F r = SeriesF::make(1);
         r.text = text;
         Resultat().Set_Serie_F(n, r);
     },
     [](int n) {
         int text = -1;
         long speed = 0;
         Resultat().Get_Next_F(n, text, speed);
         return text;
     }},
    {"T", 'T', 0,
     [](int n, int text) {
         // A Series T result is stored in two calls, the reading phase first and then the question
         // phase.
         Resultat_T r;
         r.readingSpeed = 20000;
         r.text = text;
         Resultat().Set_Serie_T_Vitesse(n, r);
         Resultat().Set_Serie_T_Question(n, 60, 3, 10000, 60);
     },
     [](int n) { return Resultat().Get_Next_Test(n); }},
};

// gtest calls this to name a parameter in failure output instead of dumping its bytes.
void PrintTo(const TextSeries &s, std::ostream *os) { *os << "Series " << s.name; }

class NextText : public StoreTest, public ::testing::WithParamInterface<TextSeries>
{
protected:
    const TextSeries &series() const { return GetParam(); }
    void addTexts(int level, const QList<int> &texts) { StoreTest::addTexts(level, series().letter, texts); }
    void store(int text, int learner = kLearner) { series().store(learner, text); }
    int next(int learner = kLearner) const { return series().next(learner); }
    // Each call rewrites the whole roster as one learner with marks in a single block, so earlier
    // marks are gone.
    void markInRoster(const QList<int> &texts, int block)
    {
        Learner learner;
        for (int text : texts)
            learner.usedTexts.append({block, text});
        writeRoster({learner});
    }
    void markInRoster(const QList<int> &texts) { markInRoster(texts, series().rosterBlock); }
};

// Trace: once 2 is stored, 5 comes next. Marking 5 moves on to 7. Rewriting the roster with marks
// only in another block brings back 5. A result of 11 for another learner leaves 11 unused for
// this one.
TEST_P(NextText, FirstUnusedInNumberOrder)
{
    addTexts(1, {2, 5, 7, 11});
    writeRoster({Learner{}});
    EXPECT_EQ(next(), 2);
    store(2);
    EXPECT_EQ(next(), 5);
    markInRoster({5});
    EXPECT_EQ(next(), 7) << "a text marked in the roster is used";
    // (block + 1) % 7 picks the next series in the cycle and wraps F (6) round to T (0).
    markInRoster({5, 7}, (series().rosterBlock + 1) % 7);
    EXPECT_EQ(next(), 5) << "marks of another series do not count";
    store(11, kLearner + 1);
    markInRoster({5, 7});
    EXPECT_EQ(next(), 11) << "another learner's results do not count";
}

// Stored in the order 1, 0, 2, 1, the latest use of 0 is the second, of 2 the third and of 1 the
// fourth, so 0 is the oldest. After 0 is stored again, 2 is the oldest.
TEST_P(NextText, LeastRecentlyUsedOnceAllAreUsed)
{
    addTexts(1, {0, 1, 2});
    for (int text : {1, 0, 2, 1})
        store(text);
    EXPECT_EQ(next(), 0) << "its latest result is the oldest";
    store(0);
    EXPECT_EQ(next(), 2);
}

// Texts 2 and 3 are marked but have no result, so both rank before 1 and 0, which have results.
// Between the two, 2 wins by number.
TEST_P(NextText, MarkedButNeverStoredCountsAsOldest)
{
    addTexts(1, {0, 1, 2, 3});
    markInRoster({2, 3});
    store(1);
    store(0);
    EXPECT_EQ(next(), 2) << "never stored, lowest number first";
}

// Learner{2, {}} puts learner 0 in library 2, whose only text is 4. Learner 1 has no roster entry
// and falls back to library 1.
TEST_P(NextText, TextsComeFromTheLearnersLibrary)
{
    addTexts(1, {0});
    addTexts(2, {4});
    writeRoster({Learner{2, {}}});
    EXPECT_EQ(next(), 4);
    EXPECT_EQ(next(kLearner + 1), 0) << "not in the roster: the children's library";
}

// The generator gives test names such as Series/NextText.FirstUnusedInNumberOrder/B.
INSTANTIATE_TEST_SUITE_P(Series, NextText, ::testing::ValuesIn(kTextSeries),
                         [](const auto &info) { return std::string(info.param.name); });

using NextExercise = StoreTest;

// With no texts at all, Series T proposes -1 while each other series proposes 0.
TEST_F(NextExercise, EmptyLibrary)
{
    writeRoster({Learner{}});
    EXPECT_EQ(Resultat().Get_Next_Test(kLearner), -1);
    for (const TextSeries &s : kTextSeries) {
        if (s.letter != 'T') {
            EXPECT_EQ(s.next(kLearner), 0) << s.name << ": the series reports the missing file";
        }
    }
}

// With no result at all the speed is -1. A Series A result gives a speed truncated to 27450. Once
// a Series B result exists, its speedEnd wins even over a Series A result stored later.
TEST_F(NextExercise, SeriesBSpeedFromSeriesBThenSeriesA)
{
    int text = 0;
    long speed = 0;
    Resultat().Get_Next_B(kLearner, text, speed);
    EXPECT_EQ(speed, -1);

    // 7 characters shown 113 + 40 ms: 7 / 6 * (1000 / 153 * 3600) = 27450.98.
    Resultat().Set_Serie_A(kLearner, {5, 250, 7, 113, 3});
    Resultat().Get_Next_B(kLearner, text, speed);
    EXPECT_EQ(speed, 27450);

    Resultat_B b = SeriesB::make(2);
    b.speedEnd = 31234;
    Resultat().Set_Serie_B(kLearner, b);
    Resultat().Set_Serie_A(kLearner, {5, 250, 12, 60, 3});
    Resultat().Get_Next_B(kLearner, text, speed);
    EXPECT_EQ(speed, 31234) << "a Series B result takes precedence";
}

// Only the latest reading speed counts, even when the Series T result it belongs to never had its
// question phase stored.
TEST_F(NextExercise, SeriesFSpeedIsTheLastReadingSpeed)
{
    int text = 0;
    long speed = 0;
    Resultat().Get_Next_F(kLearner, text, speed);
    EXPECT_EQ(speed, -1);
    Resultat_T t;
    t.readingSpeed = 18000;
    Resultat().Set_Serie_T_Vitesse(kLearner, t);
    Resultat().Set_Serie_T_Question(kLearner, 50, 3, 9000, 60);
    t.readingSpeed = 23456;
    Resultat().Set_Serie_T_Vitesse(kLearner, t);
    Resultat().Get_Next_F(kLearner, text, speed);
    EXPECT_EQ(speed, 23456);
}

// last is the stored Series C result, and a to d are the four values expected back from
// Get_Next_C.
struct LadderCase
{
    const char *what;
    Resultat_C last;
    int a, b, c, d;
};

void PrintTo(const LadderCase &c, std::ostream *os) { *os << c.what; }

class SeriesCLadder : public StoreTest, public ::testing::WithParamInterface<LadderCase>
{
protected:
    // Five list files and one unrelated file. The ladder in the comment below lists only the five
    // c<n>_<m> names, whatever their case.
    void SetUp() override
    {
        writeRoster({Learner{}});
        // Number order, not name order: c8 comes before c10.
        for (const char *name : {"c10_6.txt", "c8_6.txt", "c16_6.txt", "c16_8.txt", "C20_8.TXT", "lisez-moi.txt"})
            writeFile(paths::seriesDataDirectory(1, 'C') + QLatin1Char('/') + QLatin1String(name), "liste");
    }
};

TEST_P(SeriesCLadder, StepsFromTheLastResult)
{
    const LadderCase &c = GetParam();
    Resultat().Set_Serie_C(kLearner, c.last);
    int a = 0, b = 0, cc = 0, d = 0;
    Resultat().Get_Next_C(kLearner, a, b, cc, d);
    // Comparing std::array values checks all four at once and prints all four when they differ.
    EXPECT_EQ((std::array{a, b, cc, d}), (std::array{c.a, c.b, c.c, c.d}));
}

// Ladder: 8_6, 10_6, 16_6, 16_8, 20_8.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesCLadder,
    ::testing::Values(LadderCase{"up", {16, 6, 10, 6, 5}, 16, 8, 16, 6},
                      LadderCase{"down", {16, 6, 10, 6, 2}, 10, 6, 8, 6},
                      LadderCase{"stay", {16, 6, 10, 6, 3}, 16, 6, 10, 6},
                      LadderCase{"ends of the ladder", {20, 8, 8, 6, 6}, 20, 8, 10, 6},
                      LadderCase{"bottom stays", {8, 6, 8, 6, 0}, 8, 6, 8, 6},
                      LadderCase{"off the ladder", {14, 6, 16, 6, 6}, 14, 6, 16, 8}),
    [](const auto &info) {
        // gtest parameter names allow only letters, digits and underscores, so spaces become
        // underscores.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// With no Series C result the store proposes a fixed start, 16_6 and then 10_6.
TEST_F(NextExercise, SeriesCPresetWithoutResult)
{
    int a = 0, b = 0, c = 0, d = 0;
    Resultat().Get_Next_C(kLearner, a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array{16, 6, 10, 6}));
}

class SeriesDZones : public StoreTest
{
protected:
    // A text file whose picture count sits as a little-endian 16-bit value at offset 56, with
    // every other byte zero.
    static QByteArray textWithPictures(int pictures)
    {
        QByteArray bytes(65 + 43, '\0');
        le::setI16(bytes, 56, std::int16_t(pictures));
        return bytes;
    }
    // Runs the text the store proposes and returns (text, zone set).
    std::pair<int, bool> train()
    {
        int text = -1;
        bool zoneSet = false;
        Resultat().Get_Next_D(kLearner, text, zoneSet);
        // Each call stores a result for the proposed text, so the next call sees one more pass.
        Resultat_D r = SeriesD::make(1);
        r.text = text;
        Resultat().Set_Serie_D(kLearner, r);
        return {text, zoneSet};
    }
};

// With two pictures the zone flag alternates false, true, false over the passes. Get_Serie_D reads
// each stored pass back with the flag it was run with.
TEST_F(SeriesDZones, TextWithPicturesAlternatesItsZones)
{
    writeRoster({Learner{}});
    addTexts(1, 'D', {0}, textWithPictures(2));
    EXPECT_EQ(train(), std::pair(0, false)) << "first meeting: the parts";
    EXPECT_EQ(train(), std::pair(0, true));
    EXPECT_EQ(train(), std::pair(0, false));

    bool zoneSet = false;
    Resultat_D r;
    for (int pass = 1; pass <= 3; ++pass) {
        Resultat().Get_Serie_D(kLearner, pass, r, zoneSet);
        EXPECT_EQ(zoneSet, pass == 2) << "pass " << pass;
    }
}

// Zero pictures, or a file too short to hold the count, never sets the zone flag over four passes.
TEST_F(SeriesDZones, TextWithoutPicturesKeepsItsParts)
{
    addTexts(1, 'D', {3}, textWithPictures(0));
    addTexts(1, 'D', {4}, QByteArray(20, '\1')); // too short to say: no pictures
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(train().second);
}

} // namespace
} // namespace odra::testing
