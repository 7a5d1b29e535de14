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
};

// Clears the in-use flag of record `index` of `live`. True when the live
// file was replaced; otherwise the user has been told, with the step's code.
bool clearInUseFlag(RecordFile &live, const DeletionFiles &files, int index);

} // namespace odra::roster
