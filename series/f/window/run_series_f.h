#pragma once
// Series F from start to end with the scheduler given: what Execute_Serie_F
// does, open to tests.

#include "platform/scheduler.h"

class QWidget;

namespace odra::exo_f {

struct Request
{
    int library = 1;
    int learner = 0;
    bool training = false;
    bool replay = false;  // text and speed from the last training's history
    int chosenText = 0;   // free choice
};

// The learner's speed when no reading speed is known.
inline constexpr long kDefaultSpeed = 20000;

int runSeriesF(const Request &request, Scheduler &scheduler, QWidget *parent);

} // namespace odra::exo_f
