// Series A exposure timing: 200 words flashed for 150 ms in the real exercise
// window, on the real precise scheduler. For each exposure, the time the word
// stayed on screen is measured from the end of the paint that shows it to the
// end of the paint that erases it, and compared with the nominal 150 ms.
// Prints the median and the 99th percentile of the error, then the machine's
// floor: the same scheduler timing bare waits. Run it on a real display or
// under xvfb-run.

#include "outside/exo_a/exercise_window.h"
#include "outside/exo_a/presentation.h"

#include "bench/exposure_timing.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace odra;
using namespace odra::bench;
using namespace odra::exo_a;

constexpr int kExposures = 200;
constexpr int kNominalMs = 150;

// An exercise whose every list is shown for the nominal time.
Historique_A nominalRun()
{
    Historique_A h;
    for (int k = 0; k < kLists; ++k) {
        Historique_A_Liste &list = h.list[std::size_t(k)];
        list.displayTime = kNominalMs;
        list.spanSize = 9;
        for (int w = 0; w < kWordsPerList; ++w)
            list.words[std::size_t(w)].word = QStringLiteral("mot n° %1").arg(k * kWordsPerList + w).left(9);
    }
    return h;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    std::vector<double> shownMs;
    PreciseScheduler precise;
    WatchedScheduler scheduler(precise);
    const Timings quick{100, 40}; // short pauses: only the exposures matter here

    while (int(shownMs.size()) < kExposures) {
        std::optional<Exercise> exercise = Exercise::replay(nominalRun());
        ExerciseWindow window(*exercise, scheduler, 0, quick);
        auto *edit = window.findChild<QLineEdit *>(QStringLiteral("reponse"));
        auto *action = window.findChild<QPushButton *>(QStringLiteral("action"));
        // The learner: answers at once and goes on to the next list.
        QTimer learner;
        learner.setInterval(5);
        QObject::connect(&learner, &QTimer::timeout, [&] {
            switch (window.presentation().phase()) {
            case Phase::Ready:
            case Phase::ListDone:
            case Phase::Finished:
                action->click();
                break;
            case Phase::Answer:
                edit->setText(exercise->word());
                emit edit->returnPressed();
                break;
            default:
                break;
            }
        });
        learner.start();
        window.exec();
        for (const Historique_A_Liste &list : exercise->history().list)
            for (const Historique_A_Mot &w : list.words)
                shownMs.push_back(w.shownMicros / 1000.0);
    }
    shownMs.resize(kExposures);

    std::vector<double> errors, absolute;
    for (double ms : shownMs) {
        errors.push_back(ms - kNominalMs);
        absolute.push_back(std::abs(ms - kNominalMs));
    }
    out << QStringLiteral("Série A : %1 expositions de %2 ms (plateforme %3)\n")
               .arg(kExposures)
               .arg(kNominalMs)
               .arg(QGuiApplication::platformName());
    out << QStringLiteral("  durée mesurée (fin du tracé du mot -> fin du tracé de l'effacement)\n");
    out << QStringLiteral("  erreur signée   : médiane %1 ms, 1er centile %2 ms, 99e centile %3 ms\n")
               .arg(percentile(errors, 50), 0, 'f', 3)
               .arg(percentile(errors, 1), 0, 'f', 3)
               .arg(percentile(errors, 99), 0, 'f', 3);
    out << QStringLiteral("  erreur absolue  : médiane %1 ms, 99e centile %2 ms, maximum %3 ms\n")
               .arg(percentile(absolute, 50), 0, 'f', 3)
               .arg(percentile(absolute, 99), 0, 'f', 3)
               .arg(*std::max_element(absolute.begin(), absolute.end()), 0, 'f', 3);
    QStringList late;
    for (std::size_t i = 0; i < errors.size(); ++i)
        if (errors[i] > 5)
            late << QStringLiteral("n° %1 (+%2 ms)").arg(i + 1).arg(errors[i], 0, 'f', 1);
    out << QStringLiteral("  expositions trop longues de plus de 5 ms : %1%2\n")
               .arg(late.size())
               .arg(late.isEmpty() ? QString() : QStringLiteral(" — ") + late.join(QStringLiteral(", ")));
    out << QStringLiteral("  réveil du programme (tous les changements d'écran) : retard médian %1 ms, "
                          "99e centile %2 ms\n")
               .arg(percentile(scheduler.lateMs, 50), 0, 'f', 3)
               .arg(percentile(scheduler.lateMs, 99), 0, 'f', 3);
    const std::vector<double> bare = bareTimerLateness(kExposures);
    out << QStringLiteral("  plancher de la machine (minuterie seule, %1 attentes de 20 ms) : retard médian %2 ms, "
                          "99e centile %3 ms\n")
               .arg(bare.size())
               .arg(percentile(bare, 50), 0, 'f', 3)
               .arg(percentile(bare, 99), 0, 'f', 3);
    return 0;
}
