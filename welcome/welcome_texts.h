/*
 * Holds the French texts of the splash and first-advice windows as compile-time QStringView
 * constants in odra::texts, the question kept as three separate line constants.
 */
#pragma once
// The splash and first-advice windows: their texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Welcome windows.
inline constexpr QStringView kSplashName = u"ODRA";
inline constexpr QStringView kSplashSubtitle = u"pour la famille";
inline constexpr QStringView kFirstAdviceLine1 = u"Voulez-vous regarder un diaporama";
inline constexpr QStringView kFirstAdviceLine2 = u"pour mieux comprendre";
inline constexpr QStringView kFirstAdviceLine3 = u"le fonctionnement d'ODRA  ?";
inline constexpr QStringView kFirstAdviceYes = u"Oui";
inline constexpr QStringView kFirstAdviceNo = u"Non";
inline constexpr QStringView kFirstAdviceAgain = u"Revoir cette fenêtre à chaque démarrage ?";
// Ends with a CR LF pair, so anything appended after it starts on a new line.
inline constexpr QStringView kFirstAdviceNotSaved =
    u"Votre choix pour la fenêtre d'accueil n'a pas pu être enregistré dans le fichier :\r\n";

} // namespace odra::texts
