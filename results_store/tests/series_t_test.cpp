// Series T: the marks derived from the question phase, and how the reading
// and question halves make one stored result.

#include "results_store/series_t_scoring.h"
#include "store_fixture.h"

#include <limits>

namespace odra::testing {
namespace {

// One scoring case: the reading and question speeds, the question score, the verification count
// and the reference score go in. The expected comprehension, overall speed and mark come out.
// `what` names the case.
struct ScoringCase
{
    const char *what;
    long reading, question;
    int score, verification;
    double reference;
    int comprehension, overall, mark;
};

// gtest prints the case by its name instead of dumping its bytes.
void PrintTo(const ScoringCase &c, std::ostream *os) { *os << c.what; }

class SeriesTScoring : public ::testing::TestWithParam<ScoringCase>
{};

TEST_P(SeriesTScoring, Marks)
{
    const ScoringCase &c = GetParam();
    // E.g. reading 20000 and question 10000 give overall trunc((50000 + 10000) * 2 / 7) =
    // trunc(17142.86) = 17142.
    const SeriesTScores s = scoreSeriesT(c.reading, c.question, c.score, c.verification, c.reference);
    EXPECT_EQ(s.comprehension, c.comprehension);
    EXPECT_EQ(s.overallSpeed, c.overall);
    EXPECT_EQ(s.finalMark, c.mark);
}

// m = trunc((2.5 r + q) * 2 / 7); A from P, B from m; mark = A + B - |B - A| / 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesTScoring,
    ::testing::Values(
        // P = 50 * 0.95 = 47.5: A = 17.1875; m = 17142: B = 26.1889;
        // mark = 43.3764 - 4.5007 = 38.88.
        ScoringCase{"par with two checks right", 20000, 10000, 60, 2, 60, 47, 17142, 38},
        // P = 50: A = 18.75; mark = 44.9389 - 3.7194 = 41.2.
        ScoringCase{"par, all checks right", 20000, 10000, 60, 3, 60, 50, 17142, 41},
        ScoringCase{"par, no check right", 20000, 10000, 60, 0, 60, 30, 17142, 22},
        ScoringCase{"par, one check right", 20000, 10000, 60, 1, 60, 40, 17142, 31},
        ScoringCase{"adult variant: no weighting", 20000, 10000, 60, -2, 60, 50, 17142, 41},
        // S = 2R: P = 100 (and capped above): A = 50; m = 30000: B = 50.
        ScoringCase{"best of both", 42000, 0, 120, 3, 60, 100, 30000, 100},
        ScoringCase{"above the cap", 42000, 0, 200, 3, 60, 100, 30000, 100},
        // P = 0 and m <= 3000 earn nothing.
        ScoringCase{"nothing earned", 1000, 500, 0, 3, 100, 0, 857, 0},
        // R = 0 cannot be compared: P = 50, weighted.
        ScoringCase{"no reference score", 20000, 10000, 30, 2, 0, 47, 17142, 38},
        // Only speed: A = 0, B = 50: mark 25.
        ScoringCase{"fast but lost", 50000, 5000, 0, 3, 60, 0, 37142, 25}),
    [](const auto &info) {
        // gtest test names allow only letters, digits and '_'. "par, all checks right" becomes
        // "par__all_checks_right".
        std::string name = info.param.what;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The marks share one truncation with the adult series: towards zero, and
// never past what an int32 field holds.
TEST(SeriesTTruncation, TowardsZeroAndWithinTheField)
{
    // 1e12 is far beyond int32, so the two huge cases check clamping at both ends.
    constexpr double kHuge = 1e12;
    const struct
    {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.99, 2},
        {-2.99, -2},
        {kHuge, std::numeric_limits<std::int32_t>::max()},
        {-kHuge, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // The failing input is printed, since NaN and infinity can't be told apart by index.
    for (const auto &c : cases)
        EXPECT_EQ(truncated(c.value), c.expected) << c.value;
}

// Writes series T in its two halves: `Set_Serie_T_Vitesse` stores the reading and
// `Set_Serie_T_Question` completes it.
class SeriesTStore : public StoreTest
{
protected:
    static constexpr int kLearner = 1;

    // questionScore and finalMark of -1 mark a reading still waiting for its questions. textValue
    // is fixed at 4 so the test can check it survives the merge.
    static Resultat_T reading(int speed, int text)
    {
        Resultat_T r;
        r.readingSpeed = speed;
        r.questionScore = -1;
        r.finalMark = -1;
        r.textValue = 4;
        r.text = text;
        return r;
    }
    // Index 0 returns the entry count and fills `latest` with the newest entry.
    int count(Resultat_T &latest) { return Resultat().Get_Serie_T(kLearner, 0, latest); }
};

TEST_F(SeriesTStore, ReadingAndQuestionsMakeOneResult)
{
    ASSERT_TRUE(Resultat().Set_Serie_T_Vitesse(kLearner, reading(20000, 7)));
    Resultat_T latest;
    ASSERT_EQ(count(latest), 1);
    EXPECT_EQ(latest.questionScore, -1) << "waiting for its questions";
    EXPECT_EQ(latest.finalMark, -1);

    // The question half fills in the waiting entry instead of adding one, so the count stays 1.
    // Comprehension 47 matches the "par with two checks right" scoring case.
    ASSERT_TRUE(Resultat().Set_Serie_T_Question(kLearner, 60, 2, 10000, 60));
    ASSERT_EQ(count(latest), 1);
    const SeriesTScores s = scoreSeriesT(20000, 10000, 60, 2, 60);
    EXPECT_EQ(latest.readingSpeed, 20000);
    EXPECT_EQ(latest.questionSpeed, 10000);
    EXPECT_EQ(latest.overallSpeed, s.overallSpeed);
    EXPECT_EQ(latest.questionScore, 60);
    EXPECT_EQ(latest.verificationScore, 2);
    EXPECT_EQ(latest.comprehension, 47);
    EXPECT_EQ(latest.finalMark, s.finalMark);
    EXPECT_EQ(latest.textValue, 4);
    EXPECT_EQ(latest.text, 7);
}

// Text 1 is completed. Text 2 is left waiting and then replaced by text 3's reading, which its
// questions complete: two entries, and text 2 is gone.
TEST_F(SeriesTStore, AbandonedReadingIsReplacedNotKept)
{
    Resultat().Set_Serie_T_Vitesse(kLearner, reading(20000, 1));
    Resultat().Set_Serie_T_Question(kLearner, 60, 3, 10000, 60);
    Resultat().Set_Serie_T_Vitesse(kLearner, reading(21000, 2)); // questions abandoned
    Resultat().Set_Serie_T_Vitesse(kLearner, reading(22000, 3));
    Resultat().Set_Serie_T_Question(kLearner, 70, 3, 11000, 60);

    Resultat_T r;
    ASSERT_EQ(count(r), 2);
    Resultat().Get_Serie_T(kLearner, 1, r);
    EXPECT_EQ(r.text, 1);
    EXPECT_EQ(r.questionScore, 60) << "a completed result is never replaced";
    Resultat().Get_Serie_T(kLearner, 2, r);
    EXPECT_EQ(r.text, 3);
    EXPECT_EQ(r.readingSpeed, 22000);
    EXPECT_EQ(r.questionScore, 70);
}

// Zero markers are overridden on store, so the questions still merge into that entry and the count
// stays 1.
TEST_F(SeriesTStore, ReadingHalfIsAlwaysMarkedWaiting)
{
    Resultat_T given = reading(20000, 1);
    given.questionScore = 0; // a caller that forgot the marker
    given.finalMark = 0;
    Resultat().Set_Serie_T_Vitesse(kLearner, given);
    Resultat().Set_Serie_T_Question(kLearner, 60, 3, 10000, 60);
    Resultat_T r;
    EXPECT_EQ(count(r), 1);
    EXPECT_EQ(r.questionScore, 60);
}

// Questions with no waiting reading still make an entry, with reading speed 0 and scores computed
// from it.
TEST_F(SeriesTStore, QuestionsWithoutAReadingAreStillKept)
{
    ASSERT_TRUE(Resultat().Set_Serie_T_Question(kLearner, 60, 3, 10000, 60));
    Resultat_T r;
    ASSERT_EQ(count(r), 1);
    EXPECT_EQ(r.readingSpeed, 0);
    EXPECT_EQ(r.questionScore, 60);
    EXPECT_EQ(r.overallSpeed, scoreSeriesT(0, 10000, 60, 3, 60).overallSpeed);
}

// The single failed save of learner 1's "1.RES" leaves the reading waiting (-1) and shows one
// message.
TEST_F(SeriesTStore, FailedQuestionSaveLeavesTheReadingWaiting)
{
    Resultat().Set_Serie_T_Vitesse(kLearner, reading(20000, 1));
    files.failOn(FileOp::Save, QStringLiteral("1.RES"), 1);
    EXPECT_FALSE(Resultat().Set_Serie_T_Question(kLearner, 60, 3, 10000, 60));
    Resultat_T r;
    ASSERT_EQ(count(r), 1);
    EXPECT_EQ(r.questionScore, -1);
    EXPECT_EQ(prompts.shown().size(), 1);
}

} // namespace
} // namespace odra::testing
