#pragma once
// The driver's services as the program gives them: the identification and
// choice dialogs of the roster, the roster and results store, the advice
// page, instruction dialogs, charts and end window, all modal over the main
// frame of the work area.

#include "shell/training/services.h"

namespace odra {
class TTulo_Client;
}

namespace odra::training {

class WorkAreaServices final : public Services
{
public:
    explicit WorkAreaServices(TTulo_Client &workArea) : m_area(workArea) {}

    int identify(int mode) override;
    int chooseHistory(int learner) override;
    Choice chooseExercise(int learner, int library) override;

    Position position(int learner) override;
    int library(int learner) override;
    void advanceCycle(int learner, int codeAfter, double seconds) override;
    int daysSinceLastTraining(int learner, int &advice) override;
    void storeAdvice(int learner, int advice) override;
    int addressForm(int learner) override;

    void setBusy(int learner, bool busy) override;
    void nextSeriesD(int learner, int &text, bool &zoneSet) override;
    void readSeriesD(int learner, int index) override;
    int nextTest(int learner) override;

    int advice(int advice, int addressCode, int days) override;
    int instructions(int seriesIndex, int addressCode, int learner, bool history) override;
    void chart(Series series, int learner, int library, bool official, bool freeChoice) override;
    void endWindow(const QString &text, int learner, int library) override;
    Button ask(const Message &message) override;

    void hideFollowUp() override;
    void showFollowUp() override;
    void repaint() override;
    void releasePointer() override;
    void notifyMainWindow(int message) override;
    void post(int command, long source) override;

    Clock &clock() override;

private:
    TTulo_Client &m_area;
};

} // namespace odra::training
