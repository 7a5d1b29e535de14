/*
 * Reads and writes the Series E files through the platform environment and the results store.
 * loadText() reads the help file and then the text file and decodes both, telling the user and
 * returning nullopt at the first failure. Histories go through the store's history file, opened,
 * written or read, then closed. saveTraining() writes the history, then adds the result to the
 * store; loadHistory() reads back the training history.
 */
#include "series/e/series_e_files.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/e/e_texts.h"

namespace odra::exo_e {

namespace {

void tellFileProblem(QStringView text, const QString &path)
{
    // The message body is the given text followed by the path.
    env().prompts().inform(odra::texts::kFileProblemTitle.toString(), text.toString() + path, Icon::Warning);
}

bool writeHistory(const QString &path, const Historique_E &history)
{
    Resultat store;
    if (!store.Ouvre_Historique_Ecriture(path)) {
        tellFileProblem(odra::texts::kResultsNotSaved, path);
        return false;
    }
    store.Historique()->write(history.encode());
    // The result is the close result, so a failure while closing makes the save fail.
    return store.Ferme_Historique();
}

} // namespace

std::optional<TextData> loadText(int library, int text)
{
    const QString helpPath = paths::seriesText(library, 'E', text, QStringLiteral("aid"));
    const std::optional<QByteArray> helpBytes = env().files().readAll(helpPath);
    if (!helpBytes) {
        // The message names the file in its caption.
        env().prompts().inform(helpPath, texts::kSeriesEHelpUnreadable.toString(), Icon::Warning);
        return std::nullopt;
    }
    std::optional<Aide_E> help = Aide_E::decode(*helpBytes);
    if (!help) {
        tellFileProblem(texts::kSeriesEHelpDamaged, helpPath);
        return std::nullopt;
    }
    const QString tulPath = paths::seriesText(library, 'E', text, QStringLiteral("tul"));
    const std::optional<QByteArray> tulBytes = env().files().readAll(tulPath);
    if (!tulBytes) {
        tellFileProblem(texts::kSeriesETextUnreadable, tulPath);
        return std::nullopt;
    }
    std::optional<TexteSerieE> words = TexteSerieE::decode(*tulBytes);
    // A text that decodes but has no words is reported the same way as an unreadable one.
    if (!words || words->words.isEmpty()) {
        tellFileProblem(texts::kSeriesETextUnreadable, tulPath);
        return std::nullopt;
    }
    return TextData{std::move(*words), std::move(*help)};
}

bool saveTraining(int learner, const Resultat_E &result, const Historique_E &history)
{
    // The history first: the replay then always matches the stored result.
    writeHistory(paths::history('E', learner, paths::HistoryKind::Training), history);
    Resultat store;
    return store.Set_Serie_E(learner, result);
}

bool saveFreeChoice(int learner, const Historique_E &history)
{
    return writeHistory(paths::history('E', learner, paths::HistoryKind::FreeChoice), history);
}

std::optional<Historique_E> loadHistory(int learner)
{
    const QString path = paths::history('E', learner, paths::HistoryKind::Training);
    if (!env().files().exists(path)) {
        env().prompts().inform(texts::kSeriesEReplayCaption.toString(), texts::kSeriesENoHistory.toString(),
                               Icon::Information);
        return std::nullopt;
    }
    Resultat store;
    std::optional<Historique_E> history;
    // The history is closed even when opening failed.
    if (store.Ouvre_Historique_Lecture(path))
        history = Historique_E::decode(store.Historique()->readAll());
    store.Ferme_Historique();
    // A history whose first hole carries a negative text number is treated as damaged, just like
    // one that does not decode.
    if (!history || history->holes[0].text < 0) {
        tellFileProblem(texts::kSeriesEHistoryDamaged, path);
        return std::nullopt;
    }
    return history;
}

} // namespace odra::exo_e
