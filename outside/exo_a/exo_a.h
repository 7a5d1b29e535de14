#pragma once
// Our own Series A (outside library exo_a): lists of words flashed one at a
// time; the learner types what was seen.

namespace odra {

// library: 1 youth, 2 adults; training: a training run (stores a Resultat_A
// and writes the history), otherwise a free choice (writes the free-choice
// file); history: replays the last training exercise from the history.
// The window opens over the program's main frame. Returns -5 when the
// learner quit, 1 otherwise.
int Execute_Serie_A(int library, int learner, bool training, bool history);

} // namespace odra
