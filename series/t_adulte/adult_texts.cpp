/*
 * Puts the three numbered adult texts in the table at start-up; the instruction is the formal
 * first-run key-words text, its leading phrase capitalised ("Vous allez") to open the sentence.
 */
#include "series/t_adulte/adult_texts.h"

namespace odra::texts {

void registerSeriesTAdultTexts()
{
    registerTexts({
        {kAdultInstructionHeading, kAdultInstructionHeadingText.toString()},
        {kAdultInstruction, kAdultKeyWordsFirst[1].toString().arg(
                                kYouAreGoing[1].toString().replace(0, 1, QChar(u'V')), kAtMostThree.toString(),
                                kSeemsToYou[1].toString())},
        {kAdultNothingSelected, kAdultNothingSelectedText.toString()},
    });
}

} // namespace odra::texts
