#pragma once
// What the reading phase leaves for the question phase of the same text: the
// two calls of the series are separate, so this lives library-wide.

#include "records/type_of.h"

namespace odra {

struct SeriesTSession
{
    type_of version;         // header of the last text read
    int text = -1;           // its number; -1 before any reading
    int library = 0;
    double speed = 0;        // last measured speed, words per hour
    int minimumSeconds = 0;  // minimum reading time of that text
    int secondsCounted = 0;  // seconds the one-second timer counted
    bool lastPageReached = false;
};

// The one session of the library.
SeriesTSession &seriesTSession();

} // namespace odra
