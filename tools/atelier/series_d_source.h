#pragma once
// A Series D text as an author writes it (a ".texte" source with
// "série : D" under data/textes/): the page design, the title and the parts
// with their titles and key words, the pictures, and the ten questions whose
// answers are marked in the text. Compiled into serie_d/d<N>.tul (words),
// d<N>.Que (titles, key words, questions, clues), d<N>.zon (zone geometry,
// sized here on the fonts) and the pictures d<N>.im<k>. Format in
// docs/atelier.md.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace odra::atelier {

struct SeriesDText
{
    QString file;
    int textLine = 0;
    int library = 1;
    int text = -1;
    int words = 0;
    QByteArray tul;
    QByteArray que;
    QByteArray zones;
    QList<std::pair<int, QByteArray>> pictures; // (k, d<N>.im<k> bytes)
};

// True when the source's header says "série : D".
bool isSeriesDSource(const QByteArray &bytes);

std::optional<SeriesDText> compileSeriesDText(const QString &file, const QByteArray &bytes, const QList<Book> &books,
                                              Diagnostics &diagnostics);

// serie_d/mont1.dib, shown in place of a picture file that is missing.
QByteArray seriesDFallbackPicture();

} // namespace odra::atelier
