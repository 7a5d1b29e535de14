#pragma once
// Where Series E reads and writes, through the results store and the
// platform's files: the text and its helps in serie_e/ of the learner's
// library, the result and the history records. A file that cannot be read
// is named to the user.

#include "records/histories.h"
#include "records/results.h"
#include "records/series_e.h"
#include "records/series_e_help.h"

#include <optional>

namespace odra::exo_e {

struct TextData
{
    TexteSerieE text;
    Aide_E help;
};

// e<N>.tul and e<N>.aid of the library; nullopt when one is missing or
// damaged (the user was told which).
std::optional<TextData> loadText(int library, int text);

// Training: the result appended to the store, then the history written to
// historiq/serie_e/res<L>.his. False when the store did not keep the result.
bool saveTraining(int learner, const Resultat_E &result, const Historique_E &history);
// Free choice: historiq/serie_e/res<L>.cho.
bool saveFreeChoice(int learner, const Historique_E &history);

// The last training's history; nullopt when there is none (told) or it is
// damaged (told).
std::optional<Historique_E> loadHistory(int learner);

} // namespace odra::exo_e
