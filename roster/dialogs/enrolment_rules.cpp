/*
 * Holds the enrolment dialog's rules as plain functions on a Form, with no widgets. A year of
 * birth sets the default address and library, firstFault checks the fields in the order faults are
 * reported, and learnerRecord builds the record to store. Names pass through cleanName both when
 * checked and when stored, so a name that passes the check is the one written.
 */
#include "roster/dialogs/enrolment_rules.h"

#include "platform/codec.h"
#include "platform/types.h"

namespace odra::enrolment {

namespace {

// Spaces around a name are never meant: "  " is no name, and "Marie " must
// find "Marie" when identities are compared.
QString cleanName(const QString &typed) { return typed.trimmed().left(Donnees_Nom::kNameLength); }

} // namespace

AgeDefaults defaultsForBirthYear(int currentYear, int birthYear)
{
    // Age is the plain difference of years: born 2008 in 2025 gives 17, above kOldestChild, so not
    // familiar and the adult library; born 2009 gives 16 and stays a child.
    if (currentYear - birthYear > kOldestChild)
        return {false, kLibraryAdult};
    return {true, kLibraryYouth};
}

Fault firstFault(const Form &form, int currentYear)
{
    if (cleanName(form.familyName).isEmpty())
        return Fault::FamilyNameMissing;
    if (cleanName(form.firstName).isEmpty())
        return Fault::FirstNameMissing;
    if (form.birthYear.size() < kYearDigits)
        return Fault::BirthYearIncomplete;
    // Only the first four characters are read, so "19051" counts as 1905 and passes, while 1904 is
    // refused.
    if (form.birthYear.left(kYearDigits).toInt() <= kEarliestRefusedYear)
        return Fault::BirthYearTooEarly;
    if (form.birthYear.left(kYearDigits).toInt() > currentYear)
        return Fault::BirthYearInFuture;
    if (!form.sexChosen)
        return Fault::SexMissing;
    return Fault::None;
}

Donnees_Nom learnerRecord(const Form &form, QDate today, const std::optional<Donnees_Nom> &stored)
{
    Donnees_Nom record;
    if (stored) {
        record = *stored;
    } else {
        // A blank record: the roster store fills the slot's own fields.
        record.inUse = true;
        record.group = 0;
        record.completedPlans = 0;
        record.finished = 0;
        record.enrolment = DateSlot::from(today);
        record.advice = 1;
        record.library = form.library == kLibraryYouth ? kLibraryYouth : kLibraryAdult;
    }
    record.familyName = cleanName(form.familyName);
    record.firstName = cleanName(form.firstName);
    record.birthYear = form.birthYear.left(kYearDigits);
    record.familiar = form.familiar;
    record.male = form.male;
    return record;
}

bool isStorableName(const QString &name)
{
    // Encoding to Windows-1252 and back changes any character that encoding cannot hold, so the
    // comparison fails for such a name.
    return name.size() <= Donnees_Nom::kNameLength && fromWin1252(toWin1252(name)) == name;
}

QString dateText(QDate date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

} // namespace odra::enrolment
