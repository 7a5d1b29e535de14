#pragma once
// The household directory as several workstations share it: each running
// program holds the household lock (foyer.lck) shared, so one that can take
// it exclusively knows it is alone; and the temporary files (NAME.XXXXXX)
// that an interrupted save left beside a store file.

#include <QDateTime>

#include <functional>

namespace odra::household {

// Holds the household lock shared until leave() (or the end of the program).
void join();
void leave();

// Runs fn while no other program holds the household (this one keeps its
// own place). True when fn ran.
bool whileAlone(const std::function<void()> &fn);

// A temporary file is left over when nobody holds it locked (a save holds
// its temporary file under an exclusive lock until the rename) and either no
// other program is in the household or it was last written this long ago.
inline constexpr qint64 kAbandonedAfterSeconds = 10 * 60;

// Removes the left-over temporary files of the household's store folders
// (never the store files themselves, never one still being written).
// Returns how many were removed.
int removeAbandonedSaves(bool alone, const QDateTime &now);

} // namespace odra::household
