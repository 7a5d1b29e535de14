#pragma once
// The numbers of Series B: where a learner starts, how the three
// presentations change with the answers, the score and the speed of a span.

namespace odra::exo_b {

inline constexpr int kMinSize = 4;
inline constexpr int kMaxSize = 29;
inline constexpr int kStartDurationMs = 250;
// A learner without any earlier reading speed.
inline constexpr int kNoSpeedSize = 15;
inline constexpr int kNoSpeedDurationMs = 200;
inline constexpr int kQuickeningMs = 70;
inline constexpr int kQuestions = 3;
inline constexpr int kAnswers = 4;

// The span size and display time of a presentation.
struct Stage
{
    int size = kMinSize;
    int durationMs = kStartDurationMs;
    friend bool operator==(const Stage &, const Stage &) = default;
};

// From the learner's reading speed in words per hour (the store gives -1
// when there is none): trunc(speed × 0.000555552) + 2 characters within 4..29
// for 250 ms; without a speed, 15 characters for 200 ms.
Stage startingStage(long speed);
// Presentation 2 after a right first answer: one third wider, 29 at most.
int widened(int size);
// Presentation 3 after a right second answer: 70 ms shorter.
int quickened(int durationMs);
// 100, 66, 33 or 0 for 0 to 3 wrong answers.
int score(int errors);
// Words per hour of spans of `size` characters shown `durationMs`: six
// characters make a word and each span stays 40 ms longer on screen.
long speedOf(const Stage &stage);

} // namespace odra::exo_b
