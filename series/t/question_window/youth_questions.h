#pragma once
// What the youth question phase puts in each of its six question dialogs:
// the labels, headings and helps of the program's texts, in the learner's
// form of address, and the scoring table.

#include "series/t/question_window/quest_serie_t.h"
#include "series/t/questions.h"

namespace odra {

// Level of question i's dialog (0, 1, 1, 2, 2, 3); its dialog is 1260 + level.
int questionLevel(int question);

// "Fais glisser…" / "Faites glisser…".
QString dragInstruction(bool formal);
// The help dialog's text: "Pour t'aider…" / "Pour vous aider…" and the
// explanations.
QString questionHelp(bool formal);
// The reminder of an unfinished dialog.
QString notFinishedText(bool formal);

// Question i (0 to 5) of a question block.
QuestionSetup youthQuestion(int question, const QuestionBlock &block, bool formal, bool corrections);

} // namespace odra
