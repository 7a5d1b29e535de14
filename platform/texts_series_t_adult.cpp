/*
 * Adds the adult reading window's numbered texts to the shared table, replacing any entry already
 * under the same key.
 */
#include "platform/texts_series_t_adult.h"

#include "platform/texts_tables.h"

namespace odra::texts {

void addSeriesTAdultTexts(QHash<int, QString> &table)
{
    table.insert(kAdultInstructionHeading, kAdultInstructionHeadingText.toString());
    // Fills the key-words template with kYouAreGoing's second form, first character swapped for
    // 'V', then kAtMostThree and kSeemsToYou.
    table.insert(kAdultInstruction, kAdultKeyWordsFirst[1]
                                        .toString()
                                        .arg(kYouAreGoing[1].toString().replace(0, 1, QChar(u'V')),
                                             kAtMostThree.toString(), kSeemsToYou[1].toString()));
    table.insert(kAdultNothingSelected, kAdultNothingSelectedText.toString());
}

} // namespace odra::texts
