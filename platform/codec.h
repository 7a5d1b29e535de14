#pragma once
// Data files hold single-byte Western text (Windows-1252); the program works
// in QString. These are the only conversions between the two.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace odra {

QString fromWin1252(QByteArrayView bytes);
// Characters outside Windows-1252 become '?'.
QByteArray toWin1252(QStringView text);

// A fixed-size, zero-terminated text field: read up to the first NUL or the
// end of the field, never past it.
QString readFixedString(QByteArrayView record, qsizetype offset, qsizetype size);

// Writes at most size - 1 bytes of text and fills the rest of the field with
// NUL, so the stored field is always terminated.
void writeFixedString(QByteArray &record, qsizetype offset, qsizetype size, QStringView text);

} // namespace odra
