/*
 * Checks the Series C list record and the text file of lists. A Liste_C encodes as 47
 * little-endian int32 values, with -1 for an unset response or role and for the three words after
 * paramA, and it decodes back equal. The list file is read as three blocks of twenty CRLF lines,
 * each line giving an item text and a role letter, and each block must hold a signal line.
 */
#include "records/series_c.h"

#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

TEST(SeriesCList, AListRecordIs47Int32FieldByField)
{
    Liste_C list;
    list.paramA = 16;
    list.list = 5;
    list.responses[0] = Liste_C::SynonymConfused;
    list.responses[19] = Liste_C::SignalRight;
    list.roles[0] = Liste_C::Synonym;
    list.roles[19] = Liste_C::Other;
    list.synonymCount = 4;
    list.signalCount = 3;
    const QByteArray bytes = list.encode();
    ASSERT_EQ(bytes.size(), 188);
    EXPECT_EQ(bytes.first(20).toHex(), QByteArray("10000000" "ffffffff" "ffffffff" "ffffffff" "05000000"));
    EXPECT_EQ(le::i32(bytes, 20), 3);  // response of item 0
    EXPECT_EQ(le::i32(bytes, 24), -1); // item 1: none
    // Responses start at offset 20, four bytes apart, so item 19 sits at 20 + 19 × 4 = 96; roles
    // follow at 100. SynonymConfused is stored as 3, SignalRight as 0, Synonym as 1 and Other as
    // 2.
    EXPECT_EQ(le::i32(bytes, 96), 0);  // item 19
    EXPECT_EQ(le::i32(bytes, 100), 1); // role of item 0
    EXPECT_EQ(le::i32(bytes, 104), -1);
    EXPECT_EQ(le::i32(bytes, 176), 2); // role of item 19
    EXPECT_EQ(bytes.sliced(180).toHex(), QByteArray("04000000" "03000000"));
    EXPECT_EQ(Liste_C::decode(bytes), list);
}

// Twenty lines of a block, `special` replacing the lines it names.
QByteArray block(std::initializer_list<std::pair<int, QByteArray>> special)
{
    QByteArray bytes;
    for (int i = 0; i < 20; ++i) {
        // Lines not replaced read "mot i D" and so carry role letter D; if a line is named twice,
        // the later entry wins.
        QByteArray line = "mot " + QByteArray::number(i) + " D";
        for (const auto &[at, text] : special) {
            if (at == i)
                line = text;
        }
        bytes += line + "\r\n";
    }
    return bytes;
}

TEST(SeriesCList, TheReaderKeepsTheTextWithoutItsLastTwoCharactersAndTheRoleOfTheLastOne)
{
    // Two characters are dropped from the end of each line to give the text, so "un mot M" gives
    // "un mot" and one-character or empty lines give empty text. The last character picks the
    // role: B, S, D, F and M map as expected below, while Z and lowercase b give none. The line
    // after the sixtieth is ignored.
    const QByteArray file = block({{0, "la for\xEAt B"}, {1, "le bois;S"}, {2, "la fortune\tF"}, {3, "un mot M"},
                                   {4, "x"}, {5, ""}, {6, "sans r\xF4le Z"}, {7, "b B"}, {8, "le bois b"}}) +
                            block({{19, "la mer B"}}) + block({{0, "\x93" "ciel\x94 B"}}) + "une ligne de trop S\r\n";
    QString reason;
    const std::optional<series_c_lists::Blocks> blocks = series_c_lists::decode(file, &reason);
    ASSERT_TRUE(blocks.has_value()) << reason.toStdString();
    const series_c_lists::Block &first = blocks->at(0);
    struct Expect
    {
        int item;
        const char16_t *text;
        Liste_C::Role role;
    };
    for (const Expect &e : {Expect{0, u"la forêt", Liste_C::Signal}, Expect{1, u"le bois", Liste_C::Synonym},
                            Expect{2, u"la fortune", Liste_C::Other}, Expect{3, u"un mot", Liste_C::Other},
                            Expect{4, u"", Liste_C::NoRole}, Expect{5, u"", Liste_C::NoRole},
                            Expect{6, u"sans rôle", Liste_C::NoRole}, Expect{8, u"le bois", Liste_C::NoRole},
                            Expect{9, u"mot 9", Liste_C::Other}}) {
        EXPECT_EQ(first.items[std::size_t(e.item)].text, QString::fromUtf16(e.text)) << e.item;
        EXPECT_EQ(series_c_lists::roleOf(first.items[std::size_t(e.item)].letter), e.role) << e.item;
    }
    // Several "B" lines: the last gives the signal group.
    EXPECT_EQ(first.signal(), QStringLiteral("b"));
    EXPECT_EQ(blocks->at(1).signal(), QStringLiteral("la mer"));
    EXPECT_EQ(blocks->at(2).signal(), QStringLiteral("“ciel”"));
}

TEST(SeriesCList, AShortFileOrABlockWithoutSignalIsRefused)
{
    const QByteArray whole = block({{0, "a B"}}) + block({{0, "b B"}}) + block({{0, "c B"}});
    QString reason;
    // Dropping the last line leaves 59 of the 60 lines that three blocks need, and the reason
    // gives both counts.
    EXPECT_FALSE(series_c_lists::decode(whole.chopped(QByteArray("mot 19 D\r\n").size()), &reason));
    EXPECT_EQ(reason, QStringLiteral("le fichier n'a que 59 lignes sur 60"));
    EXPECT_FALSE(series_c_lists::decode(QByteArray(), &reason));
    // Blocks are numbered from 1 in the reason, so the middle block, which has no B line, is block
    // 2.
    EXPECT_FALSE(series_c_lists::decode(block({{0, "a B"}}) + block({}) + block({{0, "c B"}}), &reason));
    EXPECT_EQ(reason, QStringLiteral("le bloc 2 n'a pas de signal"));
    // Without its final CRLF the sixtieth line still counts, and the reason pointer may be left
    // out.
    EXPECT_TRUE(series_c_lists::decode(whole.chopped(2))); // the last line without its end
}

} // namespace
} // namespace odra
