/*
 * Keeps the French texts of the progress report, of the commands that produce it and of the
 * results CSV as QStringView constants. Callers turn them into strings with toString and fill the
 * %1, %2… placeholders with QString::arg, as drawHeader does with the learner's name and the
 * footer with the page count.
 */
#pragma once
// The progress report and the results export: their texts.

#include <QStringView>

namespace odra::texts {

// Progress report.
inline constexpr QStringView kReportHeading = u"Bilan de lecture";
inline constexpr QStringView kReportMadeOn = u"Bilan établi le %1";
// %1 is the learner's name, on each continuation page.
inline constexpr QStringView kReportContinued = u"%1 (suite)";
// %1 is the running page count, which is not reset between learners.
inline constexpr QStringView kReportPage = u"Page %1";
inline constexpr QStringView kReportEnrolled = u"inscription le %1";
inline constexpr QStringView kReportFirstTraining = u"premier entraînement le %1";
inline constexpr QStringView kReportLastTraining = u"dernier le %1";
inline constexpr QStringView kReportNoTraining = u"pas encore d'entraînement";
inline constexpr QStringView kReportPlace = u"Plan %1 sur %2, prochaine série\u00A0: %3 (progression\u00A0: %4\u00A0%)";
inline constexpr QStringView kReportFinished = u"Entraînement terminé\u00A0: les %1 plans sont faits.";
inline constexpr QStringView kReportTrainingTime = u"Temps d'entraînement\u00A0: %1";
inline constexpr QStringView kReportLibrary = u"Bibliothèque %1";

inline constexpr QStringView kReportTitleT = u"Série T — vitesse de lecture et compréhension";
inline constexpr QStringView kReportTitleA = u"Série A — listes de mots présentées brièvement";
inline constexpr QStringView kReportTitleD = u"Série D — exploration d'un texte en silhouette";
inline constexpr QStringView kReportTitleE = u"Série E — texte à mot manquant";
inline constexpr QStringView kReportTitleB = u"Série B — lecture par empans en silhouette";
inline constexpr QStringView kReportTitleC = u"Série C — groupes de mots signaux";
inline constexpr QStringView kReportTitleF = u"Série F — fiche de lecture";

inline constexpr QStringView kReportNoPass = u"Pas encore de passage.";
// Sentences for one pass; "%1" is the measure's subject, the others the values and the number of
// passes.
inline constexpr QStringView kReportFirstPass = u"%1 est de %2 au premier passage.";
inline constexpr QStringView kReportRose = u"%1 a progressé de %2 à %3 en %4.";
inline constexpr QStringView kReportFell = u"%1 a baissé de %2 à %3 en %4.";
// Two "stayed" forms so the participle agrees with the subject, as MainMeasure::feminine chooses.
inline constexpr QStringView kReportStayed = u"%1 est resté à %2 sur %3.";
inline constexpr QStringView kReportStayedFeminine = u"%1 est restée à %2 sur %3.";
inline constexpr QStringView kReportPasses = u"%1 passages";
// %1 is the number of passes shown and %2 the total, e.g. "4 derniers passages sur 9".
inline constexpr QStringView kReportLastPasses = u"%1 derniers passages sur %2";
inline constexpr QStringView kReportPassHeading = u"N°";
inline constexpr QStringView kReportDateHeading = u"Date";
inline constexpr QStringView kReportTextHeading = u"Texte";
inline constexpr QStringView kReportNoValue = u"—";

// Commands of the learner view and the follow-up window.
inline constexpr QStringView kPrintableReport = u"Bilan im&primable";
inline constexpr QStringView kExportResults = u"E&xporter les résultats…";
inline constexpr QStringView kReportQuestion = u"Que faire du bilan de %1\u00A0?";
inline constexpr QStringView kReportHouseholdQuestion = u"Que faire du bilan de la famille\u00A0?";
inline constexpr QStringView kReportSavePdf = u"&Enregistrer en PDF…";
inline constexpr QStringView kReportPrint = u"&Imprimer…";
inline constexpr QStringView kReportSaveTitle = u"Enregistrer le bilan";
inline constexpr QStringView kReportPdfFilter = u"Document PDF (*.pdf)";
inline constexpr QStringView kReportJobName = u"Bilan ODRA";
// \r\n ends the message line; the file path goes after it.
inline constexpr QStringView kReportNotSaved = u"Le bilan n'a pas pu être enregistré dans le fichier\u00A0:\r\n";
inline constexpr QStringView kReportNotPrinted = u"Le bilan n'a pas pu être imprimé.";
inline constexpr QStringView kReportNobody = u"Personne n'est encore inscrit\u00A0: il n'y a pas de bilan à faire.";

// Results export.
inline constexpr QStringView kExportTitle = u"Exporter les résultats";
inline constexpr QStringView kExportFilter = u"Tableau CSV (*.csv)";
inline constexpr QStringView kExportNotSaved = u"Les résultats n'ont pas pu être enregistrés dans le fichier\u00A0:\r\n";
inline constexpr QStringView kExportDone = u"Les résultats ont été enregistrés dans le fichier\u00A0:\r\n";
// Headings of the CSV's first eight columns, in the order commonColumns lists them.
inline constexpr QStringView kColumnLearner = u"N° d'inscrit";
inline constexpr QStringView kColumnFamilyName = u"Nom";
inline constexpr QStringView kColumnFirstName = u"Prénom";
inline constexpr QStringView kColumnSeries = u"Série";
inline constexpr QStringView kColumnPass = u"Passage";
inline constexpr QStringView kColumnDate = u"Date";
inline constexpr QStringView kColumnText = u"Texte";
inline constexpr QStringView kColumnComplete = u"Questions faites";
// Fill the "Questions faites" column, which is filled only on series T rows.
inline constexpr QStringView kYes = u"oui";
inline constexpr QStringView kNo = u"non";

} // namespace odra::texts
