#include "series/t/layout.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

// Every character 10 pixels wide, baselines 20 pixels apart.
class FixedMetrics : public TextMetrics
{
public:
    int width(const QString &text, int) const override { return 10 * int(text.size()); }
    int lineHeight() const override { return 20; }
};

Mot_T word(const QString &text, int style = Mot_T::Plain, bool endOfLine = false)
{
    Mot_T w;
    w.text = text;
    w.style = std::int16_t(style);
    w.endOfLine = endOfLine ? 1 : 0;
    return w;
}

QList<Mot_T> repeated(const QString &text, int count)
{
    QList<Mot_T> words;
    for (int i = 0; i < count; ++i)
        words.append(word(text));
    return words;
}

struct Spot { int page; int side; int line; int x; };

void expectSpots(const PageLayout &layout, const QList<Spot> &spots)
{
    ASSERT_EQ(layout.words.size(), spots.size());
    for (qsizetype i = 0; i < spots.size(); ++i) {
        const PlacedWord &w = layout.words[i];
        EXPECT_EQ(w.page, spots[i].page) << "word " << i;
        EXPECT_EQ(w.side, spots[i].side) << "word " << i;
        EXPECT_EQ(w.line, spots[i].line) << "word " << i;
        EXPECT_EQ(w.x, spots[i].x) << "word " << i;
    }
}

const FixedMetrics metrics;

// 200 x 100: the right limit is 180, three 50-pixel words a line, and line 4
// reaches the bottom limit 80, so two lines a page.
TEST(SeriesTLayout, RaggedWrapsAtTheRightLimitAndTurnsAtTheBottom)
{
    const PageLayout layout = layOutText(repeated(QStringLiteral("aaaa "), 13), 0, metrics, 200, 100);
    EXPECT_EQ(layout.pageCount, 3);
    QList<Spot> spots;
    for (int i = 0; i < 13; ++i) {
        const int line = i / 3;
        spots.append({1 + line / 2, 0, 2 + line % 2, 20 + 50 * (i % 3)});
    }
    expectSpots(layout, spots);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(layout.words[i].endOfLine, i % 3 == 2 || i == 12) << i;
    // An unknown layout value reads as ragged.
    EXPECT_EQ(layOutText(repeated(QStringLiteral("aaaa "), 13), 7, metrics, 200, 100).words[5].x, 120);
}

TEST(SeriesTLayout, FlagsTabsAndPageBreaks)
{
    const QList<Mot_T> words{word(QStringLiteral("ab ")), word(QStringLiteral("cd "), Mot_T::Plain, true),
                             word(QStringLiteral("\tef ")), word(QStringLiteral("gh "), Mot_T::PageBreakAfter),
                             word(QStringLiteral("ij ")), word(QStringLiteral("kl "), Mot_T::PageBreakAfter)};
    const PageLayout layout = layOutText(words, 0, metrics, 200, 100);
    expectSpots(layout, {{1, 0, 2, 20}, {1, 0, 2, 50}, {1, 0, 3, 35}, {1, 0, 3, 75}, {2, 0, 2, 20}, {2, 0, 2, 50}});
    EXPECT_EQ(layout.words[2].text, QStringLiteral(u"\u00A0ef "));
    EXPECT_TRUE(layout.words[1].endOfLine);
    EXPECT_TRUE(layout.words[3].endOfLine);
    EXPECT_EQ(layout.pageCount, 2); // a break after the last word opens no page
}

TEST(SeriesTLayout, AnIndentedWordWrapsWithItsShift)
{
    QList<Mot_T> words = repeated(QStringLiteral("aaaa "), 2);
    words.append(word(QStringLiteral("\taaa "))); // 120 + 15 + 50 > 180
    const PageLayout layout = layOutText(words, 0, metrics, 200, 100);
    expectSpots(layout, {{1, 0, 2, 20}, {1, 0, 2, 70}, {1, 0, 3, 35}});
}

// 225 wide: limit 205, where justified lines end. Three 50-pixel words end
// at 170: 35 pixels spread over two gaps, one at a time.
TEST(SeriesTLayout, JustifiesOnlyTheLinesThatWrap)
{
    QList<Mot_T> words{word(QStringLiteral("\taa "))}; // 40 wide with its non-breaking space
    words += repeated(QStringLiteral("aaaa "), 5);
    words.append(word(QStringLiteral("bbbbbbb "), Mot_T::Plain, true));
    words += repeated(QStringLiteral("aaaa "), 2);
    const PageLayout layout = layOutText(words, 1, metrics, 225, 200);
    // Line 2 starts indented at 35 and ends at 175, 30 pixels short of the
    // right limit 205; line 3 ends at 170; both are widened to end at 205.
    // "bbbbbbb" wraps to line 4, which its flag ends.
    expectSpots(layout, {{1, 0, 2, 35 + 0}, {1, 0, 2, 75 + 15}, {1, 0, 2, 125 + 30},
                         {1, 0, 3, 20}, {1, 0, 3, 70 + 18}, {1, 0, 3, 120 + 35},
                         {1, 0, 4, 20}, {1, 0, 5, 20}, {1, 0, 5, 70}});
    EXPECT_EQ(layout.words[0].extra, 15);
    EXPECT_EQ(layout.words[1].extra, 15);
    EXPECT_EQ(layout.words[2].extra, 0);
    EXPECT_EQ(layout.words[3].extra, 18);
    EXPECT_EQ(layout.words[4].extra, 17);
    for (qsizetype i = 6; i < layout.words.size(); ++i)
        EXPECT_EQ(layout.words[i].extra, 0) << "ended by its flag, or the last line";
}

TEST(SeriesTLayout, CentresInThePageWidthWithoutTheTrailingSpace)
{
    // 200 wide: lines centred in 20..180.
    const QList<Mot_T> words{word(QStringLiteral("ab ")), word(QStringLiteral("cd "), Mot_T::Plain, true),
                             word(QStringLiteral("aaaaaaa ")), word(QStringLiteral("aaaaaaa ")),
                             word(QStringLiteral("x"))};
    const PageLayout layout = layOutText(words, 2, metrics, 200, 200);
    // "ab cd" is 50 wide: starts at 20 + 55. "aaaaaaa aaaaaaa" wraps, 150 wide.
    expectSpots(layout, {{1, 0, 2, 75}, {1, 0, 2, 105}, {1, 0, 3, 25}, {1, 0, 3, 105}, {1, 0, 4, 95}});
}

TEST(SeriesTLayout, ATitleLineIsCentredInAnyLayout)
{
    const QList<Mot_T> words{word(QStringLiteral("Le "), Mot_T::Title),
                             word(QStringLiteral("titre "), Mot_T::Title, true), word(QStringLiteral("Il "))};
    for (int kind : {0, 1}) {
        const PageLayout layout = layOutText(words, kind, metrics, 200, 200);
        // "Le titre" is 80 wide: 20 + 40.
        expectSpots(layout, {{1, 0, 2, 60}, {1, 0, 2, 90}, {1, 0, 3, 20}});
    }
}

// Two facing 200 x 100 areas: the bottom limit is 70, still two lines an
// area; the page number counts pairs.
TEST(SeriesTLayout, TwoPagesFillLeftThenRight)
{
    const PageLayout layout = layOutText(repeated(QStringLiteral("aaaa "), 13), 3, metrics, 200, 100);
    EXPECT_EQ(layout.pageCount, 2);
    QList<Spot> spots;
    for (int i = 0; i < 13; ++i) {
        const int line = i / 3;
        const int area = line / 2;
        spots.append({1 + area / 2, area % 2, 2 + line % 2, 20 + 50 * (i % 3)});
    }
    expectSpots(layout, spots);

    // 130 high: lines 2 to 5 stay above 110 on a page, lines 2 to 4 above
    // 100 in an area of the two-page layout.
    const QList<Mot_T> lines = [] {
        QList<Mot_T> w;
        for (int i = 0; i < 6; ++i)
            w.append(word(QStringLiteral("a "), Mot_T::Plain, true));
        return w;
    }();
    EXPECT_EQ(layOutText(lines, 0, metrics, 200, 130).words[3].page, 1);
    EXPECT_EQ(layOutText(lines, 0, metrics, 200, 130).words[4].page, 2);
    const PageLayout two = layOutText(lines, 3, metrics, 200, 130);
    EXPECT_EQ(two.words[2].side, 0);
    EXPECT_EQ(two.words[3].side, 1);
    EXPECT_EQ(two.words[3].line, 2);
}

TEST(SeriesTLayout, ATitleNeverWrapsOnTwoPages)
{
    QList<Mot_T> words = repeated(QStringLiteral("aaaa "), 3);
    words.append(word(QStringLiteral("Titre "), Mot_T::Title));
    EXPECT_EQ(layOutText(words, 3, metrics, 200, 200).words[3].line, 2);
    EXPECT_EQ(layOutText(words, 3, metrics, 200, 200).words[3].x, 170);
    EXPECT_EQ(layOutText(words, 0, metrics, 200, 200).words[3].line, 3);
}

TEST(SeriesTLayout, AnEmptyTextIsOnePage)
{
    EXPECT_EQ(layOutText({}, 1, metrics, 200, 100).pageCount, 1);
}

} // namespace
} // namespace odra
