/*
 * Maps the backup schedule's day, month, year and period, each an int32, onto its 16-byte record.
 */
#include "records/schedule.h"

#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<delai_sauvegarde> auto &r)
{
    f.i32(0, r.day);
    f.i32(4, r.month);
    f.i32(8, r.year);
    f.i32(12, r.period);
}

ODRA_CODEC_FROM_LAYOUT(delai_sauvegarde)

} // namespace odra
