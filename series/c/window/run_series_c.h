#pragma once
// Series C from start to end with the scheduler given: what Execute_Serie_C
// does, open to tests and benchmarks.

#include "series/c/cascade.h"

class QWidget;

namespace odra::exo_c {

struct Request
{
    int library = 1;
    int learner = 0;
    bool training = false;
    int exercise = 0; // outside training: 0 the preset, -1 the last result, n result n
};

// Returns 1 when the six lists ran to their end and the result was kept,
// kAbandoned otherwise (the learner left, or the user was told what was
// missing).
int runSeriesC(const Request &request, Scheduler &scheduler, QWidget *parent, Timings timings = {});

} // namespace odra::exo_c
