/*
 * Registers the numbered Series B texts under their constants' numbers, so that
 * texts::text(number) returns them. The question texts end with a no-break space before "?",
 * following French punctuation.
 */
#include "series/b/b_texts.h"

namespace odra::texts {

void registerSeriesBTexts()
{
    registerTexts({
        {kSeriesBReviewFamiliar, QString::fromUtf16(u"Veux-tu revoir la dernière présentation\u00A0?")},
        {kSeriesBReviewFormal, QString::fromUtf16(u"Voulez-vous revoir la dernière présentation\u00A0?")},
        {kSeriesBReviewTitle, QStringLiteral("Question")},
        {kSeriesBFirstPresentation, QString::fromUtf16(u"Première présentation.")},
        {kSeriesBSecondPresentation, QString::fromUtf16(u"Deuxième présentation.")},
        {kSeriesBThirdPresentation, QString::fromUtf16(u"Troisième présentation.")},
    });
}

} // namespace odra::texts
