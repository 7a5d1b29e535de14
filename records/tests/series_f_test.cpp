/*
 * Checks the Series F word record and text file. Mot_F is 55 bytes: position, an end-of-line byte,
 * a 40-byte Windows-1252 text field, three 16-bit blue flags and four closing zero bytes. The file
 * is the 52-byte version block, a 150-byte title block, then whole word records.
 */
#include "records/series_f.h"

#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

TEST(SeriesFText, AWordRecordIs55BytesFieldByField)
{
    Mot_F word;
    word.line = 0x0102;
    word.x = 0x0304;
    word.endOfLine = 1;
    word.text = QStringLiteral("hérisson, ");
    word.blue = {1, 0, 1};
    const QByteArray bytes = word.encode();
    ASSERT_EQ(bytes.size(), 55);
    EXPECT_EQ(le::i16(bytes, 0), 0x0102);
    EXPECT_EQ(le::i16(bytes, 2), 0x0304);
    EXPECT_EQ(bytes.at(4), 1);
    EXPECT_EQ(bytes.mid(5, 11), QByteArray("h\xE9risson, \0", 11)); // Windows-1252
    EXPECT_EQ(le::i16(bytes, 45), 1);
    EXPECT_EQ(le::i16(bytes, 47), 0);
    EXPECT_EQ(le::i16(bytes, 49), 1);
    EXPECT_EQ(bytes.mid(51), QByteArray(4, '\0'));
    // With flags {1, 0, 1}, blueIn(1) is true and blueIn(2) false, and 4 lies beyond the three
    // flags.
    EXPECT_TRUE(word.blueIn(1));
    EXPECT_FALSE(word.blueIn(2));
    EXPECT_FALSE(word.blueIn(4));

    // A long word keeps 39 bytes and its terminator; the flags survive.
    word.text = QString(50, QLatin1Char('e'));
    const QByteArray cut = word.encode();
    // Fifty characters keep 39 bytes and the terminator at offset 44, so the flags from 45 on stay
    // intact.
    EXPECT_EQ(cut.mid(5, 40), QByteArray(39, 'e') + QByteArray(1, '\0'));
    EXPECT_EQ(le::i16(cut, 49), 1);
}

TEST(SeriesFText, TheFileHoldsTheVersionTheTitleBlockThenTheWords)
{
    TexteSerieF text;
    text.version.setTextValue(-7);
    text.title = QStringLiteral("Le hérisson");
    for (const char *w : {"Le ", "soir."}) {
        Mot_F word;
        word.text = QString::fromUtf8(w);
        text.words.append(word);
    }
    const QByteArray bytes = text.encode();
    ASSERT_EQ(bytes.size(), 52 + 150 + 2 * 55);
    EXPECT_EQ(le::i16(bytes, 2), -7);
    // The title block opens with 32 zero bytes, and the terminated title follows at 84.
    EXPECT_EQ(bytes.mid(52, 32), QByteArray(32, '\0'));
    EXPECT_EQ(bytes.mid(52 + 32, 12), QByteArray("Le h\xE9risson\0", 12));
    EXPECT_EQ(bytes.mid(202 + 5, 4), QByteArray("Le \0", 4));
    EXPECT_EQ(bytes.mid(257 + 5, 6), QByteArray("soir.\0", 6));

    // A trailing partial record is left out; a file without its blocks is refused.
    const std::optional<TexteSerieF> read = TexteSerieF::decode(bytes + QByteArray(20, 'x'));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, text.title);
    ASSERT_EQ(read->words.size(), 2);
    EXPECT_EQ(read->words.at(1).text, QStringLiteral("soir."));
    EXPECT_EQ(read->version.textValue(), -7);
    // 201 bytes fall one short of the two blocks, while 202 bytes decode to a text with no words.
    EXPECT_FALSE(TexteSerieF::decode(bytes.first(201)));
    EXPECT_EQ(TexteSerieF::decode(bytes.first(202))->words.size(), 0);
}

} // namespace
} // namespace odra
