#pragma once
// The look-at programs (essai) of the series open an exercise without the
// main program: in an empty household they enrol one learner first, so the
// windows have someone to address.

#include "platform/environment.h"
#include "platform/paths.h"
#include "records/roster_records.h"

namespace odra::essai {

// Camille DURAND, learner 0 of `library`, unless the household already has
// a roster.
inline void enrolLearner(int library = 1, int learner = 0)
{
    if (env().files().exists(paths::roster()))
        return;
    Donnees_Nom record;
    record.inUse = true;
    record.learner = learner;
    record.firstName = QStringLiteral("Camille");
    record.familyName = QStringLiteral("DURAND");
    record.library = library;
    env().files().save(paths::roster(), record.encode());
}

} // namespace odra::essai
