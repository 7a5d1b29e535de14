#pragma once
// Deliverable exo_e: Series E, the text with twelve missing words.

class QWidget;

namespace odra {

// kind: the learner's library (1 or 2). Training: the text from the results
// store, the result stored and historiq/serie_e/res<L>.his written; free
// choice (`training` false): text number `text`, res<L>.cho written, the
// exit button shown. Returns 1 when the learner left through "Sortir" at the
// end of the text, -5 when the learner left early or a file was missing or
// damaged (the user was told which; nothing was stored).
int Execute_Serie_E(QWidget *parent, int kind, int learner, bool training, int text);

// The replay of the learner's last training; 2 when closed, -5 when there
// is nothing to replay (the user was told).
int Execute_Historique_Serie_E(QWidget *parent, int kind, int learner);

} // namespace odra
