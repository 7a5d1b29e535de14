/*
 * Reads the three files of a Series D text through the environment's files, parses each one, and
 * stops at the first that fails, with a warning that names its path. The header of the .tul gives
 * the page, part and picture counts that the .Que and .zon are checked against, so the .tul has to
 * be read first. The rest goes through the results store: the latest Series T reading speed is
 * read from it, the result is appended to it, and the history is written and read through its
 * history file.
 */
#include "series/d/series_d_files.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/d/d_texts.h"

namespace odra::exo_d {

namespace {

// The path is appended straight after the message, so the message text has to end with whatever
// separates the two.
void tellFileProblem(const QString &text, const QString &path)
{
    env().prompts().inform(odra::texts::kFileProblemTitle.toString(), text + path, Icon::Warning);
}

// A file that opened but failed to parse gets the damaged suffix; a file that could not be read at
// all gets the plain message.
QString damaged(QStringView what) { return what.toString() + texts::kSeriesDDamaged.toString(); }

} // namespace

std::optional<TextData> loadText(int library, int text)
{
    const QString tulPath = paths::seriesText(library, 'D', text, QStringLiteral("tul"));
    const QString quePath = paths::seriesText(library, 'D', text, QStringLiteral("Que"));
    const QString zonPath = paths::seriesText(library, 'D', text, QStringLiteral("zon"));

    const std::optional<QByteArray> tulBytes = env().files().readAll(tulPath);
    if (!tulBytes) {
        tellFileProblem(texts::kSeriesDTextUnreadable.toString(), tulPath);
        return std::nullopt;
    }
    std::optional<TexteSerieD> words = readText(*tulBytes);
    if (!words) {
        tellFileProblem(damaged(texts::kSeriesDTextUnreadable), tulPath);
        return std::nullopt;
    }
    // This header reference stays valid until the parsed text is moved into the returned TextData.
    const EnTete_D &h = words->header;

    const std::optional<QByteArray> queBytes = env().files().readAll(quePath);
    if (!queBytes) {
        tellFileProblem(texts::kSeriesDQuestionsUnreadable.toString(), quePath);
        return std::nullopt;
    }
    // The separator between choice items depends on the library, for example "/" instead of "-".
    std::optional<Questions> questions = readQuestions(*queBytes, h.parts, h.pictures, itemSeparator(library));
    if (!questions) {
        tellFileProblem(damaged(texts::kSeriesDQuestionsUnreadable), quePath);
        return std::nullopt;
    }

    const std::optional<QByteArray> zonBytes = env().files().readAll(zonPath);
    std::optional<ZoneGeometry> geometry;
    if (zonBytes)
        geometry = readZoneGeometry(*zonBytes, h.pages, h.parts, h.pictures);
    // A missing .zon leaves geometry empty just as a refused one does; the message below tells the
    // two cases apart.
    if (!geometry) {
        tellFileProblem(zonBytes ? damaged(texts::kSeriesDZonesUnreadable) : texts::kSeriesDZonesUnreadable.toString(), zonPath);
        return std::nullopt;
    }
    return TextData{std::move(*words), std::move(*questions), std::move(*geometry)};
}

int latestSeriesTSpeed(int learner)
{
    Resultat store;
    Resultat_T latest;
    // A return of zero or less means no Series T result, so the speed falls back to 0.
    if (store.Get_Serie_T(learner, 0, latest) <= 0)
        return 0;
    return latest.readingSpeed;
}

namespace {

bool writeHistory(const QString &path, const Historique_D &history)
{
    Resultat store;
    if (!store.Ouvre_Historique_Ecriture(path)) {
        tellFileProblem(odra::texts::kResultsNotSaved.toString(), path);
        return false;
    }
    store.Historique()->write(history.encode());
    return store.Ferme_Historique();
}

} // namespace

bool saveTraining(int learner, const Resultat_D &result, const Historique_D &history)
{
    bool stored = false;
    {
        Resultat store;
        stored = store.Set_Serie_D(learner, result);
    }
    writeHistory(paths::history('D', learner, paths::HistoryKind::Training), history);
    return stored;
}

bool saveFreeChoice(int learner, const Historique_D &history)
{
    return writeHistory(paths::history('D', learner, paths::HistoryKind::FreeChoice), history);
}

std::optional<Historique_D> loadHistory(int learner)
{
    const QString path = paths::history('D', learner, paths::HistoryKind::Training);
    Resultat store;
    std::optional<Historique_D> history;
    if (store.Ouvre_Historique_Lecture(path))
        history = Historique_D::decode(store.Historique()->readAll());
    // The history file is closed even when opening it failed.
    store.Ferme_Historique();
    // A history that decodes but names a text outside 0 to 59 is refused like an unreadable one.
    if (!history || history->text < 0 || history->text > 59)
        tellFileProblem(texts::kSeriesDHistoryUnreadable.toString(), path);
    else
        return history;
    return std::nullopt;
}

} // namespace odra::exo_d
