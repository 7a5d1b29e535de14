#include "shell/maintenance/backup.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "results_store/resultat.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace odra::maintenance {

namespace {

QDate dateOf(const delai_sauvegarde &schedule) { return QDate(schedule.year, schedule.month, schedule.day); }

// A period of 0 means that no schedule was ever set. A schedule whose date or
// period makes no sense (a damaged file) is taken the same way, so the user
// is asked again instead of backups silently stopping.
bool isSet(const delai_sauvegarde &schedule)
{
    return schedule.period >= kShortestPeriod && schedule.period <= kLongestPeriod && dateOf(schedule).isValid();
}

// The names of the files the program itself keeps in RESULTAT.
bool isHouseholdFileName(const QString &name)
{
    static const QRegularExpression kLearnerResults(QStringLiteral("^(\\d+\\.RES|RES\\d+\\.(HIS|CHO))$"),
                                                    QRegularExpression::CaseInsensitiveOption);
    static const QStringList kFixed{
        QFileInfo(paths::roster()).fileName(),
        QFileInfo(paths::groups()).fileName(),
        QFileInfo(paths::rosterProvisional()).fileName(),
        QFileInfo(paths::groupsProvisional()).fileName(),
        QFileInfo(paths::busyFlags()).fileName(),
        QFileInfo(paths::backupSchedule()).fileName(),
    };
    return kFixed.contains(name, Qt::CaseInsensitive) || kLearnerResults.match(name).hasMatch();
}

} // namespace

QDate nextBackupDate(QDate base, int period) { return base.addDays(period); }

bool checkBackup(BackupCheckMode mode, const ScheduleQuestion &ask)
{
    delai_sauvegarde saved;
    Resultat().Lit_Delai(saved);
    const QDate today = env().clock().today();

    if (mode == BackupCheckMode::Exit && isSet(saved)) {
        // With a schedule set, leaving asks nothing and keeps the saved date;
        // the copy runs when that date lies after today, and not otherwise.
        // So every exit before the due date takes a copy, the due day and
        // every later day take none, and the automatic backups stay stopped
        // until the schedule is set again from the menu, which moves the date
        // forward (today + period) and starts them again.
        if (dateOf(saved) <= today)
            return false;
        copyResultsToBackup();
        return true;
    }

    const std::optional<delai_sauvegarde> chosen = ask(today, isSet(saved) ? saved.period : kFirstPeriod);
    // Closed without OK: nothing stored and nothing copied; the first exit
    // asks again next time.
    if (!chosen)
        return false;
    // A schedule that cannot be stored has been reported by the store; the
    // copy of an exit still runs.
    Resultat().Ecrit_Delai(*chosen);
    if (mode == BackupCheckMode::Menu)
        return false;
    copyResultsToBackup();
    return true;
}

namespace {

// Copies the files of one folder (not its sub-folders) into `to`.
int copyFiles(const QDir &from, const QString &to)
{
    FileSystem &fs = env().files();
    int copied = 0;
    for (const QFileInfo &file : from.entryInfoList(QDir::Files, QDir::Name)) {
        if (isLeftoverOfInterruptedSave(file.fileName()))
            continue;
        if (fs.copy(file.filePath(), to + QLatin1Char('/') + file.fileName()))
            ++copied;
    }
    return copied;
}

} // namespace

int copyResultsToBackup()
{
    const QDir results(env().files().resolve(paths::resultsDirectory()));
    const QString backup = paths::backupDirectory();
    int copied = copyFiles(results, backup);
    // The results of the series A to F are kept in RESULTAT/SERIE_X: they go
    // to SAUVE/SERIE_X, so copying SAUVE back over RESULTAT restores them too.
    static const QRegularExpression kSeriesFolder(QStringLiteral("^SERIE_[A-Z]$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    for (const QString &folder : results.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (kSeriesFolder.match(folder).hasMatch())
            copied += copyFiles(QDir(results.filePath(folder)), backup + QLatin1Char('/') + folder);
    }
    return copied;
}

bool isLeftoverOfInterruptedSave(const QString &fileName)
{
    // Files are saved through a temporary file renamed at the end. Where the
    // drive offers no unnamed temporary files (network shares, memory
    // sticks), that file is named "<name>.XXXXXX" with six random letters or
    // digits, and a crash leaves it behind, half written. Only such names
    // built on one of the household's own files are passed over, so a file
    // the family put in RESULTAT themselves is still backed up.
    static const QRegularExpression kLeftover(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = kLeftover.match(fileName);
    return match.hasMatch() && isHouseholdFileName(match.captured(1));
}

} // namespace odra::maintenance
