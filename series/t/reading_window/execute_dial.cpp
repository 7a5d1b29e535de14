/*
 * Starts the Series T reading phase. An official run asks the store for the learner's next text
 * and ignores the chosen one; any other run uses the chosen text. If the store has no next text,
 * the learner is told, the program is ended and -5 is returned. Otherwise the reading window runs
 * with that text.
 */
#include "platform/environment.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/t/exo_t.h"
#include "series/t/reading_texts.h"
#include "series/t/reading_window/reading_dialog.h"

namespace odra {

int Execute_Dial_Serie_T(QWidget *parent, int library, int learner, bool official, long &speed, int chosenText)
{
    int text = chosenText;
    if (official) {
        // Get_Next_Test returning -1 means no next text can be chosen.
        text = Resultat().Get_Next_Test(learner);
        if (text == -1) {
            // Without a next text the training cannot go on at all.
            env().prompts().inform(texts::kFileProblemTitle.toString(), texts::kReadingNoNextText.toString(),
                                   Icon::Stop, parent);
            env().terminate(1);
            // -5 is the same value runSeriesTReading returns when the reading does not end with
            // "Fin".
            return -5;
        }
    }
    return runSeriesTReading(parent, library, learner, official, text, speed);
}

} // namespace odra
