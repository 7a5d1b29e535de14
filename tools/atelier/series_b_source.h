#pragma once
// A Series B text as an author writes it (a ".texte" source with
// "série : B" under data/textes/): plain paragraphs, then three questions of
// four answers with the right one marked. Compiled into serie_b/b<N>.tul (the
// words) and serie_b/b<N>.Que (15 lines). Format in docs/atelier.md.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace odra::atelier {

struct SeriesBText
{
    QString file;
    int textLine = 0;
    int library = 1;
    int text = -1;
    int words = 0;
    QByteArray tul;
    QByteArray que;
};

// True when the source's header says "série : B".
bool isSeriesBSource(const QByteArray &bytes);

std::optional<SeriesBText> compileSeriesBText(const QString &file, const QByteArray &bytes, const QList<Book> &books,
                                              Diagnostics &diagnostics);

} // namespace odra::atelier
