/*
 * Lists where each field of a Series E hole help record sits, and where the twelve hole records
 * sit in the help file, so that ODRA_CODEC_FROM_LAYOUT can build each type's encode and decode
 * from that one listing.
 */
#include "records/series_e_help.h"

#include "records/field_codec.h"

namespace odra {

void layout(auto &f, fields::Of<Aide_E_Trou> auto &h)
{
    f.text(0, Aide_E_Trou::kExpectedSize, h.expected);
    f.text(22, Aide_E_Trou::kPatternSize, h.pattern);
    f.flag(44, h.related);
    f.text(45, Aide_E_Trou::kPresenceSize, h.presence);
    f.text(145, Aide_E_Trou::kNatureSize, h.nature);
    f.text(249, Aide_E_Trou::kGenderNumberSize, h.genderNumber);
    f.text(310, Aide_E_Trou::kWrongSize, h.wrong);
    // texts lays the seven slots end to end: 348 + 7 × 38 = 614, which is where otherGender
    // starts.
    f.texts(348, Aide_E_Trou::kSynonymSize, h.synonyms);
    f.texts(614, Aide_E_Trou::kOtherGenderSize, h.otherGender);
    f.texts(704, Aide_E_Trou::kOtherNumberSize, h.otherNumber);
    f.texts(800, Aide_E_Trou::kPossibleSize, h.possible);
    f.texts(1152, Aide_E_Trou::kApostropheSize, h.apostrophe);
    f.texts(1290, Aide_E_Trou::kModeTenseSize, h.modeTense);
    f.i32(1548, h.category);
}

void layout(auto &f, fields::Of<Aide_E> auto &h)
{
    // Aide_E has no member for the 2-byte header; hole k starts at 2 + k × 1552.
    f.records(Aide_E::kHeaderSize, h.holes);
}

ODRA_CODEC_FROM_LAYOUT(Aide_E_Trou)
ODRA_CODEC_FROM_LAYOUT(Aide_E)

} // namespace odra
