#pragma once
// Backups and repair: their texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Backups and repair.
inline constexpr QStringView kBackupTitle = u"Sauvegarde des données";
inline constexpr QStringView kBackupDueToday =
    u"C'est aujourd'hui que doit se faire la sauvegarde des résultats (hors historique).";
// Opened from the menu the dialog only sets the schedule: no backup is due.
inline constexpr QStringView kBackupScheduleOnly =
    u"Les résultats (hors historique) sont sauvegardés automatiquement à la date indiquée ci-dessous, "
    u"en quittant ODRA.";
inline constexpr QStringView kBackupWhere =
    u"Toutes les données seront copiées dans le sous-répertoire SAUVE qui se trouve dans le répertoire RESULTAT.\r\n"
    u"Pour récupérer une ancienne sauvegarde, il suffit de copier tous les fichiers du répertoire SAUVE "
    u"dans le répertoire RESULTAT.";
inline constexpr QStringView kBackupPurpose =
    u"Cette boîte de dialogue vous permet de modifier la périodicité des sauvegardes automatiques.";
inline constexpr QStringView kBackupPeriodLabel = u"Délai (en jours)\r\nentre deux sauvegardes";
inline constexpr QStringView kBackupNextDateLabel = u"Date de la prochaine sauvegarde";
inline constexpr QStringView kRepairNobodyWorking =
    u"Veuillez vous assurer que personne ne travaille en ce moment sur ODRA.";
// Only the other workstations can release what the repair could not: the
// repair is then run again from the menu.
inline constexpr QStringView kRepairImpossible =
    u"Impossible de régler le problème.\r\nVeuillez fermer toutes les instances d'ODRA, "
    u"puis relancer la réparation\u00A0: \r\nmenu Gestion, commande Réparation.";
inline constexpr QStringView kRepairDone = u"Réparation réussie\u00A0!";

} // namespace odra::texts
