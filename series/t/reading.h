#pragma once
// The reading phase without its window: the minimum time before "Fin", the
// measured speed and its stored record, the reading-time accounting and the
// page-turning state.

#include "records/results.h"

#include <QString>

#include <optional>

namespace odra {

class Clock;
class Resultat;

inline constexpr int kDefaultReferenceSpeed = 70000; // words per hour
inline constexpr int kMaxReferenceSpeed = 70000;
inline constexpr double kSlowReadingSpeed = 15000;   // a time under 5 s
inline constexpr double kMaxReadingSpeed = 100000;

// The learner's latest Series T result, nullopt when there is none.
std::optional<Resultat_T> latestSeriesT(Resultat &store, int learner);

// The target speed in words per hour drawn from the latest result: faster
// than last time by a percentage that shrinks as the learner gets faster,
// and only when the last questions were understood well enough.
int targetReadingSpeed(const std::optional<Resultat_T> &latest);
// Seconds the learner must read before "Fin" opens, for a text of `words`.
int minimumReadingSeconds(const std::optional<Resultat_T> &latest, int words);

// Words per hour over the reading time, less 5 seconds for turning to the
// end: a negative time gives 15000, anything above 100000 gives 100000.
double readingSpeed(double readingSeconds, int words);
// The record the reading phase hands the store; the question phase fills
// the rest.
Resultat_T readingRecord(double speed, int textValue, int text);

// Counts the reading time between page drawings and decides when "Fin"
// opens: last page reached AND the minimum elapsed. The window's one-second
// timer calls tick(); without a timer "Fin" opens on the last page alone.
class ReadingTime
{
public:
    ReadingTime(const Clock &clock, int minimumSeconds, bool onLastPage, bool timerAvailable = true);

    void pageDrawn();      // notes the clock
    void pageTurned();     // adds the time since the page was drawn
    void finish();         // "Fin": the same, for the last page
    double seconds() const { return m_seconds; }

    // One second of the window's timer. False once the timer should stop.
    bool tick();
    bool timerRunning() const { return m_timerAvailable && m_ticks < m_minimum; }
    int ticks() const { return m_ticks; }

    void lastPageReached() { m_onLastPage = true; }
    bool finEnabled() const;

private:
    void addElapsed();

    const Clock &m_clock;
    int m_minimum = 0;
    bool m_onLastPage = false;
    bool m_timerAvailable = true;
    int m_ticks = 0;
    double m_seconds = 0;
    qint64 m_noted = 0;
};

// Which page is shown and which buttons are live. Pages are numbered from 1;
// in the two-page layout a page is one pair of facing pages.
class PageTurner
{
public:
    explicit PageTurner(int pageCount);

    int page() const { return m_page; }
    int pageCount() const { return m_count; }
    bool previousEnabled() const { return m_page > 1; }
    bool nextEnabled() const { return m_page < m_count; }
    bool lastPageReached() const { return m_lastReached; }
    // "page k sur N"
    QString label() const;

    // True when the page changed (and must be drawn again).
    bool forward();
    bool back();

private:
    int m_count = 1;
    int m_page = 1;
    bool m_lastReached = false;
};

} // namespace odra
