#pragma once
// Time as the program sees it. Every date, elapsed time and wait goes through
// a Clock, so tests can set the date and let waits pass at once.

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>

namespace odra {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
    // Monotonic milliseconds, for measuring durations.
    virtual qint64 elapsedMs() const = 0;
    // Blocks the caller for ms milliseconds (retry pauses).
    virtual void sleepFor(int ms) = 0;
};

class SystemClock final : public Clock
{
public:
    SystemClock();
    QDateTime now() const override;
    qint64 elapsedMs() const override;
    void sleepFor(int ms) override;

private:
    QElapsedTimer m_timer;
};

// A clock that only moves when told to; sleepFor advances it instantly.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 15), QTime(10, 0)));
    QDateTime now() const override { return m_now; }
    qint64 elapsedMs() const override { return m_elapsedMs; }
    void sleepFor(int ms) override;

    void advance(qint64 ms);
    void setDate(QDate date);
    int sleeps() const { return m_sleeps; }

private:
    QDateTime m_now;
    qint64 m_elapsedMs = 0;
    int m_sleeps = 0;
};

} // namespace odra
