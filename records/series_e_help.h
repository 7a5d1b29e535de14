#pragma once
// The help file of a Series E text (serie_e/e<N>.aid): a 2-byte field, then
// one 1,552-byte record per hole, in hole order.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace odra {

struct Aide_E_Trou
{
    static constexpr qsizetype kSize = 1552;
    enum Offset : qsizetype { Expected = 0, Category = 1548 };
    // Field sizes, terminating NUL included.
    static constexpr qsizetype kExpectedSize = 22;
    static constexpr qsizetype kPatternSize = 22;
    static constexpr qsizetype kPresenceSize = 100;
    static constexpr qsizetype kNatureSize = 104;
    static constexpr qsizetype kGenderNumberSize = 61;
    static constexpr qsizetype kWrongSize = 38;
    static constexpr qsizetype kSynonymSize = 38;
    static constexpr qsizetype kOtherGenderSize = 30;
    static constexpr qsizetype kOtherNumberSize = 48;
    static constexpr qsizetype kPossibleSize = 44;
    static constexpr qsizetype kApostropheSize = 23;
    static constexpr qsizetype kModeTenseSize = 43;

    QString expected;          // 0    the missing word
    QString pattern;           // 22   spelling pattern; empty: no spelling test
    bool related = false;      // 44   the related-words help exists
    QString presence;          // 45
    QString nature;            // 145
    QString genderNumber;      // 249
    QString wrong;             // 310  three wrong words separated by ","
    std::array<QString, 7> synonyms;    // 348  "word" or "word/pattern"
    std::array<QString, 3> otherGender; // 614
    std::array<QString, 2> otherNumber; // 704
    std::array<QString, 7> possible;    // 800  same form as the synonyms
    std::array<QString, 6> apostrophe;  // 1152
    std::array<QString, 6> modeTense;   // 1290
    std::int32_t category = 0;          // 1548 0..9

    QByteArray encode() const;
    static std::optional<Aide_E_Trou> decode(QByteArrayView bytes);
    friend bool operator==(const Aide_E_Trou &, const Aide_E_Trou &) = default;
};

struct Aide_E
{
    static constexpr int kHoles = 12;
    static constexpr qsizetype kHeaderSize = 2;
    static constexpr qsizetype kSize = kHeaderSize + kHoles * Aide_E_Trou::kSize; // 18,626
    std::array<Aide_E_Trou, kHoles> holes;

    QByteArray encode() const;
    static std::optional<Aide_E> decode(QByteArrayView bytes);
};

} // namespace odra
