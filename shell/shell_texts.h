/*
 * Holds the French texts of the main window and of the command line as QStringView constants over
 * string literals. Callers turn them into QString (toString, arg) where a message is shown.
 */
#pragma once
// The main window: its texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Main window.
inline constexpr QStringView kMainCaptionAtStart = u"ODRA";
// The normal caption is the program name shared with the platform texts.
inline constexpr QStringView kMainCaption = kProgramName;
inline constexpr QStringView kCopyrightNotice = u"© 2026 ODRA pour la famille — logiciel libre";
inline constexpr QStringView kSlideShowTitle = u"Lancement du Diaporama";
// The slide show is not where the installation puts it (%1: the file).
inline constexpr QStringView kSlideShowMissing =
    u"Le diaporama est introuvable\u00A0:\r\n%1\r\n\r\nRéinstallez le programme pour le retrouver.";
inline constexpr QStringView kAboutTitle = u"À propos…";
inline constexpr QStringView kAboutVersion = u"Version";
inline constexpr QStringView kSpecialBuildLinux = u"Édition Linux";
// %1 receives the revision, for builds that carry one.
inline constexpr QStringView kSpecialBuildRevision = u"Édition Linux, révision %1"; // %1: the commit
// Labels of the five tool-bar buttons.
inline constexpr QStringView kToolTraining = u"Entraînement";
inline constexpr QStringView kToolHistory = u"Historique";
inline constexpr QStringView kToolFreeChoice = u"Au choix";
inline constexpr QStringView kToolSlideShow = u"Diaporama";
inline constexpr QStringView kToolFollowUp = u"Suivi";

// Command line.
inline constexpr QStringView kCommandLineUsage = u"Utilisation : odra_famille [options]";
inline constexpr QStringView kCommandLineDescription =
    u"ODRA pour la famille : entraînement à la lecture pour toute la famille.";
inline constexpr QStringView kCommandLineOptions = u"Options :";
inline constexpr QStringView kOptionHelp = u"affiche cette aide";
inline constexpr QStringView kOptionVersion = u"affiche la version et les dossiers de données trouvés";
inline constexpr QStringView kOptionHousehold = u"répertoire du foyer (inscrits, résultats, historiques)";
inline constexpr QStringView kOptionData = u"racine des données (bibliothèques Jeunesse et Adulte)";
// The placeholder shown after each directory option in the help text.
inline constexpr QStringView kOptionDirectoryValue = u"DOSSIER";
// Prefixes of the --version report's lines, each followed by a path.
inline constexpr QStringView kVersionDataRoot = u"Données : ";
inline constexpr QStringView kVersionYouth = u"  bibliothèque Jeunesse : ";
inline constexpr QStringView kVersionAdult = u"  bibliothèque Adulte : ";
// Two forms so the suffix agrees with the noun before it: "bibliothèque" is feminine and takes the
// second one.
inline constexpr QStringView kVersionMissing = u" (absent)";
inline constexpr QStringView kVersionMissingFeminine = u" (absente)";

} // namespace odra::texts
