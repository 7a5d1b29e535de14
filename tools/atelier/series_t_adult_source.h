#pragma once
// An adult reading-speed text as a teacher writes it (a ".texte" source whose
// library is "adulte"), and its compilation into serie_t/t<N>.tul (the words,
// as for the youth texts) and serie_t/t<N>.Que (the blocks of the adult
// activities). The format is described in docs/atelier.md.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"
#include "tools/atelier/series_t_source.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace odra::atelier {

// The highest total of the adult activities: key words 21, continuation 9,
// labelled sentences 20, résumés and reactions 22, layout views 12 + 16.
inline constexpr int kAdultMaxScore = 100;

// True when the source's header declares the adult library.
bool isAdultSeriesTSource(const QByteArray &bytes);

// Reads and compiles one adult source. `books` are the declared books: the
// text must have its own, and must begin with the book's first sentence.
std::optional<SeriesTText> compileAdultSeriesTText(const QString &file, const QByteArray &bytes,
                                                   const QList<Book> &books, Diagnostics &diagnostics);

} // namespace odra::atelier
