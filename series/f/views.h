#pragma once
// The four views of the text, timed on the one presentation engine. Views 1
// to 3 show their blue words for T = max(20, 2 × 3600 × n / speed) seconds,
// n the words blue in that view. View 4 shows the whole text for 3 s, then
// masks it again group by group, 250 ms a group, and holds the last for 1 s.

#include "platform/timed_presentation.h"
#include "records/series_f.h"

#include <QList>

#include <functional>

namespace odra::exo_f {

inline constexpr int kViews = 4;
inline constexpr int kDefaultSpanSize = 12; // without a Series B result
inline constexpr qint64 kClearMs = 3000;
inline constexpr qint64 kGroupMs = 250;
inline constexpr qint64 kLastGroupMs = 1000;

int blueWords(const QList<Mot_F> &words, int view);
double viewSeconds(int blueWords, long speed);

// Where each masking group ends (exclusive word index): a group takes words
// until their accumulated length exceeds the span size; the last group takes
// what is left.
QList<int> maskGroups(const QList<Mot_F> &words, int spanSize);

// What the text window shows.
struct ViewState
{
    int view = 0;      // 0: nothing; 1..3 blue words; 4 the whole text
    int masked = 0;    // view 4: the words before this index are back in silhouette
    friend bool operator==(const ViewState &, const ViewState &) = default;
};

class Views
{
public:
    Views(const QList<Mot_F> &words, long speed, int spanSize, Scheduler &scheduler);

    qint64 viewMs(int view) const;
    const QList<int> &groupEnds() const { return m_groups; }
    int spanSize() const { return m_spanSize; }

    // Shows the view through `show` (which paints before returning), then
    // calls `done` when its time is over. Replaces a view still running.
    void play(int view, std::function<void(const ViewState &)> show, std::function<void()> done);
    void stop() { m_timed.stop(); }

private:
    const QList<Mot_F> &m_words;
    long m_speed;
    int m_spanSize;
    QList<int> m_groups;
    TimedPresentation m_timed;
};

} // namespace odra::exo_f
