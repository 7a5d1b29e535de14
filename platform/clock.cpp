/*
 * SystemClock reads the wall clock and a timer started at construction; ManualClock changes its
 * date and elapsed count only through advance, which sleepFor also calls.
 */
#include "platform/clock.h"

#include <QThread>

namespace odra {

SystemClock::SystemClock() { m_timer.start(); }

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::elapsedMs() const { return m_timer.elapsed(); }

void SystemClock::sleepFor(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

ManualClock::ManualClock(QDateTime start) : m_now(std::move(start)) {}

void ManualClock::sleepFor(int ms)
{
    // Each call is counted, even with zero or negative ms, so a test can check how many waits took
    // place.
    ++m_sleeps;
    advance(ms);
}

void ManualClock::advance(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
    m_elapsedMs += ms;
}

void ManualClock::setDate(QDate date) { m_now.setDate(date); }

} // namespace odra
