/*
 * Reads and writes a Series F text file. Mot_F gets its codec from its layout, while TexteSerieF
 * chains the version block, the title block and the word records itself. On decode it takes the
 * number of words from the file length.
 */
#include "records/series_f.h"

#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<Mot_F> auto &r)
{
    f.i16(0, r.line);
    f.i16(2, r.x);
    f.u8(4, r.endOfLine);
    f.text(5, Mot_F::kTextSize, r.text);
    f.i16(45, r.blue[0]);
    f.i16(47, r.blue[1]);
    f.i16(49, r.blue[2]);
}

ODRA_CODEC_FROM_LAYOUT(Mot_F)


QByteArray TexteSerieF::encode() const
{
    QByteArray bytes = version.encode();
    // The block starts zeroed, so bytes 0..31 and any room after the title stay zero.
    QByteArray block(kTitleBlockSize, '\0');
    writeFixedString(block, kTitleOffset, kTitleBlockSize - kTitleOffset, title);
    bytes.append(block);
    for (const Mot_F &word : words)
        bytes.append(word.encode());
    return bytes;
}

std::optional<TexteSerieF> TexteSerieF::decode(QByteArrayView bytes)
{
    if (bytes.size() < kWordsOffset)
        return std::nullopt;
    TexteSerieF text;
    // The length check above has already ensured that all 202 bytes of both blocks are present.
    text.version = *type_of::decode(bytes.first(type_of::kSize));
    text.title = readFixedString(bytes, type_of::kSize + kTitleOffset, kTitleBlockSize - kTitleOffset);
    const qsizetype count = wordCount(bytes.size());
    text.words.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        text.words.append(*Mot_F::decode(bytes.sliced(kWordsOffset + i * Mot_F::kSize, Mot_F::kSize)));
    return text;
}

qsizetype TexteSerieF::wordCount(qsizetype fileLength)
{
    // For 202 + 3 × 55 + 20 bytes, 185 / 55 gives 3 words and the last 20 bytes are dropped.
    return fileLength < kWordsOffset ? 0 : (fileLength - kWordsOffset) / Mot_F::kSize;
}

} // namespace odra
