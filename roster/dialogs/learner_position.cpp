#include "roster/dialogs/learner_position.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/gestion.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace odra::position {

namespace {

// Beyond this a stored time is damaged; it is shown capped rather than
// overflowing the arithmetic.
constexpr double kLongestTimeShown = 1.0e9;

// Days without training after which the follow-up window shows the row in red.
constexpr int kDaysBeforeReminder = 8;

} // namespace

QString listName(const Donnees_Nom &learner)
{
    return learner.familyName + QLatin1Char(' ') + learner.firstName;
}

QString followUpName(const Donnees_Nom &learner)
{
    return learner.firstName + QLatin1Char(' ') + learner.familyName;
}

QString trainingTimeText(double seconds)
{
    // A time of zero reads as one second; a damaged one (negative, not a
    // number) the same way.
    if (!(seconds > 0.0))
        seconds = 1.0;
    seconds = std::min(seconds, kLongestTimeShown);
    const auto minutes = qint64(std::floor(seconds / 60.0));
    if (minutes > 60) {
        const auto hours = qint64(std::floor(seconds / 3600.0));
        // The minutes left over are taken from the exact remainder: the
        // fraction of an hour times 60 would lose a minute to rounding
        // (4,320 s would read 1 h 11 mn.).
        const auto rest = qint64(std::floor(std::fmod(seconds, 3600.0) / 60.0));
        return QString::number(hours) + texts::kPositionHours.toString() + QString::number(rest)
               + texts::kPositionMinutes.toString();
    }
    return QString::number(minutes) + texts::kPositionMinutes.toString();
}

QString planText(const Donnees_Nom &learner)
{
    if (learner.finished != 0)
        return texts::kPositionFinished.toString();
    return QString::number(qint64(learner.completedPlans) + 1);
}

QString nextSeriesText(const Donnees_Nom &learner)
{
    if (learner.finished != 0)
        return texts::kPositionBravo.toString();
    return QString(QLatin1Char(cycleLetter(learner.nextSeries)));
}

QString lastPassageText(const Donnees_Nom &learner)
{
    const int dated = learner.datedSeries();
    if (dated == 0)
        return texts::kPositionStart.toString();
    // The stored numbers, as they are: a damaged date still shows something.
    const DateSlot &last = learner.dates[std::size_t(dated - 1)];
    return QStringLiteral("%1/%2/%3").arg(last.day).arg(last.month).arg(last.year);
}

bool chartAvailable(char series, int completedPlans, int nextSeries)
{
    if (completedPlans >= 1)
        return true;
    // Series F closes the cycle: its chart waits for the first plan done.
    const int code = cycleCode(series);
    return code >= 0 && code < kSeriesPerPlan - 1 && nextSeries > code;
}

QString libraryName(int level)
{
    return level == kLibraryAdult ? texts::kFollowUpAdult.toString() : texts::kFollowUpYouth.toString();
}

LastTraining lastTraining(const Donnees_Nom &learner, QDate today)
{
    const QDate last = learner.lastDate();
    if (!last.isValid())
        return {texts::kPositionStart.toString(), false};
    const qint64 days = last.daysTo(today);
    LastTraining result;
    result.longAgo = days > kDaysBeforeReminder;
    // A date ahead of today (a workstation with its clock wrong) counts as today.
    if (days <= 0)
        result.text = texts::kFollowUpToday.toString();
    else if (days == 1)
        result.text = texts::kFollowUpYesterday.toString();
    else
        result.text = texts::kFollowUpDaysAgo.toString().arg(days);
    return result;
}

std::optional<QList<Donnees_Nom>> enrolledLearners()
{
    // Looking must not create the roster: no file, nobody enrolled.
    if (!env().files().exists(paths::roster()))
        return QList<Donnees_Nom>();
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    if (!roster.Active_Nom(false))
        return std::nullopt;
    QList<Donnees_Nom> learners;
    int slot = 0;
    for (const Donnees_Nom *record = roster.Action_Nom(0, true); record->learner != -1;
         record = roster.Action_Nom(0, false), ++slot) {
        if (record->inUse) {
            learners.append(*record);
            // The slot is the learner's number everywhere, whatever the
            // record says of itself.
            learners.back().learner = slot;
        }
    }
    return learners;
}

void sortByListName(QList<Donnees_Nom> &learners)
{
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(learners.begin(), learners.end(), [&](const Donnees_Nom &a, const Donnees_Nom &b) {
        return collator.compare(listName(a), listName(b)) < 0;
    });
}

} // namespace odra::position
