/*
 * Adds the next-series prompt to the shared table, in familiar and formal wording, with its title.
 */
#include "platform/texts_tables.h"
#include "platform/texts_training.h"

namespace odra::texts {

void addTrainingTexts(QHash<int, QString> &table)
{
    // The \r\n splits the prompt over two lines.
    table.insert(kNextSeriesFamiliar, QStringLiteral("Veux-tu faire la \r\nsérie suivante ?"));
    table.insert(kNextSeriesTitle, QStringLiteral("ODRA"));
    table.insert(kNextSeriesFormal, QStringLiteral("Voulez-vous faire la \r\nsérie suivante ?"));
}

} // namespace odra::texts
