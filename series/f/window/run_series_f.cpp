/*
 * Runs one Series F session from start to end. It picks the text and the reading speed, loads the
 * text and builds the Views on the given scheduler. It then runs the dialog, either as a read-only
 * replay of the last training's history or as the exercise on a fresh Card. A replay returns 1
 * once the dialog closes and stores nothing. The exercise stores a result only when exec returns
 * 1: in training it goes with the card's history, in free choice without one.
 */
#include "series/f/window/run_series_f.h"

#include "cover/couverture.h"
#include "platform/environment.h"
#include "platform/main_program.h"
#include "platform/types.h"
#include "results_store/resultat.h"
#include "series/f/card.h"
#include "series/f/series_f_files.h"
#include "series/f/views.h"
#include "series/f/window/dial_serie_f.h"

namespace odra::exo_f {

namespace {
constexpr int kSeriesFCover = 6;
}

int runSeriesF(const Request &request, Scheduler &scheduler, QWidget *parent)
{
    int text = request.chosenText;
    // -1 means no speed yet; any value still not positive after the branches below becomes
    // kDefaultSpeed.
    long speed = -1;
    std::optional<Historique_F> history;
    if (request.replay) {
        history = loadHistory(request.learner);
        if (!history)
            return kAbandoned;
        text = history->text;
        speed = history->speed;
    } else {
        int next = 0;
        Resultat().Get_Next_F(request.learner, next, speed);
        // Only training takes the text Get_Next_F gives; free choice keeps chosenText.
        if (request.training)
            text = next;
    }
    if (speed <= 0)
        speed = kDefaultSpeed;

    const std::optional<TextData> data = loadText(request.library, text);
    if (!data)
        return kAbandoned;
    // A replay shows view 4 as it was; an exercise takes the latest Series B span.
    const int span = history && history->spanSize > 0 ? history->spanSize : latestSpanSize(request.learner);
    Views views(data->text.words, speed, span, scheduler);
    const bool formal = isFormal(env().addressForm(request.learner));

    if (history) {
        Dial_Serie_F dialog(*data, *history, views, parent);
        Affiche_Couverture(&dialog, request.library, kSeriesFCover, text, true, -1);
        dialog.exec();
        views.stop();
        return 1;
    }

    Card card(data->card);
    int outcome = kAbandoned;
    {
        Dial_Serie_F dialog(*data, card, views, request.training, formal, parent);
        Affiche_Couverture(&dialog, request.library, kSeriesFCover, text, true, -1);
        outcome = dialog.exec();
        views.stop();
    }
    // Any exec value other than 1 counts as a quit.
    if (outcome != 1)
        return kAbandoned;
    // Stored only now, at the normal end: a quit stores nothing.
    const Resultat_F result = card.result(data->text.version.textValue(), text, speed);
    if (request.training) {
        // A failed training save reports kAbandoned; saveFreeChoice's outcome is not checked, so
        // free choice returns 1 either way.
        if (!saveTraining(request.learner, result, card.history(text, speed, span)))
            return kAbandoned;
    } else {
        saveFreeChoice(request.learner, result);
    }
    return 1;
}

} // namespace odra::exo_f
