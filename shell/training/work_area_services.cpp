/*
 * Gives the driver its services from the work area. Dialogs are built on the work area's window
 * and run modally, and their result goes back as the answer. Roster reads and writes go through a
 * Gestion built for each call, while busy flags and series results go through a fresh Resultat.
 * Charts, the advice page and the end window call the program's own functions.
 */
#include "shell/training/work_area_services.h"

#include <algorithm>

#include "charts/resultat_odra.h"
#include "outside/conseil/conseil.h"
#include "outside/consignes/consigne_b.h"
#include "outside/fin_seance/fin_seance.h"
#include "platform/environment.h"
#include "records/results.h"
#include "results_store/resultat.h"
#include "roster/dialogs/choix_historique.h"
#include "roster/dialogs/choix_liste.h"
#include "roster/dialogs/iden_nom.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "roster/gestion.h"
#include "shell/tulo_client.h"

#include <QWidget>

namespace odra::training {

int WorkAreaServices::identify(int mode)
{
    // The exec result goes back unchanged; the driver reads 1000 or more as a chosen learner.
    Iden_Nom dialog(m_area.window(), mode);
    return dialog.exec();
}

int WorkAreaServices::chooseHistory(int learner)
{
    Choix_Historique dialog(m_area.window(), learner);
    return dialog.exec();
}

Choice WorkAreaServices::chooseExercise(int learner, int library)
{
    Choix_Liste dialog(m_area.window(), learner, library);
    // The exec result is ignored; the tab and exercise come from Reponse once the dialog has
    // closed.
    dialog.exec();
    Choice choice;
    dialog.Reponse(choice.tab, choice.exercise);
    return choice;
}

Position WorkAreaServices::position(int learner)
{
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    Position position;
    // These getter values remain only when the record cannot be read, and then with library forced
    // to -1.
    position.nextSeries = roster.Get_Serie_Suivante(learner);
    position.library = roster.Get_Bibliotheque(learner);
    const Donnees_Nom *record = roster.Action_Nom(learner, true);
    if (record->learner != learner || !record->inUse) { // not read (roster given up), or deleted meanwhile
        position.library = -1;
        return position;
    }
    // The latest read answers for all three.
    position.finished = record->finished != 0;
    // A finished record reports kTrainingFinished as its next series, whatever its own nextSeries
    // field holds.
    position.nextSeries = position.finished ? kTrainingFinished : record->nextSeries;
    position.library = record->library;
    return position;
}

int WorkAreaServices::library(int learner)
{
    std::int32_t status = 0;
    return Gestion(nullptr, status).Get_Bibliotheque(learner);
}

void WorkAreaServices::advanceCycle(int learner, int codeAfter, double seconds)
{
    std::int32_t status = 0;
    Gestion(nullptr, status).Set_Serie_Suivante(learner, codeAfter, seconds);
}

// A count of -2 becomes 0, while 5 stays 5.
int WorkAreaServices::daysSinceLastTraining(int learner, int &advice)
{
    // A workstation whose clock runs ahead may have stored a later date; a
    // negative count would read as "no training to speak of" (free choice).
    return std::max(0, Get_Difference_Date(m_area.window(), learner, advice));
}

void WorkAreaServices::storeAdvice(int learner, int advice) { Rentre_Conseil(m_area.window(), learner, advice); }

int WorkAreaServices::addressForm(int learner) { return m_area.addressForm(learner); }

// A fresh Resultat sets or clears the learner's flag in the results store.
void WorkAreaServices::setBusy(int learner, bool busy) { Resultat().Rentre_Travail(learner, busy); }

void WorkAreaServices::nextSeriesD(int learner, int &text, bool &zoneSet)
{
    Resultat().Get_Next_D(learner, text, zoneSet);
}

void WorkAreaServices::readSeriesD(int learner, int index)
{
    Resultat_D result;
    bool zoneSet = false;
    Resultat().Get_Serie_D(learner, index, result, zoneSet);
}

int WorkAreaServices::nextTest(int learner) { return Resultat().Get_Next_Test(learner); }

int WorkAreaServices::advice(int advice, int addressCode, int days) { return Lance_Conseil(advice, addressCode, days); }

int WorkAreaServices::instructions(int seriesIndex, int addressCode, int learner, bool history)
{
    Consigne_B dialog(m_area.window(), seriesIndex, addressCode, learner, history);
    return dialog.exec();
}

// Series E's chart is the only one given the library.
void WorkAreaServices::chart(Series series, int learner, int library, bool official, bool freeChoice)
{
    switch (series) {
    case Series::A: Lance_Resultat_Serie_A(learner, official, freeChoice); break;
    case Series::B: Lance_Resultat_Serie_B(learner, official, freeChoice); break;
    case Series::C: Lance_Resultat_Serie_C(learner, official, freeChoice); break;
    case Series::D: Lance_Resultat_Serie_D(learner, official, freeChoice); break;
    case Series::E: Lance_Resultat_Serie_E(learner, library, official, freeChoice); break;
    case Series::F: Lance_Resultat_Serie_F(learner, official, freeChoice); break;
    case Series::T: Lance_Resultat_Serie_T(learner, official, freeChoice); break;
    }
}

void WorkAreaServices::endWindow(const QString &text, int learner, int library)
{
    Affiche_Fenetre_Fin(&m_area, text, learner, library);
}

Button WorkAreaServices::ask(const Message &message)
{
    // A copy lets a message with no owner be shown over the work area's window without changing
    // the caller's message.
    Message shown = message;
    if (!shown.owner)
        shown.owner = m_area.window();
    return env().prompts().show(shown);
}

void WorkAreaServices::hideFollowUp()
{
    // Without a follow-up window nothing is hidden; showFollowUp does the same.
    if (Suivi_Inscrit *followUp = m_area.followUp())
        followUp->Cache_Fenetre();
}

void WorkAreaServices::showFollowUp()
{
    if (Suivi_Inscrit *followUp = m_area.followUp())
        followUp->Affiche_Fenetre();
}

void WorkAreaServices::repaint() { m_area.repaint(); }

void WorkAreaServices::releasePointer()
{
    // An exercise that grabbed the pointer or the keyboard and ended without
    // letting go.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget *grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
}

// runCommand runs the message now, while post goes through postCommand with 0 between the command
// and the source.
void WorkAreaServices::notifyMainWindow(int message) { m_area.runCommand(message); }

void WorkAreaServices::post(int command, long source) { m_area.postCommand(command, 0, source); }

// Exercises are timed on the environment's clock.
Clock &WorkAreaServices::clock() { return env().clock(); }

} // namespace odra::training
