#pragma once
// A real file system that refuses chosen operations on chosen files, to show
// what the program does when a disk, a lock or a rename fails.

#include "platform/file_system.h"

#include <QList>

#include <functional>

namespace odra::testing {

enum class FileOp { Read, Save, Copy, Remove, Rename, Open, FreeBytes };

class FaultyFileSystem final : public FileSystem
{
public:
    // Fails `op` when the path (source or target) ends with pathSuffix,
    // `times` times (-1: always).
    void failOn(FileOp op, const QString &pathSuffix, int times = -1);
    void setFreeBytes(qint64 bytes) { m_freeBytes = bytes; }
    void setDriveKind(DriveKind kind) { m_driveKind = kind; }
    void clearFaults() { m_faults.clear(); }
    // How often `op` was asked for a path ending with pathSuffix, failed or
    // not: tests count the reads and locked opens an operation costs.
    int calls(FileOp op, const QString &pathSuffix) const;
    void clearCalls() { m_calls.clear(); }

    // Called before every operation with its path (the source for a copy or
    // a rename): where a test makes a process stop, wait or report.
    using Hook = std::function<void(FileOp, const QString &path)>;
    void setHook(Hook hook) { m_hook = std::move(hook); }

    std::optional<QByteArray> readAll(const QString &path) const override;
    bool save(const QString &path, const QByteArray &data) override;
    bool copy(const QString &from, const QString &to) override;
    bool remove(const QString &path) override;
    bool rename(const QString &from, const QString &to) override;
    bool open(QFile &file, QIODevice::OpenMode mode) override;
    qint64 freeBytes(const QString &path) const override;
    DriveKind driveKind(const QString &path) const override;

private:
    struct Fault
    {
        FileOp op;
        QString suffix;
        int times;
    };
    bool shouldFail(FileOp op, const QString &path, const QString &other = {}) const;

    struct Call
    {
        FileOp op;
        QString path;
    };

    mutable QList<Fault> m_faults;
    mutable QList<Call> m_calls;
    Hook m_hook;
    qint64 m_freeBytes = -2; // -2: ask the real drive
    std::optional<DriveKind> m_driveKind;
};

} // namespace odra::testing
