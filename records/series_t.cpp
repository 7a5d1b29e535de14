/*
 * Reads and writes a youth reading-speed text file. Mot_T and EnTete_T get their codecs from their
 * layouts, while TexteSerieT chains the version block, the header and the word records. On decode
 * it takes the word count from the file length.
 */
#include "records/series_t.h"

#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<Mot_T> auto &r)
{
    f.i16(0, r.x);
    f.i16(2, r.line);
    f.i16(4, r.page);
    f.i16(6, r.endOfLine);
    f.text(8, Mot_T::kTextSize, r.text);
    // Style sits at 33, just after the 25 text bytes that start at 8, and it closes the 35-byte
    // record.
    f.i16(33, r.style);
}

void layout(auto &f, fields::Of<EnTete_T> auto &r)
{
    f.text(0, EnTete_T::kTitleSize, r.title);
    // The layout value follows the 150 title bytes and closes the 152-byte header.
    f.i16(150, r.layout);
}

ODRA_CODEC_FROM_LAYOUT(Mot_T)
ODRA_CODEC_FROM_LAYOUT(EnTete_T)

QByteArray TexteSerieT::encode() const
{
    QByteArray bytes = version.encode();
    bytes.append(header.encode());
    for (const Mot_T &word : words)
        bytes.append(word.encode());
    return bytes;
}

std::optional<TexteSerieT> TexteSerieT::decode(QByteArrayView bytes)
{
    if (bytes.size() < kWordsOffset)
        return std::nullopt;
    TexteSerieT text;
    text.version = *type_of::decode(bytes.first(type_of::kSize));
    // Both slices lie within the 204 bytes checked above.
    text.header = *EnTete_T::decode(bytes.sliced(type_of::kSize, EnTete_T::kSize));
    const qsizetype count = wordCount(bytes.size());
    text.words.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        text.words.append(*Mot_T::decode(bytes.sliced(kWordsOffset + i * Mot_T::kSize, Mot_T::kSize)));
    return text;
}

qsizetype TexteSerieT::wordCount(qsizetype fileLength)
{
    // For 204 + 2 × 35 + 10 bytes, 80 / 35 gives 2 words.
    return fileLength < kWordsOffset ? 0 : (fileLength - kWordsOffset) / Mot_T::kSize;
}

} // namespace odra
