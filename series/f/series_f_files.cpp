/*
 * Loads a Series F text and its card, reads the learner's latest Series B span size, and writes or
 * reads the result and history records. Every read or write failure goes through tellFileProblem,
 * which shows the message followed by the path involved. loadText reads the text file first and
 * stops at the first failure, so at most one message is shown per call. saveTraining writes to the
 * results store and then to both history files; saveFreeChoice writes only the free-choice file.
 */
#include "series/f/series_f_files.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/f/f_texts.h"
#include "series/f/views.h"

namespace odra::exo_f {

namespace {

// Series letter passed to every paths call, so each file of this series is found under the same
// naming scheme.
constexpr char kSeries = 'F';

void tellFileProblem(const QString &text, const QString &path)
{
    // The path goes on its own line after the message, so the user sees which file failed.
    env().prompts().inform(odra::texts::kFileProblemTitle.toString(), text + QStringLiteral("\r\n") + path,
                           Icon::Warning);
}

// Writes the whole buffer in one go; success is decided by closing, so a failed open is told here
// and a failed close only shows in the return value.
bool writeHistory(const QString &path, const QByteArray &bytes)
{
    Resultat store;
    if (!store.Ouvre_Historique_Ecriture(path)) {
        tellFileProblem(odra::texts::kResultsNotSaved.toString(), path);
        return false;
    }
    store.Historique()->write(bytes);
    return store.Ferme_Historique();
}

} // namespace

std::optional<TextData> loadText(int library, int text)
{
    const QString tulPath = paths::seriesText(library, kSeries, text, QStringLiteral("tul"));
    const QString quePath = paths::seriesText(library, kSeries, text, QStringLiteral("Que"));
    const std::optional<QByteArray> tulBytes = env().files().readAll(tulPath);
    std::optional<TexteSerieF> words;
    if (tulBytes)
        words = TexteSerieF::decode(*tulBytes);
    // A file that decodes to zero words is handled like a damaged one: there would be nothing to
    // show.
    if (!words || words->words.isEmpty()) {
        // The damaged suffix is added only when bytes were read: a missing file gets the plain
        // message, an unreadable content gets the message plus the suffix.
        tellFileProblem(texts::kSeriesFTextUnreadable.toString() + (tulBytes ? texts::kSeriesFDamaged.toString() : QString()),
                        tulPath);
        return std::nullopt;
    }
    // A card without its choices could never be completed.
    const std::optional<QByteArray> queBytes = env().files().readAll(quePath);
    std::optional<CardContents> card;
    if (queBytes)
        card = readCard(*queBytes);
    if (!card) {
        tellFileProblem(texts::kSeriesFCardUnreadable.toString() + (queBytes ? texts::kSeriesFDamaged.toString() : QString()),
                        quePath);
        return std::nullopt;
    }
    // Both parts are moved out of the optionals, which are not used afterwards.
    return TextData{std::move(*words), std::move(*card)};
}

int latestSpanSize(int learner)
{
    Resultat store;
    Resultat_B latest;
    // Index 0 is the most recent Series B result (after sizes 17 then 21 were stored, 21 comes
    // back). A stored size of zero or less also falls back to the default.
    if (store.Get_Serie_B(learner, 0, latest) <= 0 || latest.stage3Size <= 0)
        return kDefaultSpanSize;
    return latest.stage3Size;
}

bool saveTraining(int learner, const Resultat_F &result, const Historique_F &history)
{
    bool stored = false;
    {
        Resultat store;
        stored = store.Set_Serie_F(learner, result);
    }
    // Both files are written whatever the store answered; a write failure is told to the user but
    // does not change the return value.
    writeHistory(paths::history(kSeries, learner, paths::HistoryKind::Training), history.encode());
    writeHistory(paths::history(kSeries, learner, paths::HistoryKind::FreeChoice), result.encode());
    return stored;
}

bool saveFreeChoice(int learner, const Resultat_F &result)
{
    return writeHistory(paths::history(kSeries, learner, paths::HistoryKind::FreeChoice), result.encode());
}

std::optional<Historique_F> loadHistory(int learner)
{
    const QString path = paths::history(kSeries, learner, paths::HistoryKind::Training);
    Resultat store;
    std::optional<Historique_F> history;
    if (store.Ouvre_Historique_Lecture(path))
        history = Historique_F::decode(store.Historique()->readAll());
    // Closing is called whether or not the open succeeded.
    store.Ferme_Historique();
    // Text numbers outside 0 to 59, or no pass made, make the history unreplayable; a missing file
    // and a bad content get the same message.
    if (!history || history->text < 0 || history->text > 59 || history->passesMade() < 1) {
        tellFileProblem(texts::kSeriesFHistoryUnreadable.toString(), path);
        return std::nullopt;
    }
    return history;
}

} // namespace odra::exo_f
