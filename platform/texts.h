#pragma once
// The system's own texts, each written once. Line breaks are kept as the
// stored "\r\n"; displayText() (prompts.h) turns them into line feeds.
// Texts the program refers to by number are in the numbered table below;
// the others are named constants.

#include <QString>
#include <QStringView>

namespace odra::texts {

// Numbered texts: the value of each name is the text's number.
enum class Id : int {
    NoLearnerYet = 5999,       // "Il n'y a pas encore d'inscrit !!!"
    DeletionInProgress = 6000, // "Suppression en cours..."
    TransferInProgress = 6001, // "Transfert en cours..."
    WillBeDeletedMale = 6005,  // "va être supprimé..."
    HouseholdFull = 6006,      // the enrolment dialog's own guard
    RepairHint = 102,          // status-bar hint of the repair command
    SilhouetteFontMissing = 12010, // the silhouette font could not be installed
    // Status-bar hints of the main window's commands (number = command).
    TrainingHint = 43,
    HistoryHint = 49,
    FreeChoiceHint = 45,
    EnrolHint = 71,
    ViewLearnerHint = 107,
    DeleteLearnersHint = 108,
    BackupScheduleHint = 101,
    QuitHint = 42,
    AboutHint = 24346,
    MakerPresentationHint = 23013,
    ForumHint = 11844,
    WebPagesHint = 11842,
    ManagementHelpHint = 23007,
    TrainingHelpHint = 23008,
    FreeChoiceHelpHint = 23009,
    HistoryHelpHint = 23010,
    CreditsHint = 23011,
    SeriesAHelpHint = 23000,
    SeriesBHelpHint = 23001,
    SeriesCHelpHint = 23002,
    SeriesDHelpHint = 23003,
    SeriesEHelpHint = 23004,
    SeriesFHelpHint = 23005,
    SeriesTHelpHint = 23006,
    ReadingHelpHint = 6350,
    HelpingHelpHint = 11845,
    HelpOnHelpHint = 24345,
};

// The text of a number; empty for a number without text.
QString text(Id id);
QString text(int number);

// Captions.
inline constexpr QStringView kFileProblemTitle = u"Pb de fichiers";
inline constexpr QStringView kErrorTitle = u"Erreur";
inline constexpr QStringView kWarningTitle = u"ATTENTION";

// Roster access.
inline constexpr QStringView kRosterLockedWrite =
    u"Accès refusé à un fichier déjà ouvert sur un autre poste. (E)";
inline constexpr QStringView kRosterLockedRead =
    u"Accès refusé à un fichier déjà ouvert sur un autre poste. (L)";
inline constexpr QStringView kAlreadyEnrolled =
    u"Cet individu est déjà inscrit !!!\r\nIl faut recommencer...";

// Deletion of a learner or a group: the prefix followed by the step code.
inline constexpr QStringView kDeleteLearnersFailed = u"Impossible de supprimer les individus -> Code ";
inline constexpr QStringView kDeleteGroupsFailed = u"Impossible de supprimer les groupes -> Code ";
inline constexpr QStringView kRestoreImpossible1 =
    u"ATTENTION, SI VOUS N'EXECUTEZ PAS LES OPERATIONS QUI VONT APPARAITRE,\r\n"
    u"VOUS RISQUEZ DE PERDRE TOUS VOS INSCRITS...";
inline constexpr QStringView kRestoreImpossible2 =
    u"Vous devez renommer le fichier \\RESULTAT\\PROVIS.GES en \\RESULTAT\\SAUVE\\LES_NOMS.GES";
inline constexpr QStringView kCallForHelp = u"APPELEZ l'KVB en cas de doutes...";
inline constexpr QStringView kRestoredAfterFailure =
    u"ATTENTION, LES OPÉRATIONS DE SUPPRESSION SE SONT TRÈS MAL PASSÉES. "
    u"ODRA A ESSAYÉ DE REMETTRE LES FICHIERS COMME AVANT.";
inline constexpr QStringView kRestoredWhereData =
    u"CEPENDANT, EN CAS DE PROBLÈMES, SACHEZ QUE LES INFORMATIONS SONT STOCKÉES DANS "
    u"\\RESULTAT\\SAUVE\\PROVIS.GES ";

// Results store.
inline constexpr QStringView kResultsLocked =
    u"Accès refusé à un fichier de résultats déjà ouvert sur un autre poste :\r\n";
inline constexpr QStringView kResultsNotSaved =
    u"Le résultat n'a pas pu être enregistré dans le fichier :\r\n";
inline constexpr QStringView kResultsUnreadable =
    u"Le fichier de résultats est abîmé et ne peut pas être lu :\r\n";

// Results charts.
inline constexpr QStringView kPrintFromRoster =
    u"Pour imprimer, il faut aller dans la visualisation des inscrits du menu [Gestion]";
inline constexpr QStringView kNoFileType = u"Pas de type de fichiers !!!";
inline constexpr QStringView kQuestionFileUnreadable =
    u"Le fichier qui contient les questions ne peut pas être ouvert...";
inline constexpr QStringView kChartPrintJob = u"Impression Graphique ODRA";
inline constexpr QStringView kChartNotSaved = u"Le graphique n'a pas pu être enregistré dans le fichier :\r\n";
inline constexpr QStringView kChartNotPrinted = u"Le graphique n'a pas pu être imprimé.";

// History and free-choice choices.
inline constexpr QStringView kSeriesButton = u"Série &%1"; // %1: the series letter
inline constexpr QStringView kSeriesTab = u"Série %1";
inline constexpr QStringView kHistoryChoiceTitle = u"Historique";
inline constexpr QStringView kHistoryChoicePrompt =
    u"Quelle série refaire, avec le même exercice et dans les mêmes conditions ?";
inline constexpr QStringView kHistoryChoiceNone =
    u"Aucun historique n'est encore enregistré : il faut d'abord s'entraîner.";
inline constexpr QStringView kFreeChoiceTitle = u"Exercice au choix";
inline constexpr QStringView kFreeChoicePrompt = u"Choisissez une série, puis l'exercice :";
inline constexpr QStringView kFreeChoiceLearner = u"Inscrit :";
inline constexpr QStringView kFreeChoiceSeriesA = u"Faire une série A";
inline constexpr QStringView kCataloguesIncomplete =
    u"Les références de certains livres ne peuvent pas être affichées ; "
    u"les exercices restent proposés par leur numéro.";
inline constexpr QStringView kCatalogueMissing = u"Fichier introuvable ou illisible : ";
inline constexpr QStringView kCatalogueShort = u"Fichier incomplet (textes %1) : "; // %1: "3, 12"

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
inline constexpr QStringView kEnrolmentDate = u"Date :";
inline constexpr QStringView kEnrolmentCheckTitle = u"ATTENTION...";
inline constexpr QStringView kDataIncomplete = u"Les données sont incomplètes...";
inline constexpr QStringView kBirthYearTooEarly = u"L'année de naissance doit être supérieure à 1904.";
inline constexpr QStringView kEnrolmentDiskFull = u"Inscription Impossible : \r\nPlus assez de place sur le disque.";
inline constexpr QStringView kLearnerGone =
    u"Cet inscrit ne figure plus dans le fichier des inscrits :\r\nses données ne peuvent pas être modifiées.";

// Identification of a learner.
inline constexpr QStringView kIdentificationTitle = u"Identification";
inline constexpr QStringView kIdentificationPrompt = u"Tapez le début du nom ou choisissez-le dans la liste :";
inline constexpr QStringView kModeTraining = u"Entraînement";
inline constexpr QStringView kModeHistory = u"Historique";
inline constexpr QStringView kModeFreeChoice = u"Choix libre";
inline constexpr QStringView kLearnerBusy = u"UTILISATION IMPOSSIBLE : \r\nCette personne est en train de faire une série.";
inline constexpr QStringView kLearnerBusyOnNetwork =
    u"UTILISATION IMPOSSIBLE : \r\nCette personne est en train de faire une série.\r\n\r\n"
    u"Si ce n'est pas la cas, veuillez contacter une personne ressource de votre réseau.";
inline constexpr QStringView kRunTheRepair = u"Lancez la réparation des inscrits, par la commande [GESTION + RÉPARATION]";
inline constexpr QStringView kLearnerAlreadyTraining = u"Cet personne est déjà en train de faire une série";

// Welcome windows.
inline constexpr QStringView kSplashName = u"ODRA";
inline constexpr QStringView kSplashSubtitle = u"pour la famille";
inline constexpr QStringView kFirstAdviceLine1 = u"Voulez-vous regarder un diaporama";
inline constexpr QStringView kFirstAdviceLine2 = u"pour mieux comprendre";
inline constexpr QStringView kFirstAdviceLine3 = u"le fonctionnement d'ODRA  ?";
inline constexpr QStringView kFirstAdviceYes = u"Oui";
inline constexpr QStringView kFirstAdviceNo = u"Non";
inline constexpr QStringView kFirstAdviceAgain = u"Revoir cette fenêtre à chaque démarrage ?";
inline constexpr QStringView kFirstAdviceNotSaved =
    u"Votre choix pour la fenêtre d'accueil n'a pas pu être enregistré dans le fichier :\r\n";

// End window: the end of the run, of a training period, of the whole training.
inline constexpr QStringView kEndWindowCaption = u"ODRA pour la famille";
inline constexpr QStringView kEndClose = u"&Fermer";
inline constexpr QStringView kEndRunTitle = u"À bientôt !";
inline constexpr QStringView kEndRunText =
    u"La séance d'ODRA est terminée.\r\nMerci, et à bientôt pour un nouvel entraînement !";
inline constexpr QStringView kEndPeriodTitle = u"Bravo"; // then ", <name> !" or " !"
inline constexpr QStringView kEndPeriodFormal =
    u"Votre entraînement est terminé pour aujourd'hui.\r\n"
    u"Revenez bientôt : c'est en vous entraînant souvent\r\nque vous lirez toujours mieux !";
inline constexpr QStringView kEndPeriodFamiliar =
    u"Ton entraînement est terminé pour aujourd'hui.\r\n"
    u"Reviens bientôt : c'est en t'entraînant souvent\r\nque tu liras toujours mieux !";
inline constexpr QStringView kTrainingDoneTitle = u"Félicitations"; // then ", <name> !" or " !"
inline constexpr QStringView kTrainingDoneFormal =
    u"Vous avez terminé les 15 plans de votre entraînement :\r\ntout le parcours d'ODRA !\r\n"
    u"Gardez l'habitude de lire chaque jour.\r\nLes exercices au choix restent à votre disposition.";
inline constexpr QStringView kTrainingDoneFamiliar =
    u"Tu as terminé les 15 plans de ton entraînement :\r\ntout le parcours d'ODRA !\r\n"
    u"Garde l'habitude de lire chaque jour.\r\nLes exercices au choix restent à ta disposition.";

// Backups and repair.
inline constexpr QStringView kBackupTitle = u"Sauvegarde des données";
inline constexpr QStringView kBackupDueToday =
    u"C'est aujourd'hui que doit se faire la sauvegarde des résultats (hors historique).";
inline constexpr QStringView kBackupWhere =
    u"Toutes les données seront copiées dans le sous répertoire SAUVE qui se trouve dans le répertoire RESULTAT.\r\n"
    u"Pour récupérer une ancienne sauvegarde, il suffit de copier tous les fichiers du répertoire SAUVE "
    u"dans le répertoire RESULTAT.";
inline constexpr QStringView kBackupPurpose =
    u"Cette boite de dialogue vous permet de modifier la périodicité des sauvegardes automatiques.";
inline constexpr QStringView kBackupPeriodLabel = u"Délai (en jour)\r\nentre deux sauvegardes";
inline constexpr QStringView kBackupNextDateLabel = u"Date de la prochaine sauvegarde";
inline constexpr QStringView kRepairNobodyWorking =
    u"Veuillez vous assurer que personne ne travaille en ce moment sur ODRA.";
// REMONTE.EXE, the separate repair program named here, is not part of this
// program; the text is kept as it has always read.
inline constexpr QStringView kRepairImpossible =
    u"Impossible de régler le problème.\r\nVeuillez fermer tous les instances d'ODRA, "
    u"et lancer le programme indépendant : \r\nREMONTE.EXE";
inline constexpr QStringView kRepairDone = u"Réparation réussie !";

// Help viewer.
inline constexpr QStringView kHelpBack = u"Précédent";
inline constexpr QStringView kHelpForward = u"Suivant";
inline constexpr QStringView kHelpContents = u"Sommaire";
inline constexpr QStringView kHelpWindowTitle = u"Aide d'ODRA"; // for a page without a title
inline constexpr QStringView kHelpFileMissing = u"Le fichier d'aide est introuvable ou illisible :\r\n";

// Deletion, position and follow-up of the learners.
inline constexpr QStringView kDeletionTitle = u"Suppression d'inscrit(s)";
inline constexpr QStringView kDeletionFrame = u" &Inscrits ";
inline constexpr QStringView kWillBeDeletedFemale = u"va être supprimée...";
inline constexpr QStringView kDeleteAll = u"&Tous";
inline constexpr QStringView kPositionTitle = u"Position";
inline constexpr QStringView kPositionRecord = u"&Fiche";
inline constexpr QStringView kPositionPlan = u"Plan N°";
inline constexpr QStringView kPositionNextSeries = u"Prochaine série";
inline constexpr QStringView kPositionDuration = u"Durée\r\nde\r\nl'entraînement";
inline constexpr QStringView kPositionLastPassage = u"Dernier passage";
inline constexpr QStringView kPositionChart = u"Résultats &%1"; // %1: the series letter
inline constexpr QStringView kPositionFinished = u"FINI !";
inline constexpr QStringView kPositionBravo = u"BRAVO !";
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
inline constexpr QStringView kFollowUpDaysAgo = u"Il y a %1 jours.";
inline constexpr QStringView kFollowUpAdult = u"Adulte";
inline constexpr QStringView kFollowUpYouth = u"Jeunesse";
inline constexpr QStringView kFollowUpClose = u"&Fermer";

// Main window.
inline constexpr QStringView kMainCaptionAtStart = u"ODRA";
inline constexpr QStringView kMainCaption = u"ODRA pour la famille";
inline constexpr QStringView kCopyrightNotice = u"© 2026 ODRA pour la famille — logiciel libre";
inline constexpr QStringView kSlideShowTitle = u"Lancement du Diaporama";
inline constexpr QStringView kAboutTitle = u"A propos...";
inline constexpr QStringView kAboutVersion = u"Version";
inline constexpr QStringView kSpecialBuildLinux = u"Édition Linux";
inline constexpr QStringView kSpecialBuildRevision = u"Édition Linux, révision %1"; // %1: the commit
inline constexpr QStringView kToolTraining = u"Entraînement";
inline constexpr QStringView kToolHistory = u"Historique";
inline constexpr QStringView kToolFreeChoice = u"Au choix";
inline constexpr QStringView kToolSlideShow = u"Diaporama";
inline constexpr QStringView kToolFollowUp = u"Suivi";

// Book cover window.
inline constexpr QStringView kCoverTitle = u"Le livre";
inline constexpr QStringView kCoverBefore = u"Le texte qui va suivre est extrait de :";
inline constexpr QStringView kCoverAfter = u"Le texte précédent est extrait de :";
inline constexpr QStringView kCoverBookTitle = u"Titre";
inline constexpr QStringView kCoverAuthor = u"Auteur/Illustrateur";
inline constexpr QStringView kCoverPublisher = u"Éditions/Collection";
inline constexpr QStringView kCoverFirstSentence = u"Première phrase du texte :";
inline constexpr QStringView kCoverPrint = u"&Imprimer";
inline constexpr QStringView kCoverNetwork = u"&Réseau";
inline constexpr QStringView kCoverPrintJob = u"Impression";
inline constexpr QStringView kCoverCatalogueUnreadable = u"Le fichier qui contient les aides ne peut pas être ouvert...";
inline constexpr QStringView kCoverReferenceMissing =
    u"La référence du texte %1 manque dans le fichier :\r\n"; // %1: the text number; the path follows
inline constexpr QStringView kCoverNotPrinted = u"La référence du livre n'a pas pu être imprimée.";
inline constexpr QStringView kNetworkTitle = u"Réseau";
inline constexpr QStringView kNetworkHeading = u"RÉSEAU : ";

// Safety of the household's data: files that cannot be opened at all (no
// other workstation is in the way), a deleted learner's files, and what is
// moved out of a new learner's way. %1 the path, %2 the system's reason.
inline constexpr QStringView kRosterCannotOpen =
    u"La liste des inscrits ne peut pas être ouverte\u00A0:\r\n%1\r\n\r\nRaison\u00A0: %2";
inline constexpr QStringView kResultsCannotOpen =
    u"Le fichier de résultats ne peut pas être ouvert\u00A0:\r\n%1\r\n\r\nRaison\u00A0: %2";
inline constexpr QStringView kNotAFolder = u"ce n'est pas un répertoire";
inline constexpr QStringView kLearnerFilesKept =
    u"Les résultats de cette personne n'ont pas pu être effacés\u00A0:\r\n%1\r\n\r\nRaison\u00A0: %2"
    u"\r\n\r\nElle reste inscrite, avec tous ses résultats.";
inline constexpr QStringView kLeftoversInTheWay =
    u"Des résultats d'une personne supprimée n'ont pas pu être mis de côté\u00A0:\r\n%1\r\n\r\n"
    u"Raison\u00A0: %2\r\n\r\nL'inscription n'est pas faite.";
// A Series T question file found damaged before the reading; follows its path.
inline constexpr QStringView kReadingNotStarted = u"\r\nL'exercice ne peut pas commencer.";

} // namespace odra::texts

// The texts of the series and of the training, part by part.
#include "platform/texts_series_t.h"
#include "platform/texts_series_t_questions.h"
#include "platform/texts_series_t_adult.h"
#include "platform/texts_training.h"
#include "platform/texts_series_a.h"
#include "platform/texts_guidance.h"
