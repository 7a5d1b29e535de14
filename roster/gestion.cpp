#include "roster/gestion.h"

#include "platform/codec.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "roster/deletion.h"
#include "roster/roster_texts.h"

#include <QStringList>

#include <algorithm>
#include <string_view>

namespace odra {

namespace {

using Access = roster::RecordFile::Access;
using roster::RecordTable;

// A new learner is stored only with more than this free on the disk.
constexpr qint64 kMinimumFreeBytes = 5902;

Message lockedQuestion(QStringView text, const QString &title)
{
    Message question;
    question.title = title;
    question.text = text.toString();
    question.icon = Icon::Stop;
    return question;
}

void showAlreadyEnrolled()
{
    Message message;
    message.text = texts::kAlreadyEnrolled.toString();
    message.icon = Icon::Stop;
    env().prompts().show(message);
}

Donnees_Nom learnerAt(const RecordTable &table, int slot) { return *Donnees_Nom::decode(table.slot(slot)); }

// A name as the roster keeps it: at most 15 characters of Windows-1252.
// Both sides of a comparison are taken this way, so a longer name typed, or
// a stored one that lacks its NUL, compares as it is stored.
QString storedName(const QString &name)
{
    return fromWin1252(toWin1252(name).left(Donnees_Nom::kNameLength));
}

// The slot of an enrolled learner with the same identity as candidate (the
// family name with its case, the first name ignoring case), other than the
// learner numbered self; -1 when there is none.
int findDuplicate(const RecordTable &table, const Donnees_Nom &candidate, int self)
{
    const QString family = storedName(candidate.familyName);
    const QString first = storedName(candidate.firstName);
    for (int slot = 0; slot < table.count(); ++slot) {
        const Donnees_Nom other = learnerAt(table, slot);
        if (other.inUse && (self == -1 || other.learner != self)
            && storedName(other.familyName) == family
            && storedName(other.firstName).compare(first, Qt::CaseInsensitive) == 0)
            return slot;
    }
    return -1;
}

// The first slot whose learner was deleted, else a new slot at the end.
int firstFreeSlot(const RecordTable &table)
{
    for (int slot = 0; slot < table.count(); ++slot) {
        if (!learnerAt(table, slot).inUse)
            return slot;
    }
    return table.count();
}

// A record from another roster goes back to the slot of the same person
// (exactly the same names, enrolled or not), else into a free slot.
int transferSlot(const RecordTable &table, const Donnees_Nom &record)
{
    const QString family = storedName(record.familyName);
    const QString first = storedName(record.firstName);
    for (int slot = 0; slot < table.count(); ++slot) {
        const Donnees_Nom other = learnerAt(table, slot);
        if (storedName(other.familyName) == family && storedName(other.firstName) == first)
            return slot;
    }
    return firstFreeSlot(table);
}

void prepareNewLearner(Donnees_Nom &record, int slot)
{
    record.learner = slot;
    record.inUse = true;
    record.nextSeries = 0; // Series T first
    record.trainingSeconds = 0.0;
    record.dates.fill(DateSlot::free());
    record.textUsed.fill(0);
}

bool roomForANewLearner(const QString &roster)
{
    return env().files().freeBytes(roster) > kMinimumFreeBytes; // -1: unknown, no room
}

void dateSeries(Donnees_Nom &learner, QDate today)
{
    const auto slot = std::find_if(learner.dates.begin(), learner.dates.end(),
                                   [](const DateSlot &date) { return date.isFree(); });
    if (slot != learner.dates.end())
        *slot = DateSlot::from(today);
}

// One step of a walk of a record file into buffer. Past the end only the
// buffer's number becomes -1, the end marker the callers test. True when a
// record was read.
template <typename Record>
bool readInto(roster::RecordFile &file, Record &buffer, std::int32_t Record::*number, int n, bool seek)
{
    if (seek) {
        if (!file.open(Access::Read))
            return false; // given up: the buffer stays as it was
        file.seekSlot(n);
    }
    const std::optional<QByteArray> bytes = file.readNext();
    if (!bytes) {
        buffer.*number = -1;
        return false;
    }
    buffer = *Record::decode(*bytes);
    return true;
}

bool activate(roster::RecordFile &file, bool write)
{
    const bool opened = file.open(write ? Access::Write : Access::Read);
    file.release(); // the handle stays open for a walk, without holding anyone up
    return opened;
}

// A deleted learner's slot goes to the next one enrolled: nothing of the
// deleted learner may be left for that one to inherit, histories included
// (they would give the newcomer someone else's replays).
void removeLearnerFiles(int n)
{
    using paths::HistoryKind;
    QStringList doomed{paths::learnerResults(n), paths::seriesResults('T', n, HistoryKind::FreeChoice)};
    for (const char series : std::string_view("ABCDEF")) {
        doomed << paths::seriesResults(series, n, HistoryKind::Training)
               << paths::seriesResults(series, n, HistoryKind::FreeChoice);
    }
    for (const char series : std::string_view("ABCDEFT")) {
        doomed << paths::history(series, n, HistoryKind::Training)
               << paths::history(series, n, HistoryKind::FreeChoice);
    }
    FileSystem &fs = env().files();
    for (const QString &path : std::as_const(doomed)) {
        if (fs.exists(path))
            fs.remove(path);
    }
}

} // namespace

Gestion::Gestion(QObject *parent, std::int32_t &status, std::int32_t unused)
    : m_roster(paths::roster(), Donnees_Nom::kSize,
               lockedQuestion(texts::kRosterLockedWrite, QString()),
               lockedQuestion(texts::kRosterLockedRead, paths::roster())),
      // The group list is tried once: nothing in the program waits for it.
      m_groups(paths::groups(), Donnees_Groupe::kSize, std::nullopt, std::nullopt)
{
    Q_UNUSED(parent);
    Q_UNUSED(unused);
    status = 0;
}

bool Gestion::load(int n) { return readInto(m_roster, m_record, &Donnees_Nom::learner, n, true); }

Donnees_Nom *Gestion::Action_Nom(int n, bool seek)
{
    readInto(m_roster, m_record, &Donnees_Nom::learner, n, seek);
    return &m_record;
}

int Gestion::Get_Bibliotheque(int n)
{
    return n >= 0 && load(n) ? m_record.library : -1;
}

void Gestion::Get_Genre(int n, bool &formal, bool &male)
{
    load(n);
    formal = !m_record.familiar;
    male = m_record.male;
}

int Gestion::Get_Serie_Suivante(int n)
{
    load(n);
    return m_record.finished ? kTrainingFinished : m_record.nextSeries;
}

void Gestion::updateLearner(int n, const std::function<void(Donnees_Nom &)> &change)
{
    m_roster.update([&](RecordTable &table) {
        if (n < 0 || n >= table.count())
            return false;
        m_record = learnerAt(table, n); // what is read lands in the buffer
        change(m_record);
        return table.put(n, m_record.encode());
    });
}

void Gestion::Set_Serie_Suivante(int n, std::int32_t code, double seconds)
{
    const QDate today = env().clock().today();
    updateLearner(n, [&](Donnees_Nom &learner) {
        learner.nextSeries = code;
        if (code == 0) { // Series F has just ended a plan
            ++learner.completedPlans;
            // The 15th plan done ends the training. Nothing else sets this
            // flag; the training driver and the follow-up window read it.
            if (learner.completedPlans >= kPlans)
                learner.finished = 1;
        }
        dateSeries(learner, today);
        learner.trainingSeconds += seconds;
    });
}

int Gestion::Rentre_Nom(Donnees_Nom &record, int n)
{
    return n < 0 ? enrol(record) : replace(record, n);
}

// The identity is checked on the roster read under the lock that covers the
// write, so two workstations cannot enrol the same person at once.
int Gestion::enrol(Donnees_Nom &record)
{
    int failure = kNoNewSlot; // stays so when the user gives up on a locked roster
    bool duplicate = false;
    const bool written = m_roster.update([&](RecordTable &table) {
        if (findDuplicate(table, record, -1) >= 0) {
            duplicate = true;
            return false;
        }
        const int slot = firstFreeSlot(table);
        prepareNewLearner(record, slot);
        // A save that fails from here is taken for what it nearly always is.
        failure = kDiskFull;
        return roomForANewLearner(m_roster.path()) && table.put(slot, record.encode());
    });
    if (duplicate)
        showAlreadyEnrolled();
    return written ? record.learner : failure;
}

int Gestion::replace(const Donnees_Nom &record, int n)
{
    bool duplicate = false;
    const bool written = m_roster.update([&](RecordTable &table) {
        if (findDuplicate(table, record, n) >= 0) {
            duplicate = true;
            return false;
        }
        return table.put(n, record.encode());
    });
    if (duplicate)
        showAlreadyEnrolled();
    return written ? kNoNewSlot : 0;
}

bool Gestion::Verify_Nom(const Donnees_Nom &record, bool silent, int self)
{
    // A roster the user gave up reading shows no duplicate.
    const std::optional<RecordTable> table = m_roster.readAll();
    if (!table || findDuplicate(*table, record, self) < 0)
        return true;
    if (!silent)
        showAlreadyEnrolled();
    return false;
}

void Gestion::Termine(const Donnees_Nom &record, int n)
{
    if (n < 0)
        return;
    m_roster.update([&](RecordTable &table) { return table.put(n, record.encode()); });
}

void Gestion::Rentre_Numero_Texte(int n, int block, int text)
{
    updateLearner(n, [&](Donnees_Nom &learner) { learner.setTextUsed(block, text); });
}

int Gestion::Transfert_Nom(Donnees_Nom record)
{
    const bool written = m_roster.update([&](RecordTable &table) {
        record.learner = transferSlot(table, record);
        record.group = -1;
        return table.put(record.learner, record.encode());
    });
    return written ? record.learner : -1;
}

bool Gestion::Supprime_Individu(int n)
{
    if (n < 0)
        return false;
    const roster::DeletionFiles files{paths::rosterBackup(), paths::rosterProvisional(),
                                      texts::kDeleteLearnersFailed, Donnees_Nom::InUse};
    if (!roster::clearInUseFlag(m_roster, files, n))
        return false;
    removeLearnerFiles(n);
    return true;
}

bool Gestion::Active_Nom(bool write) { return activate(m_roster, write); }

void Gestion::Attends() { env().clock().sleepFor(RetryPolicy{}.pauseMs); }

int Gestion::Rentre_Groupe(Donnees_Groupe group)
{
    const bool written = m_groups.update([&](RecordTable &table) {
        group.number = table.count();
        return table.put(group.number, group.encode());
    });
    return written ? group.number : -1;
}

Donnees_Groupe *Gestion::Action_Groupe(int n, bool seek)
{
    readInto(m_groups, m_group, &Donnees_Groupe::number, n, seek);
    return &m_group;
}

void Gestion::Affecte_Groupe(int n, std::int32_t group)
{
    updateLearner(n, [&](Donnees_Nom &learner) { learner.group = group; });
}

bool Gestion::Supprime_Groupe(int n)
{
    if (n < 0)
        return false;
    const roster::DeletionFiles files{paths::groupsBackup(), paths::groupsProvisional(),
                                      texts::kDeleteGroupsFailed, Donnees_Groupe::InUse};
    return roster::clearInUseFlag(m_groups, files, n);
}

bool Gestion::Active_Groupe(bool write) { return activate(m_groups, write); }

int Compte_Inscription()
{
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    int enrolled = 0;
    for (const Donnees_Nom *learner = roster.Action_Nom(0, true); learner->learner != -1;
         learner = roster.Action_Nom(0, false)) {
        if (learner->inUse)
            ++enrolled;
    }
    return enrolled;
}

int Get_Difference_Date(QObject *parent, int n, int &advice)
{
    std::int32_t status = 0;
    Gestion roster(parent, status);
    const Donnees_Nom *learner = roster.Action_Nom(n, true);
    advice = learner->advice;
    const QDate last = learner->lastDate();
    return last.isValid() ? int(last.daysTo(env().clock().today())) : 1;
}

void Rentre_Conseil(QObject *parent, int n, int advice)
{
    std::int32_t status = 0;
    Gestion roster(parent, status);
    roster.updateLearner(n, [&](Donnees_Nom &learner) { learner.advice = advice; });
}

int trainingProgressPercent(int completedPlans, int nextSeries)
{
    constexpr qint64 kWholeTraining = qint64(kPlans) * kSeriesPerPlan;
    const qint64 done = std::max<qint64>(0, qint64(completedPlans) * kSeriesPerPlan + nextSeries);
    return int(std::min<qint64>(100, (done * 100 + kWholeTraining - 1) / kWholeTraining));
}

int trainingProgressPercent(const Donnees_Nom &learner)
{
    return trainingProgressPercent(learner.completedPlans, learner.nextSeries);
}

} // namespace odra
