/*
 * Registers the follow-up question's title and its familiar and formal wordings under their
 * numbers in the table of texts.
 */
#include "shell/training/training_texts.h"

namespace odra::texts {

void registerTrainingTexts()
{
    registerTexts({
        {kNextSeriesFamiliar, QStringLiteral("Veux-tu faire la \r\nsérie suivante ?")},
        {kNextSeriesTitle, QStringLiteral("ODRA")},
        {kNextSeriesFormal, QStringLiteral("Voulez-vous faire la \r\nsérie suivante ?")},
    });
}

} // namespace odra::texts
