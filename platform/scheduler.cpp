#include "platform/scheduler.h"

#include <algorithm>

namespace odra {

PreciseScheduler::PreciseScheduler()
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
}

void PreciseScheduler::at(qint64 deadlineNs, std::function<void()> action)
{
    m_deadline = deadlineNs;
    m_action = std::move(action);
    const qint64 wakeNs = deadlineNs - nowNs() - kWakeEarlyNs;
    m_timer.start(int(std::max<qint64>(0, wakeNs / 1'000'000)));
}

void PreciseScheduler::cancel()
{
    m_timer.stop();
    m_action = nullptr;
}

void PreciseScheduler::fire()
{
    // The last stretch is a spin: a timer alone fires up to a millisecond late.
    while (nowNs() < m_deadline) {
    }
    if (auto action = std::exchange(m_action, nullptr))
        action();
}

} // namespace odra
