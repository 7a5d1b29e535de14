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

// The learner's next text cannot be chosen: the program stops.
inline constexpr QStringView kReadingNoNextText =
    u"Un problème de fichier est survenu avec \r\nRES_T.RES\r\nODRA va s'arrêter !! ";
// The text file of the exercise; the path follows.
inline constexpr QStringView kReadingTextMissing =
    u"Le texte de l'exercice est introuvable ou ne peut pas être lu :\r\n";
inline constexpr QStringView kReadingTextDamaged =
    u"Le texte de l'exercice est abîmé ou incomplet, il ne peut pas être présenté :\r\n";

} // namespace odra::texts
