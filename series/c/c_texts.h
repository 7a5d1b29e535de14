/*
 * Holds the French wording of Series C as compile-time QStringView constants: captions, the signal
 * box text in familiar and formal address, the per-list result labels and the file error messages.
 * kSeriesCListUnreadable ends in \r\n, so the path that follows it starts on a new line.
 */
#pragma once
// Series C: its texts. "{…|…}" agrees with the learner (texts::agreed).

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

inline constexpr QStringView kSeriesCCaption = u"Série C";

// The signal box.
inline constexpr QStringView kSeriesCSignalCaption = u"Série C — le signal";
inline constexpr QStringView kSeriesCSignalTitle = u"Le signal";
inline constexpr QStringView kSeriesCProgressLabel = u"Déroulement";
// %1 is left for QString::arg, while the 6 is written in, as it is in kSeriesCListNumber.
inline constexpr QStringView kSeriesCProgress = u"%1/6";
// The familiar and formal versions differ only in the verbs' address (tu against vous). Lines are
// separated by \r\n, and each colon has a non-breaking space before it.
inline constexpr QStringView kSeriesCSignalFamiliar =
    u"Retiens bien ce signal. Les mots vont tomber l'un après l'autre, très vite.\r\n"
    u"Quand le signal passe\u00A0: barre d'espace ou clic gauche.\r\n"
    u"Quand passe un mot de même sens\u00A0: touche Entrée ou clic droit.\r\n"
    u"Réagis juste après le mot, pendant que le suivant s'affiche.";
inline constexpr QStringView kSeriesCSignalFormal =
    u"Retenez bien ce signal. Les mots vont tomber l'un après l'autre, très vite.\r\n"
    u"Quand le signal passe\u00A0: barre d'espace ou clic gauche.\r\n"
    u"Quand passe un mot de même sens\u00A0: touche Entrée ou clic droit.\r\n"
    u"Réagissez juste après le mot, pendant que le suivant s'affiche.";
// The & marks the next letter as the button's Alt mnemonic in Qt.
inline constexpr QStringView kSeriesCContinue = u"&Continuer";

// The list result box.
inline constexpr QStringView kSeriesCResultCaption = u"Série C — résultat de la liste";
inline constexpr QStringView kSeriesCListNumber = u"Liste %1 sur 6";
inline constexpr QStringView kSeriesCTheSignal = u"Le signal";
inline constexpr QStringView kSeriesCTheSynonyms = u"Les mots de même sens";
inline constexpr QStringView kSeriesCMissed = u"Oubli\u00A0:";
inline constexpr QStringView kSeriesCOutOf = u"sur";
inline constexpr QStringView kSeriesCConfusedWithSignal = u"Pris pour le signal\u00A0:";
inline constexpr QStringView kSeriesCConfusedWithSynonym = u"Pris pour un mot de même sens\u00A0:";
inline constexpr QStringView kSeriesCNoConfusion = u"aucun";

// File problems: the path follows.
inline constexpr QStringView kSeriesCListUnreadable =
    u"Une liste de la série C est introuvable ou abîmée (%1)\u00A0; l'exercice ne peut pas commencer\u00A0:\r\n";
inline constexpr QStringView kSeriesCListMissing = u"fichier introuvable";
inline constexpr QStringView kSeriesCNoSuchExercise =
    u"Cet exercice de la série C n'a pas été trouvé dans les résultats enregistrés.";

} // namespace odra::texts
