#pragma once
// Deliverable exo_d: Series D, the timed exploration of a text in silhouette.

class QWidget;

namespace odra {

// kind: the learner's library (1 or 2). Exercise mode: `learner`, `text` and
// the zone set from the results store; training stores the result and writes
// historiq/serie_d/res<L>.his, a free choice writes res<L>.cho and offers the
// exit button. History mode (`history` true): `text` carries the learner
// number and the text comes from the learner's .his; nothing is stored.
// `offset` (0 or 800) is recomputed from kind. Returns 1 when the series ran
// to its end, -5 when the learner left or a file was missing or damaged (the
// user was told which; nothing was stored).
int Execute_Serie_D(QWidget *parent, int kind, int learner, int text, bool zoneSet, bool training, bool history,
                    int offset);

} // namespace odra
