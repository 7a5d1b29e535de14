/*
 * Builds the identification dialog's list from the roster and finds the entry that typed text
 * picks. learnerEntries keeps only the records in use, labels each with its roster slot and sorts
 * them with a French, case-blind collator. firstEntryStartingWith then scans that sorted list.
 */
#include "roster/dialogs/identification_rules.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace odra::identification {

QList<Entry> learnerEntries(const QList<Donnees_Nom> &roster)
{
    QList<Entry> entries;
    for (int slot = 0; slot < roster.size(); ++slot) {
        const Donnees_Nom &learner = roster[slot];
        if (learner.inUse)
            entries.append({learner.familyName + QLatin1Char(' ') + learner.firstName, slot});
    }
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps equal names in slot order; a plain sort could swap two learners with the
    // same name.
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry &a, const Entry &b) {
        return collator.compare(a.text, b.text) < 0;
    });
    return entries;
}

// For example, with "DUPONT Marie" then "DURAND Luc", typing "dur" returns 1 and typing "d"
// returns 0.
int firstEntryStartingWith(const QList<Entry> &entries, const QString &typed)
{
    if (typed.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].text.startsWith(typed, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}

} // namespace odra::identification
