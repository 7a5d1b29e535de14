/*
 * Runs one Series B exercise. It picks the text, loads it, builds a fresh or replayed Exercise,
 * shows it in the modal dialog after its cover, and maps the outcome to 1 or kAbandoned.
 */
#include "series/b/window/run_series_b.h"

#include "cover/couverture.h"
#include "platform/types.h"
#include "series/b/series_b_files.h"
#include "series/b/window/dial_serie_b.h"

namespace odra::exo_b {

namespace {
constexpr int kSeriesBCover = 2;
} // namespace

int runSeriesB(const Request &request, Scheduler &scheduler, QWidget *parent, int &text, SpanTimings timings)
{
    const Next next = nextExercise(request.learner);
    std::optional<Historique_B> history;
    // Training takes the scheduled next text and free choice the chosen one; a replay overrides
    // either with the history's text below.
    text = request.training ? next.text : request.chosenText;
    if (request.history) {
        history = loadHistory(request.learner);
        if (!history)
            return kAbandoned;
        text = history->text;
        history->learner = request.learner; // the file is the learner's own
    }
    std::optional<TextData> data = loadText(request.library, text);
    if (!data)
        return kAbandoned;

    Exercise exercise = history ? Exercise::replay(*history, data->questions)
                                : Exercise::fresh(request.learner, text, next.speed, data->questions);

    // Captures request and exercise by reference, which holds because the dialog runs and calls it
    // inside this function; only training's save can report a failure.
    const auto store = [&]() -> bool {
        if (request.training)
            return saveTraining(request.learner, exercise.result(), exercise.history());
        saveFreeChoice(request.learner, exercise.history());
        return true;
    };
    Dial_Serie_B dialog(exercise, data->text.words, scheduler, request.training, store, parent, timings);
    Affiche_Couverture(&dialog, request.library, kSeriesBCover, text, true, -1);
    const int outcome = dialog.exec();
    if (outcome != 1)
        return kAbandoned;
    // A training whose result the store did not keep is not done.
    if (request.training && !dialog.stored())
        return kAbandoned;
    return 1;
}

} // namespace odra::exo_b
