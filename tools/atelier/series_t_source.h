#pragma once
// A youth reading-speed text as a teacher writes it (a ".texte" source under
// data/textes/), and its compilation into the two files the program reads:
// serie_t/t<N>.tul (the words) and serie_t/t<N>.Que (verification and
// questions). The format is described in docs/atelier.md.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"
#include "tools/atelier/readability.h"
#include "records/series_t.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace odra::atelier {

// Sentences and labels of the six question blocks, in the order the question
// dialogs read them.
inline constexpr std::array<int, 6> kQuestionSentences{4, 5, 5, 3, 3, 4};
inline constexpr std::array<int, 6> kQuestionLabels{3, 4, 4, 1, 1, 2};

struct SeriesTText
{
    QString file;
    int textLine = 0; // line of the "texte" key, for errors across files
    int library = 1;
    int text = -1;
    int words = 0;
    QString title; // its book's, on one line
    Readability readability;
    QByteArray tul;
    QByteArray que;
};

// Reads and compiles one source. `books` are the declared books: the text
// must have its own. nullopt with at least one diagnostic when it is wrong.
std::optional<SeriesTText> compileSeriesTText(const QString &file, const QByteArray &bytes,
                                              const QList<Book> &books, Diagnostics &diagnostics);

// The words of a text part: its lines, numbered as in the source, as they
// follow "@texte". Errors are reported under `file`.
QList<Mot_T> compileTextPart(const QString &file, const QList<std::pair<int, QString>> &lines,
                             Diagnostics &diagnostics);

} // namespace odra::atelier
