#pragma once
// The roster and the group list are both plain files of fixed-size records.
// These two classes hold what they have in common: the bytes of such a file
// seen as slots, and the locked access to it shared with other workstations.
// Internal to carnet.

#include "platform/locked_file.h"
#include "platform/prompts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace odra::roster {

// The content of a record file. Only whole records are slots: a partial
// record at the end (a copy cut short elsewhere) is never read as one and
// is kept, as it is, after the last slot.
class RecordTable
{
public:
    RecordTable(QByteArray bytes, qsizetype recordSize);

    int count() const { return int(m_bytes.size() / m_recordSize); }
    QByteArrayView slot(int index) const;
    // Replaces slot index, or appends a slot when index == count(); false
    // (nothing changed) for any other index.
    bool put(int index, QByteArrayView record);
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    qsizetype m_recordSize;
};

// One record file, opened again for every operation. A lock is held only
// while an operation runs; between operations the handle may stay open
// (a walk goes on from where it is) but holds nobody up.
class RecordFile
{
public:
    using Access = LockedFile::Access;

    // Without a question, a locked file is given up at the first attempt.
    // With cannotOpen (%1 path, %2 reason), a file that cannot be opened at
    // all is reported with it.
    RecordFile(QString path, qsizetype recordSize, std::optional<Message> writeQuestion,
               std::optional<Message> readQuestion, QStringView cannotOpen = {});

    const QString &path() const { return m_path; }
    qsizetype recordSize() const { return m_recordSize; }

    // Opens and locks the file. Write access creates it; read access first
    // makes sure it exists (empty). False when the user gave up or the file
    // cannot be opened (then openFailed() is true and the user was told).
    bool open(Access access);
    bool openFailed() const { return m_openFailed; }
    void release() { m_file.unlock(); }
    void close() { m_file.close(); }

    // Puts the read position on slot index (negative: past the end).
    void seekSlot(int index);
    // The record at the read position, which then moves on; nullopt at the
    // end, before a partial record, or when no file is open. slot receives
    // the record's slot (its place in the file, whatever it says of itself).
    std::optional<QByteArray> readNext(int *slot = nullptr);

    // The whole file under a shared lock; nullopt when the user gave up.
    std::optional<RecordTable> readAll();
    // Reads the whole file under an exclusive lock, lets change() alter it
    // and, when change() returns true, replaces the file with the result.
    // True when the file was replaced.
    bool update(const std::function<bool(RecordTable &)> &change);

    // The whole content through the open handle (the file this lock covers).
    std::optional<QByteArray> readOpenFile();

private:
    void makeSureItExists();

    QString m_path;
    qsizetype m_recordSize;
    std::optional<Message> m_writeQuestion;
    std::optional<Message> m_readQuestion;
    QStringView m_cannotOpen;
    bool m_openFailed = false;
    LockedFile m_file;
};

} // namespace odra::roster
