#pragma once
// The learner-management dialogs: their texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// History and free-choice choices.
inline constexpr QStringView kSeriesButton = u"Série &%1"; // %1: the series letter
inline constexpr QStringView kSeriesTab = u"Série %1";
inline constexpr QStringView kHistoryChoiceTitle = u"Historique";
inline constexpr QStringView kHistoryChoicePrompt =
    u"Quelle série refaire, avec le même exercice et dans les mêmes conditions\u00A0?";
inline constexpr QStringView kHistoryChoiceNone =
    u"Aucun historique n'est encore enregistré\u00A0: il faut d'abord s'entraîner.";
inline constexpr QStringView kFreeChoiceTitle = u"Exercice au choix";
inline constexpr QStringView kFreeChoicePrompt = u"Choisissez une série, puis l'exercice\u00A0:";
inline constexpr QStringView kFreeChoiceLearner = u"Inscrit\u00A0:";
inline constexpr QStringView kFreeChoiceSeriesA = u"Faire une série A";
inline constexpr QStringView kCataloguesIncomplete =
    u"Les références de certains livres ne peuvent pas être affichées\u00A0; "
    u"les exercices restent proposés par leur numéro.";
inline constexpr QStringView kCatalogueMissing = u"Fichier introuvable ou illisible\u00A0: ";
inline constexpr QStringView kCatalogueShort = u"Fichier incomplet (textes %1)\u00A0: "; // %1: "3, 12"

// Enrolment of a learner.
inline constexpr QStringView kEnrolmentTitle = u"Inscription";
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
inline constexpr QStringView kEnrolmentDate = u"Date\u00A0:";
inline constexpr QStringView kEnrolmentCheckTitle = u"ATTENTION…";
inline constexpr QStringView kDataIncomplete = u"Les données sont incomplètes…";
// What is missing, said under kDataIncomplete.
inline constexpr QStringView kFamilyNameMissing = u"Il manque le nom de famille.";
inline constexpr QStringView kFirstNameMissing = u"Il manque le prénom.";
inline constexpr QStringView kBirthYearMissing = u"Il manque l'année de naissance, en quatre chiffres (par exemple 1985).";
inline constexpr QStringView kSexMissing = u"Il manque le sexe\u00A0: cochez «\u00A0Masculin\u00A0» ou «\u00A0Féminin\u00A0».";
inline constexpr QStringView kBirthYearInFuture = u"L'année de naissance ne peut pas dépasser l'année en cours (%1)."; // %1: this year
// Shown under the names when a character was refused.
inline constexpr QStringView kNameLimits =
    u"Le nom et le prénom gardent chacun 15 caractères au plus, lettres accentuées comprises.";
inline constexpr QStringView kBirthYearTooEarly = u"L'année de naissance doit être supérieure à 1904.";
inline constexpr QStringView kEnrolmentDiskFull = u"Inscription impossible\u00A0: \r\nPlus assez de place sur le disque.";
inline constexpr QStringView kLearnerGone =
    u"Cet inscrit ne figure plus dans le fichier des inscrits\u00A0:\r\nses données ne peuvent pas être modifiées.";

// Identification of a learner.
inline constexpr QStringView kIdentificationTitle = u"Identification";
inline constexpr QStringView kIdentificationPrompt = u"Tapez le début du nom ou choisissez-le dans la liste\u00A0:";
inline constexpr QStringView kModeTraining = u"Entraînement";
inline constexpr QStringView kModeHistory = u"Historique";
inline constexpr QStringView kModeFreeChoice = u"Choix libre";
inline constexpr QStringView kLearnerBusy = u"UTILISATION IMPOSSIBLE\u00A0: \r\nCette personne est en train de faire une série.";
inline constexpr QStringView kLearnerBusyOnNetwork =
    u"UTILISATION IMPOSSIBLE\u00A0: \r\nCette personne est en train de faire une série.\r\n\r\n"
    u"Si ce n'est pas le cas, veuillez contacter une personne ressource de votre réseau.";
inline constexpr QStringView kRunTheRepair = u"Lancez la réparation des inscrits, par la commande [GESTION + RÉPARATION]";
inline constexpr QStringView kLearnerAlreadyTraining = u"Cette personne est déjà en train de faire une série";

// Deletion, position and follow-up of the learners.
inline constexpr QStringView kDeletionTitle = u"Suppression d'inscrit(s)";
inline constexpr QStringView kDeletionFrame = u" &Inscrits ";
inline constexpr QStringView kWillBeDeletedFemale = u"va être supprimée…";
inline constexpr QStringView kDeleteAll = u"&Tous";
inline constexpr QStringView kPositionTitle = u"Position";
inline constexpr QStringView kPositionRecord = u"&Fiche";
inline constexpr QStringView kPositionPlan = u"Plan n°";
inline constexpr QStringView kPositionNextSeries = u"Prochaine série";
inline constexpr QStringView kPositionDuration = u"Durée\r\nde\r\nl'entraînement";
inline constexpr QStringView kPositionLastPassage = u"Dernier passage";
inline constexpr QStringView kPositionChart = u"Résultats &%1"; // %1: the series letter
inline constexpr QStringView kPositionFinished = u"FINI\u00A0!";
inline constexpr QStringView kPositionBravo = u"BRAVO\u00A0!";
inline constexpr QStringView kPositionHours = u" h ";
inline constexpr QStringView kPositionMinutes = u" min";
inline constexpr QStringView kPositionStart = u"Début";
inline constexpr QStringView kFollowUpTitle = u"Suivi de la famille";
inline constexpr QStringView kFollowUpNobody = u"Pas d'inscrit";
inline constexpr QStringView kFollowUpEnrol = u"Inscription";
inline constexpr QStringView kFollowUpProgress = u"Position dans l'entraînement";
inline constexpr QStringView kFollowUpLastTraining = u"Dernier entraînement";
inline constexpr QStringView kFollowUpLibrary = u"Bibliothèque";
inline constexpr QStringView kFollowUpToday = u"Aujourd'hui.";
inline constexpr QStringView kFollowUpYesterday = u"Hier.";
inline constexpr QStringView kFollowUpDaysAgo = u"Il y a %1 jours.";
inline constexpr QStringView kFollowUpAdult = u"Adulte";
inline constexpr QStringView kFollowUpYouth = u"Jeunesse";
inline constexpr QStringView kFollowUpClose = u"&Fermer";

} // namespace odra::texts
