/*
 * Checks the Series T word record and text file. Mot_T is 35 bytes, with a 16-bit end-of-line
 * field, a terminated 25-byte text field and a 16-bit style at 33. The file is the 52-byte version
 * block, which carries the text value, word count and reference score, then a 152-byte header
 * whose layout sits at 202, then whole word records.
 */
#include "records/series_t.h"

#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

TEST(SeriesTText, AWordRecordIs35BytesFieldByField)
{
    Mot_T word;
    word.x = 0x0102;
    word.line = 0x0304;
    word.page = 0x0506;
    word.endOfLine = 1;
    word.text = QStringLiteral("\tÉtait-ce ");
    word.style = Mot_T::PageBreakAfter;
    const QByteArray bytes = word.encode();
    ASSERT_EQ(bytes.size(), 35);
    EXPECT_EQ(le::i16(bytes, 0), 0x0102);
    EXPECT_EQ(le::i16(bytes, 2), 0x0304);
    EXPECT_EQ(le::i16(bytes, 4), 0x0506);
    EXPECT_EQ(le::i16(bytes, 6), 1);
    EXPECT_EQ(bytes.mid(8, 11), QByteArray("\t\xC9tait-ce \0", 11)); // Windows-1252, terminated
    // PageBreakAfter is written as 10.
    EXPECT_EQ(le::i16(bytes, 33), 10);

    const std::optional<Mot_T> back = Mot_T::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, word.text);
    EXPECT_EQ(back->style, word.style);
    EXPECT_EQ(back->endOfLine, 1);
}

TEST(SeriesTText, AWordKeepsAtMost24BytesAndItsTerminator)
{
    Mot_T word;
    word.text = QString(30, QLatin1Char('a'));
    const QByteArray bytes = word.encode();
    EXPECT_EQ(bytes.mid(8, 25), QByteArray(24, 'a') + QByteArray(1, '\0'));
    EXPECT_EQ(le::i16(bytes, 33), 0); // the style is not overwritten by the text
}

TEST(SeriesTText, TheFileHoldsBothHeadersThenTheWords)
{
    TexteSerieT text;
    text.version.setTextValue(7);
    text.version.setWordCount(123.0);
    text.version.setReferenceScore(58.0);
    text.header.title = QStringLiteral("Le secret du vieux moulin");
    text.header.layout = EnTete_T::TwoPages;
    for (const char *w : {"Il ", "était ", "une ", "fois."}) {
        Mot_T word;
        word.text = QString::fromUtf8(w);
        text.words.append(word);
    }
    const QByteArray bytes = text.encode();
    ASSERT_EQ(bytes.size(), 204 + 4 * 35);
    EXPECT_EQ(le::i16(bytes, 2), 7);
    EXPECT_EQ(le::f64(bytes, 4), 123.0);
    EXPECT_EQ(le::f64(bytes, 44), 58.0);
    EXPECT_EQ(le::i16(bytes, 52 + 150), 3);
    // The second word starts at 204 + 35, and its text starts eight bytes further in.
    EXPECT_EQ(bytes.mid(204 + 35 + 8, 7), QByteArray("\xE9tait \0", 7));

    // A cut last record is not a word.
    const std::optional<TexteSerieT> back = TexteSerieT::decode(QByteArrayView(bytes).chopped(10));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->words.size(), 3);
    EXPECT_EQ(back->header.layout, EnTete_T::TwoPages);
    EXPECT_EQ(back->header.title, text.header.title);
    EXPECT_EQ(back->version.referenceScore(), 58.0);
    EXPECT_EQ(back->words.at(2).text, QStringLiteral("une "));

    // 203 bytes cannot hold both headers, so the file is refused.
    EXPECT_FALSE(TexteSerieT::decode(QByteArrayView(bytes).first(203)));
    // wordCount counts whole records after the 204 bytes of headers, so 70 extra bytes make two
    // words.
    EXPECT_EQ(TexteSerieT::wordCount(204), 0);
    EXPECT_EQ(TexteSerieT::wordCount(204 + 70), 2);
}

} // namespace
} // namespace odra
