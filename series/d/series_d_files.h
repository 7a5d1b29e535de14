#pragma once
// Where Series D reads and writes, through the results store and the
// platform's files: the text's three files in serie_d/ of the learner's
// library, the latest Series T speed, the result and the history records.
// A file that cannot be read is named to the user ("Pb de fichiers").

#include "records/histories.h"
#include "records/results.h"
#include "series/d/run.h"

#include <optional>

namespace odra::exo_d {

// d<N>.tul, d<N>.Que and d<N>.zon of the library, checked against each
// other; nullopt when one is missing or damaged (the user was told which).
std::optional<TextData> loadText(int library, int text);

// The reading speed of the learner's latest Series T result; 0 without one.
int latestSeriesTSpeed(int learner);

// Training: the result appended to the store, then the history written to
// historiq/serie_d/res<L>.his. False when the store did not keep the result
// (the exercise then does not count); a history that cannot be written only
// loses the replay, and the user is told.
bool saveTraining(int learner, const Resultat_D &result, const Historique_D &history);
// Free choice: historiq/serie_d/res<L>.cho, for the chart to read.
bool saveFreeChoice(int learner, const Historique_D &history);

// The last training's history; nullopt when missing or short (told).
std::optional<Historique_D> loadHistory(int learner);

} // namespace odra::exo_d
