#pragma once
// Doubles of the training driver's collaborators: a roster and results store
// in memory, dialogs answered from a script, and series that record how they
// were called. Every call lands in one log, in order.

#include "platform/clock.h"
#include "shell/training/services.h"
#include "shell/training/training_driver.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>
#include <utility>

namespace odra::testing {

struct ScriptedLearner
{
    int nextSeries = 0;
    int library = 1;
    bool finished = false;
    int addressCode = 0;
    int advice = 1;
    int days = 3;
};

class ScriptedServices final : public training::Services
{
public:
    int identify(int mode) override;
    int chooseHistory(int learner) override;
    training::Choice chooseExercise(int learner, int library) override;
    training::Position position(int learner) override;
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
    void chart(training::Series series, int learner, int library, bool official, bool freeChoice) override;
    void endWindow(const QString &text, int learner, int library) override;
    Button ask(const Message &message) override;
    void hideFollowUp() override { log << QStringLiteral("hideFollowUp"); }
    void repaint() override {}
    void releasePointer() override { log << QStringLiteral("releasePointer"); }
    void notifyMainWindow(int message) override { log << QStringLiteral("notify(%1)").arg(message); }
    void post(int command, long source) override;
    Clock &clock() override { return manualClock; }

    QMap<int, ScriptedLearner> learners;
    int identified = -2;           // what identification answers
    int historyButton = 2;         // the history choice's answer
    training::Choice choice;       // the free choice's answer
    int instructionsAnswer = 1;
    std::deque<Button> answers;    // to the questions; No when none is left
    int nextDText = 7;
    bool nextDZones = true;
    int testNumber = 12;

    QMap<int, bool> busy;          // the results store's flags
    QStringList log;
    QList<Message> asked;
    QList<std::pair<int, long>> posted;
    ManualClock manualClock;
};

class ScriptedSeries final : public training::SeriesEntryPoints
{
public:
    explicit ScriptedSeries(QStringList &log) : m_log(log) {}

    bool isAvailable(training::Series series) const override { return !unavailable.contains(series); }

    int Execute_Serie_A(int library, int learner, bool training, bool history) override;
    int Execute_Serie_B(int library, int learner, bool training, bool history, int &text, int source) override;
    int Execute_Serie_C(int library, int learner, bool training, int source) override;
    int Execute_Serie_D(int library, int learner, int text, bool zoneSet, bool training, bool history,
                        int offset) override;
    int Execute_Serie_E(int library, int learner, bool training, int source) override;
    int Execute_Historique_Serie_E(int library, int learner) override;
    int Execute_Serie_F(int library, int learner, bool training, bool history, int source) override;
    int Execute_Dial_Serie_T(int library, int learner, bool training, long &speed, int source) override;
    int Execute_Fond_Serie_T(int library, int text, int learner, bool training, long speed, long &answer) override;
    int Execute_Serie_T_Adulte(int text, int library, int learner, bool training, long value,
                               int chosenText) override;

    QSet<training::Series> unavailable;
    // Result per entry point name ("A", "DialT", "FondT", "TAdulte"…); 1 when not given.
    QMap<QString, int> results;
    long readingSpeed = 24000; // set by the youth Series T reading phase
    int textRead = 5;          // returned by the reading phase
    // Runs while an exercise is on (e.g. to let time pass).
    std::function<void()> during;

private:
    int ran(const QString &name, const QString &call);
    QStringList &m_log;
};

// The driver with its doubles, and the posted commands run as the work area
// runs them.
struct ScriptedTraining
{
    ScriptedTraining() : series(services.log), driver(services, series) {}

    // Runs what was posted, and what that posts, until nothing is left.
    void pump();
    // The log from the first entry starting with `prefix`.
    QStringList from(const QString &prefix) const;
    QStringList matching(const QString &prefix) const;

    ScriptedServices services;
    ScriptedSeries series;
    training::TrainingDriver driver;
    training::Period &period = driver.period();
};

} // namespace odra::testing
