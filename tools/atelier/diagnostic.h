#pragma once
// An error found in a source, located by file and line so that a teacher can
// open the file and fix it.

#include <QList>
#include <QString>

namespace odra::atelier {

struct Diagnostic
{
    QString file;
    int line = 0; // 1-based; 0 when the error concerns no particular line
    QString message;
    bool warning = false; // told, but the sources are still compiled

    // "file:line: erreur : message" (or "attention"), the form editors know how to follow.
    QString text() const;
};

using Diagnostics = QList<Diagnostic>;

} // namespace odra::atelier
