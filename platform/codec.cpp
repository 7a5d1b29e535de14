/*
 * Converts between Windows-1252 bytes and QString, and reads or writes NUL-terminated text fields
 * at fixed offsets inside a record. The field helpers are built on the two converters.
 */
#include "platform/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace odra {

QString fromWin1252(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1252");
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
}

QByteArray toWin1252(QStringView text)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::ConvertInvalidToNull);
    Q_ASSERT(encoder.isValid());
    QByteArray bytes = encoder.encode(text);
    // Unmappable characters come out as NUL; a NUL would cut the field short.
    bytes.replace('\0', '?');
    return bytes;
}

QString readFixedString(QByteArrayView record, qsizetype offset, qsizetype size)
{
    Q_ASSERT(offset >= 0 && offset + size <= record.size());
    const QByteArrayView field = record.sliced(offset, size);
    // Example: a 10-byte field holding "Anne" followed by NULs has its first NUL at 4, so 4 bytes
    // are decoded; with no NUL, all 10 are.
    const qsizetype end = field.indexOf('\0');
    return fromWin1252(end < 0 ? field : field.first(end));
}

void writeFixedString(QByteArray &record, qsizetype offset, qsizetype size, QStringView text)
{
    Q_ASSERT(offset >= 0 && size > 0 && offset + size <= record.size());
    const QByteArray bytes = toWin1252(text).left(size - 1);
    // The fill runs before the copy, so bytes of a longer old value never remain after the new,
    // shorter text.
    std::fill(record.begin() + offset, record.begin() + offset + size, '\0');
    std::copy(bytes.begin(), bytes.end(), record.begin() + offset);
}

} // namespace odra
