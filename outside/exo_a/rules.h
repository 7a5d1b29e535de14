#pragma once
// The rules of Series A: how long the lists are, where a learner starts, how
// the span and the display time move after each list, and when an answer is
// right.

#include "records/results.h"
#include "records/series_a_words.h"

#include <QString>

#include <optional>

namespace odra::exo_a {

inline constexpr int kLists = 6;
inline constexpr int kWordsPerList = 8;

// Span sizes are counted in characters (spaces included); display times in ms.
inline constexpr int kMinSpan = series_a_words::kShortestSpan;
inline constexpr int kMaxSpan = series_a_words::kLongestSpan;
inline constexpr int kMinDisplayMs = 50;
inline constexpr int kMaxDisplayMs = 450;

struct Conditions
{
    int span = 5;
    int displayMs = 300;
    friend bool operator==(const Conditions &, const Conditions &) = default;
};

// A first series, and a learner without any stored result.
inline constexpr Conditions kFirstConditions{5, 300};

Conditions clamped(Conditions conditions);

// Where a series starts: where the learner's latest one ended.
Conditions startingConditions(const std::optional<Resultat_A> &latest);

// A list without error is a success; two errors or more a failure; a single
// error keeps the conditions.
enum class Verdict { Success, Hold, Failure };
Verdict verdictOf(int errors);

// Success: one character more and a shorter display; failure: the reverse.
// The time step is 15 % of the current time, in steps of 5 ms, at least 10 ms.
Conditions adapted(Conditions conditions, int errors);
int displayStep(int displayMs);

// The answer is right when it is the word, whatever the letter case, the
// spaces around and between the words, and the kind of apostrophe. Accents
// count: they are part of what was to be seen.
bool answerMatches(const QString &word, const QString &typed);

} // namespace odra::exo_a
