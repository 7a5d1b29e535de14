/*
 * Runs one Series E session or the replay of the last one. For a session in training, the text
 * number may be replaced through Resultat. The text is then loaded, and the Exercise and dialog
 * are built and shown after the cover. Only exit code 1 saves anything: the result and history in
 * training, where a failed save gives kAbandoned, or the history alone in free choice. A missing
 * text or any other exit code gives kAbandoned.
 */
#include "series/e/window/run_series_e.h"

#include "cover/couverture.h"
#include "platform/environment.h"
#include "platform/types.h"
#include "results_store/resultat.h"
#include "series/e/exercise.h"
#include "series/e/replay.h"
#include "series/e/series_e_files.h"
#include "series/e/window/dial_serie_e.h"
#include "series/e/window/replay_e.h"

namespace odra::exo_e {

namespace {

// Cover index passed to Affiche_Couverture for both the session and the replay.
constexpr int kSeriesECover = 5;

} // namespace

int runSeriesE(const Request &request, const Clock &clock, QWidget *parent)
{
    int text = request.text;
    if (request.training)
        Resultat().Get_Next_E(request.learner, text);
    const std::optional<TextData> data = loadText(request.library, text);
    if (!data)
        return kAbandoned;
    const bool formal = isFormal(env().addressForm(request.learner));
    Exercise exercise(data->help, text, clock);
    // The quit button is offered only outside training.
    Dial_Serie_E dialog(exercise, data->text, formal, !request.training, parent);
    Affiche_Couverture(&dialog, request.library, kSeriesECover, text, true, -1);
    // The dialog returns 1 only through the leave button at the end of the text.
    if (dialog.exec() != 1)
        return kAbandoned;
    if (request.training)
        return saveTraining(request.learner, exercise.result(), exercise.history()) ? 1 : kAbandoned;
    saveFreeChoice(request.learner, exercise.history());
    return 1;
}

int runSeriesEReplay(int library, int learner, QWidget *parent)
{
    const std::optional<Historique_E> history = loadHistory(learner);
    if (!history)
        return kAbandoned;
    // The replayed text is the one recorded with the first hole of the history.
    const int text = history->holes[0].text;
    const std::optional<TextData> data = loadText(library, text);
    if (!data)
        return kAbandoned;
    Replay replay(*history, data->help);
    ReplayE dialog(replay, data->text, parent);
    Affiche_Couverture(&dialog, library, kSeriesECover, text, true, -1);
    // Returns the replay dialog's code, which is 2 whether it is closed by its button or by
    // reject().
    return dialog.exec();
}

} // namespace odra::exo_e
