// The three files of a text: what is read, and what is refused as damaged.

#include "series/d/text_files.h"
#include "d_fixture.h"

#include "platform/codec.h"

#include <gtest/gtest.h>

namespace odra::exo_d {
namespace {

using testing::smallText;

// Builds a .Que file: choice lines for the parts, a blank line, choice lines for the pictures, a
// blank line, each question with four reformulations where "*" marks the right one, a blank line,
// then two clues per question, with CRLF line ends and toWin1252 encoding so the é is checked.
QByteArray questionFile(int parts, int pictures, QChar sep = QLatin1Char('-'))
{
    QStringList lines;
    // Two lines per part, so 3 parts give three title lines and three key-word lines.
    for (int i = 0; i < 2 * parts; ++i)
        lines << QStringLiteral("2Faux%1Vrai%1Autre%1").arg(sep);
    lines << QString();
    for (int i = 0; i < 2 * pictures; ++i)
        lines << QStringLiteral("1Image%1Non").arg(sep);
    lines << QString();
    for (int q = 1; q <= 10; ++q)
        lines << QStringLiteral("Question %1 ?").arg(q) << QStringLiteral("une") << QStringLiteral("*la bonne")
              << QStringLiteral("trois") << QStringLiteral("quatre");
    lines << QString();
    for (int q = 1; q <= 10; ++q)
        lines << QStringLiteral("premier indice %1").arg(q) << QStringLiteral("second indice é");
    return toWin1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST(SeriesDFiles, QuestionFileGivesItemsQuestionsAndClues)
{
    const std::optional<Questions> q = readQuestions(questionFile(3, 1), 3, 1, QLatin1Char('-'));
    ASSERT_TRUE(q);
    ASSERT_EQ(q->partTitles.size(), 3);
    EXPECT_EQ(q->partTitles.at(0).right, 1);
    EXPECT_EQ(q->partTitles.at(0).items, (QStringList{"Faux", "Vrai", "Autre"}));
    ASSERT_EQ(q->pictureKeyWords.size(), 1);
    EXPECT_EQ(q->pictureKeyWords.at(0).items, (QStringList{"Image", "Non"}));
    EXPECT_EQ(q->questions[9].text, QStringLiteral("Question 10 ?"));
    // "*la bonne" is the second reformulation, so its 0-based index is 1, and the star is dropped
    // from the text.
    EXPECT_EQ(q->questions[9].right, 1);
    EXPECT_EQ(q->questions[9].reformulations.at(1), QStringLiteral("la bonne")); // "*" not shown
    EXPECT_EQ(q->questions[0].clues, (QStringList{"premier indice 1", "second indice é"}));

    // The adult library separates items with "/".
    EXPECT_TRUE(readQuestions(questionFile(2, 0, QLatin1Char('/')), 2, 0, QLatin1Char('/')));
}

TEST(SeriesDFiles, DamagedQuestionFilesAreRefused)
{
    const QByteArray good = questionFile(3, 1);
    // Half the bytes end before the questions and clues.
    EXPECT_FALSE(readQuestions(good.first(good.size() / 2), 3, 1, QLatin1Char('-'))); // cut short
    // Four parts ask for eight part lines, but the file holds six.
    EXPECT_FALSE(readQuestions(good, 4, 1, QLatin1Char('-')));                        // more parts than lines
    QByteArray noDigit = good;
    // A choice line has to start with a digit.
    noDigit[0] = 'X';
    EXPECT_FALSE(readQuestions(noDigit, 3, 1, QLatin1Char('-')));
    QByteArray unmarked = good;
    unmarked.replace("*la bonne", "la bonne");
    // A question with no starred reformulation is refused.
    EXPECT_FALSE(readQuestions(unmarked, 3, 1, QLatin1Char('-')));
    EXPECT_FALSE(readQuestions(QByteArray(), 1, 0, QLatin1Char('-')));
}

TEST(SeriesDFiles, ChoiceLines)
{
    const std::optional<Choices> c = parseChoices(QStringLiteral("3Un-Deux-Trois"), QLatin1Char('-'));
    ASSERT_TRUE(c);
    // The leading "3" is 1-based, so the right item is index 2.
    EXPECT_EQ(c->right, 2);
    EXPECT_EQ(c->items.size(), 3);
    // Encoding puts the separator after every item, the last one included, and parsing accepts
    // that trailing separator.
    EXPECT_EQ(encodeChoices(*c, QLatin1Char('-')), QStringLiteral("3Un-Deux-Trois-"));
    EXPECT_FALSE(parseChoices(QStringLiteral("4Un-Deux-Trois-"), QLatin1Char('-'))); // no fourth item
    // 0 cannot name an item, because the digit counts from 1.
    EXPECT_FALSE(parseChoices(QStringLiteral("0Un-"), QLatin1Char('-')));
    EXPECT_FALSE(parseChoices(QString(), QLatin1Char('-')));
}

TEST(SeriesDFiles, TextFileMustHoldTogether)
{
    const TextData data = smallText();
    EXPECT_TRUE(readText(data.text.encode()));

    TexteSerieD noAnswer = data.text;
    for (Mot_D &w : noAnswer.words) {
        if (w.answer == 7)
            w.answer = 0;
    }
    // Each of the ten questions needs a word marked as its answer.
    EXPECT_FALSE(readText(noAnswer.encode())); // question 7 has no place in the text

    TexteSerieD unknownPart = data.text;
    // With three parts in the header, part numbers run 0 to 2, so 3 is out of range.
    unknownPart.words[3].part = 3;
    EXPECT_FALSE(readText(unknownPart.encode()));

    TexteSerieD threePages = data.text;
    threePages.header.pages = 3;
    EXPECT_FALSE(readText(threePages.encode()));

    // Cut to 60 bytes, the file ends before its words.
    EXPECT_FALSE(readText(data.text.encode().first(60)));
    TexteSerieD empty = data.text;
    empty.words.clear();
    EXPECT_FALSE(readText(empty.encode()));
}

TEST(SeriesDFiles, ZoneGeometryRoundTripsAndIsChecked)
{
    const ZoneGeometry g = smallText().geometry;
    const QByteArray bytes = encodeZoneGeometry(g);
    // The format is a version line, a PAGES line with the page count and the silhouette and full
    // page sizes, then one line per zone: kind letter, number, a page field, both rectangles as x
    // y width height, and the framed flag.
    EXPECT_TRUE(bytes.startsWith("ZONES_D 1\r\nPAGES 1 200 300 420 800\r\nP 0 1 5 5 100 12 10 10 100 20 0\r\n"));
    const std::optional<ZoneGeometry> back = readZoneGeometry(bytes, 1, 3, 1);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->zones.size(), 4);
    EXPECT_EQ(back->part(2)->full, QRect(10, 100, 100, 40));
    EXPECT_TRUE(back->part(2)->framed);
    EXPECT_EQ(back->picture(1)->silhouette, QRect(110, 20, 80, 60));

    EXPECT_FALSE(readZoneGeometry(bytes, 1, 4, 1));   // a part without zone
    EXPECT_FALSE(readZoneGeometry(bytes, 2, 3, 1));   // the page count differs
    QByteArray outside = bytes;
    // At x 150 with width 80, the zone ends at 230, past the silhouette page's width of 200.
    outside.replace("I 1 1 110 20 80 60", "I 1 1 150 20 80 60"); // past the page's edge
    EXPECT_FALSE(readZoneGeometry(outside, 1, 3, 1));
    // A second line for part 1 is refused as a duplicate.
    EXPECT_FALSE(readZoneGeometry(bytes + "P 1 1 5 20 100 40 10 40 100 40 0\r\n", 1, 3, 1)); // twice
    // An unknown format version is refused.
    EXPECT_FALSE(readZoneGeometry("ZONES_D 9\r\n", 1, 3, 1));
}

} // namespace
} // namespace odra::exo_d
