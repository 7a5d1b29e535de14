#pragma once
// The seven series as the training driver knows them: the message that
// launches each, its place in the cycle, what follows it and the number its
// instruction dialog and history command carry.

#include "platform/types.h"

#include <array>
#include <optional>

namespace odra::training {

enum class Series : int { A, B, C, D, E, F, T };

struct SeriesInfo
{
    Series series;
    char letter;
    int launchMessage;   // posted to the work area; second parameter: the source
    int cycleCode;       // index in "TADEBCF"
    int codeAfter;       // stored after it in training
    bool asksFollowUp;   // the question "next series?" after it in training
    int instructionIndex; // Consigne_B's series index
    int historyCommand;  // 0: the series keeps no history to replay
};

// In the order of Series.
inline constexpr std::array<SeriesInfo, 7> kSeries{{
    {Series::A, 'A', 35, 1, 2, true, 0, 60},
    {Series::B, 'B', 17036, 4, 5, true, 1, 61},
    {Series::C, 'C', 37, 5, 6, true, 2, 62},
    {Series::D, 'D', 38, 2, 3, true, 3, 63},
    {Series::E, 'E', 30, 3, 4, true, 4, 64},
    {Series::F, 'F', 40, 6, 0, false, 5, 65},
    {Series::T, 'T', 48, 0, 1, false, 6, 0},
}};

constexpr const SeriesInfo &info(Series series) { return kSeries[std::size_t(series)]; }

constexpr std::optional<Series> seriesOfCode(int code)
{
    for (const SeriesInfo &s : kSeries) {
        if (s.cycleCode == code)
            return s.series;
    }
    return std::nullopt;
}

constexpr std::optional<Series> seriesOfMessage(int message)
{
    for (const SeriesInfo &s : kSeries) {
        if (s.launchMessage == message)
            return s.series;
    }
    return std::nullopt;
}

constexpr std::optional<Series> seriesOfHistoryCommand(int command)
{
    for (const SeriesInfo &s : kSeries) {
        if (s.historyCommand != 0 && s.historyCommand == command)
            return s.series;
    }
    return std::nullopt;
}

// The series that follows in the cycle.
constexpr Series following(Series series) { return *seriesOfCode(info(series).codeAfter); }

// Tabs of the free-choice dialog, 0 A .. 6 T, are in the order of Series.
constexpr std::optional<Series> seriesOfTab(int tab)
{
    return tab >= 0 && tab < int(kSeries.size()) ? std::optional<Series>(Series(tab)) : std::nullopt;
}

// Buttons of the history choice.
inline constexpr int kHistoryButtonA = 56;
inline constexpr int kHistoryButtonB = 55;
inline constexpr int kHistoryButtonD = 53;
inline constexpr int kHistoryButtonE = 51;
inline constexpr int kHistoryButtonF = 61;

constexpr std::optional<Series> seriesOfHistoryButton(int button)
{
    switch (button) {
    case kHistoryButtonA: return Series::A;
    case kHistoryButtonB: return Series::B;
    case kHistoryButtonD: return Series::D;
    case kHistoryButtonE: return Series::E;
    case kHistoryButtonF: return Series::F;
    default: return std::nullopt;
    }
}

// Message the work area sends the main window after every series; nothing
// answers it.
inline constexpr int kAfterSeriesMessage = 999;

// The last argument of Series D: where its pictures start in the library.
constexpr int seriesDOffset(int library) { return library == kLibraryYouth ? 0 : 800; }

} // namespace odra::training
