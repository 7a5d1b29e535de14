/*
 * Converts learner and group records between their fields and fixed-size byte blocks, and gives
 * helpers over a learner's text-used flags and series dates. The flags form one flat array indexed
 * block * kTextsPerBlock + text; indices out of range read as false, and writes to them are
 * dropped. Donnees_Nom::encode writes the known fields over the bytes kept from decode, so
 * unmapped bytes come through a round trip unchanged.
 */
#include "records/roster_records.h"

#include "records/field_codec.h"

namespace odra {

namespace {

// Text fields: their size in bytes, terminating NUL included.
constexpr qsizetype kNameField = 16;
constexpr qsizetype kBirthYearField = 5;
constexpr qsizetype kGroupNameField = 9;

bool validTextIndex(int block, int text)
{
    // Example: block 6, text 59 gives index 6 * 60 + 59 = 419, the last of the 420 flags.
    return block >= 0 && block < Donnees_Nom::kTextBlocks
        && text >= 0 && text < Donnees_Nom::kTextsPerBlock;
}

} // namespace

DateSlot DateSlot::from(QDate date)
{
    // An invalid date becomes a free slot, which toDate turns back into an invalid date.
    if (!date.isValid())
        return free();
    DateSlot slot;
    slot.year = date.year();
    slot.day = std::uint8_t(date.day());
    slot.month = std::uint8_t(date.month());
    return slot;
}

bool Donnees_Nom::isTextUsed(int block, int text) const
{
    if (!validTextIndex(block, text))
        return false;
    return textUsed[std::size_t(block * kTextsPerBlock + text)] != 0;
}

void Donnees_Nom::setTextUsed(int block, int text, bool used)
{
    if (!validTextIndex(block, text))
        return;
    textUsed[std::size_t(block * kTextsPerBlock + text)] = used ? 1 : 0;
}

int Donnees_Nom::datedSeries() const
{
    int count = 0;
    // Counts only the leading dated slots: with slots 0 and 1 dated and slot 2 free, the result is
    // 2 whatever follows.
    while (count < kDateSlots && !dates[std::size_t(count)].isFree())
        ++count;
    return count;
}

QDate Donnees_Nom::lastDate() const
{
    const int count = datedSeries();
    return count == 0 ? QDate() : dates[std::size_t(count - 1)].toDate();
}

void layout(auto &f, fields::Of<DateSlot> auto &slot)
{
    f.i32(0, slot.year);
    f.u8(4, slot.day);
    f.u8(5, slot.month);
}

void layout(auto &f, fields::Of<Donnees_Nom> auto &r)
{
    using N = Donnees_Nom;
    f.flag(N::InUse, r.inUse);
    // Each text field runs up to the next field: the family name takes bytes 1 to 16, ending where
    // FirstName starts at 17.
    f.text(N::FamilyName, kNameField, r.familyName);
    f.text(N::FirstName, kNameField, r.firstName);
    f.text(N::BirthYear, kBirthYearField, r.birthYear);
    f.flag(N::Familiar, r.familiar);
    f.flag(N::Male, r.male);
    f.i32(N::Library, r.library);
    f.i32(N::CompletedPlans, r.completedPlans);
    f.i32(N::Learner, r.learner);
    f.i32(N::Group, r.group);
    f.i32(N::NextSeries, r.nextSeries);
    f.record(N::Enrolment, r.enrolment);
    f.records(N::Dates, r.dates);
    f.i32(N::Advice, r.advice);
    f.f64(N::TrainingSeconds, r.trainingSeconds);
    f.u8s(N::TextUsed, r.textUsed);
    f.u8(N::Finished, r.finished);
}

QByteArray Donnees_Nom::encode() const
{
    // A record that was never decoded has an empty raw, so it is written over kSize zero bytes.
    return fields::encode(*this, raw.size() >= kSize ? raw.first(kSize) : QByteArray(kSize, '\0'));
}

std::optional<Donnees_Nom> Donnees_Nom::decode(QByteArrayView bytes)
{
    auto record = fields::decode<Donnees_Nom>(bytes);
    if (record)
        record->raw = bytes.first(kSize).toByteArray();
    return record;
}

void layout(auto &f, fields::Of<Donnees_Groupe> auto &r)
{
    f.text(Donnees_Groupe::Name, kGroupNameField, r.name);
    f.flag(Donnees_Groupe::InUse, r.inUse);
    f.i32(Donnees_Groupe::Number, r.number);
}

ODRA_CODEC_FROM_LAYOUT(Donnees_Groupe)

} // namespace odra
