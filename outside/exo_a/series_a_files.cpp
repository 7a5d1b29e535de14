/*
 * Reads and writes the Series A files through env()'s file access and the Resultat store. Each
 * failure shows a warning prompt whose text ends with the file's path. loadWordList and
 * loadHistory return nullopt after that prompt. A history is returned only if Exercise::replay
 * accepts it. Saves of history and free-choice bytes go through writeWhole, which opens, writes
 * and closes the store's history file.
 */
#include "outside/exo_a/series_a_files.h"

#include "outside/exo_a/series_a_texts.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "records/series_a_words.h"
#include "results_store/resultat.h"

namespace odra::exo_a {

namespace {

void tellFileProblem(const QString &text)
{
    env().prompts().inform(texts::kFileProblemTitle.toString(), text, Icon::Warning);
}

} // namespace

std::optional<QStringList> loadWordList(int library)
{
    const QString path = paths::seriesAWordList(library);
    const std::optional<QByteArray> bytes = env().files().readAll(path);
    // The reason starts as "file missing". decode may overwrite it, and so may the too-small check
    // below, so the prompt names the actual cause.
    QString reason = texts::kSeriesAWordListMissing.toString();
    std::optional<QStringList> words;
    if (bytes)
        words = series_a_words::decode(*bytes, &reason);
    // A list that cannot fill one list of kWordsPerList words is refused, even though it decoded.
    if (words && WordBank(*words).size() < kWordsPerList) {
        reason = texts::kSeriesAWordListTooSmall.toString();
        words.reset();
    }
    if (!words)
        tellFileProblem(texts::kSeriesAWordListUnreadable.toString().arg(reason) + path);
    return words;
}

std::optional<Resultat_A> latestResult(int learner)
{
    Resultat store;
    Resultat_A latest;
    // A result of zero or less means no stored result. The tests see 0 with nothing stored and 2
    // after two trainings.
    if (store.Get_Serie_A(learner, 0, latest, true) <= 0)
        return std::nullopt;
    return latest;
}

std::optional<Historique_A> loadHistory(int learner)
{
    const QString path = paths::history('A', learner, paths::HistoryKind::Training);
    Resultat store;
    std::optional<Historique_A> history;
    if (store.Ouvre_Historique_Lecture(path))
        history = Historique_A::decode(store.Historique()->readAll());
    // Closed whether or not opening for reading succeeded.
    store.Ferme_Historique();
    // A history that decodes but is not a whole exercise (fewer lists, a zero time, an empty word)
    // is refused here, before any window opens.
    if (!history || !Exercise::replay(*history)) {
        tellFileProblem(texts::kSeriesAHistoryUnreadable.toString() + path);
        return std::nullopt;
    }
    return history;
}

namespace {

// Through the store's history file, so a failed write leaves the old file
// whole and is told by the store.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    Resultat store;
    if (!store.Ouvre_Historique_Ecriture(path)) {
        tellFileProblem(texts::kResultsNotSaved.toString() + path);
        return false;
    }
    store.Historique()->write(bytes);
    return store.Ferme_Historique();
}

} // namespace

bool saveTraining(const Exercise &exercise, int learner)
{
    bool stored = false;
    {
        // The store lives in its own scope, so it is destroyed before the history file is written.
        Resultat store;
        stored = store.Set_Serie_A(learner, exercise.result());
    }
    // A history that could not be written only loses the replay (the user is
    // told); the exercise counts as long as its result is in the store.
    writeWhole(paths::history('A', learner, paths::HistoryKind::Training), exercise.history().encode());
    return stored;
}

bool saveFreeChoice(const Exercise &exercise, int learner)
{
    return writeWhole(paths::history('A', learner, paths::HistoryKind::FreeChoice), exercise.freeChoice().encode());
}

} // namespace odra::exo_a
