/*
 * Reads and writes the Series B files and warns the user through the platform's prompts when one
 * cannot be used. loadText() reads the .tul text and then the .Que questions, stopping at the
 * first failure. saveTraining() stores the result and then writes the history. loadHistory() reads
 * the training history and checks it for replay.
 */
#include "series/b/series_b_files.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/b/b_texts.h"
#include "series/b/exercise.h"

namespace odra::exo_b {

namespace {

void tellFileProblem(QStringView text, const QString &path, bool damaged = false)
{
    // The damaged note goes between the message and the path only when the file was read but did
    // not parse.
    env().prompts().inform(texts::kFileProblemTitle.toString(),
                           text.toString() + (damaged ? texts::kSeriesBDamaged.toString() : QString()) + path,
                           Icon::Warning);
}

bool writeHistory(const QString &path, const Historique_B &history)
{
    Resultat store;
    if (!store.Ouvre_Historique_Ecriture(path)) {
        tellFileProblem(texts::kResultsNotSaved, path);
        return false;
    }
    // The value returned by Ferme_Historique becomes this function's result.
    store.Historique()->write(history.encode());
    return store.Ferme_Historique();
}

} // namespace

std::optional<TextData> loadText(int library, int text)
{
    const QString tulPath = paths::seriesText(library, 'B', text, QStringLiteral("tul"));
    const QString quePath = paths::seriesText(library, 'B', text, QStringLiteral("Que"));

    const std::optional<QByteArray> tulBytes = env().files().readAll(tulPath);
    if (!tulBytes) {
        tellFileProblem(texts::kSeriesBTextUnreadable, tulPath);
        return std::nullopt;
    }
    std::optional<TexteSerieB> words = readText(*tulBytes);
    if (!words) {
        tellFileProblem(texts::kSeriesBTextUnreadable, tulPath, true);
        return std::nullopt;
    }
    const std::optional<QByteArray> queBytes = env().files().readAll(quePath);
    if (!queBytes) {
        tellFileProblem(texts::kSeriesBQuestionsUnreadable, quePath);
        return std::nullopt;
    }
    std::optional<Questions> questions = readQuestions(*queBytes);
    if (!questions) {
        tellFileProblem(texts::kSeriesBQuestionsUnreadable, quePath, true);
        return std::nullopt;
    }
    return TextData{std::move(*words), std::move(*questions)};
}

Next nextExercise(int learner)
{
    Next next;
    Resultat store;
    // Get_Next_B fills text and speed in place; if it leaves them unset, Next's defaults of 0 and
    // -1 stay.
    store.Get_Next_B(learner, next.text, next.speed);
    return next;
}

bool saveTraining(int learner, const Resultat_B &result, const Historique_B &history)
{
    bool stored = false;
    {
        // This store is destroyed at the end of the block, before writeHistory opens its own.
        Resultat store;
        stored = store.Set_Serie_B(learner, result);
    }
    // A history that cannot be written does not change the return value; only the stored result
    // decides it.
    writeHistory(paths::history('B', learner, paths::HistoryKind::Training), history);
    return stored;
}

bool saveFreeChoice(int learner, const Historique_B &history)
{
    return writeHistory(paths::history('B', learner, paths::HistoryKind::FreeChoice), history);
}

std::optional<Historique_B> loadHistory(int learner)
{
    const QString path = paths::history('B', learner, paths::HistoryKind::Training);
    Resultat store;
    std::optional<Historique_B> history;
    if (store.Ouvre_Historique_Lecture(path))
        history = Historique_B::decode(store.Historique()->readAll());
    // Closed whether or not the open succeeded.
    store.Ferme_Historique();
    // A record that decoded but fails replayable() is treated like a missing one: one warning,
    // then nullopt.
    if (history && replayable(*history))
        return history;
    tellFileProblem(texts::kSeriesBHistoryUnreadable, path);
    return std::nullopt;
}

} // namespace odra::exo_b
