#pragma once
// Our own advice page (outside library conseil).

namespace odra {

// Shows the advice page modally over the program's main frame: a greeting
// that knows how long it has been since the last training (days; -1 when not
// known), and one piece of reading advice in the learner's form of address
// (addressCode 0 and 1 formal, 2 and 3 familiar). advice: the index of the
// advice to show. Returns the index to store for next time.
int Lance_Conseil(int advice, int addressCode, int days);

} // namespace odra
