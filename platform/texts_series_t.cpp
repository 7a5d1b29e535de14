/*
 * Registers no numbered texts for series T, leaving the shared table unchanged.
 */
#include "platform/texts_tables.h"

namespace odra::texts {

void addSeriesTTexts(QHash<int, QString> &table)
{
    Q_UNUSED(table);
}

} // namespace odra::texts
