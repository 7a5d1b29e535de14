/*
 * Reads the series catalogues: the bytes are decoded and split into lines, then record() picks a
 * text's lines by position, using the record length from linesPerRecord(), and expands the typed
 * line breaks in each one.
 */
#include "records/book_catalogue.h"

#include "platform/codec.h"
#include "platform/types.h"

#include <algorithm>

namespace odra::catalogue {

int linesPerRecord(int library, char series)
{
    return series == 'T' && library == kLibraryAdult ? kRecordLinesWithSentence : kRecordLines;
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    // Without this, splitting an empty text would give one empty line.
    if (text.isEmpty())
        return lines;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line.toString());
    }
    // Example: "a\r\nb\n" splits into "a\r", "b" and ""; the chop and this removal leave "a" and
    // "b".
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

QStringList decodeLines(QByteArrayView bytes) { return splitLines(fromWin1252(bytes)); }

QString expandTypedBreaks(QString line)
{
    static const QString typed = QStringLiteral("\\r\\n");
    qsizetype from = 0;
    for (int done = 0; done < kMaxTypedBreaks; ++done) {
        const qsizetype at = line.indexOf(typed, from);
        if (at < 0)
            break;
        line.replace(at, typed.size(), QLatin1Char('\n'));
        // The replacement is one character long, so the search resumes just after it.
        from = at + 1;
    }
    return line;
}

BookRecord record(const QStringList &lines, int text, int perRecord)
{
    BookRecord found;
    if (text < 0 || perRecord < 2)
        return found;
    const qsizetype first = qsizetype(text) * perRecord + 1; // past the line not shown
    const int shown = perRecord - 1;
    found.shownLines = int(std::clamp<qsizetype>(lines.size() - first, 0, shown));
    found.complete = found.shownLines == shown;
    // Only the record's own lines: a short record never borrows the next one's.
    const auto line = [&](int index) {
        return index < found.shownLines ? expandTypedBreaks(lines.at(first + index)) : QString();
    };
    found.title = line(0);
    found.author = line(1);
    found.publisher = line(2);
    found.firstSentence = line(3);
    return found;
}

} // namespace odra::catalogue
