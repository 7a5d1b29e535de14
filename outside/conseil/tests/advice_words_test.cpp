/*
 * Checks the word functions without opening any window. It covers every advice entry in both
 * forms, the gendered wording, the greeting for each span of days, and how indexes are stored and
 * varied by date.
 */
#include "outside/conseil/advice_words.h"
#include "platform/testing/form_of_address.h"
#include "platform/texts.h"

#include <QSet>

#include <gtest/gtest.h>

// Lets googletest print a QString that fails a comparison as quoted text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace odra::conseil {
namespace {

using testing::expectAddressedAs;

TEST(AdviceWords, EveryPieceExistsInBothFormsWithoutMarkers)
{
    // Walks every index and requires a shared non-empty title, a paragraph of more than 80
    // characters, each text in its own form, and a 1-based number out of the table size.
    ASSERT_GE(adviceCount(), 15);
    QSet<QString> titles;
    for (int i = 0; i < adviceCount(); ++i) {
        SCOPED_TRACE(i);
        const AdvicePage formal = advicePage(i, true, false, 3);
        const AdvicePage familiar = advicePage(i, false, false, 3);
        EXPECT_FALSE(formal.title.isEmpty());
        EXPECT_EQ(formal.title, familiar.title);
        titles.insert(formal.title);
        EXPECT_GT(formal.text.size(), 80) << "a real piece of advice, not a line";
        expectAddressedAs(formal.text, true);
        expectAddressedAs(familiar.text, false);
        expectAddressedAs(formal.title, true);
        EXPECT_EQ(formal.number, QStringLiteral("Conseil n° %1 sur %2").arg(i + 1).arg(adviceCount()));
    }
    EXPECT_EQ(titles.size(), adviceCount()) << "two pieces share a title";
}

TEST(AdviceWords, TheWordsAboutTheLearnerAgreeWithTheirGender)
{
    int gendered = 0;
    for (int i = 0; i < adviceCount(); ++i) {
        for (const bool formal : {true, false}) {
            SCOPED_TRACE(i);
            const QString boy = advicePage(i, formal, false, 3).text;
            const QString girl = advicePage(i, formal, true, 3).text;
            for (const QString &text : {boy, girl})
                EXPECT_FALSE(text.contains(u'{') || text.contains(u'|') || text.contains(u'}')) << text.toStdString();
            // The pauses entry is the only one containing "repartir", once per form of address, so
            // gendered should end at 2. Every other text must be the same for either gender.
            if (boy.contains(QStringLiteral("repartir"))) {
                ++gendered;
                EXPECT_TRUE(boy.contains(QStringLiteral("plus frais."))) << boy.toStdString();
                EXPECT_TRUE(girl.contains(QStringLiteral("plus fraîche."))) << girl.toStdString();
            } else {
                EXPECT_EQ(boy, girl);
            }
        }
    }
    EXPECT_EQ(gendered, 2) << "the piece on pauses, in both forms of address";
}

TEST(AdviceWords, GreetingFollowsTheDaysSinceTheLastTraining)
{
    struct Case
    {
        int days;
        Absence absence;
        bool showsNumber;
    };
    // Each span is tested at both of its ends, plus negative days and a very large count.
    // showsNumber is true exactly for the three spans whose wording holds %1.
    const Case cases[] = {
        {-1, Absence::Unknown, false},   {-30, Absence::Unknown, false},  {0, Absence::SameDay, false},
        {1, Absence::NextDay, false},    {2, Absence::FewDays, true},     {7, Absence::FewDays, true},
        {8, Absence::OverAWeek, true},   {30, Absence::OverAWeek, true},  {31, Absence::OverAMonth, true},
        {365, Absence::OverAMonth, true}, {366, Absence::OverAYear, false}, {40000, Absence::OverAYear, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(absenceFor(c.days), c.absence);
        for (bool formal : {true, false}) {
            const QString words = greeting(c.days, formal);
            expectAddressedAs(words, formal);
            EXPECT_EQ(words.contains(QString::number(c.days)), c.showsNumber) << words.toStdString();
        }
    }
    // Each span of days has its own words.
    QSet<QString> distinct;
    for (int days : {-1, 0, 1, 4, 10, 60, 400})
        distinct.insert(greeting(days, true).replace(QString::number(days), QString()));
    EXPECT_EQ(distinct.size(), 7);
    EXPECT_TRUE(greeting(0, false).contains(QStringLiteral("aujourd'hui")));
    EXPECT_TRUE(greeting(10, true).contains(QStringLiteral("semaine")));
    EXPECT_TRUE(greeting(45, false).contains(QStringLiteral("mois")));
}

TEST(AdviceWords, IndexGoesRoundAndStartsAgainWhenOutOfRange)
{
    const int count = adviceCount();
    EXPECT_EQ(nextAdvice(0), 1);
    EXPECT_EQ(nextAdvice(count - 2), count - 1);
    EXPECT_EQ(nextAdvice(count - 1), 0);

    // In training the stored index is shown as it is; the day does not matter.
    for (int advice : {0, 1, count - 1})
        EXPECT_EQ(shownAdvice(advice, 3, 2461000), advice);
    // Out of range, the index falls back to 0 in training, whatever the day number.
    for (int advice : {-1, count, count + 5, 1'000'000})
        EXPECT_EQ(shownAdvice(advice, 0, 2461000), 0) << advice;
}

TEST(AdviceWords, FreeChoiceAdviceChangesFromDayToDay)
{
    const int count = adviceCount();
    QSet<int> seen;
    // Over count consecutive days, (0 + day) % count takes each remainder once, so every piece
    // appears. A day number that is not above zero leaves the index as given.
    for (qint64 day = 2461000; day < 2461000 + count; ++day) {
        const int shown = shownAdvice(0, -1, day);
        ASSERT_GE(shown, 0);
        ASSERT_LT(shown, count);
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), count);
    // Without a date (an invalid day number) the caller's index stands.
    EXPECT_EQ(shownAdvice(0, -1, std::numeric_limits<qint64>::min()), 0);
}

} // namespace
} // namespace odra::conseil
