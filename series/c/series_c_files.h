#pragma once
// Where Series C finds its parameters and its lists, and where it leaves its
// result. Problems are told to the user here, in French, naming the file.

#include "series/c/scoring.h"

#include <optional>

namespace odra::exo_c {

// Training: the next parameters of the results store. Otherwise exercise 0
// is the preset, another number the parameters of that stored result (-1
// the last one); nullopt (after a message) when there is no such result.
std::optional<Parameters> parametersFor(int learner, bool training, int exercise);

// The exercise on the two list files of the library; nullopt (after a
// message naming the file) when one cannot be read whole.
std::optional<Exercise> loadExercise(int library, Parameters parameters);

// Training: the result appended to the store; false when it did not take it
// (it has told the user).
bool saveTraining(int learner, const Resultat_C &result);
// Otherwise: the file the Series C chart reads once and deletes.
bool saveFreeChoice(int learner, const Resultat_C &result);

} // namespace odra::exo_c
