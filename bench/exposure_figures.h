#pragma once
// What the exposure benchmarks share: a scheduler that notes how late each
// change of the screen starts, percentiles, and the machine's floor (the
// precise scheduler timing bare waits, nothing painted).

#include "platform/scheduler.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace odra::bench {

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

// `count` bare waits of `waitMs` on a fresh precise scheduler: how late each
// one ends, in milliseconds.
inline std::vector<double> bareTimerLateness(int count, int waitMs)
{
    PreciseScheduler scheduler;
    std::vector<double> late;
    QEventLoop loop;
    std::function<void()> next = [&] {
        if (late.size() == std::size_t(count)) {
            loop.quit();
            return;
        }
        const qint64 deadline = scheduler.nowNs() + qint64(waitMs) * 1'000'000;
        scheduler.at(deadline, [&, deadline] {
            late.push_back(double(scheduler.nowNs() - deadline) / 1e6);
            next();
        });
    };
    next();
    loop.exec();
    return late;
}

// Prints the figures of `errors` (measured minus nominal, ms): signed and
// absolute error with their tails, the exposures more than 5 ms off, how
// late the program woke, then the machine's floor measured now, in the
// same run. `heading` names the series and what was shown.
inline void printErrorFigures(QTextStream &out, const QString &heading, const std::vector<double> &errors,
                              const QString &measured, const std::vector<double> &lateMs)
{
    std::vector<double> absolute;
    for (double e : errors)
        absolute.push_back(std::abs(e));
    out << heading << QStringLiteral(" (plateforme %1)\n").arg(QGuiApplication::platformName());
    out << QStringLiteral("  durée mesurée (%1)\n").arg(measured);
    out << QStringLiteral("  erreur signée   : médiane %1 ms, 1er centile %2 ms, 99e centile %3 ms\n")
               .arg(percentile(errors, 50), 0, 'f', 3)
               .arg(percentile(errors, 1), 0, 'f', 3)
               .arg(percentile(errors, 99), 0, 'f', 3);
    out << QStringLiteral("  erreur absolue  : médiane %1 ms, 99e centile %2 ms, maximum %3 ms\n")
               .arg(percentile(absolute, 50), 0, 'f', 3)
               .arg(percentile(absolute, 99), 0, 'f', 3)
               .arg(*std::max_element(absolute.begin(), absolute.end()), 0, 'f', 3);
    QStringList off;
    for (std::size_t i = 0; i < errors.size(); ++i)
        if (std::abs(errors[i]) > 5)
            off << QStringLiteral("n° %1 (%2 ms)").arg(i + 1).arg(errors[i], 0, 'f', 1);
    out << QStringLiteral("  expositions à plus de 5 ms du nominal : %1%2\n")
               .arg(off.size())
               .arg(off.isEmpty() ? QString() : QStringLiteral(" — ") + off.join(QStringLiteral(", ")));
    out << QStringLiteral("  réveil du programme (tous les changements d'écran) : retard médian %1 ms, "
                          "99e centile %2 ms\n")
               .arg(percentile(lateMs, 50), 0, 'f', 3)
               .arg(percentile(lateMs, 99), 0, 'f', 3);
    const std::vector<double> bare = bareTimerLateness(int(errors.size()), 20);
    out << QStringLiteral("  plancher de la machine (minuterie seule, %1 attentes de 20 ms) : retard médian %2 ms, "
                          "99e centile %3 ms\n")
               .arg(bare.size())
               .arg(percentile(bare, 50), 0, 'f', 3)
               .arg(percentile(bare, 99), 0, 'f', 3);
}

// The same for exposures that all have one nominal time.
inline void printExposureFigures(QTextStream &out, const QString &series, const std::vector<double> &shownMs,
                                 int nominalMs, const QString &measured, const std::vector<double> &lateMs)
{
    std::vector<double> errors;
    for (double ms : shownMs)
        errors.push_back(ms - nominalMs);
    printErrorFigures(out, QStringLiteral("%1 : %2 expositions de %3 ms").arg(series).arg(shownMs.size()).arg(nominalMs),
                      errors, measured, lateMs);
}

} // namespace odra::bench
