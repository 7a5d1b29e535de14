#pragma once
// Backups and repair: their texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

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

} // namespace odra::texts
