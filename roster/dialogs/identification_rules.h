#pragma once
// The list of the identification dialog, apart from its widgets: which
// learners it shows, in which order, and which one the typed text picks.

#include "records/roster_records.h"

#include <QList>
#include <QString>

namespace odra::identification {

struct Entry
{
    QString text; // family name, one space, first name
    int learner;
};

// One entry per enrolled learner of the roster (given in slot order), sorted
// like a sorted list box: letter case ignored, accents after plain letters;
// equal names keep their slot order.
QList<Entry> learnerEntries(const QList<Donnees_Nom> &roster);

// The first entry whose text begins with typed, letter case ignored; -1 when
// none does or nothing is typed.
int firstEntryStartingWith(const QList<Entry> &entries, const QString &typed);

} // namespace odra::identification
