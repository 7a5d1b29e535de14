#pragma once
// One function per file of the system, so that each file has exactly one
// spelling. Series letters are given in upper case ('A' .. 'F', 'T').

#include <QString>
#include <QStringList>

namespace odra::paths {

enum class HistoryKind { Training, FreeChoice }; // .his / .cho

// Household files (start directory).
QString resultsDirectory();             // RESULTAT
QString roster();                       // RESULTAT/LES_NOMS.GES
QString groups();                       // RESULTAT/GROUPES.GES
QString backupDirectory();              // RESULTAT/SAUVE
QString rosterBackup();                 // RESULTAT/SAUVE/SAUVE.GES
QString groupsBackup();                 // RESULTAT/SAUVE/SAUVE_GR.GES
QString rosterProvisional();            // RESULTAT/PROVIS.GES
QString groupsProvisional();            // RESULTAT/PROV_GR.GES
QString busyFlags();                    // RESULTAT/OUVRE.TUL
QString backupSchedule();               // RESULTAT/DELAI.SAV
QString learnerResults(int learner);    // RESULTAT/<N>.RES
// RESULTAT/SERIE_<X>/RES<N>.HIS or .CHO
QString seriesResults(char series, int learner, HistoryKind kind);
QString historyDirectory(char series);  // historiq/serie_<x>
// historiq/serie_<x>/res<N>.his or .cho
QString history(char series, int learner, HistoryKind kind);
QString firstAdvicePreference();        // pr_co.ini
// Every file kept for learner n outside the roster: results and histories.
QStringList learnerFiles(int learner);
// RESULTAT/SUPPRESSION/<N>: a deleted learner's files until the slot is free.
QString deletionFolder(int learner);
QString deletionsDirectory();           // RESULTAT/SUPPRESSION
// RESULTAT/ANCIENS: files found in a new learner's way, kept aside.
QString setAsideDirectory();
// foyer.lck: held shared by every running program of the household.
QString householdLock();

// Installation files shared by both libraries: help pages under aides/.
QString helpFile(const QString &name); // aides/<name>.hlp (HTML pages)
// A slide show by its name in the program ("diapo1.ppt"): the PDF slide show
// diapo/<base name>.pdf, which any desktop opens.
QString slideShow(const QString &name);
QString silhouetteFont();               // ombrette.ttf
QString splashPicture();                // odra'fam4.bmp
// A page-layout view of the adult reading-speed series ("Bandeau.dib",
// "Fond.dib"...), drawn at build time into the program's own files.
QString layoutViewPicture(const QString &name);

// Installation files of a library (level 1 or 2).
QString seriesDataDirectory(int level, char series);          // serie_<x>
// serie_<x>/<x><N>.<extension>, e.g. serie_b/b3.tul
QString seriesText(int level, char series, int text, const QString &extension);
// serie_c/c<first>_<second>.txt
QString seriesCList(int level, int first, int second);
// serie_d/mont1.dib: shown in place of a Series D picture d<N>.im<k> that is
// missing.
QString seriesDFallbackPicture(int level);
// serie_a/mots_a.lst: the words Series A flashes, compiled by the atelier.
QString seriesAWordList(int level);
// couv/serie_<x>/refer_<x>.txt: the references of the series' books, one
// record per text in text-number order.
QString bookCatalogue(int level, char series);
// couv/serie_<x>/<x><N>.dib: the cover of the book text N is taken from.
QString bookCover(int level, char series, int text);

} // namespace odra::paths
