#pragma once
// What the end window says, chosen without a window.

#include <QString>

namespace odra::fin {

enum class EndKind {
    Run,          // the program closes
    Period,       // a learner's training period is over
    TrainingDone, // a learner has completed the whole training
};

struct EndWords
{
    QString title;
    QString text; // "\r\n" line breaks, as the system's texts
};

// Which end: learner < 0 is the end of the run; "FININI", or a learner the
// roster marks as finished, the end of the whole training.
EndKind endKind(const QString &text, int learner, bool finishedInRoster);

// The words for that end. name: how to greet the learner (empty: no name);
// formal: "vous" rather than "tu"; givenText: the caller's text, shown in
// place of the encouragement at the end of a period when not empty.
EndWords endWords(EndKind kind, const QString &name, bool formal, const QString &givenText = {});

// How the window greets a learner: the first name, with the family name for
// a formal address; whichever of the two is known when one is empty.
QString greetingName(const QString &firstName, const QString &familyName, bool formal);

} // namespace odra::fin
