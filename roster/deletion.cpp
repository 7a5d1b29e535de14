#include "roster/deletion.h"

#include "roster/learner_files.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "roster/roster_texts.h"

#include <QFile>
#include <QFileInfo>

namespace odra::roster {

namespace {

// The codes of the failure messages, one per step.
enum FailureCode {
    kBackupUnreadable = 1,
    kBackupNotWritten = 2,
    kProvisionalNotCreated = 3,
    kLiveNotOpened = 4,
    kProvisionalNotWritten = 5,
    kRenameFailed = 7,
};

void showStop(const QString &title, const QString &text)
{
    Message message;
    message.title = title;
    message.text = text;
    message.icon = Icon::Stop;
    env().prompts().show(message);
}

void fileProblem(QStringView text) { showStop(texts::kFileProblemTitle.toString(), text.toString()); }

void failed(const DeletionFiles &files, FailureCode code)
{
    fileProblem(files.failurePrefix.toString() + QString::number(code));
}

bool backUp(const QByteArray &content, const DeletionFiles &files)
{
    FileSystem &fs = env().files();
    if (!fs.makeDirectory(QFileInfo(files.backup).absolutePath())) {
        failed(files, kBackupUnreadable);
        return false;
    }
    if (!fs.save(files.backup, content)) {
        failed(files, kBackupNotWritten);
        return false;
    }
    return true;
}

bool createProvisional(const DeletionFiles &files)
{
    FileSystem &fs = env().files();
    QFile file(fs.resolve(files.provisional));
    if (!fs.open(file, QIODevice::WriteOnly | QIODevice::Truncate)) {
        failed(files, kProvisionalNotCreated);
        return false;
    }
    return true;
}

bool writeProvisional(QByteArray content, const QString &live, const DeletionFiles &files,
                      qsizetype recordSize, int index)
{
    const qsizetype flag = qsizetype(index) * recordSize + files.inUseOffset;
    if ((qsizetype(index) + 1) * recordSize <= content.size())
        content[flag] = '\0';
    FileSystem &fs = env().files();
    // The provisional file becomes the live one: it takes the live file's mode.
    if (!fs.save(files.provisional, content) || fs.size(files.provisional) != content.size()
        || !fs.copyMode(live, files.provisional)) {
        failed(files, kProvisionalNotWritten);
        return false;
    }
    return true;
}

// Puts the backup back after a failed rename. When even that fails the
// household must repair by hand, and the program cannot go on.
bool restore(const QString &live, const DeletionFiles &files)
{
    if (!env().files().copy(files.backup, live)) {
        fileProblem(texts::kRestoreImpossible1);
        fileProblem(texts::kRestoreImpossible2);
        fileProblem(texts::kCallForHelp);
        env().terminate(1);
        return false;
    }
    fileProblem(texts::kRestoredAfterFailure);
    fileProblem(texts::kRestoredWhereData);
    fileProblem(texts::kCallForHelp);
    return true;
}

// The live file is not deleted before its replacement is in place: the
// rename replaces it in one step, so a crash in between cannot lose it (and
// code 6, a live file that would not delete, cannot occur).
bool replaceLive(const QString &live, const DeletionFiles &files)
{
    FileSystem &fs = env().files();
    if (fs.rename(files.provisional, live))
        return true;
    const QString error = fs.lastError();
    failed(files, kRenameFailed);
    showStop(error, live);
    restore(live, files);
    return false;
}

} // namespace

bool clearInUseFlag(RecordFile &live, const DeletionFiles &files, int index)
{
    if (!live.open(LockedFile::Access::Write)) {
        failed(files, kLiveNotOpened);
        return false;
    }
    FileSystem &fs = env().files();
    // Read by name under the lock: the same content the handle shows.
    const std::optional<QByteArray> content = fs.readAll(live.path());
    if (!content) {
        live.close();
        failed(files, kBackupUnreadable);
        return false;
    }
    const RecordTable table(*content, live.recordSize());
    LearnerFilesAside aside;
    if (files.learnerFiles)
        settleInterruptedDeletions(table);
    bool replaced = backUp(*content, files) && createProvisional(files)
                    && writeProvisional(*content, live.path(), files, live.recordSize(), index);
    if (replaced && files.learnerFiles && index < table.count())
        replaced = aside.moveAside(index, table.slot(index));
    if (!replaced) {
        fs.remove(files.provisional);
        live.close();
        return false;
    }
    // The new file is locked before it takes the live name, so the lock
    // goes on covering the roster after the rename: the set-aside files are
    // removed or put back before any other workstation can look at them.
    LockedFile next;
    next.tryOpen(files.provisional, LockedFile::Access::Write);
    replaced = replaceLive(live.path(), files);
    if (replaced)
        aside.discard();
    else
        aside.putBack();
    next.close();
    live.close();
    return replaced;
}

} // namespace odra::roster
