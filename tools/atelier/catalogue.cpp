/*
 * Checks the books read from the sources and turns them into catalogue files. groupBooks sorts
 * them by library and series and reports doubled or missing text numbers. catalogueBytes then
 * writes one checked series' records, one per book in text-number order, as Windows-1252 bytes.
 * The two path helpers build the catalogue and cover file names, relative to a library's data
 * tree, from the lower-case series letter.
 */
#include "tools/atelier/catalogue.h"

#include "platform/codec.h"
#include "platform/typography.h"

#include <QMap>

#include <algorithm>

namespace odra::atelier {

namespace {

QString seriesLabel(int library, char series)
{
    return QStringLiteral("série %1 (%2)").arg(QChar::fromLatin1(series), libraryName(library));
}

QChar lower(char series) { return QChar::fromLatin1(series).toLower(); }

} // namespace

QList<SeriesBooks> groupBooks(const QList<Book> &books, Diagnostics &diagnostics)
{
    // Ordered maps: groups come out by library, then by series letter, and each group's books by
    // ascending text number, which the gap check below relies on.
    QMap<std::pair<int, char>, QMap<int, Book>> grouped;
    for (const Book &book : books) {
        QMap<int, Book> &numbers = grouped[{book.library, book.series}];
        const auto earlier = numbers.constFind(book.text);
        // The book met first keeps the number; a later one is reported with the earlier file and
        // line, and left out of the series.
        if (earlier != numbers.cend()) {
            diagnostics.append({book.file, book.lineOf(keys::text),
                                QStringLiteral("le texte %1 de la %2 est déjà déclaré dans %3, ligne %4")
                                    .arg(book.text)
                                    .arg(seriesLabel(book.library, book.series), earlier->file)
                                    .arg(earlier->lineOf(keys::text))});
            continue;
        }
        numbers.insert(book.text, book);
    }

    QList<SeriesBooks> result;
    for (auto group = grouped.cbegin(); group != grouped.cend(); ++group) {
        SeriesBooks series{group.key().first, group.key().second, {}};
        int expected = 0;
        for (const Book &book : group.value()) {
            // A catalogue finds a text's record by counting records: a
            // missing number would shift every following book.
            if (book.text != expected) {
                // One missing number is named alone, several as a range: with books 0, 1 and 4,
                // expected is 2 at book 4, giving "2 à 3".
                const QString missing = book.text - expected == 1
                                            ? QString::number(expected)
                                            : QStringLiteral("%1 à %2").arg(expected).arg(book.text - 1);
                diagnostics.append({book.file, book.lineOf(keys::text),
                                    QStringLiteral("les textes de la %1 se suivent à partir de 0, mais aucun livre ne "
                                                   "déclare le texte %2")
                                        .arg(seriesLabel(series.library, series.series), missing)});
                // Resuming from the book's own number reports each gap once. The book is still
                // kept, so after book 4 the next expected number is 5.
                expected = book.text;
            }
            ++expected;
            series.books.append(book);
        }
        result.append(series);
    }
    return result;
}

QByteArray catalogueBytes(const SeriesBooks &series)
{
    QString text;
    for (const Book &book : series.books) {
        // The first line is not shown: it names the text, for whoever reads
        // the file.
        QStringList shown{book.title, book.author, book.collection};
        if (book.hasFirstSentence())
            shown.append(book.firstSentence);
        // Series 'B' text 3 opens its record with "b3", the same name its cover file takes.
        text += QStringLiteral("%1%2").arg(lower(series.series)).arg(book.text) + QLatin1Char('\n');
        for (const QString &line : std::as_const(shown))
            text += frenchTypography(line) + QLatin1Char('\n');
    }
    return toWin1252(text);
}

QString catalogueRelativePath(char series)
{
    return QStringLiteral("couv/serie_%1/refer_%1.txt").arg(lower(series));
}

QString coverRelativePath(char series, int text)
{
    return QStringLiteral("couv/serie_%1/%1%2.dib").arg(lower(series)).arg(text);
}

} // namespace odra::atelier
