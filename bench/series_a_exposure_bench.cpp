// Series A exposure timing: 200 words flashed for 150 ms in the real exercise
// window, on the real precise scheduler. For each exposure, the time the word
// stayed on screen is measured from the end of the paint that shows it to the
// end of the paint that erases it, and compared with the nominal 150 ms.
// Prints the error with its tails, then the machine's
// floor: the same scheduler timing bare waits. Run it on a real display or
// under xvfb-run.

#include "bench/exposure_figures.h"
#include "outside/exo_a/exercise_window.h"
#include "outside/exo_a/presentation.h"


#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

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
    bench::WatchedScheduler scheduler(precise);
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

    bench::printExposureFigures(out, QStringLiteral("Série A"), shownMs, kNominalMs,
                                QStringLiteral("fin du tracé du mot -> fin du tracé de l'effacement"),
                                scheduler.lateMs);
    return 0;
}
