/*
 * Connects the driver's series interface to the series code linked into this program.
 * registerLinkedTexts loads the numbered texts of the training and of series T, adult T, D, B, E
 * and F, and LinkedSeries says which series exist and forwards each entry point. Every forwarder
 * except series A hands the series the top-level window of the work area given at construction,
 * then returns the series' own result unchanged.
 */
#include "shell/training/series_entry_points.h"

#include "outside/exo_a/exo_a.h"
#include "series/b/b_texts.h"
#include "series/b/exo_b.h"
#include "series/c/exo_c.h"
#include "series/d/d_texts.h"
#include "series/d/exo_d.h"
#include "series/e/e_texts.h"
#include "series/e/exo_e.h"
#include "series/f/exo_f.h"
#include "series/f/f_texts.h"
#include "series/t/exo_t.h"
#include "series/t/question_texts.h"
#include "series/t_adulte/adult_texts.h"
#include "series/t_adulte/exo_t_adulte.h"
#include "shell/training/training_texts.h"

#include <QWidget>

namespace odra::training {

// Series A and C register no texts here; a new series with its own texts needs its register call
// added to this list.
void registerLinkedTexts()
{
    texts::registerTrainingTexts();
    texts::registerSeriesTQuestionTexts();
    texts::registerSeriesTAdultTexts();
    texts::registerSeriesDTexts();
    texts::registerSeriesBTexts();
    texts::registerSeriesETexts();
    texts::registerSeriesFTexts();
}

// Each forwarder that opens a window goes through this, so m_workArea must point to a live widget
// whenever a series runs; window() climbs to the top-level widget holding the work area.
QWidget *LinkedSeries::parent() const { return m_workArea->window(); }

bool LinkedSeries::isAvailable(Series series) const
{
    // A new series is made available by adding its case to the list that returns true.
    switch (series) {
    case Series::A:
    case Series::B:
    case Series::C:
    case Series::D:
    case Series::E:
    case Series::F:
    case Series::T:
        return true;
    }
    // A value that matches none of the cases, such as a number cast to Series, reaches this line
    // and is reported unavailable.
    return false;
}

int LinkedSeries::Execute_Serie_A(int library, int learner, bool training, bool history)
{
    // Series A is the one entry point called without a parent window.
    return odra::Execute_Serie_A(library, learner, training, history);
}

int LinkedSeries::Execute_Serie_D(int library, int learner, int text, bool zoneSet, bool training, bool history,
                                  int offset)
{
    return odra::Execute_Serie_D(parent(), library, learner, text, zoneSet, training, history, offset);
}

int LinkedSeries::Execute_Serie_B(int library, int learner, bool training, bool history, int &text, int source)
{
    // text is passed by reference, so whatever the series writes into it comes back to the caller.
    return odra::Execute_Serie_B(parent(), library, learner, training, history, text, source);
}

int LinkedSeries::Execute_Serie_C(int library, int learner, bool training, int source)
{
    return odra::Execute_Serie_C(parent(), library, learner, training, source);
}

int LinkedSeries::Execute_Serie_E(int library, int learner, bool training, int source)
{
    return odra::Execute_Serie_E(parent(), library, learner, training, source);
}

int LinkedSeries::Execute_Historique_Serie_E(int library, int learner)
{
    return odra::Execute_Historique_Serie_E(parent(), library, learner);
}

int LinkedSeries::Execute_Serie_F(int library, int learner, bool training, bool history, int source)
{
    return odra::Execute_Serie_F(parent(), library, learner, training, history, source);
}

int LinkedSeries::Execute_Dial_Serie_T(int library, int learner, bool training, long &speed, int source)
{
    // speed is an out parameter filled by the series dialog; the background entry point below
    // takes it by value.
    return odra::Execute_Dial_Serie_T(parent(), library, learner, training, speed, source);
}

int LinkedSeries::Execute_Fond_Serie_T(int library, int text, int learner, bool training, long speed, long &answer)
{
    // answer comes back through the reference.
    return odra::Execute_Fond_Serie_T(parent(), library, text, learner, training, speed, answer);
}

int LinkedSeries::Execute_Serie_T_Adulte(int text, int library, int learner, bool training, long value,
                                         int chosenText)
{
    // Arguments keep the series' own order, with text before library, unlike the other entry
    // points.
    return odra::Execute_Serie_T_Adulte(parent(), text, library, learner, training, value, chosenText);
}

} // namespace odra::training
