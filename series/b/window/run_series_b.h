#pragma once
// Series B from start to end with the scheduler given: what Execute_Serie_B
// does, open to tests and to the end-to-end run of the program.

#include "platform/scheduler.h"
#include "series/b/presentation.h"

class QWidget;

namespace odra::exo_b {

struct Request
{
    int library = 1;
    int learner = 0;
    bool training = false;
    bool history = false;  // replay the last training (`training` is then false)
    int chosenText = -1;   // free choice
};

// Returns 1 when the exercise ran to its end, kAbandoned when the learner
// quit, a file was missing or damaged (the user was told which) or the
// store did not keep a training's result. `text` receives the text used.
int runSeriesB(const Request &request, Scheduler &scheduler, QWidget *parent, int &text, SpanTimings timings = {});

} // namespace odra::exo_b
