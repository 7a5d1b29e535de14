#include "records/roster_records.h"

#include "platform/codec.h"
#include "platform/le.h"
#include "records/field_arrays.h"

namespace odra {

namespace {

// Text fields: their size in bytes, terminating NUL included.
constexpr qsizetype kNameField = 16;
constexpr qsizetype kBirthYearField = 5;
constexpr qsizetype kGroupNameField = 9;

DateSlot readDate(QByteArrayView bytes, qsizetype offset)
{
    DateSlot slot;
    slot.year = le::i32(bytes, offset);
    slot.day = le::u8(bytes, offset + 4);
    slot.month = le::u8(bytes, offset + 5);
    return slot;
}

void writeDate(QByteArray &bytes, qsizetype offset, const DateSlot &slot)
{
    le::setI32(bytes, offset, slot.year);
    le::setU8(bytes, offset + 4, slot.day);
    le::setU8(bytes, offset + 5, slot.month);
}

bool validTextIndex(int block, int text)
{
    return block >= 0 && block < Donnees_Nom::kTextBlocks
        && text >= 0 && text < Donnees_Nom::kTextsPerBlock;
}

} // namespace

DateSlot DateSlot::from(QDate date)
{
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
    while (count < kDateSlots && !dates[std::size_t(count)].isFree())
        ++count;
    return count;
}

QDate Donnees_Nom::lastDate() const
{
    const int count = datedSeries();
    return count == 0 ? QDate() : dates[std::size_t(count - 1)].toDate();
}

QByteArray Donnees_Nom::encode() const
{
    QByteArray out = raw.size() >= kSize ? raw.first(kSize) : QByteArray(kSize, '\0');
    le::setU8(out, InUse, inUse ? 1 : 0);
    writeFixedString(out, FamilyName, kNameField, familyName);
    writeFixedString(out, FirstName, kNameField, firstName);
    writeFixedString(out, BirthYear, kBirthYearField, birthYear);
    le::setU8(out, Familiar, familiar ? 1 : 0);
    le::setU8(out, Male, male ? 1 : 0);
    le::setI32(out, Library, library);
    le::setI32(out, CompletedPlans, completedPlans);
    le::setI32(out, Learner, learner);
    le::setI32(out, Group, group);
    le::setI32(out, NextSeries, nextSeries);
    writeDate(out, Enrolment, enrolment);
    for (int i = 0; i < kDateSlots; ++i)
        writeDate(out, Dates + i * DateSlot::kSize, dates[std::size_t(i)]);
    le::setI32(out, Advice, advice);
    le::setF64(out, TrainingSeconds, trainingSeconds);
    fields::writeU8s(out, TextUsed, textUsed);
    le::setU8(out, Finished, finished);
    return out;
}

std::optional<Donnees_Nom> Donnees_Nom::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Donnees_Nom record;
    record.raw = bytes.first(kSize).toByteArray();
    record.inUse = le::u8(bytes, InUse) != 0;
    record.familyName = readFixedString(bytes, FamilyName, kNameField);
    record.firstName = readFixedString(bytes, FirstName, kNameField);
    record.birthYear = readFixedString(bytes, BirthYear, kBirthYearField);
    record.familiar = le::u8(bytes, Familiar) != 0;
    record.male = le::u8(bytes, Male) != 0;
    record.library = le::i32(bytes, Library);
    record.completedPlans = le::i32(bytes, CompletedPlans);
    record.learner = le::i32(bytes, Learner);
    record.group = le::i32(bytes, Group);
    record.nextSeries = le::i32(bytes, NextSeries);
    record.enrolment = readDate(bytes, Enrolment);
    for (int i = 0; i < kDateSlots; ++i)
        record.dates[std::size_t(i)] = readDate(bytes, Dates + i * DateSlot::kSize);
    record.advice = le::i32(bytes, Advice);
    record.trainingSeconds = le::f64(bytes, TrainingSeconds);
    fields::readU8s(bytes, TextUsed, record.textUsed);
    record.finished = le::u8(bytes, Finished);
    return record;
}

QByteArray Donnees_Groupe::encode() const
{
    QByteArray out(kSize, '\0');
    writeFixedString(out, Name, kGroupNameField, name);
    le::setU8(out, InUse, inUse ? 1 : 0);
    le::setI32(out, Number, number);
    return out;
}

std::optional<Donnees_Groupe> Donnees_Groupe::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    Donnees_Groupe group;
    group.name = readFixedString(bytes, Name, kGroupNameField);
    group.inUse = le::u8(bytes, InUse) != 0;
    group.number = le::i32(bytes, Number);
    return group;
}

} // namespace odra
