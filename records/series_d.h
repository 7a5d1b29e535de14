#pragma once
// The Series D text file d<N>.tul: the 52-byte version block, a 13-byte text
// header, then one 43-byte record per word. The file has no word count: it
// is (length - 65) / 43.

#include "records/type_of.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace odra {

// One word of the page. Both positions are recomputed at run time from the
// zone geometry; the file keeps whatever was written.
struct Mot_D
{
    static constexpr qsizetype kSize = 43;
    static constexpr qsizetype kTextSize = 25; // zero-terminated: 24 bytes of text at most
    static constexpr int kMaxParts = 15;       // part numbers are below this

    enum Style : std::uint8_t {
        Plain = 0, Italic = 1, Bold = 2, BoldUnderlined = 3, CentredLine = 4, RightItalicLine = 5
    };

    std::int16_t silhouetteX = 0;    // 0
    std::int16_t silhouetteLine = 0; // 2
    std::int16_t fullX = 0;          // 4
    std::int16_t fullLine = 0;       // 6
    std::uint8_t endOfLine = 0;      // 8  non-zero: a new line (paragraph) after this word
    QString text;                    // 9  the word with its trailing space or punctuation
    std::uint8_t style = Plain;      // 34
    std::uint8_t answer = 0;         // 35 question 1..10 whose answer holds this word; 0 none
    std::uint8_t part = 0;           // 36 part of the text, 0 the title
    std::uint8_t marks[2] = {0, 0};  // 39, 40 run-time marks, cleared at load

    QByteArray encode() const;
    static std::optional<Mot_D> decode(QByteArrayView bytes);
};

// The header that follows the version block.
struct EnTete_D
{
    static constexpr qsizetype kSize = 13;
    std::int16_t pages = 1;    // 0  (file offset 52)
    std::int16_t parts = 1;    // 2  A, part 0 being the title
    std::int16_t pictures = 0; // 4  B
    std::int16_t fontPoints = 9; // 10 full view
    std::uint8_t tight = 0;    // 12 non-zero: full-view lines 4/5 of the font height

    QByteArray encode() const;
    static std::optional<EnTete_D> decode(QByteArrayView bytes);
};

struct TexteSerieD
{
    static constexpr qsizetype kWordsOffset = type_of::kSize + EnTete_D::kSize; // 65

    type_of version;
    EnTete_D header;
    QList<Mot_D> words;

    QByteArray encode() const;
    // nullopt when the file is shorter than its two headers; a trailing
    // partial record is ignored.
    static std::optional<TexteSerieD> decode(QByteArrayView bytes);
    static qsizetype wordCount(qsizetype fileLength);
};

} // namespace odra
