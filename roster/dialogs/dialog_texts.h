/*
 * Holds the French texts of the learner-management dialogs as compile-time QStringView constants.
 * Callers turn them into QString with toString() and fill the %1 placeholders with arg().
 */
#pragma once
// The learner-management dialogs: their texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// History and free-choice choices.
inline constexpr QStringView kSeriesButton = u"Série &%1"; // %1: the series letter
// Unlike kSeriesButton, whose & before %1 makes the series letter an Alt shortcut, a tab title
// carries no shortcut. %1 takes the letter from choice::kTabSeries.
inline constexpr QStringView kSeriesTab = u"Série %1";
// The window title of the history dialog; it has the same words as kModeHistory.
inline constexpr QStringView kHistoryChoiceTitle = u"Historique";
inline constexpr QStringView kHistoryChoicePrompt =
    u"Quelle série refaire, avec le même exercice et dans les mêmes conditions ?";
// Shown by Choix_Historique only when no series button is visible.
inline constexpr QStringView kHistoryChoiceNone =
    u"Aucun historique n'est encore enregistré : il faut d'abord s'entraîner.";
// Used twice by Choix_Liste: as the window title and as the enlarged bold heading.
inline constexpr QStringView kFreeChoiceTitle = u"Exercice au choix";
inline constexpr QStringView kFreeChoicePrompt = u"Choisissez une série, puis l'exercice :";
inline constexpr QStringView kFreeChoiceLearner = u"Inscrit :";
inline constexpr QStringView kFreeChoiceSeriesA = u"Faire une série A";
// The warning's main text. Choix_Liste follows it with a blank line, then one catalogue problem
// per line.
inline constexpr QStringView kCataloguesIncomplete =
    u"Les références de certains livres ne peuvent pas être affichées ; "
    u"les exercices restent proposés par leur numéro.";
inline constexpr QStringView kCatalogueMissing = u"Fichier introuvable ou illisible : ";
inline constexpr QStringView kCatalogueShort = u"Fichier incomplet (textes %1) : "; // %1: "3, 12"

// Enrolment of a learner.
inline constexpr QStringView kEnrolmentTitle = u"Inscription";
// This title and the next two are the titles of the frames that framed() draws around the name and
// year edits.
inline constexpr QStringView kFamilyNameFrame = u"NOM";
inline constexpr QStringView kFirstNameFrame = u" Prénom ";
inline constexpr QStringView kBirthYearFrame = u"Né(e) en";
inline constexpr QStringView kFamiliarAddress = u"Tutoiement";
inline constexpr QStringView kSexFrame = u" Sexe ";
inline constexpr QStringView kMale = u"Masculin";
inline constexpr QStringView kFemale = u"Féminin";
inline constexpr QStringView kLibraryFrame = u" Bibliothèque ";
inline constexpr QStringView kLevelYouth = u"Niveau Enfants/Adolescent";
inline constexpr QStringView kLevelAdult = u"Niveau Adulte";
inline constexpr QStringView kEnrolmentDate = u"Date :";
// Title of the Stop messages from Dia_Inscript::refuse; kEnrolmentTitle titles those from tell.
inline constexpr QStringView kEnrolmentCheckTitle = u"ATTENTION...";
// One text serves four faults: family name, first name, incomplete birth year and missing sex. The
// focus moved by refuse shows which field it means.
inline constexpr QStringView kDataIncomplete = u"Les données sont incomplètes...";
// The year is written into the text, so it must be kept in step with the check that raises
// Fault::BirthYearTooEarly.
inline constexpr QStringView kBirthYearTooEarly = u"L'année de naissance doit être supérieure à 1904.";
// Line breaks in message texts are written as CR LF. This message is shown only when Rentre_Nom
// answers kDiskFull for a new learner.
inline constexpr QStringView kEnrolmentDiskFull = u"Inscription Impossible : \r\nPlus assez de place sur le disque.";
// Shown by Dia_Inscript::exec before the form opens, and by store when the learner disappears
// between opening and OK.
inline constexpr QStringView kLearnerGone =
    u"Cet inscrit ne figure plus dans le fichier des inscrits :\r\nses données ne peuvent pas être modifiées.";

// Identification of a learner.
inline constexpr QStringView kIdentificationTitle = u"Identification";
inline constexpr QStringView kIdentificationPrompt = u"Tapez le début du nom ou choisissez-le dans la liste :";
inline constexpr QStringView kModeTraining = u"Entraînement";
inline constexpr QStringView kModeHistory = u"Historique";
inline constexpr QStringView kModeFreeChoice = u"Choix libre";
inline constexpr QStringView kLearnerBusy = u"UTILISATION IMPOSSIBLE : \r\nCette personne est en train de faire une série.";
// The same opening as kLearnerBusy, followed by a second paragraph after a blank line.
inline constexpr QStringView kLearnerBusyOnNetwork =
    u"UTILISATION IMPOSSIBLE : \r\nCette personne est en train de faire une série.\r\n\r\n"
    u"Si ce n'est pas la cas, veuillez contacter une personne ressource de votre réseau.";
inline constexpr QStringView kRunTheRepair = u"Lancez la réparation des inscrits, par la commande [GESTION + RÉPARATION]";
inline constexpr QStringView kLearnerAlreadyTraining = u"Cet personne est déjà en train de faire une série";

// Deletion, position and follow-up of the learners.
inline constexpr QStringView kDeletionTitle = u"Suppression d'inscrit(s)";
inline constexpr QStringView kDeletionFrame = u" &Inscrits ";
inline constexpr QStringView kWillBeDeletedFemale = u"va être supprimée...";
inline constexpr QStringView kDeleteAll = u"&Tous";
inline constexpr QStringView kPositionTitle = u"Position";
inline constexpr QStringView kPositionRecord = u"&Fiche";
inline constexpr QStringView kPositionPlan = u"Plan N°";
inline constexpr QStringView kPositionNextSeries = u"Prochaine série";
// CR LF pairs stack this label on three lines.
inline constexpr QStringView kPositionDuration = u"Durée\r\nde\r\nl'entraînement";
inline constexpr QStringView kPositionLastPassage = u"Dernier passage";
// As in kSeriesButton, the & before %1 makes the series letter the shortcut.
inline constexpr QStringView kPositionChart = u"Résultats &%1"; // %1: the series letter
inline constexpr QStringView kPositionFinished = u"FINI !";
inline constexpr QStringView kPositionBravo = u"BRAVO !";
// Padded on both sides, so that number, " h ", number and " mn." read, for example, "2 h 15 mn.".
inline constexpr QStringView kPositionHours = u" h ";
inline constexpr QStringView kPositionMinutes = u" mn.";
inline constexpr QStringView kPositionStart = u"Début";
inline constexpr QStringView kFollowUpTitle = u"Suivi de la famille";
inline constexpr QStringView kFollowUpNobody = u"Pas d'inscrit";
inline constexpr QStringView kFollowUpEnrol = u"Inscription";
inline constexpr QStringView kFollowUpProgress = u"Position dans l'entraînement";
inline constexpr QStringView kFollowUpLastTraining = u"Dernier entraînement";
inline constexpr QStringView kFollowUpLibrary = u"Bibliothèque";
inline constexpr QStringView kFollowUpToday = u"Aujourd'hui.";
inline constexpr QStringView kFollowUpYesterday = u"Hier.";
// %1 takes the number of days.
inline constexpr QStringView kFollowUpDaysAgo = u"Il y a %1 jours.";
inline constexpr QStringView kFollowUpAdult = u"Adulte";
inline constexpr QStringView kFollowUpYouth = u"Jeunesse";
// The & makes F the Close button's shortcut.
inline constexpr QStringView kFollowUpClose = u"&Fermer";

} // namespace odra::texts
