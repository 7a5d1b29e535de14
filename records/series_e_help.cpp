#include "records/series_e_help.h"

#include "platform/codec.h"
#include "platform/le.h"

namespace odra {

std::optional<Aide_E_Trou> Aide_E_Trou::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Aide_E_Trou hole;
    hole.raw = bytes.first(kSize).toByteArray();
    hole.expected = readFixedString(bytes, Expected, kExpectedSize);
    hole.category = le::i32(bytes, Category);
    return hole;
}

std::optional<Aide_E> Aide_E::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Aide_E help;
    for (int i = 0; i < kHoles; ++i)
        help.holes[std::size_t(i)] = *Aide_E_Trou::decode(bytes.sliced(kHeaderSize + i * Aide_E_Trou::kSize));
    return help;
}

} // namespace odra
