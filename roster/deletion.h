#pragma once
// Deleting a learner or a group: the record stays in its slot with its
// in-use flag cleared. One mechanism for both files, with a backup copy, a
// provisional file and a rename, so that a failure at any step leaves the
// live file unchanged or restored. Internal to carnet.

#include "roster/record_file.h"

#include <QString>
#include <QStringView>

namespace odra::roster {

struct DeletionFiles
{
    QString backup;             // copy of the live file taken first
    QString provisional;        // the new content, renamed over the live file
    QStringView failurePrefix;  // message prefix, followed by the step's code
    qsizetype inUseOffset;      // of the in-use flag inside a record
    bool learnerFiles = false;  // the record's files follow it (learners)
};

// Clears the in-use flag of record `index` of `live`, in one read-modify-write
// under the live file's exclusive lock: no other write of it, another
// deletion included, can run in between, and the backup and provisional
// files (which only a deletion writes) are this deletion's until it ends.
// With learnerFiles, the learner's files are set aside before the slot is
// freed and removed after. True when the live file was replaced; otherwise
// the user has been told, with the step's code.
bool clearInUseFlag(RecordFile &live, const DeletionFiles &files, int index);

} // namespace odra::roster
