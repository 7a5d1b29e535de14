#pragma once
// The training driver: command "Entraînement" (identification, busy flag, the
// learner's next series, advice page), the seven series launch requests
// (instructions, the exercise, the cycle moved on, the chart, the offer of
// the following series), the history replays and the free choice.
//
// A training period: identified -> busy flag set -> advice -> series
// requested -> [series run] -> asked once "next series?" -> at most one more
// series -> idle. The busy flag set by the training is cleared on every way
// out of a series handler and of the command itself. Between periods no
// learner is current, so nothing left behind can clear the flag of a learner
// who has gone on to train on another workstation.
//
// Qt Core only: everything with a window comes through Services and
// SeriesEntryPoints.

#include "shell/training/services.h"

namespace odra::training {

// The state of the training period, held by the driver.
struct Period
{
    int learner = -1;    // -1: nobody is working
    int library = 0;
    int seriesDone = 0;  // in this training period
    int nextSeries = -1; // read at the start of the period
    int seriesBText = 0; // written by Series B, not read here
    bool busy = false;   // this program set the learner's busy flag
};

class TrainingDriver
{
public:
    TrainingDriver(Services &services, SeriesEntryPoints &series);

    // Commands 43, 49 and 45.
    void training();
    void history();
    void freeChoice();
    // A series launch request: training when source is negative, otherwise
    // the free choice of exercise `source`.
    void launch(Series series, long source);
    // History commands 60 to 65.
    void replay(Series series);

    void setSeriesEntryPoints(SeriesEntryPoints &series) { m_entries = &series; }

    const Period &period() const { return m_period; }
    // Written from outside only to put a period in place: the work area
    // marking a learner at work, a test setting up a case.
    Period &period() { return m_period; }

private:
    // The launch request of a learner: true when it posted the following
    // series.
    bool runRequest(Series series, long source);
    // Runs the exercise; its result, kAbandoned when it did not count.
    int run(Series series, int text, bool zoneSet, int testNumber, bool training, long source);
    int runHistory(Series series);
    void tellNotAvailable(Series series, bool training);
    void tell(const QString &text, Icon icon);
    bool askNextSeries(int addressCode);

    Services &m_services;
    SeriesEntryPoints *m_entries;
    Period m_period;
};

} // namespace odra::training
