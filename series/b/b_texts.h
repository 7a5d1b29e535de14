/*
 * Declares Series B's texts in two kinds. Numbered questions and captions get their strings from
 * registerSeriesBTexts() and are looked up by number. Everything else is a QStringView constant
 * over a static UTF-16 literal, usable without registration. Several messages come in familiar and
 * formal pairs, to be picked by how the learner is addressed.
 */
#pragma once
// Series B's texts. The numbered ones (the number is the constant's value)
// are registered by registerSeriesBTexts() and read with texts::text(number);
// the others are named constants.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// The values only need to match the registration. They do not follow the presentations' order: the
// third is 358 and the second is 359.
inline constexpr int kSeriesBReviewFamiliar = 351;
inline constexpr int kSeriesBReviewFormal = 352;
inline constexpr int kSeriesBReviewTitle = 353;
inline constexpr int kSeriesBFirstPresentation = 356;
inline constexpr int kSeriesBThirdPresentation = 358;
inline constexpr int kSeriesBSecondPresentation = 359;

void registerSeriesBTexts();

inline constexpr QStringView kSeriesBCaption = u"Série B";
inline constexpr QStringView kSeriesBReplayCaption = u"Série B — historique";
// "%1": the question's number.
inline constexpr QStringView kSeriesBAnswerFamiliar = u"Question n°\u00A0%1 -> Double-clique sur une réponse…";
// Formal counterpart of the line above, with the same %1 placeholder for the question's number.
inline constexpr QStringView kSeriesBAnswerFormal = u"Question n°\u00A0%1 -> Double-cliquez sur une réponse…";
inline constexpr QStringView kSeriesBValidate = u"&Valider";

// The replay's labels.
inline constexpr QStringView kSeriesBFormerAnswerFamiliar = u"Tu avais fait la réponse n°\u00A0:";
// Formal counterpart of the familiar former-answer label above.
inline constexpr QStringView kSeriesBFormerAnswerFormal = u"Vous aviez fait la réponse n°\u00A0:";
inline constexpr QStringView kSeriesBRightAnswer = u"La bonne réponse est la n°\u00A0:";
// The replay's labels are separate views, so a value and its unit, such as "ms" or "caractères",
// are placed on their own.
inline constexpr QStringView kSeriesBSpanSize = u"Taille de l'empan\u00A0:";
inline constexpr QStringView kSeriesBCharacters = u"caractères";
inline constexpr QStringView kSeriesBDisplayTime = u"Temps d'affichage\u00A0:";
inline constexpr QStringView kSeriesBMilliseconds = u"ms";
inline constexpr QStringView kSeriesBSpeed = u"Vitesse\u00A0:";
inline constexpr QStringView kSeriesBWordsPerHour = u"mots à l'heure";

// Files that cannot be read; the path follows.
inline constexpr QStringView kSeriesBTextUnreadable =
    u"Le texte de l'exercice est introuvable ou illisible\u00A0:\r\n";
// These messages end with CR LF, so the path added after them starts on a new line.
inline constexpr QStringView kSeriesBQuestionsUnreadable =
    u"Les questions de l'exercice sont introuvables ou illisibles\u00A0:\r\n";
inline constexpr QStringView kSeriesBHistoryUnreadable =
    u"Le dernier exercice de la série B ne peut pas être revu\u00A0: son historique est introuvable ou abîmé\u00A0:\r\n";
// Also ends with CR LF, so whatever is written after it starts on a new line.
inline constexpr QStringView kSeriesBDamaged = u"(fichier abîmé)\r\n";

} // namespace odra::texts
