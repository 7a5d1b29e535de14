#pragma once
// The atelier: reads the UTF-8 sources under data/ and builds the
// installation's two library data trees (jeunesse, adulte) under a data
// root. Books are declared in data/livres/**.livre; each gives its series'
// catalogue a record and a cover picture. Youth reading-speed texts are
// written in data/textes/**.texte.

#include "tools/atelier/diagnostic.h"
#include "tools/atelier/output_tree.h"
#include "tools/atelier/readability.h"

#include <QString>

namespace odra::atelier {

// Folders of a library's data tree, made even when no source fills them.
QStringList libraryFolders();

struct Compilation
{
    OutputTree tree;
    Diagnostics diagnostics;
    int books = 0;
    int texts = 0; // reading-speed (serie_t/t<N>), span (serie_b/b<N>), exploration (serie_d/d<N>), missing-word (serie_e/e<N>) and indexing-card
                   // (serie_f/f<N>) texts
    QList<TextReadability> readability; // of each reading-speed text, by library and number
    Diagnostics warnings;               // told, but nothing is refused for them

    bool ok() const { return diagnostics.isEmpty(); }
};

// Everything in memory; nothing is written.
Compilation compileSources(const QString &sourcesDirectory);

// Compiles and, only when there is no error, writes the trees under
// dataRoot. The diagnostics say what went wrong (source errors located by
// file and line, or the write that failed).
Compilation build(const QString &sourcesDirectory, const QString &dataRoot);

} // namespace odra::atelier
