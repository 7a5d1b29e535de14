#pragma once
// The repair command: frees every learner left marked busy by a run that
// ended without clearing its flag, by rebuilding the busy-flag file.

class QWidget;

namespace odra::maintenance {

// On a household directory that is not on a fixed disk, first asks the user
// to make sure nobody is working; then rebuilds the busy flags and says
// whether it worked. Messages are owned by `owner`.
void runRepair(QWidget *owner);

} // namespace odra::maintenance
