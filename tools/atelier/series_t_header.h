#pragma once
// What the youth and the adult Series T sources have in common: the reading of
// a source into its header ("clé : valeur" lines) and its "@" parts, the checks
// of the header and of the text's book, the sentence lists of the parts, and
// the words file built at the end.
// Each library says which parts it has and how high its reference score goes.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"
#include "records/series_t.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace odra::atelier {

using SourceLines = QList<std::pair<int, QString>>; // (line number, text without the end of line)

struct SourcePart
{
    QString name; // canonical: "texte", "verification", "mots cles"...
    int line = 0;
    SourceLines lines;
};

// What an "@" line is to a library.
enum class AtLine {
    OpensPart, // one of its parts
    InPart,    // a line of the part it stands in ("@titre" in the text)
    Unknown,   // a mistake, told with unknownPart
};

struct SeriesTFormat
{
    int library = 1; // 1 jeunesse, 2 adulte
    // The reference score's bounds and the message when it is outside them
    // (or not a whole number where one is needed).
    double referenceLow = 1;
    double referenceHigh = 96;
    bool wholeReference = false;
    QString badReference;
    std::function<AtLine(const QString &name, const QList<SourcePart> &parts)> atLine;
    QString unknownPart;
};

struct SeriesTHeader
{
    int text = -1;
    int textLine = 0; // line of the "texte" key
    std::int16_t layout = EnTete_T::Ragged;
    int value = 0;
    double reference = 0;
    std::optional<int> questionWords; // when the author gives the count
    const Book *book = nullptr;       // the text's own book, among those given
};

struct SeriesTSource
{
    SeriesTHeader header;
    QList<SourcePart> parts; // as written: the caller checks them
    int lastLine = 0;        // where a missing part is reported
};

// The lines of a UTF-8 source, numbered from 1, without comment lines ("#")
// and without the lines it reports: not UTF-8, or outside Windows-1252.
// `lineCount` receives the number of lines of the file.
SourceLines readSourceLines(const QString &file, const QByteArray &source, Diagnostics &diagnostics,
                            int *lineCount = nullptr);

// Reads one source, reporting under `file` every line that is not UTF-8 or
// not Windows-1252, every wrong header line, missing key or value, and a text
// no book declares. `book` points into `books`.
SeriesTSource readSeriesTSource(const QString &file, const QByteArray &bytes, const QList<Book> &books,
                                const SeriesTFormat &format, Diagnostics &diagnostics);

// The canonical value of a header key ("bibliotheque", "serie"), read before
// anything else; empty when the header does not give it.
QString declaredValue(const QByteArray &bytes, const QString &key);
// The canonical library a source's header declares.
QString declaredLibrary(const QByteArray &bytes);

// The title of the text's book on one line (its typed breaks made spaces).
QString bookTitle(const SeriesTHeader &header);

// The words file: the text's words behind its header and version record.
// `countedWords` stands for the questions' length unless the header gives it.
QByteArray encodeSeriesTWords(const SeriesTHeader &header, const QList<Mot_T> &words, int countedWords);

// One sentence of a list part, as written over one or more lines.
struct SourceItem
{
    int line = 0; // where its "-" stands
    QStringList lines;
};

// The sentences of a list part: "- " opens one, other lines continue it.
// Where sentences may end with a "*" mark, a lone "*" is an empty sentence.
QList<SourceItem> readItems(const QString &file, const SourceLines &lines, bool marked, Diagnostics &diagnostics);

// The words of a sentence, as counted for the length of the questions:
// tokens that hold a letter or a digit.
int countWords(const QString &sentence);

} // namespace odra::atelier
