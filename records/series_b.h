#pragma once
// The Series B text file b<N>.tul: the 52-byte version block, then one
// 37-byte record per word. The file has no word count: it is
// (length - 52) / 37. Positions are computed when the text is laid out; the
// file keeps whatever was written.

#include "records/type_of.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace odra {

struct Mot_B
{
    static constexpr qsizetype kSize = 37;
    static constexpr qsizetype kTextSize = 25; // zero-terminated: 24 bytes of text at most

    std::int16_t x = 0;            // 0  left pixel of the word
    std::int16_t line = 0;         // 2  line on its page, the first being 2
    std::uint8_t paragraphEnd = 0; // 4  non-zero: a new line follows this word
    std::int16_t style = 0;        // 5  kept from the source, not shown
    QString text;                  // 7  the word with its trailing space and punctuation
    std::int16_t xEnd = 0;         // 32 right pixel of the word without them
    std::int16_t page = 0;         // 35 from 1

    QByteArray encode() const;
    static std::optional<Mot_B> decode(QByteArrayView bytes);
};

struct TexteSerieB
{
    type_of version;
    QList<Mot_B> words;

    QByteArray encode() const;
    // nullopt when the file is shorter than its version block; a trailing
    // partial record is ignored.
    static std::optional<TexteSerieB> decode(QByteArrayView bytes);
    static qsizetype wordCount(qsizetype fileLength);
};

} // namespace odra
