#pragma once
// How a Series T outcome becomes its stored marks. One function, shared by
// the results store (training) and the Series T library (free-choice file).

#include <cstdint>

namespace odra {

struct SeriesTScores
{
    double comprehensionExact = 0;  // P, before truncation
    std::int32_t comprehension = 0; // trunc(P), at most 100
    double comprehensionPoints = 0; // A, 0 to 50
    std::int32_t overallSpeed = 0;  // m
    double speedPoints = 0;         // B, 0 to 50
    std::int32_t finalMark = 0;     // trunc(A + B - |B - A| / 2), 0 to 100
};

// readingSpeed: words per hour on the text. questionValue: the question
// phase's speed in words per hour (training) or its time in seconds (free
// choice). score S and reference R of the questions (the adult total may end
// in .5); verification V is 0 to 3, or -2 from the adult variant (no weighting).
//   P = ((S - R) * 100 / R) * 0.5 + 50, or 50 when R <= 0;
//   P *= 0.6 / 0.8 / 0.95 for V = 0 / 1 / 2; P >= 100 becomes 100;
//   A = 0 if P <= 20, 50 if P >= 100, else 0.625 P - 12.5;
//   m = trunc((2.5 * readingSpeed + questionValue) * 2 / 7);
//   B = 0 if m <= 3000, 50 if m >= 30000, else (m - 3000) / 540.
SeriesTScores scoreSeriesT(long readingSpeed, long questionValue, double score, int verification,
                           double reference);

// Truncation towards zero, clamped to the range of the stored int32 fields;
// NaN gives 0.
std::int32_t truncated(double value);

} // namespace odra
