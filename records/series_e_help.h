#pragma once
// The help file of a Series E text (serie_e/e<N>.aid): a 2-byte field, then
// one 1,552-byte record per hole. Only the fields read so far are decoded;
// the record's bytes are kept whole.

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
    static constexpr qsizetype kExpectedSize = 22;

    QString expected;          // the missing word
    std::int32_t category = 0; // grammatical category 0..9
    QByteArray raw;

    static std::optional<Aide_E_Trou> decode(QByteArrayView bytes);
};

struct Aide_E
{
    static constexpr int kHoles = 12;
    static constexpr qsizetype kHeaderSize = 2;
    static constexpr qsizetype kSize = kHeaderSize + kHoles * Aide_E_Trou::kSize; // 18,626
    std::array<Aide_E_Trou, kHoles> holes;

    static std::optional<Aide_E> decode(QByteArrayView bytes);
};

} // namespace odra
