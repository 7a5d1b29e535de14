/*
 * Finds the parameters of a Series C exercise, loads its two list files and saves its result.
 * parametersFor takes training parameters from the results store, the preset for exercise 0, or
 * the four parameters of a stored result. loadExercise reads the c/d file before the a/b file and
 * stops at the first one that fails. A missing or unreadable list, a missing stored result and a
 * free-choice file that cannot be opened are each reported through the environment's prompts
 * before the caller gets the failure.
 */
#include "series/c/series_c_files.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "results_store/resultat.h"
#include "series/c/c_texts.h"

namespace odra::exo_c {

namespace {

void tellFileProblem(const QString &text)
{
    env().prompts().inform(texts::kFileProblemTitle.toString(), text, Icon::Warning);
}

std::optional<series_c_lists::Blocks> loadList(int library, int first, int second)
{
    const QString path = paths::seriesCList(library, first, second);
    // reason starts as the missing-file text, and decode can overwrite it. The message therefore
    // names either a missing file or the decoder's reason.
    QString reason = texts::kSeriesCListMissing.toString();
    std::optional<series_c_lists::Blocks> blocks;
    if (const std::optional<QByteArray> bytes = env().files().readAll(path))
        blocks = series_c_lists::decode(*bytes, &reason);
    if (!blocks)
        tellFileProblem(texts::kSeriesCListUnreadable.toString().arg(reason) + path);
    return blocks;
}

} // namespace

std::optional<Parameters> parametersFor(int learner, bool training, int exercise)
{
    Resultat store;
    if (training) {
        Parameters p;
        store.Get_Next_C(learner, p.a, p.b, p.c, p.d);
        return p;
    }
    if (exercise == 0)
        return Parameters{};
    Resultat_C stored;
    // Any value other than 1 from Get_Serie_C is treated as no such result.
    if (store.Get_Serie_C(learner, exercise, stored) != 1) {
        env().prompts().inform(texts::kSeriesCCaption.toString(), texts::kSeriesCNoSuchExercise.toString(),
                               Icon::Information);
        return std::nullopt;
    }
    return Parameters{stored.paramA, stored.paramB, stored.paramC, stored.paramD};
}

std::optional<Exercise> loadExercise(int library, Parameters parameters)
{
    // If the c/d file fails, the a/b file is never read, so the user sees only one message.
    const std::optional<series_c_lists::Blocks> cd = loadList(library, parameters.c, parameters.d);
    if (!cd)
        return std::nullopt;
    const std::optional<series_c_lists::Blocks> ab = loadList(library, parameters.a, parameters.b);
    if (!ab)
        return std::nullopt;
    return Exercise(parameters, *ab, *cd);
}

bool saveTraining(int learner, const Resultat_C &result)
{
    Resultat store;
    return store.Set_Serie_C(learner, result);
}

bool saveFreeChoice(int learner, const Resultat_C &result)
{
    // Through the store's history file, so a failed write leaves the old
    // file whole.
    const QString path = paths::history('C', learner, paths::HistoryKind::FreeChoice);
    Resultat store;
    if (!store.Ouvre_Historique_Ecriture(path)) {
        tellFileProblem(texts::kResultsNotSaved.toString() + path);
        return false;
    }
    store.Historique()->write(result.encode());
    return store.Ferme_Historique();
}

} // namespace odra::exo_c
