/*
 * Maps one exercise list record to 188 bytes, and converts list files to and from three blocks of
 * twenty items. Decoding reads exactly sixty lines, putting line n into block n / 20, item n % 20,
 * then requires each block to have a signal.
 */
#include "records/series_c.h"

#include "platform/codec.h"
#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<Liste_C> auto &r)
{
    f.i32(0, r.paramA);
    // The three unused int32 fill bytes 4 to 15; responses and roles take 20 int32 each, starting
    // at 20 and at 100.
    f.i32s(4, r.unused);
    f.i32(16, r.list);
    f.i32s(20, r.responses);
    f.i32s(100, r.roles);
    f.i32(180, r.synonymCount);
    f.i32(184, r.signalCount);
}

ODRA_CODEC_FROM_LAYOUT(Liste_C)

namespace series_c_lists {

// Letters match case-sensitively: a lowercase b gives NoRole.
Liste_C::Role roleOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'B': return Liste_C::Signal;
    case 'S': return Liste_C::Synonym;
    case 'D':
    case 'F':
    case 'M': return Liste_C::Other;
    default: return Liste_C::NoRole;
    }
}

QString Block::signal() const
{
    QString signal;
    // When a block has several B items, the last one wins.
    for (const Item &item : items) {
        if (roleOf(item.letter) == Liste_C::Signal)
            signal = item.text;
    }
    return signal;
}

QByteArray encode(const Blocks &blocks)
{
    QByteArray bytes;
    for (const Block &block : blocks) {
        for (const Item &item : block.items)
            bytes += toWin1252(item.text) + ' ' + toWin1252(QString(item.letter)) + "\r\n";
    }
    return bytes;
}

std::optional<Blocks> decode(QByteArrayView bytes, QString *reason)
{
    auto fail = [reason](const QString &why) -> std::optional<Blocks> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    Blocks blocks;
    qsizetype from = 0;
    for (int n = 0; n < kBlocks * kItemsPerBlock; ++n) {
        if (from >= bytes.size())
            return fail(QStringLiteral("le fichier n'a que %1 lignes sur %2").arg(n).arg(kBlocks * kItemsPerBlock));
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        from = end + 1;
        // The text is the line without its separator and its role letter.
        Item &item = blocks[std::size_t(n / kItemsPerBlock)].items[std::size_t(n % kItemsPerBlock)];
        // The last byte is the letter and the byte before it is the separator, which is not
        // checked: "chien S" gives text "chien" and letter S; a line of two bytes or fewer gives
        // empty text.
        item.text = line.size() > 2 ? fromWin1252(line.first(line.size() - 2)) : QString();
        item.letter = line.isEmpty() ? QChar() : QChar(fromWin1252(line.last(1)).at(0));
    }
    for (int b = 0; b < kBlocks; ++b) {
        // A B line with empty text also fails here, because signal() returns that empty text.
        if (blocks[std::size_t(b)].signal().isEmpty())
            return fail(QStringLiteral("le bloc %1 n'a pas de signal").arg(b + 1));
    }
    return blocks;
}

} // namespace series_c_lists
} // namespace odra
