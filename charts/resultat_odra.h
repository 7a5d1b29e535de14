#pragma once
// Entry points of the results charts (deliverable Resultat_Odra). Each shows
// the learner's results of one series in a modal window and returns when it
// is closed. official: the window follows a training run (no printing);
// freeChoice: it follows a free-choice exercise, shown apart.

#include "charts/form_series.h"

namespace odra {

void Lance_Resultat_Serie_A(int learner, bool official, bool freeChoice);
void Lance_Resultat_Serie_B(int learner, bool official, bool freeChoice);
void Lance_Resultat_Serie_C(int learner, bool official, bool freeChoice);
void Lance_Resultat_Serie_D(int learner, bool official, bool freeChoice);
void Lance_Resultat_Serie_E(int learner, int level, bool official, bool freeChoice);
void Lance_Resultat_Serie_F(int learner, bool official, bool freeChoice);
void Lance_Resultat_Serie_T(int learner, bool official, bool freeChoice);

// The window open at the moment (nullptr when none): the common frame, and
// the series' own.
extern TFormAncetre *FormAncetre;
extern TFormSerie_A *FormSerie_A;
extern TFormSerie_B *FormSerie_B;
extern TFormSerie_C *FormSerie_C;
extern TFormSerie_D *FormSerie_D;
extern TFormSerie_E *FormSerie_E;
extern TFormSerie_F *FormSerie_F;
extern TFormSerie_T *FormSerie_T;

} // namespace odra
