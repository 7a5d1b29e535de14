/*
 * Enrols one learner, refusing at once when the roster already counts kMaxLearners or more, then
 * runs Dia_Inscript and asks Resultat to create result files for the learner it stored.
 */
#include "roster/dialogs/enrolment.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dia_inscript.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/gestion.h"

namespace odra {

int enrolNewLearner(QWidget *parent)
{
    if (Compte_Inscription() >= kMaxLearners) {
        env().prompts().inform(texts::kEnrolmentTitle.toString(), texts::text(texts::Id::HouseholdFull), Icon::Stop,
                               parent);
        return -1;
    }
    Dia_Inscript dialog(parent, -1);
    const int result = dialog.exec();
    if (result < Dia_Inscript::kStored)
        return -1;
    // The dialog returns kStored plus the stored learner's number: kStored + 3 gives learner 3,
    // and anything below kStored means nobody was stored.
    const int learner = result - Dia_Inscript::kStored;
    // A file missing here is created by the first result stored.
    Resultat().Cree_Individu(learner);
    return learner;
}

} // namespace odra
