#pragma once
// How a series chooses between the familiar "tu" and the formal "vous"
// wording: it asks the main program for the learner's form of address each
// time it builds such a text.

#include <QString>

namespace odra {

// True for the formal "vous" (codes 0 and 1), false for "tu" (2 and 3).
bool formalAddress(int learner);

// The wording that fits the learner.
QString byAddress(int learner, const QString &familiar, const QString &formal);

} // namespace odra
