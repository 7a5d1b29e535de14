#include "series/f/text_layout.h"

#include <gtest/gtest.h>

namespace odra::exo_f {
namespace {

// Every character as wide as the size in points; lines twice the size.
class FixedMetrics final : public TextMetrics
{
public:
    double width(const QString &text, int points) const override { return double(text.size() * points); }
    double lineHeight(int points) const override { return 2.0 * points; }
};

TexteSerieF text(std::initializer_list<const char *> words, const char *title)
{
    TexteSerieF t;
    t.title = QString::fromLatin1(title);
    for (const char *w : words) {
        Mot_F m;
        m.text = QString::fromLatin1(w);
        if (m.text.endsWith(QLatin1Char('|'))) {
            m.text.chop(1);
            m.endOfLine = 1;
        }
        t.words.append(m);
    }
    return t;
}

TEST(SeriesFLayout, WordsFlowBreakJustifyAndTheTitleEndsRightAligned)
{
    // At 15 points on 390 pixels the line runs from 20 to 370.
    const TexteSerieF t = text({"aaaa ", "bbbb ", "cccc ", "dddd ", "eeee ", "ff.|", "gg ", "hh"}, "Titre");
    const TextLayout layout = layOutText(t, QSizeF(390, 600), FixedMetrics());
    ASSERT_TRUE(layout.fits);
    EXPECT_EQ(layout.points, 15);
    // Line 0: four words of 75 (the fifth would end at 380 without its space).
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(layout.words.at(i).line, 0) << i;
    EXPECT_DOUBLE_EQ(layout.words.at(0).x, 20);
    // Justified: "dddd" ends at 370, the 65 pixels left spread over three gaps.
    EXPECT_DOUBLE_EQ(layout.words.at(3).x + 4 * 15, 370);
    EXPECT_DOUBLE_EQ(layout.words.at(1).x, 95 + 65.0 / 3);
    // Line 1 ends at the paragraph, not justified.
    EXPECT_EQ(layout.words.at(4).line, 1);
    EXPECT_DOUBLE_EQ(layout.words.at(5).x, 20 + 75);
    EXPECT_EQ(layout.words.at(6).line, 2);
    EXPECT_DOUBLE_EQ(layout.words.at(6).x, 20);
    // The last line is not justified either; the title follows, two points larger.
    EXPECT_DOUBLE_EQ(layout.words.at(7).x, 20 + 3 * 15);
    EXPECT_EQ(layout.titleLine, 3);
    EXPECT_DOUBLE_EQ(layout.titleX, 370 - 5 * 17);
    EXPECT_DOUBLE_EQ(layout.top(1), 2 + 30);
}

TEST(SeriesFLayout, TheSizeGoesDownUntilTheTextFits)
{
    QList<const char *> many(40, "mot ");
    TexteSerieF t;
    t.title = QStringLiteral("T");
    for (const char *w : many) {
        Mot_F m;
        m.text = QString::fromLatin1(w);
        t.words.append(m);
    }
    const FixedMetrics metrics;
    const TextLayout roomy = layOutText(t, QSizeF(1000, 800), metrics);
    EXPECT_EQ(roomy.points, 15);
    const TextLayout tight = layOutText(t, QSizeF(400, 160), metrics);
    EXPECT_TRUE(tight.fits);
    EXPECT_LT(tight.points, 15);
    EXPECT_LE(tight.top(tight.titleLine) + 2 * (tight.points + 2), 160);
    // Nothing fits in a sliver: the smallest size, said not to fit.
    const TextLayout sliver = layOutText(t, QSizeF(400, 10), metrics);
    EXPECT_FALSE(sliver.fits);
    EXPECT_EQ(sliver.points, kSmallestPoints);
}

} // namespace
} // namespace odra::exo_f
