#include "roster/deletion.h"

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

bool backUp(const QString &live, const DeletionFiles &files)
{
    FileSystem &fs = env().files();
    const std::optional<QByteArray> bytes = fs.makeDirectory(QFileInfo(files.backup).absolutePath())
                                                ? fs.readAll(live)
                                                : std::nullopt;
    if (!bytes) {
        failed(files, kBackupUnreadable);
        return false;
    }
    if (!fs.save(files.backup, *bytes)) {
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

bool writeProvisional(QByteArray content, const DeletionFiles &files, qsizetype recordSize, int index)
{
    const qsizetype flag = qsizetype(index) * recordSize + files.inUseOffset;
    if ((qsizetype(index) + 1) * recordSize <= content.size())
        content[flag] = '\0';
    FileSystem &fs = env().files();
    if (!fs.save(files.provisional, content) || fs.size(files.provisional) != content.size()) {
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
    if (!backUp(live.path(), files) || !createProvisional(files))
        return false;
    // The shared lock is kept until the rename, so no writer changes the
    // file between the copy below and its replacement.
    std::optional<QByteArray> content;
    if (live.open(LockedFile::Access::Read))
        content = live.readOpenFile();
    if (!content) {
        live.close();
        failed(files, kLiveNotOpened);
        return false;
    }
    const bool replaced = writeProvisional(std::move(*content), files, live.recordSize(), index)
                          && replaceLive(live.path(), files);
    live.close();
    return replaced;
}

} // namespace odra::roster
