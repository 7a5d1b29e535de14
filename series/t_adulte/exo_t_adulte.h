#pragma once
// Deliverable exo_t_adulte: the adult reading-speed series, with its
// activities on the text as a document around the reading.

class QWidget;

namespace odra {

// text: the text number (the caller asks the store's Get_Next_Test in
// training); value: 0 from the callers; chosenText: -1 in training, the text
// in free choice. Returns 1 when run to its end, -5 when the learner quit.
int Execute_Serie_T_Adulte(QWidget *parent, int text, int library, int learner, bool official, long value,
                           int chosenText);

} // namespace odra
