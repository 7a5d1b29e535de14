#pragma once
// What the advice page says, chosen without a window: the greeting by the
// days since the last training, the piece of advice by its index, and the
// index to store for next time.

#include <QString>

namespace odra::conseil {

// How many pieces of advice there are (each in both forms of address).
int adviceCount();

// The piece shown for a stored index: the index itself when it is one of
// ours, else the first piece (a new learner, or a table that has shrunk).
// dayNumber varies the choice when the caller has no index of its own
// (days < 0: a free choice always passes 0), so the same learner does not
// read the same piece at every free choice.
int shownAdvice(int advice, int days, qint64 dayNumber);

// The index to store once `shown` has been read: the next piece, round to
// the first after the last.
int nextAdvice(int shown);

enum class Absence {
    Unknown,    // days < 0: not known (free choice)
    SameDay,    // 0
    NextDay,    // 1, which is also what a learner who never trained gets
    FewDays,    // 2 to 7
    OverAWeek,  // 8 to 30
    OverAMonth, // 31 to 365
    OverAYear,  // more
};
Absence absenceFor(int days);

// The greeting for that many days, numbers filled in.
QString greeting(int days, bool formal);

struct AdvicePage
{
    QString heading;
    QString greeting;
    QString number; // "Conseil n° 4 sur 21"
    QString title;
    QString text;
};

// female: the learner's words take the feminine.
AdvicePage advicePage(int shown, bool formal, bool female, int days);

} // namespace odra::conseil
