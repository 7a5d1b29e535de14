#include "cover/book_reference.h"

#include "cover/cover_texts.h"
#include "platform/texts.h"

#include <utility>

namespace odra::cover {

namespace {

constexpr int kStatements = 3; // the verification statements open a question file

} // namespace

char seriesLetter(int series)
{
    static constexpr char letters[] = "ABCDEFT";
    return series >= 1 && series <= 7 ? letters[series - 1] : '\0';
}

int linesPerRecord(long mode)
{
    return mode == kModeFirstSentence ? catalogue::kRecordLinesWithSentence : catalogue::kRecordLines;
}

QString expandTypedBreaks(QString line) { return catalogue::expandTypedBreaks(std::move(line)); }

BookReference readReference(QStringView catalogue, int text, long mode)
{
    // The parameter hides the namespace's short name here.
    return odra::catalogue::record(odra::catalogue::splitLines(catalogue), text, linesPerRecord(mode));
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

    const QStringList lines = catalogue::splitLines(questionFile); // same line rule as the catalogues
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
