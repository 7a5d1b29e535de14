#pragma once
// What the instruction dialog says, chosen without a window.

#include <QString>

namespace odra::consignes {

inline constexpr int kSeriesT = 6;

struct InstructionWords
{
    QString caption;  // window title
    QString title;    // "Série B"
    QString subtitle; // what the series trains
    QString lead;     // a replay's opening words; empty otherwise
    QString steps;    // "\r\n" between paragraphs
    QString duration; // "Durée : environ dix minutes."
    QString atTheEnd;
};

// seriesIndex 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 T; another index gets plain
// words that fit any exercise. library 2 selects the adult Series T; the
// other series read the same in both libraries.
InstructionWords instructionWords(int seriesIndex, bool formal, bool history, int library);

} // namespace odra::consignes
