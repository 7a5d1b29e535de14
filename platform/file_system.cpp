#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/statfs.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace odra {

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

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

} // namespace

QString FileSystem::resolve(const QString &path) const
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString clean = QDir::cleanPath(path);
    const bool absolute = clean.startsWith(QLatin1Char('/'));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString next = QDir(current).filePath(parts[i]);
        if (!QFileInfo::exists(next)) {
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
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = file.errorString();
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        m_lastError = file.errorString();
        file.cancelWriting();
        return false;
    }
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
    if (!file.open(mode)) {
        m_lastError = file.errorString();
        return false;
    }
    return true;
}

qint64 FileSystem::freeBytes(const QString &path) const
{
    QString existing = resolve(path);
    while (!existing.isEmpty() && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).absolutePath() == existing ? QString()
                                                                   : QFileInfo(existing).absolutePath();
    struct statvfs info {};
    if (existing.isEmpty() || ::statvfs(QFile::encodeName(existing).constData(), &info) != 0) {
        m_lastError = systemError();
        return -1;
    }
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

DriveKind FileSystem::driveKind(const QString &path) const
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(resolve(path)).constData(), &info) != 0)
        return DriveKind::Unknown;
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
