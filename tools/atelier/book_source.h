#pragma once
// A book of the bundled collection, as one ".livre" source declares it, and
// the reader of that source.
//
// A source is UTF-8 text of "clé : valeur" lines; empty lines and lines
// starting with '#' are ignored. Keys may be written with or without
// accents, in any case ("Série", "serie", "SERIE").

#include "tools/atelier/diagnostic.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace odra::atelier {

// Series that present a book's text, and so have a catalogue and covers.
inline constexpr char kBookSeries[] = "BDEFT";
// Typed line breaks ("\r\n" as four characters) the readers replace per line.
inline constexpr int kMaxTypedBreaks = 3;

struct Book
{
    QString file;
    int library = 0;     // 1 jeunesse, 2 adulte
    char series = 0;     // 'B', 'D', 'E', 'F' or 'T'
    int text = -1;       // the text number
    QString title;
    QString author;
    QString collection;
    QString firstSentence; // adult Series T only
    // Line of each key in the source, for errors found across books.
    QHash<QString, int> lines;

    // Adult Series T records carry the text's first sentence.
    bool hasFirstSentence() const { return library == 2 && series == 'T'; }
    int lineOf(const QString &key) const { return lines.value(key, 0); }
};

// Canonical keys.
namespace keys {
inline const QString library = QStringLiteral("bibliotheque");
inline const QString series = QStringLiteral("serie");
inline const QString text = QStringLiteral("texte");
inline const QString title = QStringLiteral("titre");
inline const QString author = QStringLiteral("auteur");
inline const QString collection = QStringLiteral("collection");
inline const QString firstSentence = QStringLiteral("premiere phrase");
} // namespace keys

// "jeunesse" 1, "adulte" 2.
QString libraryName(int library);

// A key or part name as compared: without accents, case, "_" or "-", so that
// "Première_phrase" and "premiere phrase" are the same key.
QString canonicalKey(const QString &written);

// Reads one source; nullopt with at least one diagnostic when it is wrong.
std::optional<Book> readBook(const QString &file, const QByteArray &bytes, Diagnostics &diagnostics);

} // namespace odra::atelier
