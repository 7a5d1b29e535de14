/*
 * Turns one Series T outcome into its stored marks. scoreSeriesT first builds a weighted
 * comprehension percentage and an overall speed, then maps each onto a 0 to 50 points scale and
 * blends the two into a final mark, each step feeding the next. truncated clamps every integer
 * field, so no double is converted out of range.
 */
#include "results_store/series_t_scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace odra {

std::int32_t truncated(double value)
{
    // NaN passes through std::clamp and its conversion to int is undefined.
    if (std::isnan(value))
        return 0;
    // Both int32 limits are exact as doubles, so clamping before the cast keeps it defined: 3e10
    // becomes 2147483647 and -2.7 becomes -2.
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(std::trunc(value), kLow, kHigh));
}

namespace {

double verificationWeight(int verification)
{
    switch (verification) {
    case 0: return 0.6;
    case 1: return 0.8;
    case 2: return 0.95;
    default: return 1.0;
    }
}

double comprehension(double score, int verification, double reference)
{
    // A text without a reference score cannot be compared: count it as par.
    double p = reference > 0 ? ((score - reference) * 100.0 / reference) * 0.5 + 50.0 : 50.0;
    p *= verificationWeight(verification);
    // Only the top is capped, and the cap applies after weighting.
    return std::min(p, 100.0);
}

double comprehensionPoints(double p)
{
    if (p <= 20.0)
        return 0.0;
    if (p >= 100.0)
        return 50.0;
    // Linear from 0 at P = 20 to 50 at P = 100; P = 60 gives 37.5 - 12.5 = 25.
    return 0.625 * p - 12.5;
}

double speedPoints(std::int32_t m)
{
    if (m <= 3000)
        return 0.0;
    if (m >= 30000)
        return 50.0;
    // m = 16500 gives 13500 / 540 = 25.
    return (m - 3000) / 540.0;
}

} // namespace

SeriesTScores scoreSeriesT(long readingSpeed, long questionValue, double score, int verification,
                           double reference)
{
    SeriesTScores s;
    s.comprehensionExact = comprehension(score, verification, reference);
    s.comprehension = truncated(s.comprehensionExact);
    s.comprehensionPoints = comprehensionPoints(s.comprehensionExact);
    // readingSpeed 20000 and questionValue 10000 give 60000 * 2 / 7 = 17142.86, stored as 17142.
    s.overallSpeed = truncated((2.5 * double(readingSpeed) + double(questionValue)) * 2.0 / 7.0);
    s.speedPoints = speedPoints(s.overallSpeed);
    const double a = s.comprehensionPoints;
    const double b = s.speedPoints;
    // This equals 1.5 * min + 0.5 * max, so an imbalance costs: A = 40 and B = 10 give 50 - 15 =
    // 35, while 25 and 25 give 50.
    s.finalMark = truncated(a + b - std::abs(b - a) / 2.0);
    return s;
}

} // namespace odra
