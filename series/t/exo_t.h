#pragma once
// Deliverable exo_t: the youth reading-speed series, in two modal calls made
// one after the other on the same text.

class QWidget;

namespace odra {

// Reading phase: shows the text as a book of pages, measures the reading
// time and sets `speed` (words per hour). official: a training run (the text
// is the learner's next one); otherwise `chosenText` is read. Returns the
// text number read, or -5 when the learner quit.
int Execute_Dial_Serie_T(QWidget *parent, int library, int learner, bool official, long &speed, int chosenText);

// Question phase on the text just read: verification and six questions,
// scored and stored. Returns 1 when completed, -5 when abandoned; `answer`
// receives the question-file read position after the fourth question.
int Execute_Fond_Serie_T(QWidget *parent, int library, int text, int learner, bool official, long speed,
                         long &answer);

} // namespace odra
