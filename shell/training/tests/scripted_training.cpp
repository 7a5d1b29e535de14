#include "scripted_training.h"

#include <gtest/gtest.h>

namespace odra::testing {

namespace {

// Booleans appear as "true"/"false" in log entries, so tests can compare entries as plain text.
QString b(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

int ScriptedServices::identify(int mode)
{
    log << QStringLiteral("identify(%1)").arg(mode);
    return identified;
}

int ScriptedServices::chooseHistory(int learner)
{
    log << QStringLiteral("chooseHistory(%1)").arg(learner);
    return historyButton;
}

training::Choice ScriptedServices::chooseExercise(int learner, int library)
{
    log << QStringLiteral("chooseExercise(%1,%2)").arg(learner).arg(library);
    return choice;
}

training::Position ScriptedServices::position(int learner)
{
    log << QStringLiteral("position(%1)").arg(learner);
    // An unknown learner reports series 0, library -1 and not finished; the `contains` check keeps
    // the map from gaining an entry.
    if (!learners.contains(learner))
        return {0, -1, false};
    const ScriptedLearner &l = learners[learner];
    // A finished learner reports kTrainingFinished in place of its stored next series.
    return {l.finished ? kTrainingFinished : l.nextSeries, l.library, l.finished};
}

int ScriptedServices::library(int learner)
{
    log << QStringLiteral("library(%1)").arg(learner);
    return learners.contains(learner) ? learners[learner].library : -1;
}

void ScriptedServices::advanceCycle(int learner, int codeAfter, double seconds)
{
    log << QStringLiteral("advanceCycle(%1,%2,%3)").arg(learner).arg(codeAfter).arg(seconds);
    // `operator[]` creates a default learner if none exists; `seconds` only goes into the log.
    learners[learner].nextSeries = codeAfter;
}

int ScriptedServices::daysSinceLastTraining(int learner, int &advice)
{
    log << QStringLiteral("daysSinceLastTraining(%1)").arg(learner);
    // The stored advice goes out through the reference; like `advanceCycle`, `operator[]` adds a
    // missing learner.
    advice = learners[learner].advice;
    return learners[learner].days;
}

void ScriptedServices::storeAdvice(int learner, int advice)
{
    log << QStringLiteral("storeAdvice(%1,%2)").arg(learner).arg(advice);
    learners[learner].advice = advice;
}

// `value()` yields a default learner's code for an unknown id without inserting it, and this call
// is not logged.
int ScriptedServices::addressForm(int learner) { return learners.value(learner).addressCode; }

void ScriptedServices::setBusy(int learner, bool busy)
{
    log << QStringLiteral("setBusy(%1,%2)").arg(learner).arg(b(busy));
    this->busy[learner] = busy;
}

void ScriptedServices::nextSeriesD(int learner, int &text, bool &zoneSet)
{
    log << QStringLiteral("nextSeriesD(%1)").arg(learner);
    // The scripted text and zone flag are returned whatever the learner.
    text = nextDText;
    zoneSet = nextDZones;
}

void ScriptedServices::readSeriesD(int learner, int index)
{
    // Only logged; nothing is stored.
    log << QStringLiteral("readSeriesD(%1,%2)").arg(learner).arg(index);
}

int ScriptedServices::nextTest(int learner)
{
    log << QStringLiteral("nextTest(%1)").arg(learner);
    return testNumber;
}

int ScriptedServices::advice(int advice, int addressCode, int days)
{
    log << QStringLiteral("advice(%1,%2,%3)").arg(advice).arg(addressCode).arg(days);
    // Returns the advice given plus one, e.g. advice(2, …) returns 3.
    return advice + 1;
}

int ScriptedServices::instructions(int seriesIndex, int addressCode, int learner, bool history)
{
    log << QStringLiteral("instructions(%1,%2,%3,%4)").arg(seriesIndex).arg(addressCode).arg(learner).arg(b(history));
    return instructionsAnswer;
}

void ScriptedServices::chart(training::Series series, int learner, int library, bool official, bool freeChoice)
{
    // The series shows in the log as its letter from training::info.
    log << QStringLiteral("chart(%1,%2,%3,%4,%5)")
               .arg(QLatin1Char(training::info(series).letter))
               .arg(learner)
               .arg(library)
               .arg(b(official), b(freeChoice));
}

void ScriptedServices::endWindow(const QString &text, int learner, int library)
{
    log << QStringLiteral("endWindow(\"%1\",%2,%3)").arg(text).arg(learner).arg(library);
}

Button ScriptedServices::ask(const Message &message)
{
    // Every message is kept in `asked`, whatever answer it gets.
    asked << message;
    // Only a message offering Yes takes a scripted answer; any other gets Ok. With answers {Yes}
    // and two Yes prompts, the first gets Yes and the second No, since an empty queue answers No.
    Button answer = Button::Ok;
    if (message.buttons & Button::Yes) {
        answer = answers.empty() ? Button::No : answers.front();
        if (!answers.empty())
            answers.pop_front();
    }
    log << QStringLiteral("ask -> %1").arg(answer == Button::Yes ? "Yes" : answer == Button::No ? "No" : "Ok");
    return answer;
}

void ScriptedServices::post(int command, long source)
{
    log << QStringLiteral("post(%1,%2)").arg(command).arg(source);
    // Queued commands run only when the test calls pump().
    posted << std::pair{command, source};
}

int ScriptedSeries::ran(const QString &name, const QString &call)
{
    m_log << call;
    // The hook runs inside the series call, so a test can act while the series is "running".
    if (during)
        during();
    // Any series without a scripted result returns 1.
    return results.value(name, 1);
}

int ScriptedSeries::Execute_Serie_A(int library, int learner, bool training, bool history)
{
    return ran(QStringLiteral("A"), QStringLiteral("A(%1,%2,%3,%4)").arg(library).arg(learner).arg(b(training), b(history)));
}

int ScriptedSeries::Execute_Serie_B(int library, int learner, bool training, bool history, int &text, int source)
{
    // The text out-parameter is always 42 and is set before the hook runs.
    text = 42;
    return ran(QStringLiteral("B"), QStringLiteral("B(%1,%2,%3,%4,%5)")
                                        .arg(library).arg(learner).arg(b(training), b(history)).arg(source));
}

int ScriptedSeries::Execute_Serie_C(int library, int learner, bool training, int source)
{
    return ran(QStringLiteral("C"), QStringLiteral("C(%1,%2,%3,%4)").arg(library).arg(learner).arg(b(training)).arg(source));
}

int ScriptedSeries::Execute_Serie_D(int library, int learner, int text, bool zoneSet, bool training, bool history,
                                    int offset)
{
    return ran(QStringLiteral("D"), QStringLiteral("D(%1,%2,%3,%4,%5,%6,%7)")
                                        .arg(library).arg(learner).arg(text)
                                        .arg(b(zoneSet), b(training), b(history)).arg(offset));
}

int ScriptedSeries::Execute_Serie_E(int library, int learner, bool training, int source)
{
    return ran(QStringLiteral("E"), QStringLiteral("E(%1,%2,%3,%4)").arg(library).arg(learner).arg(b(training)).arg(source));
}

int ScriptedSeries::Execute_Historique_Serie_E(int library, int learner)
{
    return ran(QStringLiteral("HistoriqueE"), QStringLiteral("HistoriqueE(%1,%2)").arg(library).arg(learner));
}

int ScriptedSeries::Execute_Serie_F(int library, int learner, bool training, bool history, int source)
{
    return ran(QStringLiteral("F"), QStringLiteral("F(%1,%2,%3,%4,%5)")
                                        .arg(library).arg(learner).arg(b(training), b(history)).arg(source));
}

int ScriptedSeries::Execute_Dial_Serie_T(int library, int learner, bool training, long &speed, int source)
{
    // Set before `ran`, so the `during` hook already sees the scripted speed.
    speed = readingSpeed;
    const int result = ran(QStringLiteral("DialT"), QStringLiteral("DialT(%1,%2,%3,%4)")
                                                         .arg(library).arg(learner).arg(b(training)).arg(source));
    // A result of 1 is replaced by the scripted text read; other results pass through unchanged.
    return result == 1 ? textRead : result;
}

int ScriptedSeries::Execute_Fond_Serie_T(int library, int text, int learner, bool training, long speed, long &answer)
{
    // The answer out-parameter is always 99.
    answer = 99;
    return ran(QStringLiteral("FondT"), QStringLiteral("FondT(%1,%2,%3,%4,%5)")
                                             .arg(library).arg(text).arg(learner).arg(b(training)).arg(speed));
}

int ScriptedSeries::Execute_Serie_T_Adulte(int text, int library, int learner, bool training, long value,
                                           int chosenText)
{
    return ran(QStringLiteral("TAdulte"), QStringLiteral("TAdulte(%1,%2,%3,%4,%5,%6)")
                                               .arg(text).arg(library).arg(learner).arg(b(training))
                                               .arg(value).arg(chosenText));
}

void ScriptedTraining::pump()
{
    // The emptiness check is repeated, so commands posted while a launch runs are drained too, in
    // FIFO order.
    while (!services.posted.isEmpty()) {
        const auto [command, source] = services.posted.takeFirst();
        // Series messages launch a series and history commands replay one. Anything else fails the
        // test but does not stop the loop.
        if (const auto series = training::seriesOfMessage(command))
            driver.launch(*series, source);
        else if (const auto replayed = training::seriesOfHistoryCommand(command))
            driver.replay(*replayed);
        else
            ADD_FAILURE() << "posted an unknown command " << command;
    }
}

QStringList ScriptedTraining::from(const QString &prefix) const
{
    // Returns the log from the first entry with the prefix to its end, or an empty list when no
    // entry matches.
    for (qsizetype i = 0; i < services.log.size(); ++i) {
        if (services.log[i].startsWith(prefix))
            return services.log.mid(i);
    }
    return {};
}

QStringList ScriptedTraining::matching(const QString &prefix) const
{
    // Keeps every matching entry in log order; duplicates stay.
    QStringList found;
    for (const QString &entry : services.log) {
        if (entry.startsWith(prefix))
            found << entry;
    }
    return found;
}

} // namespace odra::testing
