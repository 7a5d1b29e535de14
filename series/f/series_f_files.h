#pragma once
// Where Series F reads and writes, through the results store and the
// platform's files: f<N>.tul and f<N>.Que in serie_f/ of the learner's
// library, the latest Series B span size, the result and history records.
// A file that cannot be read is named to the user ("Pb de fichiers").

#include "records/histories.h"
#include "records/results.h"
#include "records/series_f.h"
#include "series/f/card_file.h"

#include <optional>

namespace odra::exo_f {

struct TextData
{
    TexteSerieF text;
    CardContents card;
};

// Both files of the text; nullopt when one is missing or damaged (the user
// was told which).
std::optional<TextData> loadText(int library, int text);

// The stage-3 span size of the learner's latest Series B result;
// kDefaultSpanSize without one.
int latestSpanSize(int learner);

// Training: the result appended to the store, the history written to
// historiq/serie_f/res<L>.his and the result to res<L>.cho. False when the
// store did not keep the result (the exercise then does not count).
bool saveTraining(int learner, const Resultat_F &result, const Historique_F &history);
// Free choice: the result to res<L>.cho, for the chart to read.
bool saveFreeChoice(int learner, const Resultat_F &result);

// The last training's history; nullopt when missing or damaged (told).
std::optional<Historique_F> loadHistory(int learner);

} // namespace odra::exo_f
