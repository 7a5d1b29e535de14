#pragma once
// Series T (youth): the texts of the reading window.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Buttons of the book.
inline constexpr QStringView kReadingPrevious = u"&Précédente";
inline constexpr QStringView kReadingNext = u"&Suivante";
inline constexpr QStringView kReadingEnd = u"&Fin";
inline constexpr QStringView kReadingQuit = u"&Quitter";
// The page label: kReadingPage + page + kReadingOf + page count.
inline constexpr QStringView kReadingPage = u"page ";
inline constexpr QStringView kReadingOf = u" sur ";

// A Series T question file found damaged before the reading; follows its path.
inline constexpr QStringView kReadingNotStarted = u"\r\nL'exercice ne peut pas commencer.";

// The learner's next text cannot be chosen: the program stops.
inline constexpr QStringView kReadingNoNextText =
    u"Un problème de fichier est survenu avec \r\nRES_T.RES\r\nODRA va s'arrêter\u00A0!! ";
// The text file of the exercise; the path follows.
inline constexpr QStringView kReadingTextMissing =
    u"Le texte de l'exercice est introuvable ou ne peut pas être lu\u00A0:\r\n";
inline constexpr QStringView kReadingTextDamaged =
    u"Le texte de l'exercice est abîmé ou incomplet, il ne peut pas être présenté\u00A0:\r\n";

} // namespace odra::texts
