#pragma once
// What the Series D and F sources share: a header of "clé : valeur" lines,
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

// Reads the source. `keys` are the canonical header keys besides library,
// series, text and value; `keyList` names them all for the user; `required`
// the keys besides library, text and value that must be given. Every fault is
// told under `file`; the caller compares the diagnostics' count.
SectionedSource readSectionedSource(const QString &file, const QByteArray &bytes, const QStringList &keys,
                                    const QString &keyList, const QStringList &required, char series,
                                    const QList<Book> &books, Diagnostics &diagnostics);

} // namespace odra::atelier
