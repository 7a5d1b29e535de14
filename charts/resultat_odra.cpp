/*
 * Opens each series' results window as a modal dialog over the active window. While it is open,
 * the window is published in two globals: the series' own pointer and FormAncetre, the common
 * frame. Both are reset to nullptr once the dialog closes.
 */
#include "charts/resultat_odra.h"

#include <QApplication>

namespace odra {

TFormAncetre *FormAncetre = nullptr;
TFormSerie_A *FormSerie_A = nullptr;
TFormSerie_B *FormSerie_B = nullptr;
TFormSerie_C *FormSerie_C = nullptr;
TFormSerie_D *FormSerie_D = nullptr;
TFormSerie_E *FormSerie_E = nullptr;
TFormSerie_F *FormSerie_F = nullptr;
TFormSerie_T *FormSerie_T = nullptr;

namespace {

// Shows the window modally over the active window, published while open.
template <typename Form, typename... Args>
void run(Form *&published, Args... args)
{
    // The form lives on the stack for the duration of the dialog. The arguments are passed in the
    // constructor's order, with the active window as the parent last.
    Form form(args..., QApplication::activeWindow());
    published = &form;
    FormAncetre = &form;
    // The published pointers are valid only during exec and are cleared before the form is
    // destroyed.
    form.exec();
    FormAncetre = nullptr;
    published = nullptr;
}

} // namespace

void Lance_Resultat_Serie_A(int learner, bool official, bool freeChoice)
{
    run(FormSerie_A, learner, official, freeChoice);
}

void Lance_Resultat_Serie_B(int learner, bool official, bool freeChoice)
{
    run(FormSerie_B, learner, official, freeChoice);
}

void Lance_Resultat_Serie_C(int learner, bool official, bool freeChoice)
{
    run(FormSerie_C, learner, official, freeChoice);
}

void Lance_Resultat_Serie_D(int learner, bool official, bool freeChoice)
{
    run(FormSerie_D, learner, official, freeChoice);
}

void Lance_Resultat_Serie_E(int learner, int level, bool official, bool freeChoice)
{
    run(FormSerie_E, learner, level, official, freeChoice);
}

void Lance_Resultat_Serie_F(int learner, bool official, bool freeChoice)
{
    run(FormSerie_F, learner, official, freeChoice);
}

void Lance_Resultat_Serie_T(int learner, bool official, bool freeChoice)
{
    run(FormSerie_T, learner, official, freeChoice);
}

} // namespace odra
