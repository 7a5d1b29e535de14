#include "records/schedule.h"

#include "platform/le.h"

namespace odra {

namespace {
constexpr qsizetype kDay = 0;
constexpr qsizetype kMonth = 4;
constexpr qsizetype kYear = 8;
constexpr qsizetype kPeriod = 12;
} // namespace

QByteArray delai_sauvegarde::encode() const
{
    QByteArray out(kSize, '\0');
    le::setI32(out, kDay, day);
    le::setI32(out, kMonth, month);
    le::setI32(out, kYear, year);
    le::setI32(out, kPeriod, period);
    return out;
}

std::optional<delai_sauvegarde> delai_sauvegarde::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    delai_sauvegarde schedule;
    schedule.day = le::i32(bytes, kDay);
    schedule.month = le::i32(bytes, kMonth);
    schedule.year = le::i32(bytes, kYear);
    schedule.period = le::i32(bytes, kPeriod);
    return schedule;
}

} // namespace odra
