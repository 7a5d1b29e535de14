/*
 * Holds the reading phase's rules apart from its window. It derives a target speed from the
 * learner's latest result and, from that, the minimum reading time, then measures the final speed
 * and builds the record. ReadingTime adds clock time from each page's drawing to its turn, counts
 * the window timer's seconds and decides when "Fin" opens. PageTurner tracks the current page and
 * whether the last one was reached. The caller must call pageDrawn after each drawing and
 * pageTurned or finish before leaving a page.
 */
#include "series/t/reading.h"

#include "platform/clock.h"
#include "results_store/resultat.h"

#include <cmath>

namespace odra {

std::optional<Resultat_T> latestSeriesT(Resultat &store, int learner)
{
    Resultat_T latest;
    // A result of zero or less from the store is taken as no result.
    if (store.Get_Serie_T(learner, 0, latest) <= 0)
        return std::nullopt;
    return latest;
}

int targetReadingSpeed(const std::optional<Resultat_T> &latest)
{
    // With no result, or a speed below 1, the reference becomes 70000.
    long long v = latest ? latest->readingSpeed : kDefaultReferenceSpeed;
    if (v < 1)
        v = kDefaultReferenceSpeed;
    const int score = latest ? latest->questionScore : 0;
    // Below a score of 50 the last speed stays as it was. For v = 20000, a score of 75 gives p ≈
    // 92.14 and v = 38428, while a score of 60 gives p ≈ 61.43 and v = 32285.
    if (score >= 50) {
        double p = score >= 70 ? 169.2857 - 135.0 * double(v) / 35000.0
                               : 112.857 - 0.0025714285714285713 * double(v);
        // Outside 5000 to 40000 the formula is replaced by fixed percentages.
        if (v > 40000)
            p = 15;
        else if (v < 5000)
            p = 150;
        v = static_cast<long long>(double(v) + double(v) * p / 100.0);
    }
    if (v > kMaxReferenceSpeed)
        v = kMaxReferenceSpeed;
    // Keeps the result positive, since minimumReadingSeconds divides by it.
    if (v <= 0)
        v = 1000;
    return int(v);
}

int minimumReadingSeconds(const std::optional<Resultat_T> &latest, int words)
{
    // The product is taken in long long so large texts cannot overflow int. For example, 1000
    // words at 30000 words per hour gives 120 seconds.
    return int(static_cast<long long>(words) * 3600 / targetReadingSpeed(latest));
}

double readingSpeed(double readingSeconds, int words)
{
    // For example, 65 s for 1000 words gives 60 s and 60000 words per hour. Between 0 and 5 s the
    // time goes negative and the result is kSlowReadingSpeed.
    const double t = readingSeconds - 5.0;
    if (t == 0)
        return words > 0 ? kMaxReadingSpeed : 0; // would divide by zero
    const double speed = double(words) / (t / 3600.0);
    if (speed < 0)
        return kSlowReadingSpeed;
    return speed > kMaxReadingSpeed ? kMaxReadingSpeed : speed;
}

Resultat_T readingRecord(double speed, int textValue, int text)
{
    Resultat_T record;
    record.readingSpeed = std::int32_t(speed);
    // Only the reading speed, text value and text are set; the question score and final mark are
    // -1.
    record.questionScore = -1;
    record.finalMark = -1;
    record.textValue = textValue;
    record.text = text;
    return record;
}

ReadingTime::ReadingTime(const Clock &clock, int minimumSeconds, bool onLastPage, bool timerAvailable)
    : m_clock(clock), m_minimum(minimumSeconds), m_onLastPage(onLastPage), m_timerAvailable(timerAvailable),
      m_noted(clock.elapsedMs())
{
}

void ReadingTime::pageDrawn()
{
    m_noted = m_clock.elapsedMs();
}

void ReadingTime::addElapsed()
{
    // Milliseconds kept as fractions of a second: truncating each page would
    // lose up to a second per page turned.
    m_seconds += double(m_clock.elapsedMs() - m_noted) / 1000.0;
}

void ReadingTime::pageTurned()
{
    addElapsed();
}

void ReadingTime::finish()
{
    addElapsed();
}

bool ReadingTime::tick()
{
    // A stopped timer counts nothing. For example, with a minimum of 3 the ticks return true,
    // true, false.
    if (!timerRunning())
        return false;
    ++m_ticks;
    return timerRunning();
}

bool ReadingTime::finEnabled() const
{
    // Without a timer the minimum is ignored and the last page alone opens "Fin".
    return m_onLastPage && (!m_timerAvailable || m_ticks >= m_minimum);
}

// A count below 1 becomes 1, and a one-page text starts with its last page already reached.
PageTurner::PageTurner(int pageCount) : m_count(pageCount < 1 ? 1 : pageCount), m_lastReached(m_count == 1) {}

QString PageTurner::label() const
{
    return QStringLiteral("page %1 sur %2").arg(m_page).arg(m_count);
}

bool PageTurner::forward()
{
    // On the last page nothing moves and false is returned, so the caller does not redraw.
    if (m_page >= m_count)
        return false;
    ++m_page;
    if (m_page == m_count)
        m_lastReached = true;
    return true;
}

bool PageTurner::back()
{
    if (m_page <= 1)
        return false;
    --m_page;
    return true;
}

} // namespace odra
