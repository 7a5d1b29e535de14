#pragma once
// A series' book catalogue (couv/serie_x/refer_x.txt): Windows-1252 text, one
// record per text in text-number order. A record's first line is not shown;
// then come the title, the author, the publisher and, in 5-line records, the
// text's first sentence. The cover window and the free-choice dialog both
// read it through here.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace odra::catalogue {

inline constexpr int kRecordLines = 4;             // not shown, title, author, publisher
inline constexpr int kRecordLinesWithSentence = 5; // ... and the first sentence
inline constexpr int kMaxTypedBreaks = 3;

// Only the adult library's Series T catalogue holds first sentences.
int linesPerRecord(int library, char series);

// Lines end with a line feed, a carriage return before it dropped; a final
// line feed does not start another line.
QStringList splitLines(QStringView text);

// The stored bytes, decoded and split into lines.
QStringList decodeLines(QByteArrayView bytes);

// The first three "\r\n" typed as four characters become line breaks.
QString expandTypedBreaks(QString line);

struct BookRecord
{
    QString title;
    QString author;
    QString publisher;     // as stored, without the copyright sign
    QString firstSentence; // 5-line records only
    bool complete = false; // false: the catalogue ends before this record does
    int shownLines = 0;    // how many of the record's shown lines the catalogue holds
};

// The record of `text` in records of `perRecord` lines; a line the catalogue
// lacks is empty.
BookRecord record(const QStringList &lines, int text, int perRecord);

} // namespace odra::catalogue
