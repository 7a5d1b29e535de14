#pragma once
// The automatic backup schedule: next backup date and period in days.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace odra {

struct delai_sauvegarde
{
    static constexpr qsizetype kSize = 16;
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    std::int32_t period = 0; // days; 0 = no schedule set yet

    QByteArray encode() const;
    static std::optional<delai_sauvegarde> decode(QByteArrayView bytes);
    friend bool operator==(const delai_sauvegarde &, const delai_sauvegarde &) = default;
};

} // namespace odra
