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

} // namespace odra::texts
