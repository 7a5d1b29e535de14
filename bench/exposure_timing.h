#pragma once
// What the exposure benchmarks share: a scheduler that notes how late each
// change of the screen started, percentiles, and the machine's floor (the
// precise scheduler timing bare waits, with nothing to paint).

#include "platform/scheduler.h"

#include <QEventLoop>

#include <algorithm>
#include <cmath>
#include <vector>

namespace odra::bench {

// Notes how late each change of the screen started, to tell a late wake-up
// from a slow paint.
class WatchedScheduler final : public Scheduler
{
public:
    explicit WatchedScheduler(Scheduler &inner) : m_inner(inner) {}
    qint64 nowNs() const override { return m_inner.nowNs(); }
    void at(qint64 deadlineNs, std::function<void()> action) override
    {
        m_inner.at(deadlineNs, [this, deadlineNs, action = std::move(action)] {
            lateMs.push_back(double(m_inner.nowNs() - deadlineNs) / 1e6);
            action();
        });
    }
    void cancel() override { m_inner.cancel(); }

    std::vector<double> lateMs;

private:
    Scheduler &m_inner;
};

inline double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double rank = p / 100.0 * double(values.size() - 1);
    const auto low = std::size_t(std::floor(rank));
    const auto high = std::min(values.size() - 1, low + 1);
    return values[low] + (values[high] - values[low]) * (rank - double(low));
}

// The machine's floor: the same precise scheduler with nothing to paint,
// asked for `count` waits of 20 ms; how late each one ends.
inline std::vector<double> bareTimerLateness(int count)
{
    PreciseScheduler scheduler;
    std::vector<double> late;
    QEventLoop loop;
    const auto next = [&](auto &&self) -> void {
        if (late.size() == std::size_t(count)) {
            loop.quit();
            return;
        }
        const qint64 deadline = scheduler.nowNs() + 20'000'000;
        scheduler.at(deadline, [&, deadline, self] {
            late.push_back(double(scheduler.nowNs() - deadline) / 1e6);
            self(self);
        });
    };
    next(next);
    loop.exec();
    return late;
}

} // namespace odra::bench
