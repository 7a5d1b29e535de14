/*
 * Maps a Series B word to its 37-byte record, and reads or writes the whole text file as the
 * version block followed by the word records in order.
 */
#include "records/series_b.h"

#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<Mot_B> auto &r)
{
    f.i16(0, r.x);
    f.i16(2, r.line);
    f.u8(4, r.paragraphEnd);
    f.i16(5, r.style);
    f.text(7, Mot_B::kTextSize, r.text);
    f.i16(32, r.xEnd);
    f.i16(35, r.page);
}

ODRA_CODEC_FROM_LAYOUT(Mot_B)

QByteArray TexteSerieB::encode() const
{
    // No count is written; the reader derives it from the file length.
    QByteArray bytes = version.encode();
    for (const Mot_B &word : words)
        bytes.append(word.encode());
    return bytes;
}

std::optional<TexteSerieB> TexteSerieB::decode(QByteArrayView bytes)
{
    if (bytes.size() < type_of::kSize)
        return std::nullopt;
    TexteSerieB text;
    text.version = *type_of::decode(bytes.first(type_of::kSize));
    // Example: 173 bytes give (173 - 52) / 37 = 3 words; the 10 bytes left over are not read.
    const qsizetype count = wordCount(bytes.size());
    text.words.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        text.words.append(*Mot_B::decode(bytes.sliced(type_of::kSize + i * Mot_B::kSize, Mot_B::kSize)));
    return text;
}

qsizetype TexteSerieB::wordCount(qsizetype fileLength)
{
    return fileLength < type_of::kSize ? 0 : (fileLength - type_of::kSize) / Mot_B::kSize;
}

} // namespace odra
