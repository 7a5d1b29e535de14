#pragma once
// Leaving an exercise: every series asks before it throws away what the
// learner has done, in the learner's form of address, "Non" by default so
// that a stray Enter keeps the exercise going.

#include <QStringView>

class QWidget;

namespace odra {

namespace texts {
inline constexpr QStringView kQuitExerciseFamiliar =
    u"Veux-tu vraiment arrêter\u00A0? Ce qui a été fait ne sera pas enregistré.";
inline constexpr QStringView kQuitExerciseFormal =
    u"Voulez-vous vraiment arrêter\u00A0? Ce qui a été fait ne sera pas enregistré.";
} // namespace texts

// Asks over `owner` (its window's title as caption); true when the learner
// answers "Oui".
bool confirmQuit(QWidget *owner, bool formal);

} // namespace odra
