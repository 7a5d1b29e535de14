// Words laid out in their zones, and the answer rule on a small fixture.

#include "series/d/zone_layout.h"
#include "d_fixture.h"

#include <gtest/gtest.h>

namespace odra::exo_d {
namespace {

using testing::FixedMetrics;
using testing::smallText;
using testing::word;
using testing::wordOn;

TEST(SeriesDLayout, LinesBreakAtTheWidthAndAfterAParagraph)
{
    const FixedMetrics m;
    // 4 px a letter in a 60-pixel zone: "aaaa " is 20 px, inked 16.
    QList<Mot_D> words{word("aaaa ", 1), word("bb ", 1), word("cccc ", 1), word("ddd", 1, 0, true), word("ee ", 1),
                       word("ff", 1)};
    const QList<Placement> p = layOutPart(words, {0, 1, 2, 3, 4, 5}, 60, View::Full, 9, m);
    ASSERT_EQ(p.size(), 6);
    EXPECT_EQ(p[0].line, 0);
    EXPECT_EQ(p[2].line, 0);  // 20 + 12 + 16 = 48: fits
    EXPECT_EQ(p[3].line, 1);  // 52 + 12 > 60
    EXPECT_EQ(p[4].line, 2);  // after the end of a paragraph
    EXPECT_EQ(p[5].line, 2);
    // The first line was broken by the width: justified to 60 (12 px over two gaps).
    EXPECT_DOUBLE_EQ(p[1].x, 20 + 6);
    EXPECT_DOUBLE_EQ(p[2].x, 32 + 12);
    EXPECT_DOUBLE_EQ(p[0].extra, 6);
    // The last line of a paragraph is not.
    EXPECT_DOUBLE_EQ(p[5].x, 12);
}

TEST(SeriesDLayout, CentredAndRightLines)
{
    const FixedMetrics m;
    Mot_D centred = word("ab", 1, 0, true);
    centred.style = Mot_D::CentredLine;
    Mot_D right = word("abcd", 1, 0, true);
    right.style = Mot_D::RightItalicLine;
    const QList<Placement> p = layOutPart({centred, right}, {0, 1}, 40, View::Full, 9, m);
    EXPECT_DOUBLE_EQ(p[0].x, 16); // (40 - 8) / 2
    EXPECT_DOUBLE_EQ(p[1].x, 24); // 40 - 16
}

TEST(SeriesDLayout, TheTitleZoneHasItsOwnFontAndTightTextCloserLines)
{
    FontSpec title = fontFor(View::Full, word("T", 0), 9);
    EXPECT_EQ(title.points, 14);
    EXPECT_EQ(title.weight, 700);
    EXPECT_EQ(fontFor(View::Silhouette, word("T", 0), 9).points, 6);
    Mot_D bold = word("b", 2);
    bold.style = Mot_D::BoldUnderlined;
    const FontSpec b = fontFor(View::Silhouette, bold, 9);
    EXPECT_EQ(b.points, 3);
    EXPECT_EQ(b.weight, 800);
    EXPECT_TRUE(b.underline);
    EXPECT_EQ(fontFor(View::Full, bold, 11).points, 11);
    const FixedMetrics m;
    EXPECT_DOUBLE_EQ(lineHeight(View::Full, 1, 9, true, m), 8.0);
    EXPECT_DOUBLE_EQ(lineHeight(View::Silhouette, 1, 9, true, m), 10.0);
}

TEST(SeriesDLayout, EveryPartInItsZoneAndTheRecordsKeepThePositions)
{
    const TextData data = smallText();
    const Mot_D &last = data.text.words.last(); // part 2, 20th word: line 3, fifth place
    EXPECT_EQ(last.fullLine, 3);
    EXPECT_EQ(last.fullX, 80);
    EXPECT_EQ(last.silhouetteLine, 3);
    const int first2 = wordOn(data, 2, 0);
    EXPECT_EQ(data.text.words.at(first2).fullX, 0); // each zone starts again
}

TEST(SeriesDLayout, WordUnderThePointer)
{
    TextData data = smallText();
    const FixedMetrics m;
    const ViewLayout layout = layOutView(data.text.words, data.geometry, View::Full, 9, false, m);
    const int w = wordAt(data.text.words, layout, 1, 45, 25, View::Full, 9, m); // line 2, third word
    ASSERT_GE(w, 0);
    EXPECT_EQ(data.text.words.at(w).fullLine, 2);
    EXPECT_EQ(w, wordOn(data, 1, 2) + 2);
    EXPECT_EQ(wordAt(data.text.words, layout, 1, 45, 45, View::Full, 9, m), -1); // below the last line
    EXPECT_EQ(wordAt(data.text.words, layout, 1, 99, 5, View::Full, 9, m), wordOn(data, 1, 0) + 4); // nearest
}

TEST(SeriesDLayout, AnswerFoundOnItsLineOrOneAwayInThePartOpened)
{
    const TextData data = smallText(); // question 1's answer: part 1, line 2
    struct Case
    {
        const char *what;
        int part, line, opened;
        bool found;
    };
    const Case cases[] = {
        {"the answer's line", 1, 2, 1, true},
        {"one line above", 1, 1, 1, true},
        {"one line below", 1, 3, 1, true},
        {"two lines away, same part", 1, 0, 1, false},
        {"another part", 2, 2, 1, false},
        {"the right line, opened through another part", 1, 2, 2, false},
        {"opened through a picture", 1, 2, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isAnswerPlace(data.text.words, wordOn(data, c.part, c.line), c.opened, 1), c.found);
    }
    EXPECT_FALSE(isAnswerPlace(data.text.words, -1, 1, 1));
    EXPECT_EQ(answerPart(data.text.words, 1), 1);
    EXPECT_EQ(answerPart(data.text.words, 6), 2);
}

} // namespace
} // namespace odra::exo_d
