#pragma once
// Deliverable exo_c: Series C, signal word groups falling in cascade.

class QWidget;

namespace odra {

// library: the learner's library (1 or 2). training: the lists the results
// store gives next, the result stored through it. Otherwise `exercise`
// chooses them: 0 the first exercise's, -1 those of the learner's last
// result, n those of stored result n; the result goes to the free-choice
// file. Returns 1 at the end of the six lists, -5 when the learner left or
// a list file or the chosen result was missing (the user was told; nothing
// was stored).
int Execute_Serie_C(QWidget *parent, int library, int learner, bool training, int exercise);

} // namespace odra
