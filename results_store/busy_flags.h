#pragma once
// Rebuilding the busy-flag file (RESULTAT/OUVRE.TUL) when a learner was left
// marked busy by a run that ended without clearing the flag. The repair
// command and the identification dialog both free every learner this way.

namespace odra {

enum class BusyFlagsRebuild {
    Rebuilt,    // the file now holds one zero byte per roster slot
    NotRemoved, // the old file is in use elsewhere or cannot be removed; unchanged
    NotCreated, // the old file is gone and the new one could not be written
};

// Removes the busy-flag file and writes it anew with one zero byte per roster
// record (roster length / 1,982, whole part; none without a roster). A
// missing busy-flag file is simply written. Shows no message: the callers
// word their own.
BusyFlagsRebuild rebuildBusyFlags();

} // namespace odra
