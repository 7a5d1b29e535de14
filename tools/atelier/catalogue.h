#pragma once
// The book catalogue of one series in one library: one record per text, in
// text-number order from 0, each of 4 lines (not shown, title, author,
// collection), plus the first sentence for adult Series T. Windows-1252,
// lines ending with a line feed; typed "\r\n" are kept as typed.

#include "tools/atelier/book_source.h"

#include <QByteArray>
#include <QList>

namespace odra::atelier {

// The books of one series of one library, checked: numbers start at 0 and
// follow one another without a gap or a double. Diagnostics otherwise.
struct SeriesBooks
{
    int library = 0;
    char series = 0;
    QList<Book> books; // by text number
};

// Groups the books by library and series and checks their numbering.
QList<SeriesBooks> groupBooks(const QList<Book> &books, Diagnostics &diagnostics);

QByteArray catalogueBytes(const SeriesBooks &series);

// "couv/serie_b/refer_b.txt", relative to the library's data tree.
QString catalogueRelativePath(char series);
// "couv/serie_b/b3.dib".
QString coverRelativePath(char series, int text);

} // namespace odra::atelier
