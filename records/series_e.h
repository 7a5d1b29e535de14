#pragma once
// The Series E text file e<N>.tul: the 52-byte version block, one 47-byte
// record per word, then the hole table (12 word indices) and, for each hole,
// its related words (40 word indices, the list ending at the first -1). The
// file has no word count: it is (length - 1036) / 47.

#include "records/type_of.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace odra {

struct Mot_E
{
    static constexpr qsizetype kSize = 47;
    static constexpr qsizetype kTextSize = 40; // zero-terminated: 39 bytes of text at most

    enum Style : std::int16_t { Plain = 0, Bold = 1, Italic = 2, Underlined = 3, Title = 4 };

    std::int16_t line = 0;      // 0  computed by the layout; the file value is ignored
    std::int16_t x = 0;         // 2  idem
    std::uint8_t endOfLine = 0; // 4  non-zero: the line ends after this word
    QString text;               // 5  the word with the punctuation and space that follow it
    std::int16_t style = Plain; // 45

    QByteArray encode() const;
    static std::optional<Mot_E> decode(QByteArrayView bytes);
    friend bool operator==(const Mot_E &, const Mot_E &) = default;
};

struct TexteSerieE
{
    static constexpr int kHoles = 12;
    static constexpr int kRelated = 40;
    static constexpr qsizetype kTablesSize = kHoles * 2 + kHoles * kRelated * 2; // 984
    static constexpr qsizetype kFixedSize = type_of::kSize + kTablesSize;       // 1,036

    type_of version;
    QList<Mot_E> words;
    std::array<std::int16_t, kHoles> holes{};
    std::array<std::array<std::int16_t, kRelated>, kHoles> related{}; // -1 ends a list

    QByteArray encode() const;
    // nullopt when the file is too short for its tables or a hole does not
    // name one of its words.
    static std::optional<TexteSerieE> decode(QByteArrayView bytes);
    static qsizetype wordCount(qsizetype fileLength);
};

} // namespace odra
