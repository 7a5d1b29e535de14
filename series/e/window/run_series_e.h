#pragma once
// Series E from start to end with the clock given: what Execute_Serie_E and
// Execute_Historique_Serie_E do, open to tests.

#include "platform/clock.h"

class QWidget;

namespace odra::exo_e {

struct Request
{
    int library = 1;
    int learner = 0;
    bool training = false;
    int text = 0; // free choice; training takes the store's
};

int runSeriesE(const Request &request, const Clock &clock, QWidget *parent);
int runSeriesEReplay(int library, int learner, QWidget *parent);

} // namespace odra::exo_e
