/*
 * Implements the results store over per-series record files, the roster and the busy-flag file,
 * building everything from disk on each call. Stored results go through SeriesFile objects.
 * rosterRecord supplies the learner's library and text-used flags. Scans of the library give the
 * available texts and the Series C ladder, and the next:: rules then decide. Series D and T writes
 * use SeriesFile::update, so the zone set or the pending reading is worked out from the same read
 * that is rewritten. Only the history buffer and its path live in the object, from
 * Ouvre_Historique_* to Ferme_Historique.
 */
#include "results_store/resultat.h"

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/le.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "results_store/next_exercise.h"
#include "results_store/series_files.h"
#include "results_store/series_t_scoring.h"
#include "results_store/store_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace odra {

namespace {

using store::seriesFile;
using store::StoredD;

// ---- Roster ---------------------------------------------------------------

RetryPolicy rosterRetryPolicy()
{
    // This is the question shown while the roster stays locked during a read, titled with the
    // roster path.
    RetryPolicy policy;
    policy.question.title = paths::roster();
    policy.question.text = texts::kRosterLockedRead.toString();
    policy.question.icon = Icon::Stop;
    return policy;
}

// Reads the whole roster under a shared lock and slices record `learner` out of it. A negative
// number, an unreadable roster or one too short for the whole record all give nullopt. Example:
// learner 2 needs at least 3 × kSize bytes and is read from offset 2 × kSize.
std::optional<Donnees_Nom> rosterRecord(int learner)
{
    if (learner < 0)
        return std::nullopt;
    const std::optional<QByteArray> roster = store::readShared(paths::roster(), rosterRetryPolicy());
    const qsizetype offset = qsizetype(learner) * Donnees_Nom::kSize;
    if (!roster || roster->size() < offset + Donnees_Nom::kSize)
        return std::nullopt;
    return Donnees_Nom::decode(QByteArrayView(*roster).sliced(offset, Donnees_Nom::kSize));
}

// What the next-exercise rules need to know of the learner from the roster.
struct LearnerLibrary
{
    int level = 1; // the children's library when the roster does not say
    std::optional<Donnees_Nom> record;

    // Without a roster record no text counts as marked.
    bool marked(char series, int text) const
    {
        return record && record->isTextUsed(cycleCode(series), text);
    }
};

LearnerLibrary learnerLibrary(int learner)
{
    LearnerLibrary library;
    library.record = rosterRecord(learner);
    // Any library value other than 1 or 2 keeps level 1.
    if (library.record && (library.record->library == 1 || library.record->library == 2))
        library.level = library.record->library;
    return library;
}

// ---- Library contents -----------------------------------------------------

QList<int> availableTexts(int level, char series)
{
    // Each text number 0..59 is probed for its .tul file in turn, so the list comes out ascending,
    // as chooseText expects.
    QList<int> texts;
    for (int text = 0; text < next::kTextsPerSeries; ++text) {
        if (env().files().exists(paths::seriesText(level, series, text, QStringLiteral("tul"))))
            texts.append(text);
    }
    return texts;
}

// The list files c<a>_<b>.txt of the library, sorted by (a, b).
QList<next::ListPair> seriesCLadder(int level)
{
    static const QRegularExpression kListName(QStringLiteral("^c(\\d+)_(\\d+)\\.txt$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QDir folder(env().files().resolve(paths::seriesDataDirectory(level, 'C')));
    QList<next::ListPair> ladder;
    for (const QString &name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch m = kListName.match(name);
        if (m.hasMatch())
            ladder.append({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    // Sorting and then dropping duplicates leaves one rung per pair. For example c01_2.txt and
    // C1_2.TXT both give (1, 2).
    std::sort(ladder.begin(), ladder.end());
    ladder.erase(std::unique(ladder.begin(), ladder.end()), ladder.end());
    return ladder;
}

bool seriesDTextHasPictures(int level, int text)
{
    // Reads the int16 at byte offset 56. The file must hold at least 58 bytes for those two bytes
    // to exist; a missing or shorter file counts as having no pictures.
    constexpr qsizetype kPictureCount = 56;
    const std::optional<QByteArray> bytes =
        env().files().readAll(paths::seriesText(level, 'D', text, QStringLiteral("tul")));
    return bytes && bytes->size() >= kPictureCount + 2 && le::i16(*bytes, kPictureCount) > 0;
}

// ---- Next text ------------------------------------------------------------

template <typename R>
int textOf(const R &result) { return result.text; }
// A Series D entry carries its text number inside its result.
int textOf(const StoredD &entry) { return entry.result.text; }

template <typename R>
QList<int> textsOf(const QList<R> &results)
{
    // Text numbers come out in file order, oldest first, which is the order chooseText expects for
    // storedTexts.
    QList<int> texts;
    texts.reserve(results.size());
    for (const R &r : results)
        texts.append(textOf(r));
    return texts;
}

// -1 when the library holds no text of the series.
int nextText(const LearnerLibrary &library, char series, const QList<int> &storedTexts)
{
    return next::chooseText(availableTexts(library.level, series),
                            [&](int text) { return library.marked(series, text); }, storedTexts);
}

template <typename R>
int nextTextOf(int learner, char series)
{
    // The series file and the roster are read separately, each under its own lock.
    return nextText(learnerLibrary(learner), series, textsOf(seriesFile<R>(series, learner).all()));
}

// The zones a use of Series D text `text` asks about, given the learner's
// stored D results before it.
bool zoneSetFor(const QList<StoredD> &stored, int level, int text)
{
    // The last matching entry wins, so `previous` is the zone set of the text's latest stored use.
    std::optional<bool> previous;
    for (const StoredD &entry : stored) {
        if (entry.result.text == text)
            previous = entry.zoneSet;
    }
    // Pictures are looked up only for a text seen before. On a first use nextZoneSet returns false
    // anyway, so the file read is skipped.
    const bool pictures = previous && seriesDTextHasPictures(level, text);
    return next::nextZoneSet(pictures, previous);
}

// ---- Series T -------------------------------------------------------------

bool waitingForQuestions(const Resultat_T &r) { return r.questionScore == -1; }

void completeWithQuestions(Resultat_T &r, int score, int verification, long speed, long reference)
{
    // The reading speed already in the record is combined with the question phase's results;
    // reference is passed as a double.
    const SeriesTScores s = scoreSeriesT(r.readingSpeed, speed, score, verification, double(reference));
    r.questionSpeed = std::int32_t(speed);
    r.overallSpeed = s.overallSpeed;
    r.questionScore = score;
    r.verificationScore = verification;
    r.comprehension = s.comprehension;
    r.finalMark = s.finalMark;
}

} // namespace

Resultat::Resultat() = default;

// A failed save here is reported by Ferme_Historique, but its result is discarded.
Resultat::~Resultat() { Ferme_Historique(); }

// ---- Directories ------------------------------------------------------------

QString Resultat::Get_Rep_Dep(int selector) const
{
    // Any selector other than 1 or 2, negatives included, gives the start directory.
    return selector == 1 || selector == 2 ? dirs::libraryDirectory(selector) : dirs::startDirectory();
}

void Resultat::Set_Rep_Dep(const QString &directory) { dirs::setStartDirectory(directory); }

bool Resultat::Cree_Individu(int learner)
{
    // ok stands on the right of &&, so every file is still attempted after a failure. The result
    // is false if any one of them failed.
    bool ok = store::ensureExists(paths::learnerResults(learner));
    for (char series : {'A', 'B', 'C', 'D', 'E', 'F'})
        ok = store::ensureExists(store::seriesResultsPath(series, learner)) && ok;
    return ok;
}

// ---- Busy flags ---------------------------------------------------------------

void Resultat::Ajoute_Travail(int learner) { Rentre_Travail(learner, false); }

int Resultat::Verification_Travail(int learner)
{
    // A missing or unreadable flags file reads as empty, so the learner is free (0). Example: a
    // 3-byte file and learner 5 lie past the end, giving 0.
    const QByteArray flags = store::readShared(paths::busyFlags()).value_or(QByteArray());
    return learner >= 0 && learner < flags.size() ? int(std::uint8_t(flags[learner])) : 0;
}

void Resultat::Rentre_Travail(int learner, bool busy)
{
    if (learner < 0)
        return;
    // The file is read and replaced whole under the exclusive lock of store::rewrite. A file too
    // short for the learner grows with zero (free) bytes. Example: a 3-byte file and learner 5
    // becomes 6 bytes, with only byte 5 set.
    store::rewrite(paths::busyFlags(), [&](const QByteArray &current) {
        QByteArray flags = current;
        if (flags.size() <= learner)
            flags.resize(learner + 1, '\0');
        flags[learner] = busy ? 1 : 0;
        return flags;
    });
}

// ---- Next exercise ------------------------------------------------------------

void Resultat::Get_Next_B(int learner, int &text, long &speed)
{
    // max turns -1 (no text of the series in the library) into text 0.
    text = std::max(nextTextOf<Resultat_B>(learner, 'B'), 0);
    // Stays -1 when there is neither a B nor an A result, or when the A result's display time
    // yields no speed.
    speed = -1;
    if (const std::optional<Resultat_B> lastB = seriesFile<Resultat_B>('B', learner).latest()) {
        // The last B result's end speed comes first. Only a learner with no B result gets a speed
        // derived from the last A span.
        speed = lastB->speedEnd;
    } else if (const std::optional<Resultat_A> lastA = seriesFile<Resultat_A>('A', learner).latest()) {
        speed = next::spanSpeed(lastA->spanEnd, lastA->displayEnd).value_or(-1);
    }
}

void Resultat::Get_Next_C(int learner, int &a, int &b, int &c, int &d)
{
    const std::optional<Resultat_C> last = seriesFile<Resultat_C>('C', learner).latest();
    // The ladder is only needed to move from a previous result.
    const QList<next::ListPair> ladder = last ? seriesCLadder(learnerLibrary(learner).level)
                                              : QList<next::ListPair>();
    // With no previous result the ladder is empty, and nextCParameters returns the preset.
    const next::CParameters p = next::nextCParameters(ladder, last);
    a = p.signal.first;
    b = p.signal.second;
    c = p.synonyms.first;
    d = p.synonyms.second;
}

void Resultat::Get_Next_D(int learner, int &text, bool &zoneSet)
{
    // One read feeds both the text choice and its zone set, so the two come from the same stored
    // entries.
    const QList<StoredD> stored = seriesFile<StoredD>('D', learner).all();
    const LearnerLibrary library = learnerLibrary(learner);
    text = std::max(nextText(library, 'D', textsOf(stored)), 0);
    // The zone set is worked out for the clamped text, so text 0 is used when the library holds no
    // D text.
    zoneSet = zoneSetFor(stored, library.level, text);
}

void Resultat::Get_Next_E(int learner, int &text)
{
    text = std::max(nextTextOf<Resultat_E>(learner, 'E'), 0);
}

void Resultat::Get_Next_F(int learner, int &text, long &speed)
{
    text = std::max(nextTextOf<Resultat_F>(learner, 'F'), 0);
    const std::optional<Resultat_T> lastT = seriesFile<Resultat_T>('T', learner).latest();
    // The F speed is the reading speed of the last Series T result, or -1 when there is none.
    speed = lastT ? lastT->readingSpeed : -1;
}

// Unlike the other series, -1 is passed on to the caller when the library holds no T text.
int Resultat::Get_Next_Test(int learner) { return nextTextOf<Resultat_T>(learner, 'T'); }

// ---- Stored results -----------------------------------------------------------

int Resultat::Get_Serie_A(int learner, int index, Resultat_A &result, bool)
{
    return seriesFile<Resultat_A>('A', learner).get(index, result);
}

int Resultat::Get_Serie_B(int learner, int index, Resultat_B &result)
{
    return seriesFile<Resultat_B>('B', learner).get(index, result);
}

int Resultat::Get_Serie_C(int learner, int index, Resultat_C &result)
{
    return seriesFile<Resultat_C>('C', learner).get(index, result);
}

int Resultat::Get_Serie_D(int learner, int index, Resultat_D &result, bool &zoneSet)
{
    // Seeding the entry with the caller's values leaves them untouched whenever get does not
    // write, as past the end.
    StoredD entry{result, zoneSet};
    const int answer = seriesFile<StoredD>('D', learner).get(index, entry);
    result = entry.result;
    zoneSet = entry.zoneSet;
    return answer;
}

int Resultat::Get_Serie_E(int learner, int index, Resultat_E &result)
{
    return seriesFile<Resultat_E>('E', learner).get(index, result);
}

int Resultat::Get_Serie_F(int learner, int index, Resultat_F &result)
{
    return seriesFile<Resultat_F>('F', learner).get(index, result);
}

int Resultat::Get_Serie_T(int learner, int index, Resultat_T &result)
{
    return seriesFile<Resultat_T>('T', learner).get(index, result);
}

QList<Resultat_A> Resultat::allSeriesA(int learner) { return seriesFile<Resultat_A>('A', learner).all(); }
QList<Resultat_B> Resultat::allSeriesB(int learner) { return seriesFile<Resultat_B>('B', learner).all(); }
QList<Resultat_C> Resultat::allSeriesC(int learner) { return seriesFile<Resultat_C>('C', learner).all(); }

QList<Resultat_D> Resultat::allSeriesD(int learner)
{
    QList<Resultat_D> results;
    // Zone sets are dropped; only the results go out.
    for (const StoredD &entry : seriesFile<StoredD>('D', learner).all())
        results.append(entry.result);
    return results;
}

QList<Resultat_E> Resultat::allSeriesE(int learner) { return seriesFile<Resultat_E>('E', learner).all(); }
QList<Resultat_F> Resultat::allSeriesF(int learner) { return seriesFile<Resultat_F>('F', learner).all(); }
QList<Resultat_T> Resultat::allSeriesT(int learner) { return seriesFile<Resultat_T>('T', learner).all(); }

bool Resultat::Set_Serie_A(int learner, const Resultat_A &result)
{
    return seriesFile<Resultat_A>('A', learner).append(result);
}

bool Resultat::Set_Serie_B(int learner, const Resultat_B &result)
{
    return seriesFile<Resultat_B>('B', learner).append(result);
}

bool Resultat::Set_Serie_C(int learner, const Resultat_C &result)
{
    return seriesFile<Resultat_C>('C', learner).append(result);
}

bool Resultat::Set_Serie_D(int learner, const Resultat_D &result)
{
    // The record does not say which zones were asked about: it is what
    // Get_Next_D chose for this text from the same stored results.
    const int level = learnerLibrary(learner).level;
    // The zone set is worked out from the entries read under this update's lock, before the new
    // entry is added. Only the earlier uses of the text decide it.
    return seriesFile<StoredD>('D', learner).update([&](QList<StoredD> &stored) {
        stored.append({result, zoneSetFor(stored, level, result.text)});
    });
}

bool Resultat::Set_Serie_E(int learner, const Resultat_E &result)
{
    return seriesFile<Resultat_E>('E', learner).append(result);
}

bool Resultat::Set_Serie_F(int learner, const Resultat_F &result)
{
    return seriesFile<Resultat_F>('F', learner).append(result);
}

bool Resultat::Set_Serie_T_Vitesse(int learner, const Resultat_T &reading)
{
    Resultat_T waiting = reading;
    // These -1 marks make the record a reading that waits for its questions. waitingForQuestions
    // tests only questionScore.
    waiting.questionScore = -1;
    waiting.finalMark = -1;
    return seriesFile<Resultat_T>('T', learner).update([&](QList<Resultat_T> &results) {
        // A reading whose questions were abandoned is replaced, not kept.
        if (!results.isEmpty() && waitingForQuestions(results.last()))
            results.last() = waiting;
        else
            results.append(waiting);
    });
}

bool Resultat::Set_Serie_T_Question(int learner, int score, int verification, long speed, long reference)
{
    return seriesFile<Resultat_T>('T', learner).update([&](QList<Resultat_T> &results) {
        // The search runs from the newest entry backwards, so the latest waiting reading is the
        // one completed.
        auto waiting = std::find_if(results.rbegin(), results.rend(), waitingForQuestions);
        Resultat_T *target = nullptr;
        if (waiting != results.rend()) {
            target = &*waiting;
        } else {
            // Questions without a stored reading: keep them, at reading speed 0.
            results.append(Resultat_T{});
            // The pointer is taken after the append, so no reallocation of results can leave it
            // dangling before completeWithQuestions writes through it.
            target = &results.last();
        }
        completeWithQuestions(*target, score, verification, speed, reference);
    });
}

// ---- History files ------------------------------------------------------------

bool Resultat::Ouvre_Historique_Ecriture(const QString &path)
{
    // Closing first commits any history still being written before the new one takes its place.
    Ferme_Historique();
    FileSystem &fs = env().files();
    // A folder that cannot be made is known now, not only at the end.
    if (!fs.makeDirectory(QFileInfo(fs.resolve(path)).absolutePath()))
        return false;
    // Written bytes stay in this buffer until Ferme_Historique saves them in one go.
    m_history = std::make_unique<QBuffer>();
    m_history->open(QIODevice::WriteOnly);
    m_historyPath = path;
    return true;
}

bool Resultat::Ouvre_Historique_Lecture(const QString &path)
{
    Ferme_Historique();
    // The file is read whole. When it cannot be read, no history stays open, because the previous
    // one was already closed.
    const std::optional<QByteArray> data = env().files().readAll(path);
    if (!data)
        return false;
    m_history = std::make_unique<QBuffer>();
    m_history->setData(*data);
    m_history->open(QIODevice::ReadOnly);
    m_historyPath = path;
    return true;
}

QIODevice *Resultat::Historique() { return m_history.get(); }

bool Resultat::Ferme_Historique()
{
    // Nothing open counts as success.
    if (!m_history)
        return true;
    bool ok = true;
    // Only a buffer opened for writing is saved; one opened for reading is just dropped.
    if (m_history->openMode().testFlag(QIODevice::WriteOnly)) {
        ok = env().files().save(m_historyPath, m_history->data());
        if (!ok)
            store::reportNotSaved(m_historyPath);
    }
    // The buffer and path are cleared even after a failed save, so a later call does not try to
    // save it again.
    m_history.reset();
    m_historyPath.clear();
    return ok;
}

// ---- Backup schedule ----------------------------------------------------------

void Resultat::Lit_Delai(delai_sauvegarde &schedule)
{
    // A missing or undecodable file gives a default-constructed schedule.
    const QByteArray bytes = store::readShared(paths::backupSchedule()).value_or(QByteArray());
    schedule = delai_sauvegarde::decode(bytes).value_or(delai_sauvegarde{});
}

bool Resultat::Ecrit_Delai(const delai_sauvegarde &schedule)
{
    // The current content is ignored, but the exclusive lock still orders this write against other
    // writers.
    return store::rewrite(paths::backupSchedule(), [&](const QByteArray &) { return schedule.encode(); });
}

// ---- Roster -------------------------------------------------------------------

bool Resultat::Recuperer_Nom(int learner, Donnees_Nom &record)
{
    const std::optional<Donnees_Nom> found = rosterRecord(learner);
    // record is written only when a roster record was found.
    if (found)
        record = *found;
    return found.has_value();
}

} // namespace odra
