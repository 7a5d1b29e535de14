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
        // A training whose result the store did not take is not done: the
        // learner's cycle must not move past it.
        if (request.training && !saveTraining(*exercise, request.learner))
            return kAbandoned;
        if (!request.training)
            saveFreeChoice(*exercise, request.learner);
    }
    return 1;
}

} // namespace odra::exo_a
