/*
 * Maps Series D word records and the text header, and reads or writes the file as version block,
 * header, then word records. Decoding derives the word count from the file length and clears each
 * word's run-time marks.
 */
#include "records/series_d.h"

#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<Mot_D> auto &r)
{
    f.i16(0, r.silhouetteX);
    f.i16(2, r.silhouetteLine);
    f.i16(4, r.fullX);
    f.i16(6, r.fullLine);
    f.u8(8, r.endOfLine);
    f.text(9, Mot_D::kTextSize, r.text);
    f.u8(34, r.style);
    f.u8(35, r.answer);
    f.u8(36, r.part);
    f.u8(39, r.marks[0]);
    f.u8(40, r.marks[1]);
}

void layout(auto &f, fields::Of<EnTete_D> auto &r)
{
    // Offsets are within the header, which starts at file offset 52.
    f.i16(0, r.pages);
    f.i16(2, r.parts);
    f.i16(4, r.pictures);
    f.i16(10, r.fontPoints);
    f.u8(12, r.tight);
}

ODRA_CODEC_FROM_LAYOUT(Mot_D)
ODRA_CODEC_FROM_LAYOUT(EnTete_D)

QByteArray TexteSerieD::encode() const
{
    QByteArray bytes = version.encode();
    bytes.append(header.encode());
    for (const Mot_D &word : words)
        bytes.append(word.encode());
    return bytes;
}

std::optional<TexteSerieD> TexteSerieD::decode(QByteArrayView bytes)
{
    // A 64-byte file gives nullopt; a 65-byte file gives a text with no words.
    if (bytes.size() < kWordsOffset)
        return std::nullopt;
    TexteSerieD text;
    text.version = *type_of::decode(bytes.first(type_of::kSize));
    text.header = *EnTete_D::decode(bytes.sliced(type_of::kSize, EnTete_D::kSize));
    const qsizetype count = wordCount(bytes.size());
    text.words.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        Mot_D word = *Mot_D::decode(bytes.sliced(kWordsOffset + i * Mot_D::kSize, Mot_D::kSize));
        // A decode followed by an encode therefore writes zeros at bytes 39 and 40, whatever the
        // file held.
        word.marks[0] = word.marks[1] = 0; // run-time marks start clear
        text.words.append(word);
    }
    return text;
}

qsizetype TexteSerieD::wordCount(qsizetype fileLength)
{
    // Example: 65 + 2 * 43 = 151 bytes give 2 words.
    return fileLength < kWordsOffset ? 0 : (fileLength - kWordsOffset) / Mot_D::kSize;
}

} // namespace odra
