#pragma once
// A Series E text as an author writes it (a ".texte" source with
// "série : E" under data/textes/): the text with its twelve missing words
// marked "[mot]" in place, then one "@trou n" part per hole with its help
// data. Compiled into serie_e/e<N>.tul (words, hole table, related words)
// and e<N>.aid (one 1,552-byte help record per hole), every field checked
// against its size. Format in docs/atelier.md.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace odra::atelier {

struct SeriesEText
{
    QString file;
    int textLine = 0;
    int library = 1;
    int text = -1;
    QByteArray tul;
    QByteArray aid;
};

// True when the source's header says "série : E".
bool isSeriesESource(const QByteArray &bytes);

std::optional<SeriesEText> compileSeriesEText(const QString &file, const QByteArray &bytes, const QList<Book> &books,
                                              Diagnostics &diagnostics);

} // namespace odra::atelier
