#pragma once
// Where Series B reads and writes, through the results store and the
// platform's files: the text's two files in serie_b/ of the learner's
// library, the next text and speed, the result and the history records.
// A file that cannot be read is named to the user ("Pb de fichiers").

#include "records/histories.h"
#include "records/results.h"
#include "series/b/text_files.h"

#include <optional>

namespace odra::exo_b {

struct TextData
{
    TexteSerieB text;
    Questions questions;
};

// b<N>.tul and b<N>.Que of the library; nullopt when one is missing or
// damaged (the user was told which).
std::optional<TextData> loadText(int library, int text);

// What the store says comes next: the text and the learner's speed (-1
// without any).
struct Next
{
    int text = 0;
    long speed = -1;
};
Next nextExercise(int learner);

// Training: the result appended to the store, then the history written to
// historiq/serie_b/res<L>.his. False when the store did not keep the result
// (the exercise then does not count); a history that cannot be written only
// loses the replay, and the user is told.
bool saveTraining(int learner, const Resultat_B &result, const Historique_B &history);
// Free choice: historiq/serie_b/res<L>.cho.
bool saveFreeChoice(int learner, const Historique_B &history);

// The last training's history; nullopt when missing, short or out of range
// (told).
std::optional<Historique_B> loadHistory(int learner);

} // namespace odra::exo_b
