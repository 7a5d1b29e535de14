/*
 * Works out how long each of the four views of the text lasts and turns a view into timed steps
 * for TimedPresentation. Views keeps a reference to the word list, so that list must outlive it.
 * The mask groups are computed once, in the constructor. play builds one step for views 1 to 3.
 * For view 4 it builds a clear step plus one step per mask group, and hands the steps and `done`
 * to the engine.
 */
#include "series/f/views.h"

#include <algorithm>
#include <cmath>

namespace odra::exo_f {

namespace {
constexpr qint64 kMsNs = 1'000'000;
}

int blueWords(const QList<Mot_F> &words, int view)
{
    return int(std::count_if(words.cbegin(), words.cend(), [view](const Mot_F &w) { return w.blueIn(view); }));
}

double viewSeconds(int blueWords, long speed)
{
    // For example, 30 blue words at speed 9000 give 2·3600·30/9000 = 24 s. A speed of zero or less
    // gives 0, so the 20 s floor applies.
    const double reading = speed > 0 ? 2.0 * 3600.0 * blueWords / double(speed) : 0.0;
    return std::max(20.0, reading);
}

QList<int> maskGroups(const QList<Mot_F> &words, int spanSize)
{
    QList<int> ends;
    qsizetype length = 0;
    for (int i = 0; i < words.size(); ++i) {
        length += words.at(i).text.size();
        // The word that passes the span closes its group. With span 12 and word lengths 5, 5, 5,
        // the total reaches 15 at the third word, so the first end is 3.
        if (length > spanSize) {
            ends.append(i + 1);
            length = 0;
        }
    }
    // Adds the leftover words as the last group. An empty word list gives no groups.
    if (ends.isEmpty() ? !words.isEmpty() : ends.last() < words.size())
        ends.append(int(words.size()));
    return ends;
}

Views::Views(const QList<Mot_F> &words, long speed, int spanSize, Scheduler &scheduler)
    : m_words(words), m_speed(speed), m_spanSize(spanSize > 0 ? spanSize : kDefaultSpanSize),
      m_groups(maskGroups(words, m_spanSize)), m_timed(scheduler)
{
}

qint64 Views::viewMs(int view) const
{
    if (view == 4)
        return kClearMs + qint64(m_groups.size() - 1) * kGroupMs + kLastGroupMs;
    return qint64(std::llround(viewSeconds(blueWords(m_words, view), m_speed) * 1000.0));
}

void Views::play(int view, std::function<void(const ViewState &)> show, std::function<void()> done)
{
    std::vector<PresentationStep> steps;
    if (view != 4) {
        // `show` is captured by value, so it stays valid after play returns.
        steps.push_back({.show = [show, view] { show({view, 0}); }, .holdNs = viewMs(view) * kMsNs});
    } else {
        steps.push_back({.show = [show] { show({4, 0}); }, .holdNs = kClearMs * kMsNs});
        for (qsizetype g = 0; g < m_groups.size(); ++g) {
            const int end = m_groups.at(g);
            const bool last = g + 1 == m_groups.size();
            steps.push_back({.show = [show, end] { show({4, end}); }, .holdNs = (last ? kLastGroupMs : kGroupMs) * kMsNs});
        }
    }
    m_timed.run(std::move(steps), std::move(done));
}

} // namespace odra::exo_f
