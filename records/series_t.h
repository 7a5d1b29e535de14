#pragma once
// The youth reading-speed text file t<N>.tul: the 52-byte version block, a
// 152-byte text header, then one 35-byte record per word.

#include "records/type_of.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace odra {

// One word as the reader lays it out. x, line and page are recomputed at run
// time; the file keeps whatever was written.
struct Mot_T
{
    static constexpr qsizetype kSize = 35;
    static constexpr qsizetype kTextSize = 25; // zero-terminated: 24 bytes of text at most

    enum Style : std::int16_t {
        Plain = 0, Bold = 1, Italic = 2, Underlined = 3, BoldItalic = 4, Title = 5, PageBreakAfter = 10
    };

    std::int16_t x = 0;
    std::int16_t line = 0;
    std::int16_t page = 0;
    std::int16_t endOfLine = 0; // non-zero: the line ends after this word
    QString text;               // the word with its trailing space or punctuation; a leading tab indents
    std::int16_t style = Plain;

    QByteArray encode() const;
    static std::optional<Mot_T> decode(QByteArrayView bytes);
};

// The header that follows the version block. Only its layout value is read by
// the program; the atelier keeps the book's title in the bytes before it.
struct EnTete_T
{
    static constexpr qsizetype kSize = 152;
    static constexpr qsizetype kTitleSize = 150;

    enum Layout : std::int16_t { Ragged = 0, Justified = 1, Centred = 2, TwoPages = 3 };

    QString title;
    std::int16_t layout = Ragged; // any value but 1, 2 and 3 reads as ragged

    QByteArray encode() const;
    static std::optional<EnTete_T> decode(QByteArrayView bytes);
};

struct TexteSerieT
{
    static constexpr qsizetype kWordsOffset = type_of::kSize + EnTete_T::kSize; // 204

    type_of version;
    EnTete_T header;
    QList<Mot_T> words;

    QByteArray encode() const;
    // nullopt when the file is shorter than its two headers; a trailing
    // partial record is ignored, as the word count W = (length - 204) / 35 does.
    static std::optional<TexteSerieT> decode(QByteArrayView bytes);
    static qsizetype wordCount(qsizetype fileLength);
};

} // namespace odra
