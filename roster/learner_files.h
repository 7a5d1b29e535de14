#pragma once
// A learner's files outside the roster (results and histories, named by the
// slot number) follow the slot: they must never pass to the next learner
// enrolled in it. Internal to carnet; every function here runs while the
// roster is held under its exclusive lock.

#include "roster/record_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace odra::roster {

// A deletion in two steps. Before the slot is freed, the learner's files
// are moved into RESULTAT/SUPPRESSION/<N>/ beside a copy of the record
// (FICHE.GES, written first); once the slot is free they are removed, and
// when the deletion does not go through they are put back. A crash in
// between is settled by settleInterruptedDeletions().
class LearnerFilesAside
{
public:
    // False when a file could not be moved: what was moved is put back and
    // the user has been told.
    bool moveAside(int learner, QByteArrayView record);
    void putBack();
    // The slot is free: the files go for good.
    void discard();

private:
    int m_learner = -1;
    QStringList m_moved; // original paths
};

// Finishes what a crash interrupted: a learner still enrolled with the
// record kept beside the files gets them back; otherwise they are removed.
void settleInterruptedDeletions(const RecordTable &roster);

// Moves any result or history file numbered `slot` (left by an earlier
// learner) into RESULTAT/ANCIENS/<N>-<date>/ before a new learner takes the
// slot. False when one could not be moved: the user has been told and the
// slot must not be given.
bool clearSlotForNewLearner(int slot);

} // namespace odra::roster
