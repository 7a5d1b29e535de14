#pragma once
// A scheduler whose time moves only when a test (or a look at a window) says
// so.

#include "platform/scheduler.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace odra {

class ManualScheduler final : public Scheduler
{
public:
    qint64 nowNs() const override { return m_now; }
    void at(qint64 deadlineNs, std::function<void()> action) override
    {
        m_deadline = deadlineNs;
        m_action = std::move(action);
    }
    void cancel() override { m_action = nullptr; }

    bool pending() const { return bool(m_action); }
    std::optional<qint64> deadline() const
    {
        return m_action ? std::optional<qint64>(m_deadline) : std::nullopt;
    }
    // Moves time to the waiting deadline and runs its action; false when
    // nothing waits.
    bool runNext()
    {
        if (!m_action)
            return false;
        m_now = std::max(m_now, m_deadline);
        auto action = std::exchange(m_action, nullptr);
        action();
        return true;
    }
    void advance(qint64 ns) { m_now += ns; }

private:
    qint64 m_now = 1'000'000'000;
    qint64 m_deadline = 0;
    std::function<void()> m_action;
};

} // namespace odra
