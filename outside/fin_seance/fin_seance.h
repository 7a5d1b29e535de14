#pragma once
// The end window (outside library fin_seance).

class QString;
class QWidget;

namespace odra {

// The text that marks a learner whose whole training is finished.
inline constexpr auto kTrainingFinishedText = "FININI";

// Shows the end window modally over parent and returns once it is closed.
// learner -1: the end of the run (a goodbye to the household). Otherwise, for
// that learner of the roster: text "FININI" when the whole training is
// finished (so is an empty text when the roster says so), an empty text at
// the end of a training period; any other text is shown in place of the
// words of encouragement. library: the learner's library level; the wording
// is the same for both.
void Affiche_Fenetre_Fin(QWidget *parent, const QString &text, int learner, int library);

} // namespace odra
