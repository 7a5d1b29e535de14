#include "platform/texts_tables.h"

namespace odra::texts {

void addSeriesTAdultTexts(QHash<int, QString> &table)
{
    Q_UNUSED(table);
}

} // namespace odra::texts
