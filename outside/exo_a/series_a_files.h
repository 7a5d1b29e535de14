#pragma once
// Where Series A reads and leaves its files: the library's word list, the
// learner's latest result, the training history and the free-choice file.
// Problems are told to the user here, in French, naming the file.

#include "outside/exo_a/exercise.h"

#include <QStringList>

#include <optional>

namespace odra::exo_a {

// The library's words; nullopt (after a message) when missing or damaged.
std::optional<QStringList> loadWordList(int library);

// The learner's latest stored result, if any.
std::optional<Resultat_A> latestResult(int learner);

// The learner's last training exercise; nullopt (after a message) when it
// cannot be replayed.
std::optional<Historique_A> loadHistory(int learner);

// Training: the result appended to the store and the history replaced.
// False when the store did not take the result (it has told the user).
bool saveTraining(const Exercise &exercise, int learner);
// Free choice: the file the Series A chart reads once and deletes.
bool saveFreeChoice(const Exercise &exercise, int learner);

} // namespace odra::exo_a
