/*
 * Checks the Series D word record and text file. Mot_D is 43 bytes, with one-byte style, answer,
 * part and marks after a 25-byte text field. The file is the 52-byte version block, a 13-byte
 * header ending at offset 64, then whole word records. Decoding drops a trailing partial record
 * and gives back a first mark of zero where 5 was encoded.
 */
#include "records/series_d.h"

#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

TEST(SeriesDText, AWordRecordIs43BytesFieldByField)
{
    Mot_D word;
    word.silhouetteX = 0x0102;
    word.silhouetteLine = 0x0304;
    word.fullX = 0x0506;
    word.fullLine = 0x0708;
    word.endOfLine = 1;
    word.text = QStringLiteral("abeille, ");
    word.style = Mot_D::BoldUnderlined;
    word.answer = 10;
    word.part = 14;
    word.marks[0] = 1;
    word.marks[1] = 2;
    const QByteArray bytes = word.encode();
    ASSERT_EQ(bytes.size(), 43);
    EXPECT_EQ(le::i16(bytes, 0), 0x0102);
    EXPECT_EQ(le::i16(bytes, 2), 0x0304);
    EXPECT_EQ(le::i16(bytes, 4), 0x0506);
    EXPECT_EQ(le::i16(bytes, 6), 0x0708);
    EXPECT_EQ(bytes.at(8), 1);
    EXPECT_EQ(bytes.mid(9, 10), QByteArray("abeille, \0", 10));
    // BoldUnderlined is stored as 3 in the single style byte at 34, just past the text field that
    // ends at 33.
    EXPECT_EQ(bytes.at(34), 3);
    EXPECT_EQ(bytes.at(35), 10);
    EXPECT_EQ(bytes.at(36), 14);
    EXPECT_EQ(bytes.at(37), 0); // not interpreted
    EXPECT_EQ(bytes.at(39), 1);
    EXPECT_EQ(bytes.at(40), 2);
    EXPECT_EQ(bytes.at(42), 0);

    // A long word keeps 24 bytes and its terminator; the style survives.
    word.text = QString(30, QLatin1Char('e'));
    const QByteArray cut = word.encode();
    // Thirty characters keep 24 bytes plus the terminator at offset 33, so the style byte at 34 is
    // not touched.
    EXPECT_EQ(cut.mid(9, 25), QByteArray(24, 'e') + QByteArray(1, '\0'));
    EXPECT_EQ(cut.at(34), 3);
}

TEST(SeriesDText, TheFileHoldsBothHeadersThenTheWordsAndLoadClearsTheMarks)
{
    TexteSerieD text;
    text.version.setTextValue(-3);
    text.header.pages = 2;
    text.header.parts = 4;
    text.header.pictures = 1;
    text.header.fontPoints = 11;
    text.header.tight = 1;
    for (const char *w : {"La ", "ruche."}) {
        Mot_D word;
        word.text = QString::fromUtf8(w);
        word.marks[0] = 5;
        text.words.append(word);
    }
    const QByteArray bytes = text.encode();
    ASSERT_EQ(bytes.size(), 65 + 2 * 43);
    EXPECT_EQ(le::i16(bytes, 2), -3);
    // Header fields follow the 52-byte version block: pages at 52, parts at 54, pictures at 56,
    // font size at 62 and the tight flag as one byte at 64.
    EXPECT_EQ(le::i16(bytes, 52), 2);
    EXPECT_EQ(le::i16(bytes, 54), 4);
    EXPECT_EQ(le::i16(bytes, 56), 1);
    EXPECT_EQ(le::i16(bytes, 62), 11);
    EXPECT_EQ(bytes.at(64), 1);
    EXPECT_EQ(bytes.mid(65 + 43 + 9, 7), QByteArray("ruche.\0", 7));

    // A trailing partial record is not a word.
    const std::optional<TexteSerieD> back = TexteSerieD::decode(bytes + QByteArray(20, 'x'));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->version.textValue(), -3);
    EXPECT_EQ(back->header.parts, 4);
    ASSERT_EQ(back->words.size(), 2);
    EXPECT_EQ(back->words.at(1).text, QStringLiteral("ruche."));
    EXPECT_EQ(back->words.at(1).marks[0], 0);
    // 64 bytes stop one short of the 65 bytes of headers, so the file is refused.
    EXPECT_FALSE(TexteSerieD::decode(bytes.first(64)));
}

} // namespace
} // namespace odra
