#include "roster/learner_files.h"

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "records/roster_records.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace odra::roster {

namespace {

const QString kRecordCopy = QStringLiteral("FICHE.GES");

// Where a household file goes inside folder: the same relative path.
QString inside(const QString &folder, const QString &path)
{
    return folder + QLatin1Char('/') + QDir(dirs::startDirectory()).relativeFilePath(path);
}

bool move(const QString &from, const QString &to)
{
    FileSystem &fs = env().files();
    return fs.makeDirectory(QFileInfo(to).absolutePath()) && fs.rename(from, to);
}

void tell(QStringView text, const QString &path)
{
    env().prompts().inform(texts::kFileProblemTitle.toString(),
                           text.toString().arg(path, env().files().lastError()), Icon::Stop);
}

// The folder of deletions goes once empty: nothing is pending.
void removeFolder(const QString &folder)
{
    FileSystem &fs = env().files();
    fs.removeTree(folder);
    QDir().rmdir(fs.resolve(paths::deletionsDirectory()));
}

bool sameLearner(const Donnees_Nom &a, const Donnees_Nom &b)
{
    return a.familyName == b.familyName && a.firstName == b.firstName && a.birthYear == b.birthYear
           && a.enrolment == b.enrolment;
}

// Puts back every file of learner found in folder, and removes the folder.
void restoreFrom(const QString &folder, int learner)
{
    FileSystem &fs = env().files();
    for (const QString &path : paths::learnerFiles(learner)) {
        const QString aside = inside(folder, path);
        // A file written again meanwhile is newer than the one set aside.
        if (fs.exists(aside) && !fs.exists(path))
            move(aside, path);
    }
    removeFolder(folder);
}

} // namespace

bool LearnerFilesAside::moveAside(int learner, QByteArrayView record)
{
    FileSystem &fs = env().files();
    m_learner = learner;
    m_moved.clear();
    const QString folder = paths::deletionFolder(learner);
    // What an earlier deletion of this slot left is settled before; a folder
    // still there belongs to nobody enrolled.
    if (!fs.removeTree(folder) || !fs.save(folder + QLatin1Char('/') + kRecordCopy, record.toByteArray())) {
        tell(texts::kLearnerFilesKept, folder);
        removeFolder(folder);
        return false;
    }
    for (const QString &path : paths::learnerFiles(learner)) {
        if (!fs.exists(path))
            continue;
        if (!move(path, inside(folder, path))) {
            tell(texts::kLearnerFilesKept, path);
            putBack();
            return false;
        }
        m_moved << path;
    }
    return true;
}

void LearnerFilesAside::putBack()
{
    if (m_learner < 0)
        return;
    restoreFrom(paths::deletionFolder(m_learner), m_learner);
    m_moved.clear();
    m_learner = -1;
}

void LearnerFilesAside::discard()
{
    if (m_learner < 0)
        return;
    // A folder that will not go is settled at the next deletion or enrolment.
    removeFolder(paths::deletionFolder(m_learner));
    m_moved.clear();
    m_learner = -1;
}

void settleInterruptedDeletions(const RecordTable &roster)
{
    FileSystem &fs = env().files();
    const QString root = fs.resolve(paths::deletionsDirectory());
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        bool numeric = false;
        const int learner = name.toInt(&numeric);
        if (!numeric || learner < 0)
            continue;
        const QString folder = paths::deletionFolder(learner);
        const std::optional<QByteArray> kept = fs.readAll(folder + QLatin1Char('/') + kRecordCopy);
        const std::optional<Donnees_Nom> deleted = kept ? Donnees_Nom::decode(*kept) : std::nullopt;
        const bool stillEnrolled = deleted && learner < roster.count()
                                   && Donnees_Nom::decode(roster.slot(learner))->inUse
                                   && sameLearner(*Donnees_Nom::decode(roster.slot(learner)), *deleted);
        // Without the record copy nothing was moved yet (it is written first).
        if (stillEnrolled)
            restoreFrom(folder, learner);
        else
            removeFolder(folder);
    }
    // A deletion killed while it made its folder may leave the parent alone
    // and empty.
    QDir().rmdir(root);
}

bool clearSlotForNewLearner(int slot)
{
    FileSystem &fs = env().files();
    QString folder;
    int moved = 0;
    for (const QString &path : paths::learnerFiles(slot)) {
        if (!fs.exists(path))
            continue;
        if (folder.isEmpty()) {
            const QString stamp = env().clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
            folder = paths::setAsideDirectory() + QStringLiteral("/%1-%2").arg(slot).arg(stamp);
            for (int i = 2; fs.exists(folder); ++i)
                folder = paths::setAsideDirectory() + QStringLiteral("/%1-%2-%3").arg(slot).arg(stamp).arg(i);
        }
        if (!move(path, inside(folder, path))) {
            tell(texts::kLeftoversInTheWay, path);
            if (moved == 0)
                fs.removeTree(folder);
            return false;
        }
        ++moved;
    }
    return true;
}

} // namespace odra::roster
