#pragma once
// Deliverable exo_b: Series B, reading spans revealed over a page of
// silhouettes.

class QWidget;

namespace odra {

// library: the learner's library (1 or 2). training: the text and the
// learner's speed come from the results store; the result is stored and
// historiq/serie_b/res<L>.his written. training and history false: a free
// choice of `chosenText`, written to res<L>.cho, with the exit button.
// history: the replay of the last training from res<L>.his; nothing is
// stored. `text` receives the text used. Returns 1 when the exercise ran to
// its end, -5 when the learner left it or a file was missing or damaged
// (the user was told which; nothing was stored).
int Execute_Serie_B(QWidget *parent, int library, int learner, bool training, bool history, int &text,
                    int chosenText);

} // namespace odra
