#include "roster/record_file.h"

#include "platform/environment.h"
#include "platform/texts.h"

#include <QFile>
#include <QFileInfo>

namespace odra::roster {

RecordTable::RecordTable(QByteArray bytes, qsizetype recordSize)
    : m_bytes(std::move(bytes)), m_recordSize(recordSize)
{
}

QByteArrayView RecordTable::slot(int index) const
{
    Q_ASSERT(index >= 0 && index < count());
    return QByteArrayView(m_bytes).sliced(index * m_recordSize, m_recordSize);
}

bool RecordTable::put(int index, QByteArrayView record)
{
    Q_ASSERT(record.size() == m_recordSize);
    if (index < 0 || index > count())
        return false;
    if (index < count())
        m_bytes.replace(index * m_recordSize, m_recordSize, record);
    else
        m_bytes.insert(index * m_recordSize, record); // before a partial tail, if any
    return true;
}

RecordFile::RecordFile(QString path, qsizetype recordSize, std::optional<Message> writeQuestion,
                       std::optional<Message> readQuestion, QStringView cannotOpen)
    : m_path(std::move(path)),
      m_recordSize(recordSize),
      m_writeQuestion(std::move(writeQuestion)),
      m_readQuestion(std::move(readQuestion)),
      m_cannotOpen(cannotOpen)
{
}

void RecordFile::makeSureItExists()
{
    FileSystem &fs = env().files();
    if (fs.exists(m_path))
        return;
    // Read-write without truncation: creates the file, and cannot empty one
    // that another workstation has just created.
    QFile file(fs.resolve(m_path));
    fs.open(file, QIODevice::ReadWrite);
}

bool RecordFile::open(Access access)
{
    FileSystem &fs = env().files();
    fs.makeDirectory(QFileInfo(m_path).absolutePath());
    if (access == Access::Read)
        makeSureItExists();
    const std::optional<Message> &question = access == Access::Write ? m_writeQuestion : m_readQuestion;
    bool opened;
    if (!question) {
        opened = m_file.tryOpen(m_path, access) == LockedFile::Outcome::Ok;
    } else {
        RetryPolicy policy;
        policy.question = *question;
        opened = openWithRetries(m_file, m_path, access, policy);
    }
    // Not a lock held elsewhere: the file cannot be opened at all, and
    // waiting would not help.
    m_openFailed = !opened && m_file.lastOutcome() == LockedFile::Outcome::OpenFailed;
    if (m_openFailed && !m_cannotOpen.isEmpty())
        env().prompts().inform(texts::kFileProblemTitle.toString(),
                               m_cannotOpen.toString().arg(fs.resolve(m_path), m_file.openError()), Icon::Stop);
    return opened;
}

void RecordFile::seekSlot(int index)
{
    if (!m_file.isOpen())
        return;
    QFile &file = m_file.file();
    file.seek(index < 0 ? file.size() : index * m_recordSize);
}

std::optional<QByteArray> RecordFile::readNext(int *slot)
{
    if (!m_file.isOpen())
        return std::nullopt;
    if (slot)
        *slot = int(m_file.file().pos() / m_recordSize);
    // The lock may be refused while another workstation writes; reading on
    // is still safe, as writers never change a file in place: they replace
    // it whole, and this handle keeps showing the file it opened.
    m_file.relock();
    QByteArray record = m_file.file().read(m_recordSize);
    release();
    if (record.size() < m_recordSize)
        return std::nullopt;
    return record;
}

std::optional<QByteArray> RecordFile::readOpenFile()
{
    QFile &file = m_file.file();
    if (!file.isOpen() || !file.seek(0))
        return std::nullopt;
    file.unsetError();
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<RecordTable> RecordFile::readAll()
{
    if (!open(Access::Read))
        return std::nullopt;
    std::optional<QByteArray> bytes = readOpenFile();
    release();
    if (!bytes)
        return std::nullopt;
    return RecordTable(std::move(*bytes), m_recordSize);
}

bool RecordFile::update(const std::function<bool(RecordTable &)> &change)
{
    if (!open(Access::Write))
        return false;
    bool written = false;
    if (std::optional<QByteArray> bytes = readOpenFile()) {
        RecordTable table(std::move(*bytes), m_recordSize);
        // A whole-file atomic replacement made under the lock: a crash leaves
        // the old or the new file, never half a record.
        written = change(table) && env().files().save(m_path, table.bytes());
    }
    // The handle shows the file that has just been replaced: nothing to keep.
    close();
    return written;
}

} // namespace odra::roster
