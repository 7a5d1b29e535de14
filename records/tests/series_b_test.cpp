/*
 * Checks the Series B word record and text file byte by byte: each Mot_B field at its offset, the
 * 25-byte text field cut to 24 bytes plus a terminator, and a file made of the 52-byte version
 * block followed by whole 37-byte word records, read back with any trailing partial record
 * dropped.
 */
#include "records/series_b.h"

#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

TEST(SeriesBText, AWordRecordIs37BytesFieldByField)
{
    Mot_B word;
    word.x = 0x0102;
    word.line = 0x0304;
    word.paragraphEnd = 1;
    word.style = 0x0506;
    word.text = QStringLiteral("été, ");
    word.xEnd = 0x0708;
    word.page = 0x090A;
    const QByteArray bytes = word.encode();
    ASSERT_EQ(bytes.size(), 37);
    EXPECT_EQ(le::i16(bytes, 0), 0x0102);
    EXPECT_EQ(le::i16(bytes, 2), 0x0304);
    EXPECT_EQ(bytes.at(4), 1);
    EXPECT_EQ(le::i16(bytes, 5), 0x0506);
    EXPECT_EQ(bytes.mid(7, 6), QByteArray("\xE9t\xE9, \0", 6)); // Windows-1252
    EXPECT_EQ(le::i16(bytes, 32), 0x0708);
    EXPECT_EQ(bytes.at(34), 0); // not used
    EXPECT_EQ(le::i16(bytes, 35), 0x090A);
    EXPECT_EQ(Mot_B::decode(bytes)->text, word.text);

    // Thirty characters overflow the text field at offsets 7 to 31, so 24 are kept and byte 31
    // holds the terminator.
    word.text = QString(30, QLatin1Char('e'));
    EXPECT_EQ(word.encode().mid(7, 25), QByteArray(24, 'e') + QByteArray(1, '\0'));
}

TEST(SeriesBText, TheFileIsTheVersionBlockThenWholeWordRecords)
{
    TexteSerieB text;
    text.version.setTextValue(7);
    for (const char *w : {"Le ", "chat. "}) {
        Mot_B word;
        word.text = QString::fromLatin1(w);
        text.words.append(word);
    }
    text.words.last().paragraphEnd = 1;
    QByteArray bytes = text.encode();
    ASSERT_EQ(bytes.size(), 52 + 2 * 37);
    EXPECT_EQ(bytes.mid(52 + 7, 3), QByteArray("Le "));

    bytes.append("\x01\x02", 2); // a trailing partial record is ignored
    const std::optional<TexteSerieB> read = TexteSerieB::decode(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version.textValue(), 7);
    ASSERT_EQ(read->words.size(), 2);
    EXPECT_EQ(read->words.at(1).text, QStringLiteral("chat. "));
    EXPECT_EQ(read->words.at(1).paragraphEnd, 1);
    // 51 bytes cannot hold the version block, so decoding fails, while 52 bytes make a valid file
    // with no words.
    EXPECT_FALSE(TexteSerieB::decode(bytes.left(51)));
    EXPECT_EQ(TexteSerieB::decode(bytes.left(52))->words.size(), 0);
}

} // namespace
} // namespace odra
