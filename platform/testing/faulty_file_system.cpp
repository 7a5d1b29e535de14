/*
 * Each overridden operation first goes through shouldFail, which logs the call, runs the hook and
 * then checks the faults in the order they were added. On a match, the real FileSystem call is
 * skipped and lastError reads a fixed text. A fault matches on a case-insensitive suffix of the
 * path, or of the second path for copy and rename.
 */
#include "platform/testing/faulty_file_system.h"

#include <QFile>

#include <algorithm>

namespace odra::testing {

void FaultyFileSystem::failOn(FileOp op, const QString &pathSuffix, int times)
{
    m_faults.append({op, pathSuffix, times});
}

int FaultyFileSystem::calls(FileOp op, const QString &pathSuffix) const
{
    return int(std::count_if(m_calls.begin(), m_calls.end(), [&](const Call &c) {
        return c.op == op && c.path.endsWith(pathSuffix, Qt::CaseInsensitive);
    }));
}

bool FaultyFileSystem::shouldFail(FileOp op, const QString &path, const QString &other) const
{
    // Logged before the fault check, so calls() counts refused attempts too.
    m_calls.append({op, path});
    if (m_hook)
        m_hook(op, path);
    // Only the first matching fault applies. times 0 marks a spent fault, and -1 is never
    // decremented, so it fails forever. For example, failOn(Save, "x.GES", 2) fails two saves, and
    // the third reaches the disk.
    for (Fault &f : m_faults) {
        if (f.op != op || f.times == 0)
            continue;
        if (path.endsWith(f.suffix, Qt::CaseInsensitive)
            || (!other.isEmpty() && other.endsWith(f.suffix, Qt::CaseInsensitive))) {
            if (f.times > 0)
                --f.times;
            m_lastError = QStringLiteral("Échec simulé");
            return true;
        }
    }
    return false;
}

std::optional<QByteArray> FaultyFileSystem::readAll(const QString &path) const
{
    return shouldFail(FileOp::Read, path) ? std::nullopt : FileSystem::readAll(path);
}

bool FaultyFileSystem::save(const QString &path, const QByteArray &data)
{
    return !shouldFail(FileOp::Save, path) && FileSystem::save(path, data);
}

bool FaultyFileSystem::copy(const QString &from, const QString &to)
{
    return !shouldFail(FileOp::Copy, from, to) && FileSystem::copy(from, to);
}

bool FaultyFileSystem::remove(const QString &path)
{
    return !shouldFail(FileOp::Remove, path) && FileSystem::remove(path);
}

bool FaultyFileSystem::rename(const QString &from, const QString &to)
{
    return !shouldFail(FileOp::Rename, from, to) && FileSystem::rename(from, to);
}

bool FaultyFileSystem::open(QFile &file, QIODevice::OpenMode mode)
{
    return !shouldFail(FileOp::Open, file.fileName()) && FileSystem::open(file, mode);
}

qint64 FaultyFileSystem::freeBytes(const QString &path) const
{
    if (shouldFail(FileOp::FreeBytes, path))
        return -1;
    // -2 asks the real drive. Any other value, including -1, is returned as set.
    return m_freeBytes == -2 ? FileSystem::freeBytes(path) : m_freeBytes;
}

} // namespace odra::testing

namespace odra::testing {

DriveKind FaultyFileSystem::driveKind(const QString &path) const
{
    // Without setDriveKind, the real drive's kind is reported.
    return m_driveKind ? *m_driveKind : FileSystem::driveKind(path);
}

} // namespace odra::testing
