#pragma once
// A Series F text as an author writes it (a ".texte" source with
// "série : F" under data/textes/): the title, the text with the words shown
// in blue in views 1, 2 and 3 marked, and the indexing card (supports,
// titles, key words, summaries with their right answers). Compiled into
// serie_f/f<N>.tul (words) and f<N>.Que (card). Format in docs/atelier.md.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace odra::atelier {

struct SeriesFText
{
    QString file;
    int textLine = 0;
    int library = 1;
    int text = -1;
    QByteArray tul;
    QByteArray que;
};

// True when the source's header says "série : F".
bool isSeriesFSource(const QByteArray &bytes);

std::optional<SeriesFText> compileSeriesFText(const QString &file, const QByteArray &bytes, const QList<Book> &books,
                                              Diagnostics &diagnostics);

} // namespace odra::atelier
