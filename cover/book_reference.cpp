#include "cover/book_reference.h"

#include "platform/texts.h"

namespace odra::cover {

namespace {

constexpr int kMaxTypedBreaks = 3;
constexpr int kStatements = 3; // the verification statements open a question file

QStringList splitLines(QStringView text)
{
    QStringList lines;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line.toString());
    }
    // A final line feed ends the last line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty() && text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

} // namespace

char seriesLetter(int series)
{
    static constexpr char letters[] = "ABCDEFT";
    return series >= 1 && series <= 7 ? letters[series - 1] : '\0';
}

int linesPerRecord(long mode) { return mode == kModeFirstSentence ? 5 : 4; }

QString expandTypedBreaks(QString line)
{
    static const QString typed = QStringLiteral("\\r\\n");
    qsizetype from = 0;
    for (int done = 0; done < kMaxTypedBreaks; ++done) {
        const qsizetype at = line.indexOf(typed, from);
        if (at < 0)
            break;
        line.replace(at, typed.size(), QLatin1Char('\n'));
        from = at + 1;
    }
    return line;
}

BookReference readReference(QStringView catalogue, int text, long mode)
{
    BookReference reference;
    if (text < 0)
        return reference;
    const QStringList lines = splitLines(catalogue);
    const int perRecord = linesPerRecord(mode);
    const qsizetype first = qsizetype(text) * perRecord + 1; // past the line not shown
    const auto line = [&](int index) {
        const qsizetype at = first + index;
        return at < lines.size() ? expandTypedBreaks(lines.at(at)) : QString();
    };
    reference.title = line(0);
    reference.author = line(1);
    reference.publisher = line(2);
    if (mode == kModeFirstSentence)
        reference.firstSentence = line(3);
    reference.complete = first + perRecord - 1 <= lines.size();
    return reference;
}

QString publisherLine(const QString &publisher) { return QStringLiteral("© ") + publisher; }

QString extractLabel(bool before)
{
    return (before ? texts::kCoverBefore : texts::kCoverAfter).toString();
}

QStringList printLines(const BookReference &reference, int series)
{
    QStringList lines{QStringLiteral("Titre\t: ") + reference.title, QStringLiteral("Auteur\t: ") + reference.author,
                      QStringLiteral("Éditeur\t: ") + reference.publisher};
    if (const char letter = seriesLetter(series))
        lines.append(QStringLiteral("Série\t: ") + QLatin1Char(letter));
    return lines;
}

QString networkText(QStringView questionFile)
{
    const QString breakLine = QStringLiteral("\r\n");
    QString text = breakLine + breakLine + QStringLiteral("  ") + QString(9, QChar(0x2014)) + breakLine +
                   texts::kNetworkHeading.toString() + breakLine;
    const auto addEntry = [&](QString entry) {
        entry = entry.simplified();
        if (!entry.isEmpty())
            text += breakLine + QChar(0x2022) + QLatin1Char(' ') + entry;
    };

    const QStringList lines = splitLines(questionFile);
    qsizetype at = 0;
    // Statements: the expected answer is the line's last character, after a space.
    for (; at < lines.size() && at < kStatements; ++at)
        addEntry(lines.at(at).chopped(std::min<qsizetype>(2, lines.at(at).size())));
    // Question sentences: an item runs to a line ending with '/'; an empty
    // line ends a list.
    QString item;
    for (; at < lines.size(); ++at) {
        const QString &line = lines.at(at);
        if (line.isEmpty()) {
            addEntry(item);
            item.clear();
        } else if (line.endsWith(QLatin1Char('/'))) {
            addEntry(item + QLatin1Char(' ') + line.chopped(1));
            item.clear();
        } else {
            item += QLatin1Char(' ') + line;
        }
    }
    addEntry(item);
    return text;
}

} // namespace odra::cover
