#pragma once
// When a timed presentation changes what the screen shows. The real
// scheduler wakes a little early on a precise timer and spins to the exact
// instant; tests step a manual one (platform/testing/manual_scheduler.h).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace odra {

class Scheduler
{
public:
    virtual ~Scheduler() = default;
    // Monotonic nanoseconds.
    virtual qint64 nowNs() const = 0;
    // Runs action at deadline, in place of any action still waiting.
    virtual void at(qint64 deadlineNs, std::function<void()> action) = 0;
    virtual void cancel() = 0;
};

class PreciseScheduler final : public QObject, public Scheduler
{
public:
    // How early the timer wakes before a deadline; the rest is a spin.
    static constexpr qint64 kWakeEarlyNs = 2'000'000;

    PreciseScheduler();
    qint64 nowNs() const override { return m_clock.nsecsElapsed(); }
    void at(qint64 deadlineNs, std::function<void()> action) override;
    void cancel() override;

private:
    void fire();

    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_deadline = 0;
    std::function<void()> m_action;
};

} // namespace odra
