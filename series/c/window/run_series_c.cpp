#include "series/c/window/run_series_c.h"

#include "platform/types.h"
#include "series/c/series_c_files.h"
#include "series/c/window/dial_serie_c.h"

namespace odra::exo_c {

int runSeriesC(const Request &request, Scheduler &scheduler, QWidget *parent, Timings timings)
{
    const std::optional<Parameters> parameters = parametersFor(request.learner, request.training, request.exercise);
    if (!parameters)
        return kAbandoned;
    std::optional<Exercise> exercise = loadExercise(request.library, *parameters);
    if (!exercise)
        return kAbandoned;

    int outcome = kAbandoned;
    {
        Dial_Serie_C dialog(*exercise, scheduler, request.learner, request.training, timings, parent);
        outcome = dialog.exec();
    }
    if (outcome != 1)
        return kAbandoned;
    // A training whose result the store did not take is not done: the
    // learner's cycle must not move past it.
    if (request.training)
        return saveTraining(request.learner, exercise->result()) ? 1 : kAbandoned;
    saveFreeChoice(request.learner, exercise->result());
    return 1;
}

} // namespace odra::exo_c
