#pragma once
// Deliverable exo_f: Series F, the indexing card of a text shown in
// silhouette with words in blue.

class QWidget;

namespace odra {

// library: the learner's library (1 or 2). Training (`training` true): the
// text and speed from the results store; the result is stored, the history
// written to historiq/serie_f/res<L>.his and the result to res<L>.cho. Free
// choice (`training` and `replay` false): text `chosenText`, the learner's
// speed (20000 words per hour without one); only res<L>.cho is written, and
// the exit button is offered. Replay: the text and speed of the last
// training's history, nothing stored. Returns 1 at the normal end, -5 when
// the learner left or a file was missing or damaged (the user was told
// which; nothing was stored).
int Execute_Serie_F(QWidget *parent, int library, int learner, bool training, bool replay, int chosenText);

} // namespace odra
