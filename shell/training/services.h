#pragma once
// What the training driver needs from the rest of the program, as
// interfaces: the work area wires the real dialogs, roster, results store and
// libraries; tests script them.

#include "platform/prompts.h"
#include "shell/training/series_table.h"

#include <QString>

namespace odra {
class Clock;
}

namespace odra::training {

// A learner's place in the training, read at the start of a period.
struct Position
{
    int nextSeries = 0;   // 0..6, or kTrainingFinished
    int library = 0;      // -1: the learner is not in the roster
    bool finished = false; // the whole training is done
};

// The free-choice dialog's answer: tab 0 A .. 6 T and exercise; -1 and -1
// when nothing was chosen.
struct Choice
{
    int tab = -1;
    int exercise = -1;
};

class Services
{
public:
    virtual ~Services() = default;

    // Identification (mode 0 training, 1 history, 2 free choice): the learner
    // + 1000, or less when nobody was chosen.
    virtual int identify(int mode) = 0;
    virtual int chooseHistory(int learner) = 0; // button id, or 2
    virtual Choice chooseExercise(int learner, int library) = 0;

    // Roster.
    virtual Position position(int learner) = 0;
    virtual int library(int learner) = 0;
    virtual void advanceCycle(int learner, int codeAfter, double seconds) = 0;
    virtual int daysSinceLastTraining(int learner, int &advice) = 0;
    virtual void storeAdvice(int learner, int advice) = 0;
    virtual int addressForm(int learner) = 0; // 0..3

    // Results store.
    virtual void setBusy(int learner, bool busy) = 0;
    virtual void nextSeriesD(int learner, int &text, bool &zoneSet) = 0;
    virtual void readSeriesD(int learner, int index) = 0;
    virtual int nextTest(int learner) = 0;

    // Outside libraries and windows.
    virtual int advice(int advice, int addressCode, int days) = 0; // the index to store
    virtual int instructions(int seriesIndex, int addressCode, int learner, bool history) = 0; // 1: start
    virtual void chart(Series series, int learner, int library, bool official, bool freeChoice) = 0;
    virtual void endWindow(const QString &text, int learner, int library) = 0;
    virtual Button ask(const Message &message) = 0;

    // The work area.
    virtual void hideFollowUp() = 0;
    // Back at the end of the period: the household's window, refreshed.
    virtual void showFollowUp() = 0;
    virtual void repaint() = 0;
    virtual void releasePointer() = 0;
    virtual void notifyMainWindow(int message) = 0;
    // Posted: runs once the current command has returned.
    virtual void post(int command, long source) = 0;

    virtual Clock &clock() = 0;
};

// The exercise of each series. A series whose library is not in this
// version answers false to isAvailable and is never called. Every entry
// point returns kAbandoned (-5) when the learner quit.
class SeriesEntryPoints
{
public:
    virtual ~SeriesEntryPoints() = default;

    virtual bool isAvailable(Series series) const = 0;

    virtual int Execute_Serie_A(int library, int learner, bool training, bool history) = 0;
    virtual int Execute_Serie_B(int library, int learner, bool training, bool history, int &text, int source) = 0;
    virtual int Execute_Serie_C(int library, int learner, bool training, int source) = 0;
    virtual int Execute_Serie_D(int library, int learner, int text, bool zoneSet, bool training, bool history,
                                int offset) = 0;
    virtual int Execute_Serie_E(int library, int learner, bool training, int source) = 0;
    virtual int Execute_Historique_Serie_E(int library, int learner) = 0;
    virtual int Execute_Serie_F(int library, int learner, bool training, bool history, int source) = 0;
    virtual int Execute_Dial_Serie_T(int library, int learner, bool training, long &speed, int source) = 0;
    virtual int Execute_Fond_Serie_T(int library, int text, int learner, bool training, long speed,
                                     long &answer) = 0;
    virtual int Execute_Serie_T_Adulte(int text, int library, int learner, bool training, long value,
                                       int chosenText) = 0;
};

} // namespace odra::training
