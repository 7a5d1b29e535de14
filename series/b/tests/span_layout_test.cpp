#include "series/b/span_layout.h"

#include <gtest/gtest.h>

namespace odra::exo_b {
namespace {

// Ten pixels a character, lines 20 pixels apart.
class FixedMetrics final : public SpanMetrics
{
public:
    int width(const QString &text) const override { return 10 * int(text.size()); }
    int lineHeight() const override { return 20; }
};

QList<Mot_B> words(std::initializer_list<const char *> texts)
{
    QList<Mot_B> list;
    for (const char *t : texts) {
        Mot_B w;
        w.text = QString::fromUtf8(t);
        w.paragraphEnd = w.text.endsWith(QLatin1Char('\n')) ? 1 : 0;
        if (w.paragraphEnd)
            w.text.chop(1);
        list.append(w);
    }
    return list;
}

QStringList spanTexts(const SpanLayout &layout)
{
    QStringList texts;
    for (const Span &s : layout.spans)
        texts << s.text;
    return texts;
}

const FixedMetrics kMetrics;

TEST(SeriesBLayout, ASpanClosesOnlyOnceLongerThanTheSize)
{
    // "le petit " (9 characters) stays open at size 10; "le petit chat " closes.
    const SpanLayout layout = layOutSpans(words({"le ", "petit ", "chat ", "dort. \n"}), 10, {1000, 400}, kMetrics);
    EXPECT_EQ(spanTexts(layout), (QStringList{"le petit chat ", "dort. "}));
    EXPECT_EQ(layout.spans.at(0).lastWord, 2);
    EXPECT_EQ(layout.spans.at(1).x, 20 + 140); // right after the first, on the same line
    EXPECT_EQ(layout.spans.at(1).line, 2);
    const Mot_B &petit = layout.words.at(1);
    EXPECT_EQ(petit.x, 50);
    EXPECT_EQ(petit.xEnd, 100); // without its space
    EXPECT_EQ(layout.words.at(3).xEnd, 160 + 40); // "dort" without ". "
    EXPECT_EQ(layout.pages, 1);
}

TEST(SeriesBLayout, ALineHoldsThreeSpansAndAParagraphStartsANewLine)
{
    const SpanLayout layout = layOutSpans(words({"anticonstitution ", "abcdefghijk ", "abcdefghijk ", "lmn ", "fin.\n", "suite.\n"}),
                                          10, {2000, 400}, kMetrics);
    ASSERT_EQ(layout.spans.size(), 5);
    EXPECT_EQ(layout.spans.at(2).line, 2);
    EXPECT_EQ(layout.spans.at(3).line, 3); // the fourth span: a new line
    EXPECT_EQ(layout.spans.at(3).x, 20);
    EXPECT_EQ(layout.spans.at(3).text, QStringLiteral("lmn fin."));
    EXPECT_EQ(layout.spans.at(4).line, 4); // after the paragraph end
    EXPECT_EQ(layout.spans.at(4).x, 20);
}

TEST(SeriesBLayout, ASpanThatPassesTheMarginIsLaidOutAgainOnTheNextLine)
{
    // Spans of two 60-pixel words; the third span would end at 380 > 300 - 20.
    const SpanLayout layout =
        layOutSpans(words({"abcde ", "abcde ", "fghij ", "fghij ", "klmno ", "klmno.\n"}), 10, {300, 400}, kMetrics);
    EXPECT_EQ(spanTexts(layout), (QStringList{"abcde abcde ", "fghij fghij ", "klmno klmno."}));
    EXPECT_EQ(layout.spans.at(1).x, 140);
    EXPECT_EQ(layout.spans.at(2).x, 20);
    EXPECT_EQ(layout.spans.at(2).line, 3);
    EXPECT_EQ(layout.words.at(4).x, 20); // its words moved with it
    EXPECT_EQ(layout.words.at(4).line, 3);
    EXPECT_EQ(layout.words.at(5).x, 80);
}

TEST(SeriesBLayout, LinesBeyondThePageHeightGoToTheNextPage)
{
    // 100 pixels high, 20 a line: lines 2 to 4 fit.
    const SpanLayout layout = layOutSpans(words({"un.\n", "deux.\n", "trois.\n", "quatre.\n"}), 10, {400, 100}, kMetrics);
    ASSERT_EQ(layout.spans.size(), 4);
    EXPECT_EQ(layout.spans.at(2).line, 4);
    EXPECT_EQ(layout.spans.at(2).page, 1);
    EXPECT_EQ(layout.spans.at(3).line, 2);
    EXPECT_EQ(layout.spans.at(3).page, 2);
    EXPECT_EQ(layout.words.at(3).page, 2);
    EXPECT_EQ(layout.pages, 2);
}

TEST(SeriesBLayout, OddTextsEndWithoutHanging)
{
    // A word wider than the line stays on its own line; a last word without
    // a paragraph end still closes its span.
    const SpanLayout layout = layOutSpans(words({"aaaaaaaaaaaaaaaaaaaaaaa ", "bb ", "cc"}), 10, {200, 400}, kMetrics);
    EXPECT_EQ(spanTexts(layout), (QStringList{"aaaaaaaaaaaaaaaaaaaaaaa ", "bb cc"}));
    EXPECT_EQ(layout.spans.at(0).x, 20);
    EXPECT_EQ(layout.spans.at(1).line, 3);
}

TEST(SeriesBLayout, TheLinesAreCentredByOneOffset)
{
    // Widest line: 140 + 60 pixels from x = 20; (1000 - 200) / 2 - 10.
    const SpanLayout wide = layOutSpans(words({"le ", "petit ", "chat ", "dort. \n"}), 10, {1000, 400}, kMetrics);
    EXPECT_EQ(wide.offset, 390);
    // A line wider than the area by more than ten pixels: -15.
    const SpanLayout narrow = layOutSpans(words({"aaaaaaaaaaaaaaaaaaaaaaa "}), 10, {200, 400}, kMetrics);
    EXPECT_EQ(narrow.offset, -15);
}

TEST(SeriesBLayout, TheFontShrinksUntilThreeSpansFit)
{
    const auto average = [](int points) { return points * 0.5; };
    EXPECT_EQ(choosePoints(10, 1000, average), 15);
    EXPECT_EQ(choosePoints(10, 240, average), 13); // 3 x 10 x 6.5 = 195 <= 200
    EXPECT_EQ(choosePoints(29, 240, average), 11); // never below 11
}

TEST(SeriesBLayout, TheVisiblePartLeavesOutSpaceAndPunctuation)
{
    EXPECT_EQ(visiblePart(QStringLiteral("chat ")), QStringLiteral("chat"));
    EXPECT_EQ(visiblePart(QStringLiteral("dort. ")), QStringLiteral("dort"));
    EXPECT_EQ(visiblePart(QString::fromUtf16(u"Quoi\u00A0? ")), QStringLiteral("Quoi"));
    EXPECT_EQ(visiblePart(QString::fromUtf16(u"« ")), QString::fromUtf16(u"«"));
}

} // namespace
} // namespace odra::exo_b
