/*
 * Opens a file through the environment's file system and takes a non-blocking flock on its
 * descriptor: shared for Read, exclusive for Write. tryOpen stores each attempt's outcome for
 * lastOutcome. openWithRetries loops over tryOpen while the outcome is Locked, pausing between
 * attempts and asking the user at intervals. close releases the lock before the handle, so unlock,
 * relock and close may be called in any order.
 */
#include "platform/locked_file.h"

#include "platform/environment.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace odra {

namespace {

// Compares device and inode of the open descriptor with those of whatever the path names now. A
// failed stat, such as for a path removed meanwhile, counts as not the same file.
bool sameFile(int fd, const QString &path)
{
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// LOCK_NB makes a lock held elsewhere fail at once, so the caller sees Locked instead of blocking;
// a call interrupted by a signal is simply repeated.
bool lockFd(int fd, LockedFile::Access access)
{
    const int kind = access == LockedFile::Access::Write ? LOCK_EX : LOCK_SH;
    int rc;
    do {
        rc = ::flock(fd, kind | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

} // namespace

LockedFile::~LockedFile() { close(); }

LockedFile::Outcome LockedFile::tryOpen(const QString &path, Access access)
{
    m_outcome = tryOpenOnce(path, access);
    return m_outcome;
}

LockedFile::Outcome LockedFile::tryOpenOnce(const QString &path, Access access)
{
    // Drops any handle and lock left from a previous attempt before m_file is reused.
    close();
    m_openError.clear();
    FileSystem &fs = env().files();
    const QString resolved = fs.resolve(path);
    m_access = access;
    // A file replaced while we waited is opened again, a few times at most.
    for (int round = 0; round < 3; ++round) {
        m_file.setFileName(resolved);
        const QIODevice::OpenMode mode = access == Access::Write ? QIODevice::ReadWrite
                                                                 : QIODevice::ReadOnly;
        if (!fs.open(m_file, mode)) {
            m_openError = fs.lastError();
            return Outcome::OpenFailed;
        }
        // On lock failure the file is closed and m_locked stays false, so no unlocked handle
        // lingers.
        if (!lockFd(m_file.handle(), access)) {
            m_file.close();
            return Outcome::Locked;
        }
        m_locked = true;
        if (sameFile(m_file.handle(), resolved))
            return Outcome::Ok;
        // The lock sits on a file no longer named by the path; closing releases it, and the next
        // round opens the new file.
        close();
    }
    // Three rounds that each found a replaced file are reported as Locked, so openWithRetries
    // waits and tries again.
    return Outcome::Locked;
}

void LockedFile::unlock()
{
    if (m_locked && m_file.isOpen())
        ::flock(m_file.handle(), LOCK_UN);
    m_locked = false;
}

bool LockedFile::relock()
{
    if (!m_file.isOpen())
        return false;
    if (!m_locked)
        m_locked = lockFd(m_file.handle(), m_access);
    return m_locked;
}

void LockedFile::close()
{
    unlock();
    if (m_file.isOpen())
        m_file.close();
}

bool openWithRetries(LockedFile &file, const QString &path, LockedFile::Access access,
                     const RetryPolicy &policy)
{
    int failures = 0;
    for (;;) {
        const LockedFile::Outcome outcome = file.tryOpen(path, access);
        if (outcome == LockedFile::Outcome::Ok)
            return true;
        if (outcome == LockedFile::Outcome::OpenFailed)
            return false;
        ++failures;
        env().clock().sleepFor(policy.pauseMs);
        // With the defaults (500 ms, 5), the first question comes after five failures, about 2.5
        // s, and then after every five more.
        if (failures % policy.attemptsPerQuestion == 0) {
            Message question = policy.question;
            question.buttons = Button::Retry | Button::Cancel;
            question.defaultButton = Button::Retry;
            if (env().prompts().show(question) != Button::Retry)
                return false;
        }
    }
}

} // namespace odra
