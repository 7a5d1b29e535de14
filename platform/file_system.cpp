/*
 * Implements FileSystem over Qt and POSIX calls. Most methods first pass their path through
 * resolve, which walks it one component at a time and replaces each missing component with a
 * case-insensitive match. save writes to a locked temporary file beside the target, gives it the
 * old mode, syncs it, renames it over the target and then syncs the folder; copy is readAll
 * followed by save. Failures leave a French reason, or the system's or Qt's message, in
 * m_lastError.
 */
#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace odra {

namespace {

// The system's reason in French for what households meet; the system's own
// wording otherwise.
QString reasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("permission refusée");
    case ENOENT: return QStringLiteral("fichier ou répertoire introuvable");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un répertoire");
    case EISDIR: return QStringLiteral("c'est un répertoire, pas un fichier");
    case EROFS: return QStringLiteral("disque en lecture seule");
    case ENOSPC: return QStringLiteral("plus de place sur le disque");
    case EDQUOT: return QStringLiteral("quota du disque dépassé");
    case EIO: return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString systemError() { return reasonOf(errno); }

// Finds entry in dir ignoring letter case; empty when there is none.
QString matchIgnoringCase(const QString &dir, const QString &entry)
{
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                  | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name.compare(entry, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

// The mode a replaced or new file gets: the old file's own, else what a new
// file gets here. A file whose mode reads 0 (a stat that lost a race with a
// rename) never passes that on.
mode_t modeFor(const QByteArray &target)
{
    struct stat info {};
    // Only a regular file lends its mode; masking with 07777 keeps the permission, setuid, setgid
    // and sticky bits and drops the file type.
    if (::stat(target.constData(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 07777) != 0)
        return info.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and restored at once. Example:
    // with mask 022, a new file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes a rename or a new file in dir survive a power cut.
void syncDirectory(const QByteArray &dir)
{
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        // A write interrupted by a signal is retried; a short write continues from where it
        // stopped.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// NAME.XXXXXX beside target, created exclusively and locked at once, so a
// clean-up elsewhere can tell it is still being written.
int createTemporary(const QByteArray &target, QByteArray &name)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        // O_EXCL makes the open fail on a name already taken; mode 0600 keeps the content private
        // until fchmod gives the file its final mode.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        // Only a name clash is worth another draw; any other error ends the attempts with errno
        // still set for the caller's systemError.
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

} // namespace

QString FileSystem::resolve(const QString &path) const
{
    // An empty path, or one that exists as spelled, comes back untouched, so folders are only
    // scanned for missing paths.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString clean = QDir::cleanPath(path);
    const bool absolute = clean.startsWith(QLatin1Char('/'));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Example: "/home/a/Foyer/ELEVES.GES" with only "/home/a/foyer/eleves.ges" on disk becomes
    // "/home/a/foyer/eleves.ges".
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString next = QDir(current).filePath(parts[i]);
        if (!QFileInfo::exists(next)) {
            // When several names differ only in case, the first one in the directory listing wins.
            const QString match = matchIgnoringCase(current, parts[i]);
            if (match.isEmpty())
                return path; // nothing to find: keep the program's spelling
            next = QDir(current).filePath(match);
        }
        current = next;
    }
    return current;
}

bool FileSystem::exists(const QString &path) const { return QFileInfo::exists(resolve(path)); }

qint64 FileSystem::size(const QString &path) const
{
    const QFileInfo info(resolve(path));
    return info.exists() ? info.size() : -1;
}

std::optional<QByteArray> FileSystem::readAll(const QString &path) const
{
    QFile file(resolve(path));
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = file.errorString();
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    // A failure during the read itself, not only at open, also yields no data, so a partial read
    // is never returned as content.
    if (file.error() != QFile::NoError) {
        m_lastError = file.errorString();
        return std::nullopt;
    }
    return data;
}

bool FileSystem::save(const QString &path, const QByteArray &data)
{
    const QString target = resolve(path);
    if (!makeDirectory(QFileInfo(target).absolutePath()))
        return false;
    const QByteArray targetName = QFile::encodeName(target);
    QByteArray temporary;
    const int fd = createTemporary(targetName, temporary);
    if (fd < 0) {
        m_lastError = systemError();
        return false;
    }
    // The order is content, then the target's current mode, then fsync, so the rename below only
    // exposes complete data with the right mode.
    const bool written = writeAll(fd, data) && ::fchmod(fd, modeFor(targetName)) == 0 && ::fsync(fd) == 0;
    // On failure the temporary file is closed and unlinked, so no half-written copy stays beside
    // the target.
    if (!written) {
        m_lastError = systemError();
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    }
    // The lock is kept through the rename: until then the file is ours.
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        m_lastError = systemError();
        ::close(fd);
        ::unlink(temporary.constData());
        return false;
    }
    ::close(fd);
    // Syncing the folder after the close makes the rename itself durable, not only the file's
    // content.
    syncDirectory(QFile::encodeName(QFileInfo(target).absolutePath()));
    return true;
}

bool FileSystem::copy(const QString &from, const QString &to)
{
    const std::optional<QByteArray> data = readAll(from);
    return data && save(to, *data);
}

bool FileSystem::remove(const QString &path)
{
    QFile file(resolve(path));
    // A read-only file is made writable first, as the user expects it gone.
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    if (!file.remove()) {
        m_lastError = file.errorString();
        return false;
    }
    return true;
}

bool FileSystem::rename(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(resolve(from));
    const QByteArray target = QFile::encodeName(resolve(to));
    if (::rename(source.constData(), target.constData()) != 0) {
        m_lastError = systemError();
        return false;
    }
    // When the folders differ, both are synced, because the entry leaves one and joins the other.
    const QString toDir = QFileInfo(QFile::decodeName(target)).absolutePath();
    const QString fromDir = QFileInfo(QFile::decodeName(source)).absolutePath();
    syncDirectory(QFile::encodeName(toDir));
    if (fromDir != toDir)
        syncDirectory(QFile::encodeName(fromDir));
    return true;
}

bool FileSystem::removeTree(const QString &path)
{
    QDir dir(resolve(path));
    if (!dir.exists())
        return true;
    if (!dir.removeRecursively()) {
        m_lastError = QStringLiteral("Impossible de supprimer le répertoire %1").arg(dir.path());
        return false;
    }
    return true;
}

bool FileSystem::copyMode(const QString &model, const QString &path)
{
    const QByteArray name = QFile::encodeName(resolve(path));
    // modeFor never returns 0: a model that is missing or not a regular file gives the usual
    // new-file mode instead.
    if (::chmod(name.constData(), modeFor(QFile::encodeName(resolve(model)))) != 0) {
        m_lastError = systemError();
        return false;
    }
    return true;
}

bool FileSystem::makeDirectory(const QString &path)
{
    const QString dir = resolve(path);
    if (QFileInfo(dir).isDir() || QDir().mkpath(dir))
        return true;
    m_lastError = QStringLiteral("Impossible de créer le répertoire %1").arg(dir);
    return false;
}

bool FileSystem::open(QFile &file, QIODevice::OpenMode mode)
{
    if (QFileInfo(file.fileName()).isDir()) {
        m_lastError = reasonOf(EISDIR);
        return false;
    }
    // errno is cleared first so that a value left by an earlier call is not taken as this open's
    // reason; if QFile fails without setting errno, its own message is used.
    errno = 0;
    if (!file.open(mode)) {
        m_lastError = errno != 0 ? systemError() : file.errorString();
        return false;
    }
    return true;
}

qint64 FileSystem::freeBytes(const QString &path) const
{
    QString existing = resolve(path);
    // Climbs to the nearest existing ancestor, because statvfs needs a real path. Example:
    // "/media/cle/neuf/a" with only "/media/cle" present is measured on "/media/cle".
    while (!existing.isEmpty() && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).absolutePath() == existing ? QString()
                                                                   : QFileInfo(existing).absolutePath();
    struct statvfs info {};
    if (existing.isEmpty() || ::statvfs(QFile::encodeName(existing).constData(), &info) != 0) {
        m_lastError = systemError();
        return -1;
    }
    // f_bavail counts the blocks free to unprivileged users, in units of f_frsize; example: 1000
    // blocks of 4096 bytes give 4096000.
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

DriveKind FileSystem::driveKind(const QString &path) const
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(resolve(path)).constData(), &info) != 0)
        return DriveKind::Unknown;
    // f_type holds the file system's magic number; any type not listed counts as a fixed drive.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs and the like)
    case 0x564C:       // NCP
    case 0x73757245UL: // Coda
    case 0x6B414653UL: // AFS
        return DriveKind::Remote;
    case 0x4D44UL:     // FAT (USB sticks, memory cards)
    case 0x2011BAB0UL: // exFAT
    case 0x9660UL:     // ISO 9660
    case 0x15013346UL: // UDF
        return DriveKind::Removable;
    default:
        return DriveKind::Fixed;
    }
}

} // namespace odra
