/*
 * Holds the fixed French messages the roster store shows: a lock refusal, a duplicate enrolment,
 * and the failure and recovery notices of a learner or group deletion. They are constexpr views,
 * so callers build a QString with toString().
 */
#pragma once
// The roster store: its texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Roster access.
inline constexpr QStringView kRosterLockedWrite =
    u"Accès refusé à un fichier déjà ouvert sur un autre poste. (E)";
// Shown with a Stop icon and an empty title when an enrolment or an edit would give a learner the
// names of one already enrolled.
inline constexpr QStringView kAlreadyEnrolled =
    u"Cet individu est déjà inscrit !!!\r\nIl faut recommencer...";

// Deletion of a learner or a group: the prefix followed by the step code.
inline constexpr QStringView kDeleteLearnersFailed = u"Impossible de supprimer les individus -> Code ";
inline constexpr QStringView kDeleteGroupsFailed = u"Impossible de supprimer les groupes -> Code ";
// When both the rename and the copy back of the backup fail, these two and kCallForHelp follow the
// roster path, and the program then ends with code 1.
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

} // namespace odra::texts
