/*
 * Exercises Get_Version and Set_Version on in-memory QBuffer devices. A written header takes
 * exactly 52 bytes, and reading it back restores the same bytes and leaves the device at the data
 * that follows. A short header is padded with NUL bytes. A file too short to hold a header, a
 * device opened only for reading, or a closed device makes the calls fail without changing the
 * header or the file.
 */
#include "series/toolkit/version.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace odra {
namespace {

type_of sampleHeader()
{
    type_of header;
    // The bytes run 0xA0, 0xA1, … up to 0xD3, all different, so a shifted or cut copy would fail
    // the byte comparison.
    for (qsizetype i = 0; i < type_of::kSize; ++i)
        header.bytes[i] = char(0xA0 + i);
    header.setTextValue(1234);
    return header;
}

TEST(Version, RoundTripMovesExactly52BytesAndLeavesTheRecordsAfterIt)
{
    QByteArray file;
    QBuffer out(&file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    EXPECT_TRUE(Set_Version(out, sampleHeader()));
    EXPECT_EQ(out.pos(), 52);
    out.write("RECORD");
    out.close();
    // 52 header bytes plus the 6 of "RECORD" make 58.
    ASSERT_EQ(file.size(), 58);

    QBuffer in(&file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    type_of header;
    EXPECT_TRUE(Get_Version(in, header));
    EXPECT_EQ(in.pos(), 52);
    EXPECT_EQ(header.bytes, sampleHeader().bytes);
    EXPECT_EQ(header.textValue(), 1234);
    EXPECT_EQ(in.readAll(), "RECORD");
}

TEST(Version, AShortHeaderIsPaddedToFullSize)
{
    type_of header;
    header.bytes = "abc";
    QByteArray file;
    QBuffer out(&file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    EXPECT_TRUE(Set_Version(out, header));
    // 3 bytes of text plus 49 NUL bytes make the full 52.
    EXPECT_EQ(file, QByteArray("abc") + QByteArray(49, '\0'));
}

TEST(Version, ShortFileIsAFailureAndLeavesTheHeaderAlone)
{
    QByteArray file(30, 'x');
    QBuffer in(&file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    type_of header = sampleHeader();
    // 30 bytes is fewer than the 52 a header needs.
    EXPECT_FALSE(Get_Version(in, header));
    EXPECT_EQ(header.bytes, sampleHeader().bytes);
}

TEST(Version, DeviceThatCannotReadOrWriteFails)
{
    QByteArray file(60, 'x');
    QBuffer readOnly(&file);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    // A buffer opened only for reading refuses the write, so the 60 bytes stay as they were.
    EXPECT_FALSE(Set_Version(readOnly, sampleHeader()));
    EXPECT_EQ(file, QByteArray(60, 'x'));

    QBuffer closed(&file);
    type_of header;
    EXPECT_FALSE(Get_Version(closed, header));
    EXPECT_FALSE(Set_Version(closed, header));
}

} // namespace
} // namespace odra
