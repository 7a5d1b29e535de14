#include "shell/training/training_texts.h"

namespace odra::texts {

void registerTrainingTexts()
{
    registerTexts({
        {kNextSeriesFamiliar, QStringLiteral("Veux-tu faire la \r\nsérie suivante\u00A0?")},
        {kNextSeriesTitle, QStringLiteral("ODRA")},
        {kNextSeriesFormal, QStringLiteral("Voulez-vous faire la \r\nsérie suivante\u00A0?")},
    });
}

} // namespace odra::texts
