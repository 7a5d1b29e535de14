#pragma once
// What the enrolment dialog decides, apart from its widgets: the defaults a
// year of birth implies, the order in which the form is checked, the record
// it stores and how dates are shown.

#include "records/roster_records.h"

#include <QDate>
#include <QString>

#include <optional>

namespace odra::enrolment {

// Years of birth are kept as four digits; 1904 and before are refused.
inline constexpr int kYearDigits = 4;
inline constexpr int kEarliestRefusedYear = 1904;
// Older than this, a learner is addressed with "vous" and reads the adults'
// library; this age or younger, "tu" and the children's library.
inline constexpr int kOldestChild = 16;

struct AgeDefaults
{
    bool familiar;
    int library;
};
AgeDefaults defaultsForBirthYear(int currentYear, int birthYear);

// The form's content as typed.
struct Form
{
    QString familyName;
    QString firstName;
    QString birthYear;
    bool familiar = false;
    bool sexChosen = false;
    bool male = false;
    int library = 1;
};

// The first fault of the form, in the order the user is told about them.
enum class Fault {
    None,
    FamilyNameMissing,
    FirstNameMissing,
    BirthYearIncomplete,
    BirthYearTooEarly,
    BirthYearInFuture,
    SexMissing
};
Fault firstFault(const Form &form, int currentYear);

// Whether the roster keeps this name exactly as typed: at most the stored
// length, in characters it can write (Windows-1252).
bool isStorableName(const QString &name);

// The record to store. A new learner (no stored record) starts from a blank
// record enrolled today; an edit changes only the identity, address and sex
// of the stored one, and keeps everything else, level included.
Donnees_Nom learnerRecord(const Form &form, QDate today, const std::optional<Donnees_Nom> &stored);

// A date as the dialog shows it: day/month/year without leading zeros.
QString dateText(QDate date);

} // namespace odra::enrolment
