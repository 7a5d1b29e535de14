#include "platform/household.h"

#include "platform/environment.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace odra::household {

namespace {

int g_lock = -1;

int openLock()
{
    const QString path = paths::householdLock();
    env().files().makeDirectory(QFileInfo(path).absolutePath());
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

bool lock(int fd, int kind)
{
    int rc;
    do {
        rc = ::flock(fd, kind);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The folders where the store saves files, and only those: the household
// directory may sit among a user's own files.
QStringList storeFolders()
{
    QStringList folders{QFileInfo(paths::roster()).absolutePath(), QFileInfo(paths::householdLock()).absolutePath(),
                        paths::backupDirectory()};
    for (const char series : {'A', 'B', 'C', 'D', 'E', 'F', 'T'}) {
        folders << QFileInfo(paths::seriesResults(series, 0, paths::HistoryKind::Training)).absolutePath()
                << paths::historyDirectory(series);
    }
    const QDir deletions(env().files().resolve(paths::deletionsDirectory()));
    for (const QString &name : deletions.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << deletions.filePath(name);
    return folders;
}

// NAME.EXT.XXXXXX where NAME.EXT is a store file's kind of name.
bool isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[^/]+\\.(GES|RES|HIS|CHO|TUL|SAV|INI)\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

bool removeIfAbandoned(const QFileInfo &file, bool alone, const QDateTime &now)
{
    const QByteArray name = QFile::encodeName(file.filePath());
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool removed = false;
    // Held while it goes, so that no save can be starting on it meanwhile.
    if (lock(fd, LOCK_EX | LOCK_NB)) {
        const bool old = file.lastModified().secsTo(now) >= kAbandonedAfterSeconds;
        if ((alone || old) && file.isFile())
            removed = ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

void join()
{
    if (g_lock >= 0)
        return;
    g_lock = openLock();
    if (g_lock >= 0)
        lock(g_lock, LOCK_SH);
}

void leave()
{
    if (g_lock < 0)
        return;
    ::close(g_lock); // drops the lock
    g_lock = -1;
}

bool whileAlone(const std::function<void()> &fn)
{
    const bool joined = g_lock >= 0;
    const int fd = joined ? g_lock : openLock();
    if (fd < 0)
        return false;
    // Converting our own shared lock: it succeeds only when nobody else
    // holds the household.
    const bool alone = lock(fd, LOCK_EX | LOCK_NB);
    if (alone)
        fn();
    if (joined)
        lock(fd, LOCK_SH); // back to our shared place (a failed conversion may have dropped it)
    else
        ::close(fd);
    return alone;
}

int removeAbandonedSaves(bool alone, const QDateTime &now)
{
    int removed = 0;
    for (const QString &folder : storeFolders()) {
        const QDir dir(env().files().resolve(folder));
        for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (isTemporaryName(file.fileName()) && removeIfAbandoned(file, alone, now))
                ++removed;
        }
    }
    return removed;
}

} // namespace odra::household
