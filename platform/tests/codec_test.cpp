/*
 * Checks the single-byte text codec and the fixed-size and little-endian field helpers against
 * exact bytes, with compile-time checks of the cycle and series letter mappings at the end.
 */
#include "platform/codec.h"
#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

TEST(Codec, WesternCharactersOfTheUpperHalfRoundTrip)
{
    // œ ’ € — • live in 0x80..0x9F, where Latin-1 would get them wrong.
    const QString text = QStringLiteral("œ’€é—•àç");
    const QByteArray bytes = toWin1252(text);
    // One byte per character, in the order of the text.
    EXPECT_EQ(bytes, QByteArray("\x9C\x92\x80\xE9\x97\x95\xE0\xE7"));
    EXPECT_EQ(fromWin1252(bytes), text);
}

TEST(Codec, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toWin1252(u"a\u4E2Db"), QByteArray("a?b"));
}

TEST(FixedString, StopsAtTheFirstNulOrAtTheEndOfTheField)
{
    QByteArray record("ABCDEFGHIJ");
    EXPECT_EQ(readFixedString(record, 2, 4), QStringLiteral("CDEF")); // no NUL inside
    // A NUL at byte 4 cuts the four-byte field that starts at offset 2 down to its first two
    // characters.
    record[4] = '\0';
    EXPECT_EQ(readFixedString(record, 2, 4), QStringLiteral("CD"));
}

TEST(FixedString, WritesAtMostSizeMinusOneBytesAndPadsWithNul)
{
    QByteArray record(8, 'x');
    // A five-byte field holds four characters and a closing NUL; the shorter write then pads all
    // four remaining bytes with NUL, while the bytes outside the field stay 'x'.
    writeFixedString(record, 1, 5, u"Éloïse");
    EXPECT_EQ(record, QByteArray("x\xC9lo\xEF\0xx", 8));
    writeFixedString(record, 1, 5, u"a");
    EXPECT_EQ(record, QByteArray("xa\0\0\0\0xx", 8));
}

TEST(LittleEndian, FieldsAreStoredLowByteFirst)
{
    QByteArray b(16, '\0');
    le::setI32(b, 0, -2);
    le::setI16(b, 4, 0x1234);
    le::setF64(b, 8, 1.5);
    // 0x1234 appears as 0x34 then 0x12, low byte first.
    EXPECT_EQ(b.left(6), QByteArray("\xFE\xFF\xFF\xFF\x34\x12", 6));
    EXPECT_EQ(b.mid(8), QByteArray("\0\0\0\0\0\0\xF8\x3F", 8));
    EXPECT_EQ(le::i32(b, 0), -2);
    EXPECT_EQ(le::i16(b, 4), 0x1234);
    EXPECT_EQ(le::f64(b, 8), 1.5);
}

} // namespace
} // namespace odra

#include "platform/types.h"

namespace odra {
namespace {

// Unmapped values come back as -1 for a letter such as 'X' and as '?' for code 7.
static_assert(cycleCode('T') == 0 && cycleCode('a') == 1 && cycleCode('F') == 6 && cycleCode('X') == -1);
static_assert(cycleLetter(4) == 'B' && cycleLetter(7) == '?');
static_assert(coverSeriesNumber('A') == 1 && coverSeriesNumber('f') == 6 && coverSeriesNumber('T') == 7);

} // namespace
} // namespace odra
