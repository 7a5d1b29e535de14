#include "outside/exo_a/run_series_a.h"

#include "outside/exo_a/exercise_window.h"
#include "outside/exo_a/series_a_files.h"
#include "platform/types.h"

#include <QApplication>

namespace odra::exo_a {

int runSeriesA(const Request &request, Scheduler &scheduler, QRandomGenerator &random, QWidget *parent,
               Timings timings)
{
    std::optional<Exercise> exercise;
    std::optional<WordBank> bank;
    if (request.history) {
        const std::optional<Historique_A> first = loadHistory(request.learner);
        if (!first)
            return kAbandoned;
        exercise = Exercise::replay(*first);
    } else {
        const std::optional<QStringList> words = loadWordList(request.library);
        if (!words)
            return kAbandoned;
        bank.emplace(*words);
        exercise = Exercise::fresh(request.learner, request.library,
                                   startingConditions(latestResult(request.learner)), *bank, random);
    }

    int outcome = kAbandoned;
    {
        ExerciseWindow window(*exercise, scheduler, request.learner, timings, parent);
        outcome = window.exec();
    }
    if (outcome != 1)
        return kAbandoned;

    // A replay compares with the first answers and keeps nothing.
    if (!request.history) {
        if (request.training)
            saveTraining(*exercise, request.learner);
        else
            saveFreeChoice(*exercise, request.learner);
    }
    return 1;
}

QWidget *mainFrame()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("mainFrame"))
            return window;
    }
    return nullptr;
}

} // namespace odra::exo_a
