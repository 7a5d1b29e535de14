#pragma once
// The Series F text file f<N>.tul: the 52-byte version block, a 150-byte
// title block (its text from byte 32), then one 55-byte record per word. The
// file has no word count: it is (length - 202) / 55.

#include "records/type_of.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace odra {

struct Mot_F
{
    static constexpr qsizetype kSize = 55;
    static constexpr qsizetype kTextSize = 40; // zero-terminated: 39 bytes of text at most
    static constexpr int kViews = 3;           // views with blue words

    std::int16_t line = 0;      // 0  recomputed at run time
    std::int16_t x = 0;         // 2  recomputed at run time
    std::uint8_t endOfLine = 0; // 4  non-zero: a new line (paragraph) after this word
    QString text;               // 5  the word with its trailing space or punctuation
    std::array<std::int16_t, kViews> blue{}; // 45, 47, 49: 1 when blue in view 1, 2, 3
    // 51..54 not used

    bool blueIn(int view) const { return view >= 1 && view <= kViews && blue[std::size_t(view - 1)] == 1; }

    QByteArray encode() const;
    static std::optional<Mot_F> decode(QByteArrayView bytes);
};

struct TexteSerieF
{
    static constexpr qsizetype kTitleBlockSize = 150;
    static constexpr qsizetype kTitleOffset = 32; // within the title block
    static constexpr qsizetype kWordsOffset = type_of::kSize + kTitleBlockSize; // 202

    type_of version;
    QString title; // up to 117 bytes
    QList<Mot_F> words;

    QByteArray encode() const;
    // nullopt when the file is shorter than its two blocks; a trailing
    // partial record is ignored.
    static std::optional<TexteSerieF> decode(QByteArrayView bytes);
    static qsizetype wordCount(qsizetype fileLength);
};

} // namespace odra
