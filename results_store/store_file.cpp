/*
 * Locked read and read-modify-write of results files, plus a file of fixed-size records built on
 * them. readShared and rewrite both open through openWithRetries, so a lock held elsewhere brings
 * up the question from resultsRetryPolicy. rewrite reads, changes and saves while its LockedFile
 * is still in scope. RecordFile sends records() through readShared and update and append through
 * rewrite. It splits the bytes into whole records and joins them back. Each failure inside rewrite
 * ends in reportNotSaved, so its callers only see false.
 */
#include "results_store/store_file.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "results_store/results_texts.h"

#include <QFileInfo>

namespace odra::store {

namespace {

void tellUser(QStringView text, const QString &path)
{
    env().prompts().inform(texts::kFileProblemTitle.toString(), text.toString() + path, Icon::Stop);
}

bool notSaved(const QString &path)
{
    reportNotSaved(path);
    return false;
}

} // namespace

void reportNotSaved(const QString &path) { tellUser(texts::kResultsNotSaved, path); }

RetryPolicy resultsRetryPolicy(const QString &path)
{
    RetryPolicy policy;
    policy.question.title = texts::kFileProblemTitle.toString();
    policy.question.text = texts::kResultsLocked.toString() + path;
    policy.question.icon = Icon::Stop;
    return policy;
}

std::optional<QByteArray> readShared(const QString &path, const RetryPolicy &policy)
{
    FileSystem &fs = env().files();
    // A missing file reads as empty without taking a lock, and RecordFile turns that into no
    // records.
    if (!fs.exists(path))
        return QByteArray();
    LockedFile lock;
    if (!openWithRetries(lock, path, LockedFile::Access::Read, policy))
        return std::nullopt;
    // The message is only given when the read fails after the lock is held. A failed open already
    // returned nullopt above.
    std::optional<QByteArray> data = fs.readAll(path);
    if (!data)
        tellUser(texts::kResultsUnreadable, path);
    return data;
}

std::optional<QByteArray> readShared(const QString &path)
{
    return readShared(path, resultsRetryPolicy(path));
}

bool rewrite(const QString &path, const Change &change)
{
    FileSystem &fs = env().files();
    // The parent directory is made first, so that opening for writing can create a file that is
    // not there yet.
    if (!fs.makeDirectory(QFileInfo(fs.resolve(path)).absolutePath()))
        return notSaved(path);
    LockedFile lock;
    if (!openWithRetries(lock, path, LockedFile::Access::Write, resultsRetryPolicy(path)))
        return notSaved(path);
    // Read under the lock: what another workstation wrote before we got it
    // must be part of what we write back.
    const std::optional<QByteArray> current = fs.readAll(path);
    if (!current)
        return notSaved(path);
    const QByteArray next = change(*current);
    // An unchanged result skips the save and still counts as success.
    if (next == *current)
        return true;
    if (!fs.save(path, next))
        return notSaved(path);
    return true;
}

bool ensureExists(const QString &path)
{
    FileSystem &fs = env().files();
    if (fs.exists(path))
        return true;
    if (!fs.makeDirectory(QFileInfo(fs.resolve(path)).absolutePath()))
        return false;
    // Opening for writing creates the file without truncating one that
    // another workstation created meanwhile.
    LockedFile lock;
    return openWithRetries(lock, path, LockedFile::Access::Write, resultsRetryPolicy(path));
}

RecordFile::RecordFile(QString path, qsizetype recordSize)
    : m_path(std::move(path)), m_recordSize(recordSize)
{
}

QList<QByteArray> RecordFile::split(const QByteArray &data) const
{
    QList<QByteArray> records;
    // Integer division drops a trailing partial record: 250 bytes with a record size of 100 give 2
    // records. m_recordSize must be above zero.
    const qsizetype count = data.size() / m_recordSize;
    records.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        records.append(data.mid(i * m_recordSize, m_recordSize));
    return records;
}

QList<QByteArray> RecordFile::records() const
{
    // An unreadable or cancelled read yields no records, the same as a missing file.
    return split(readShared(m_path).value_or(QByteArray()));
}

bool RecordFile::update(const std::function<void(QList<QByteArray> &)> &change)
{
    // change is captured by reference, which holds because rewrite calls the lambda before it
    // returns. join writes back whole records only, so a partial tail in the file is dropped by
    // this write.
    return rewrite(m_path, [&](const QByteArray &current) {
        QList<QByteArray> records = split(current);
        change(records);
        return records.join();
    });
}

bool RecordFile::append(const QByteArray &record)
{
    // A record of another size would shift the boundaries of each later record when the file is
    // next split.
    Q_ASSERT(record.size() == m_recordSize);
    return update([&](QList<QByteArray> &records) { records.append(record); });
}

} // namespace odra::store
