#pragma once
// What the Series B, D, E and F sources share (B and E their header's checks): a header of "clé : valeur" lines,
// then "@" sections; the header's library, text number (0..59, with its
// book) and value (a 16-bit number) checked the same way.

#include "tools/atelier/book_source.h"
#include "tools/atelier/diagnostic.h"
#include "tools/atelier/series_t_header.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace odra::atelier {

struct Section
{
    QString name; // canonical
    int line = 0;
    SourceLines lines;
};

struct SectionedSource
{
    QHash<QString, std::pair<int, QString>> values; // canonical key -> (line, value)
    QList<Section> sections;
    int lastLine = 0;
    int library = 0; // 0 when missing or wrong (told)
    int text = -1;
    int textLine = 0;
    int value = 0;

    // Where a missing key or section is told: the first section, else the end.
    int missingLine() const { return sections.isEmpty() ? lastLine : sections.first().line; }
};

// The text a source declares in its header: its library ("jeunesse" or
// "adulte", else 0) and its number (0..59, -1 when missing), with the line
// of the number. Both keys must be given and a book must declare the text;
// each fault is told under `file`, a missing key at `missingLine`.
struct TextIdentity
{
    int library = 0;
    int text = -1;
    int textLine = 0;
};
TextIdentity checkTextIdentity(const QString &file, const QHash<QString, std::pair<int, QString>> &values,
                               int missingLine, char series, const QList<Book> &books, Diagnostics &diagnostics);

// Reads the source. `keys` are the canonical header keys besides library,
// series, text and value; `keyList` names them all for the user; `required`
// the keys besides library, text and value that must be given. Every fault is
// told under `file`; the caller compares the diagnostics' count.
SectionedSource readSectionedSource(const QString &file, const QByteArray &bytes, const QStringList &keys,
                                    const QString &keyList, const QStringList &required, char series,
                                    const QList<Book> &books, Diagnostics &diagnostics);

} // namespace odra::atelier
