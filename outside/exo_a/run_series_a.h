#pragma once
// Series A from start to end, with the scheduler and the random generator
// given: what Execute_Serie_A does, open to tests.

#include "outside/exo_a/presentation.h"

#include <QRandomGenerator>

class QWidget;

namespace odra::exo_a {

struct Request
{
    int library = 1;
    int learner = 0;
    bool training = false;
    bool history = false;
};

// Returns 1 when the exercise ran to its end, kAbandoned when the learner
// quit or it could not start (its files were missing; the user was told).
int runSeriesA(const Request &request, Scheduler &scheduler, QRandomGenerator &random, QWidget *parent,
               Timings timings = {});

} // namespace odra::exo_a
