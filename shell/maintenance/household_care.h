#pragma once
// What the program does for the household's files when it starts and when
// the repair runs: temporary files left by interrupted saves are removed,
// and deletions a crash interrupted are finished.

namespace odra::maintenance {

// At start-up: the left-over temporary files go when no other program holds
// the household; then this program takes its place in the household and
// settles interrupted deletions.
void openHousehold();
// At the end of the run.
void closeHousehold();

// For the repair: removes the left-over temporary files (all that nobody
// writes when this program is alone, else the old ones). Returns how many.
int removeLeftovers();

} // namespace odra::maintenance
