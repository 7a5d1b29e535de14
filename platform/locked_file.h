#pragma once
// A file held open under an advisory lock shared with other workstations
// (flock: shared to read, exclusive to write). A file replaced by rename while
// we waited for its lock is reopened, so a lock always covers the file that
// the path names now.

#include "platform/prompts.h"

#include <QFile>
#include <QString>

#include <functional>

namespace odra {

class LockedFile
{
public:
    enum class Access { Read, Write };
    enum class Outcome { Ok, OpenFailed, Locked };

    LockedFile() = default;
    ~LockedFile();
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // One attempt, without waiting. Write access creates a missing file.
    Outcome tryOpen(const QString &path, Access access);
    // Drops the lock but keeps the handle open (a later read may lock again).
    void unlock();
    bool relock();
    void close();

    bool isOpen() const { return m_file.isOpen(); }
    // What the last tryOpen found, and for OpenFailed the system's reason.
    Outcome lastOutcome() const { return m_outcome; }
    const QString &openError() const { return m_openError; }
    QFile &file() { return m_file; }
    Access access() const { return m_access; }

private:
    Outcome tryOpenOnce(const QString &path, Access access);

    QFile m_file;
    Access m_access = Access::Read;
    bool m_locked = false;
    Outcome m_outcome = Outcome::Ok;
    QString m_openError;
};

// How an operation waits for a file that another workstation holds: a pause
// between attempts, and after every `attemptsPerQuestion` failures a
// Retry/Cancel question. Returns false when the user cancelled, and at once
// when the file cannot be opened at all (no lock is in the way: waiting would
// not help); file.lastOutcome() then says OpenFailed.
struct RetryPolicy
{
    int pauseMs = 500;
    int attemptsPerQuestion = 5;
    Message question; // buttons Retry and Cancel are set by openWithRetries
};

bool openWithRetries(LockedFile &file, const QString &path, LockedFile::Access access,
                     const RetryPolicy &policy);

} // namespace odra
