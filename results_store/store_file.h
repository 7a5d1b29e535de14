#pragma once
// Locked access to the files of the results store. Other workstations may
// share the household directory, so every read holds a shared lock and every
// change an exclusive one from its read to its write; the new content then
// replaces the file in one atomic step, so a crash or a kill leaves either the
// old or the new file, never half of one.

#include "platform/locked_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace odra::store {

// The question asked while another workstation holds a results file.
RetryPolicy resultsRetryPolicy(const QString &path);

// The whole file under a shared lock. Empty when the file does not exist;
// nullopt when it could not be read (the user has been told, or cancelled
// the wait for the lock).
std::optional<QByteArray> readShared(const QString &path, const RetryPolicy &policy);
std::optional<QByteArray> readShared(const QString &path);

// Read-modify-write under an exclusive lock. `change` receives the current
// content (empty for a new file) and returns the new one. False, after the
// user has been told, when nothing was saved; the file then keeps its content.
using Change = std::function<QByteArray(const QByteArray &current)>;
bool rewrite(const QString &path, const Change &change);

// Tells the user that what was to be written to path was not saved.
void reportNotSaved(const QString &path);

// Creates the file empty when it is missing; an existing file is left as is.
bool ensureExists(const QString &path);

// A file of fixed-size records laid end to end, oldest first. A trailing
// partial record (a file cut short elsewhere) is ignored, and dropped by the
// next write.
class RecordFile
{
public:
    RecordFile(QString path, qsizetype recordSize);

    // Whole records; empty when the file is missing or unreadable.
    QList<QByteArray> records() const;
    bool update(const std::function<void(QList<QByteArray> &records)> &change);
    bool append(const QByteArray &record);

private:
    QList<QByteArray> split(const QByteArray &data) const;

    QString m_path;
    qsizetype m_recordSize;
};

} // namespace odra::store
