/*
 * Reads and writes the Series E text file: version block, word records, then the int16 hole and
 * related-word tables. Decoding derives the word count from the file length and checks each hole
 * against it.
 */
#include "records/series_e.h"

#include "records/field_codec.h"
#include "platform/le.h"

namespace odra {

void layout(auto &f, fields::Of<Mot_E> auto &r)
{
    f.i16(0, r.line);
    f.i16(2, r.x);
    f.u8(4, r.endOfLine);
    f.text(5, Mot_E::kTextSize, r.text);
    f.i16(45, r.style);
}

ODRA_CODEC_FROM_LAYOUT(Mot_E)

QByteArray TexteSerieE::encode() const
{
    QByteArray bytes = version.encode();
    for (const Mot_E &word : words)
        bytes.append(word.encode());
    // Holes take bytes 0 to 23 of the tables; entry k of hole h's related list sits at 24 + (h *
    // 40 + k) * 2, so hole 1, entry 0 is at 104.
    QByteArray tables(kTablesSize, '\0');
    for (int h = 0; h < kHoles; ++h) {
        le::setI16(tables, h * 2, holes[std::size_t(h)]);
        for (int k = 0; k < kRelated; ++k)
            le::setI16(tables, kHoles * 2 + (h * kRelated + k) * 2, related[std::size_t(h)][std::size_t(k)]);
    }
    bytes.append(tables);
    return bytes;
}

std::optional<TexteSerieE> TexteSerieE::decode(QByteArrayView bytes)
{
    if (bytes.size() < kFixedSize)
        return std::nullopt;
    TexteSerieE text;
    text.version = *type_of::decode(bytes.first(type_of::kSize));
    const qsizetype count = wordCount(bytes.size());
    for (qsizetype i = 0; i < count; ++i)
        text.words.append(*Mot_E::decode(bytes.sliced(type_of::kSize + i * Mot_E::kSize, Mot_E::kSize)));
    // Bytes left over after the whole word records lie past the 984 table bytes and are not read.
    const QByteArrayView tables = bytes.sliced(type_of::kSize + count * Mot_E::kSize);
    for (int h = 0; h < kHoles; ++h) {
        const std::int16_t word = le::i16(tables, h * 2);
        // Only hole indices are checked; related entries are stored as read.
        if (word < 0 || word >= count)
            return std::nullopt;
        text.holes[std::size_t(h)] = word;
        for (int k = 0; k < kRelated; ++k)
            text.related[std::size_t(h)][std::size_t(k)] = le::i16(tables, kHoles * 2 + (h * kRelated + k) * 2);
    }
    return text;
}

qsizetype TexteSerieE::wordCount(qsizetype fileLength)
{
    return fileLength < kFixedSize ? 0 : (fileLength - kFixedSize) / Mot_E::kSize;
}

} // namespace odra
