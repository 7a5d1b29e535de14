#pragma once
// Every file operation of the system goes through the FileSystem of the
// environment: whole-file reads, atomic whole-file saves, copies, removals,
// renames and disk queries. Tests install a FileSystem that fails on demand.
//
// Paths are spelled one way in the program; when a file or folder does not
// exist under that spelling, a case-insensitive match in its folder is used
// instead (households copy their data from other systems).

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

class QFile;

namespace odra {

enum class DriveKind { Fixed, Remote, Removable, Unknown };

class FileSystem
{
public:
    virtual ~FileSystem() = default;

    // The existing spelling of path (see above), or path itself.
    virtual QString resolve(const QString &path) const;

    virtual bool exists(const QString &path) const;
    virtual qint64 size(const QString &path) const; // -1 when missing
    virtual std::optional<QByteArray> readAll(const QString &path) const;
    // Replaces the whole file atomically: afterwards it holds either its old
    // or its new content, with the mode the file had (a new file gets the
    // usual mode). Creates missing parent folders. The content is written
    // to NAME.XXXXXX beside it, held under an exclusive lock while written.
    virtual bool save(const QString &path, const QByteArray &data);
    virtual bool copy(const QString &from, const QString &to);
    virtual bool remove(const QString &path);
    // Renames, replacing an existing target in one step; the folder is
    // synced so the new name survives a power cut.
    virtual bool rename(const QString &from, const QString &to);
    // Removes a folder and everything in it.
    virtual bool removeTree(const QString &path);
    // Gives `path` the mode of `model` (never mode 0000).
    bool copyMode(const QString &model, const QString &path);
    virtual bool makeDirectory(const QString &path);
    // Opens file (already named) in mode; the hook tests use to refuse it.
    virtual bool open(QFile &file, QIODevice::OpenMode mode);
    // Free bytes for an unprivileged user on the drive of path; -1 on failure.
    virtual qint64 freeBytes(const QString &path) const;
    virtual DriveKind driveKind(const QString &path) const;
    // Last error text of the system, for messages.
    virtual QString lastError() const { return m_lastError; }

protected:
    mutable QString m_lastError;
};

} // namespace odra
