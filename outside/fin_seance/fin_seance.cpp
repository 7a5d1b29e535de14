/*
 * Gathers the learner's address form and roster record, then picks the end kind and words and runs
 * the EndWindow modally, returning once it closes.
 */
#include "outside/fin_seance/fin_seance.h"

#include "outside/fin_seance/end_window.h"
#include "platform/environment.h"
#include "roster/gestion.h"

namespace odra {

void Affiche_Fenetre_Fin(QWidget *parent, const QString &text, int learner, int library)
{
    Q_UNUSED(library);
    // These defaults (formal, no name, not finished) hold for the end of the run and for a learner
    // the roster does not return.
    bool formal = true;
    bool finished = false;
    QString name;
    if (learner >= 0) {
        formal = isFormal(env().addressForm(learner));
        // A learner missing from the roster is still thanked, without a name.
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        const Donnees_Nom *record = roster.Action_Nom(learner, true);
        // The record counts only if it is in use and carries the same learner number.
        if (record && record->inUse && record->learner == learner) {
            name = fin::greetingName(record->firstName, record->familyName, formal);
            finished = record->finished != 0;
        }
    }

    const fin::EndKind kind = fin::endKind(text, learner, finished);
    fin::EndWindow window(kind, fin::endWords(kind, name, formal, text), parent);
    window.exec();
}

} // namespace odra
