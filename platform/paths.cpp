/*
 * Builds each path by joining a fixed relative name to one of three roots: the household start
 * directory, the installation data root, or a library directory for a level. The roots are fetched
 * from dirs on every call, so a changed root applies at once. Household result files use
 * upper-case names, while histories, series data and book covers use lower case. The lower and
 * upper helpers convert the series letter to match. learnerFiles gathers every per-learner path in
 * a fixed order.
 */
#include "platform/paths.h"

#include "platform/directories.h"

#include <QFileInfo>

namespace odra::paths {

namespace {

// Joins with '/' whatever the start directory holds; relative may itself contain subfolders.
QString start(const QString &relative) { return dirs::startDirectory() + QLatin1Char('/') + relative; }

// The letter may be passed in either case: 'b' and 'B' both give serie_b or SERIE_B.
QChar lower(char series) { return QChar::fromLatin1(series).toLower(); }
QChar upper(char series) { return QChar::fromLatin1(series).toUpper(); }

} // namespace

QString resultsDirectory() { return start(QStringLiteral("RESULTAT")); }
QString roster() { return start(QStringLiteral("RESULTAT/LES_NOMS.GES")); }
QString groups() { return start(QStringLiteral("RESULTAT/GROUPES.GES")); }
QString backupDirectory() { return start(QStringLiteral("RESULTAT/SAUVE")); }
QString rosterBackup() { return start(QStringLiteral("RESULTAT/SAUVE/SAUVE.GES")); }
QString groupsBackup() { return start(QStringLiteral("RESULTAT/SAUVE/SAUVE_GR.GES")); }
QString rosterProvisional() { return start(QStringLiteral("RESULTAT/PROVIS.GES")); }
QString groupsProvisional() { return start(QStringLiteral("RESULTAT/PROV_GR.GES")); }
QString busyFlags() { return start(QStringLiteral("RESULTAT/OUVRE.TUL")); }
QString backupSchedule() { return start(QStringLiteral("RESULTAT/DELAI.SAV")); }

QString learnerResults(int learner)
{
    // Learner 12 gives RESULTAT/12.RES; the number is written without padding.
    return start(QStringLiteral("RESULTAT/%1.RES").arg(learner));
}

QString seriesResults(char series, int learner, HistoryKind kind)
{
    // Series 'b', learner 7, Training gives RESULTAT/SERIE_B/RES7.HIS.
    return start(QStringLiteral("RESULTAT/SERIE_%1/RES%2.%3")
                     .arg(upper(series))
                     .arg(learner)
                     .arg(kind == HistoryKind::Training ? QStringLiteral("HIS") : QStringLiteral("CHO")));
}

QString historyDirectory(char series) { return start(QStringLiteral("historiq/serie_%1").arg(lower(series))); }

QString history(char series, int learner, HistoryKind kind)
{
    // Series 'C', learner 7, FreeChoice gives historiq/serie_c/res7.cho.
    return historyDirectory(series)
           + QStringLiteral("/res%1.%2").arg(learner).arg(kind == HistoryKind::Training ? QStringLiteral("his")
                                                                                        : QStringLiteral("cho"));
}

QString firstAdvicePreference() { return start(QStringLiteral("pr_co.ini")); }

QStringList learnerFiles(int learner)
{
    // Order: the .RES file, then for each of the seven series its .HIS and .CHO results, then the
    // same for histories, giving 1 + 14 + 14 = 29 paths.
    QStringList all{learnerResults(learner)};
    for (const char series : {'A', 'B', 'C', 'D', 'E', 'F', 'T'}) {
        all << seriesResults(series, learner, HistoryKind::Training)
            << seriesResults(series, learner, HistoryKind::FreeChoice);
    }
    for (const char series : {'A', 'B', 'C', 'D', 'E', 'F', 'T'}) {
        all << history(series, learner, HistoryKind::Training) << history(series, learner, HistoryKind::FreeChoice);
    }
    return all;
}

QString deletionsDirectory() { return start(QStringLiteral("RESULTAT/SUPPRESSION")); }
// Learner 4 gives RESULTAT/SUPPRESSION/4.
QString deletionFolder(int learner) { return deletionsDirectory() + QStringLiteral("/%1").arg(learner); }
QString setAsideDirectory() { return start(QStringLiteral("RESULTAT/ANCIENS")); }
QString householdLock() { return start(QStringLiteral("foyer.lck")); }

QString helpFile(const QString &name) { return dirs::dataRoot() + QStringLiteral("/aides/%1.hlp").arg(name); }
QString slideShow(const QString &name)
{
    // completeBaseName drops any folder and only the last suffix: "diapo1.ppt" gives
    // diapo/diapo1.pdf, and "a.b.ppt" gives diapo/a.b.pdf.
    return dirs::dataRoot() + QStringLiteral("/diapo/") + QFileInfo(name).completeBaseName() + QStringLiteral(".pdf");
}
QString silhouetteFont() { return dirs::dataRoot() + QStringLiteral("/ombrette.ttf"); }
QString splashPicture() { return dirs::dataRoot() + QStringLiteral("/odra'fam4.bmp"); }
QString layoutViewPicture(const QString &name) { return dirs::dataRoot() + QStringLiteral("/vues/") + name; }

QString seriesDataDirectory(int level, char series)
{
    return dirs::libraryDirectory(level) + QStringLiteral("/serie_%1").arg(lower(series));
}

QString seriesText(int level, char series, int text, const QString &extension)
{
    // seriesText(1, 'B', 3, "tul") gives serie_b/b3.tul under the level-1 library directory.
    return seriesDataDirectory(level, series) + QStringLiteral("/%1%2.%3").arg(lower(series)).arg(text).arg(extension);
}

QString seriesCList(int level, int first, int second)
{
    // first 2, second 5 give serie_c/c2_5.txt.
    return seriesDataDirectory(level, 'C') + QStringLiteral("/c%1_%2.txt").arg(first).arg(second);
}

QString seriesDFallbackPicture(int level)
{
    return seriesDataDirectory(level, 'D') + QStringLiteral("/mont1.dib");
}

QString seriesAWordList(int level)
{
    return seriesDataDirectory(level, 'A') + QStringLiteral("/mots_a.lst");
}

QString bookCatalogue(int level, char series)
{
    // The lower-case letter fills both placeholders: 'D' gives couv/serie_d/refer_d.txt.
    return dirs::libraryDirectory(level) + QStringLiteral("/couv/serie_%1/refer_%1.txt").arg(lower(series));
}

QString bookCover(int level, char series, int text)
{
    return dirs::libraryDirectory(level) + QStringLiteral("/couv/serie_%1/%1%2.dib").arg(lower(series)).arg(text);
}

} // namespace odra::paths
