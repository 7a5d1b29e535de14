/*
 * Tests the data behind the results charts. It covers how stored passes and a free-choice exercise
 * are split into ordinary points and a highlighted point, the fixed texts and tabs of each window,
 * and the values each series reads from its stored records and free-choice files. It also covers
 * the words and averages of series E's categories. Fixtures built on HouseholdTest write records
 * through Resultat or raw files and read them back through charts::loadWindowData and related
 * functions.
 */
#include "charts/chart_data.h"

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "records/histories.h"
#include "records/results.h"
#include "records/series_e_help.h"
#include "results_store/resultat.h"

namespace odra::testing {
namespace {

using charts::PassValues;
using charts::WindowData;
using paths::HistoryKind;

// ---- Filling: which pass is ordinary and which one stands out ----

struct FillCase
{
    int passes;
    bool freeChoice;
    bool exercise; // the free-choice exercise could be read
    int ordinaryPoints;
    int highlightX; // 0: none
    bool pointsOnly;
};

class Filling : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(Filling, PutsTheLatestPassOrTheFreeChoiceApart)
{
    const FillCase c = GetParam();
    QList<PassValues> passes;
    // Pass i gives 1000·i and 2000·i, so each point's y shows which pass it came from.
    for (int i = 1; i <= c.passes; ++i)
        passes.append(PassValues{{1000.0 * i, 2000.0 * i}});
    // 7 and 8 match no stored value, so a highlight at 8 can only come from the exercise.
    const std::optional<PassValues> exercise =
        c.exercise ? std::optional<PassValues>(PassValues{{7.0, 8.0}}) : std::nullopt;

    const WindowData data = charts::fill(charts::windowSpec('B'), passes, c.freeChoice, exercise);
    ASSERT_EQ(data.charts.size(), 1);
    ASSERT_EQ(data.charts[0].curves.size(), 2);
    const charts::CurveData &end = data.charts[0].curves[1];
    EXPECT_EQ(end.points.size(), c.ordinaryPoints);
    for (int i = 0; i < end.points.size(); ++i)
        EXPECT_EQ(end.points[i], QPointF(i + 1, 2000.0 * (i + 1)));
    EXPECT_EQ(end.highlight.has_value(), c.highlightX != 0);
    if (end.highlight) {
        EXPECT_EQ(end.highlight->x(), c.highlightX);
        // Without free choice the highlight is the last stored pass; for 15 passes that is y =
        // 30000 at x = 15.
        EXPECT_EQ(end.highlight->y(), c.freeChoice ? 8.0 : 2000.0 * c.passes);
    }
    // Among the cases, this is true only where one ordinary point and a highlight are shown.
    EXPECT_EQ(data.pointsOnly, c.pointsOnly);
    EXPECT_EQ(data.passes, c.passes);
}

// Without free choice the last pass stands out: 15 passes give 14 points and a highlight at x =
// 15. With free choice and its exercise, every stored pass stays ordinary and the exercise comes
// next, at x = passes + 1.
INSTANTIATE_TEST_SUITE_P(PassCounts, Filling,
                         ::testing::Values(FillCase{0, false, false, 0, 0, false}, FillCase{0, true, true, 0, 1, false},
                                           FillCase{1, false, false, 0, 1, false}, FillCase{1, true, true, 1, 2, true},
                                           FillCase{2, false, false, 1, 2, true}, FillCase{2, true, true, 2, 3, false},
                                           FillCase{15, false, false, 14, 15, false},
                                           FillCase{15, true, true, 15, 16, false},
                                           // Free choice without its exercise: the stored
                                           // passes as they are, nothing stands out.
                                           FillCase{1, true, false, 1, 0, false},
                                           FillCase{2, true, false, 2, 0, false},
                                           FillCase{0, true, false, 0, 0, false}));

// ---- Window contents ----

TEST(WindowSpecs, EveryWindowHasItsTabsAndTheTextsThatAreEasyToGetWrong)
{
    const std::pair<char, int> tabs[] = {{'A', 3}, {'B', 1}, {'C', 3}, {'D', 4}, {'E', 2}, {'F', 2}, {'T', 4}};
    for (const auto &[series, count] : tabs) {
        const charts::WindowSpec &spec = charts::windowSpec(series);
        EXPECT_EQ(spec.charts.size(), count) << series;
        EXPECT_EQ(spec.charts.front().tabName, QStringLiteral("Résultats généraux")) << series;
    }
    EXPECT_EQ(charts::windowSpec('B').caption, QStringLiteral("Résultats à la série B"));
    // In a Qt tab name a single '&' marks a shortcut, so "&&" is what shows one ampersand.
    EXPECT_EQ(charts::windowSpec('F').charts[1].tabName, QStringLiteral("Titres, Mots-clés && résumés"));
    EXPECT_EQ(charts::windowSpec('T').charts[3].title, QStringLiteral("Évolution de la vitesse de lecture"));
    EXPECT_EQ(charts::windowSpec('B').charts[0].quantities[1].highlightColour, charts::Colour::Red);
    EXPECT_EQ(charts::windowSpec('T').charts[3].quantities[1].highlightName, QStringLiteral("Texte et Questions"));
    EXPECT_EQ(charts::windowSpec('A').charts[0].y.min, -0.2);
    EXPECT_EQ(charts::windowSpec('T').charts[3].y.step, 2000);
}

class StoredValues : public HouseholdTest
{
protected:
    static constexpr int kLearner = 3;

    // The values of the first chart's quantities, pass by pass, of a window
    // whose results were stored before.
    static QList<PassValues> shown(char series)
    {
        // Read as after an ordinary run: every pass but the last is a plain point, and the last
        // one is the highlight.
        const WindowData data = charts::loadWindowData(series, kLearner, false, std::nullopt);
        QList<PassValues> passes(data.passes);
        for (int p = 0; p < data.passes; ++p) {
            for (const charts::ChartData &chart : data.charts) {
                QList<double> values;
                for (const charts::CurveData &curve : chart.curves) {
                    // Pass p comes from the ordinary point at index p, and the last pass from the
                    // highlight instead.
                    if (p + 1 < data.passes && p < curve.points.size())
                        values.append(curve.points[p].y());
                    else if (p + 1 == data.passes && curve.highlight)
                        values.append(curve.highlight->y());
                }
                passes[p].append(values);
            }
        }
        return passes;
    }
};

TEST_F(StoredValues, EachSeriesShowsTheFieldsOfItsRecords)
{
    Resultat store;
    Resultat_A a{5, 300, 12, 150, 4};
    store.Set_Serie_A(kLearner, a);
    Resultat_B b;
    b.speedStart = 9000;
    b.speedEnd = 12000;
    store.Set_Serie_B(kLearner, b);
    Resultat_C c{16, 6, 10, 6, 5, 10, 20, 30, 40};
    store.Set_Serie_C(kLearner, c);
    Resultat_D d{600, 900, 450, 3, 80, 62.5, 1, 2};
    store.Set_Serie_D(kLearner, d);
    Resultat_E e;
    e.total = 97;
    store.Set_Serie_E(kLearner, e);
    Resultat_F f{70, 60, 50, 40, 1, 2, 3};
    store.Set_Serie_F(kLearner, f);
    Resultat_T t{21000, 18000, 19000, 80, 3, 66, 55, 1, 4};
    // Series T's record is written as raw bytes straight to the learner's results file.
    writeFile(paths::learnerResults(kLearner), t.encode());

    // Each chart takes some of a record's fields in its own order; A's first chart, for example,
    // shows the record's last field, 4.
    EXPECT_EQ(shown('A'), (QList<PassValues>{PassValues{{4}, {5, 12}, {300, 150}}}));
    EXPECT_EQ(shown('B'), (QList<PassValues>{PassValues{{9000, 12000}}}));
    EXPECT_EQ(shown('C'), (QList<PassValues>{PassValues{{5}, {10, 20}, {30, 40}}}));
    // 450 tenths over 3 right answers: 15 s each.
    EXPECT_EQ(shown('D'), (QList<PassValues>{PassValues{{62.5}, {3}, {80}, {15}}}));
    // Series E's second chart, the category chart, has no curve here.
    EXPECT_EQ(shown('E'), (QList<PassValues>{PassValues{{97}, {}}}));
    EXPECT_EQ(shown('F'), (QList<PassValues>{PassValues{{70}, {60, 50, 40}}}));
    EXPECT_EQ(shown('T'), (QList<PassValues>{PassValues{{55}, {80}, {66}, {21000, 19000}}}));
}

TEST_F(StoredValues, NoRightAnswerMeansNoMeanTimeAndMissingResultsMeanEmptyCurves)
{
    Resultat_D d;
    d.timeFoundQuestions = 0;
    d.found = 0;
    Resultat().Set_Serie_D(kLearner, d);
    // With no right answer, the fourth chart's value is expected to be 0.
    EXPECT_EQ(shown('D').front()[3], QList<double>{0});

    // Series F was never stored: no pass and no point in any chart.
    const WindowData none = charts::loadWindowData('F', kLearner, false, std::nullopt);
    EXPECT_EQ(none.passes, 0);
    for (const charts::ChartData &chart : none.charts) {
        for (const charts::CurveData &curve : chart.curves)
            EXPECT_TRUE(curve.points.isEmpty() && !curve.highlight);
    }
}

// ---- Free-choice files ----

TEST_F(StoredValues, AFreeChoiceFileIsReadOnceAndThenGone)
{
    const QString path = paths::history('C', kLearner, HistoryKind::FreeChoice);
    writeFile(path, Resultat_C{1, 2, 3, 4, 6, 0, 0, 0, 0}.encode());
    // The file is returned once and deleted; a second call finds nothing.
    const std::optional<QByteArray> file = charts::takeFreeChoiceFile('C', kLearner);
    ASSERT_TRUE(file);
    EXPECT_FALSE(files.exists(path));
    EXPECT_FALSE(charts::takeFreeChoiceFile('C', kLearner));
    EXPECT_EQ(charts::freeChoiceValues('C', *file), (PassValues{{6}, {0, 0}, {0, 0}}));
}

TEST(FreeChoiceValues, ReadTheFilesEachSeriesWrites)
{
    Historique_B b;
    b.speedStart = 8000;
    b.speedEnd = 11000;
    EXPECT_EQ(charts::freeChoiceValues('B', b.encode()), (PassValues{{8000, 11000}}));

    // Of the three lists done, lists 0 and 2 have a last field of 1 and give the values: their
    // count 2, their second fields 6 and 8, and their first fields 400 and 300.
    Choix_A a;
    a.listsDone = 3;
    a.lists[0] = {400, 6, 0, 0, {}, 1};
    a.lists[1] = {350, 7, 0, 0, {}, 0};
    a.lists[2] = {300, 8, 0, 0, {}, 1};
    a.lists[3] = {100, 20, 0, 0, {}, 1}; // not presented: ignored
    EXPECT_EQ(charts::freeChoiceValues('A', a.encode()), (PassValues{{2}, {6, 8}, {400, 300}}));

    // Three holes found give 3, and their 100 + 200 + 60 tenths over 3 give 12 s.
    Historique_D d;
    d.score = 70;
    d.found = {1, 1, 0, 0, 0, 0, 0, 0, 0, 1};
    d.timeUsed = {100, 200, -1, -1, -1, -1, -1, -1, -1, 60};
    d.questionLimit[9] = 120;
    EXPECT_EQ(charts::freeChoiceValues('D', d.encode()), (PassValues{{70}, {3}, {50}, {12}}));

    Historique_E e;
    for (int i = 0; i < Historique_E::kHoles; ++i)
        e.holes[std::size_t(i)] = Historique_E_Trou::fresh(2);
    e.holes[0].score = 4;
    EXPECT_EQ(charts::freeChoiceValues('E', e.encode()), (PassValues{{114}, {}}));

    const Resultat_T t{20000, 0, 0, 0, 0, 0, 61, 0, 0};
    EXPECT_EQ(charts::freeChoiceValues('T', t.encode()).value()[0], QList<double>{61});
    // A record cut to its first 10 bytes gives no values at all.
    EXPECT_FALSE(charts::freeChoiceValues('T', t.encode().left(10)));
    EXPECT_FALSE(charts::freeChoiceValues('E', QByteArray(100, '\0')));
}

// ---- Series E categories ----

class SeriesECategories : public StoredValues
{
protected:
    static constexpr int kText = 5;

    // A history of the text with hole i scored 10 - i, and its word list:
    // holes 0, 4 and 8 are nouns (category 0), the others verbs (1).
    Historique_E exercise() const
    {
        Historique_E run;
        for (int i = 0; i < Historique_E::kHoles; ++i) {
            run.holes[std::size_t(i)] = Historique_E_Trou::fresh(kText);
            run.holes[std::size_t(i)].score = 10 - i;
        }
        return run;
    }

    void writeWordList()
    {
        // One entry per hole, each starting with "mot<i>" and holding a category byte: holes 0, 4
        // and 8 get 0 and the others 1.
        QByteArray aid(Aide_E::kSize, '\0');
        for (int i = 0; i < Aide_E::kHoles; ++i) {
            const qsizetype at = Aide_E::kHeaderSize + i * Aide_E_Trou::kSize;
            const QByteArray word = QStringLiteral("mot%1").arg(i).toLatin1();
            aid.replace(at, word.size(), word);
            aid[at + Aide_E_Trou::Category] = char(i % 4 == 0 ? 0 : 1);
        }
        writeFile(paths::seriesText(1, 'E', kText, "aid"), aid);
    }
};

TEST_F(SeriesECategories, TheMemoListsTheWordsOfTheChosenCategory)
{
    writeWordList();
    writeFile(paths::history('E', kLearner, HistoryKind::Training), exercise().encode());
    const charts::SeriesEWords words = charts::loadSeriesEWords(kLearner, 1, std::nullopt);
    ASSERT_FALSE(words.wordListMissing);
    // The nouns' scores are 10 - i for holes 0, 4 and 8: 10, 6 and 2.
    EXPECT_EQ(charts::categoryMemo(words, 0),
              QStringLiteral("Mot…\t\tpoints\n——————————————\nmot0\t\t10\nmot4\t\t6\nmot8\t\t2"));
    // A category without words gives only the header lines.
    EXPECT_EQ(charts::categoryMemo(words, 9), QStringLiteral("Mot…\t\tpoints\n——————————————"));
}

TEST_F(SeriesECategories, TheCategoryChartHighlightsTheAverageOfItsWords)
{
    writeWordList();
    Resultat store;
    for (int pass = 1; pass <= 3; ++pass) {
        Resultat_E r;
        // Every category starts at -1, which leaves no point for that pass.
        r.categories.fill(-1);
        r.categories[0] = pass;
        r.categories[1] = pass == 2 ? -1 : 7; // a text without verbs
        store.Set_Serie_E(kLearner, r);
    }
    const charts::SeriesEWords words = charts::loadSeriesEWords(kLearner, 1, exercise().encode());
    const QList<Resultat_E> stored = store.allSeriesE(kLearner);

    const charts::CurveData nouns = charts::categoryChart(stored, 0, words, false).curves.value(0);
    // The last stored pass gives way to the exercise, whose noun average (10 + 6 + 2) / 3 = 6 is
    // highlighted at x = 3.
    EXPECT_EQ(nouns.points, (QList<QPointF>{{1, 1}, {2, 2}}));
    ASSERT_TRUE(nouns.highlight);
    EXPECT_EQ(*nouns.highlight, QPointF(3, 6)); // (10 + 6 + 2) / 3

    const charts::CurveData verbs = charts::categoryChart(stored, 1, words, true).curves.value(0);
    // Pass 2 stored -1 for verbs, so no point appears at x = 2 while the other points keep their
    // pass numbers. Free choice puts the exercise after the three passes, at x = 4.
    EXPECT_EQ(verbs.points, (QList<QPointF>{{1, 7}, {3, 7}}));
    ASSERT_TRUE(verbs.highlight);
    EXPECT_EQ(verbs.highlight->x(), 4);

    EXPECT_FALSE(charts::categoryChart(stored, 9, words, false).curves.value(0).highlight);
    // A free choice without its exercise: every stored pass, nothing stands out.
    const charts::CurveData none = charts::categoryChart(stored, 0, {}, true).curves.value(0);
    EXPECT_EQ(none.points, (QList<QPointF>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_FALSE(none.highlight);
}

TEST_F(SeriesECategories, AMissingWordListIsReportedAndNothingIsCategorised)
{
    const charts::SeriesEWords words = charts::loadSeriesEWords(kLearner, 1, exercise().encode());
    // Even without the word list, the exercise's 12 holes are still loaded; only their categories
    // are unknown.
    EXPECT_TRUE(words.wordListMissing);
    EXPECT_EQ(words.holes.size(), 12);
    EXPECT_EQ(charts::categoryMemo(words, 0), QStringLiteral("Mot…\t\tpoints\n——————————————"));

    EXPECT_TRUE(charts::loadSeriesEWords(kLearner, 1, std::nullopt).holes.isEmpty()); // no history at all
}

} // namespace
} // namespace odra::testing
