// Series C exposure timing: 240 items shown for 180 ms in the real exercise
// dialog, on the real precise scheduler, a learner pressing Space during
// each item. For each item, the time it stayed on screen in clear is
// measured from the end of the paint that shows it to the end of the paint
// of its silhouette, and compared with the nominal 180 ms. Prints the signed
// and absolute error with their tails, then the machine's floor: the same
// scheduler timing bare waits, in the same run. Run it on a real display or
// under xvfb-run.

#include "bench/exposure_figures.h"
#include "series/c/window/dial_serie_c.h"
#include "series/c/window/list_result_box.h"
#include "series/c/window/signal_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_c;
using bench::percentile;

constexpr int kExercises = 2;
constexpr int kNominalMs = 180;

series_c_lists::Blocks listFile()
{
    series_c_lists::Blocks blocks;
    for (series_c_lists::Block &b : blocks) {
        for (int p = 0; p < kItems; ++p)
            b.items[std::size_t(p)] = {QStringLiteral("un groupe n° %1").arg(p), p % 5 == 2 ? u'B' : u'D'};
    }
    return blocks;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    PreciseScheduler precise;
    bench::WatchedScheduler scheduler(precise);
    // Short bullets and pauses: only the exposures matter here.
    const Timings quick{150, kNominalMs, 70, 100};
    std::vector<double> shownMs;

    for (int run = 0; run < kExercises; ++run) {
        Exercise exercise(Parameters{}, listFile(), listFile());
        Dial_Serie_C dialog(exercise, scheduler, 0, true, quick);
        // The learner: goes on from every box, presses Space once per item.
        int answered = -1;
        QTimer learner;
        learner.setInterval(3);
        QObject::connect(&learner, &QTimer::timeout, [&] {
            QWidget *top = QApplication::activeModalWidget();
            if (auto *box = dynamic_cast<SignalBox *>(top))
                box->continueButton()->click();
            else if (auto *box = dynamic_cast<ListResultBox *>(top))
                box->continueButton()->click();
            const Cascade &c = dialog.cascade();
            const int item = exercise.listIndex() * kItems + c.position();
            if (c.phase() == Phase::Item && answered != item) {
                answered = item;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                QCoreApplication::sendEvent(dialog.keyCatcher(), &press);
            }
        });
        learner.start();
        dialog.exec();
        for (qint64 ns : dialog.cascade().exposuresNs())
            shownMs.push_back(double(ns) / 1e6);
    }

    std::vector<double> errors, absolute;
    for (double ms : shownMs) {
        errors.push_back(ms - kNominalMs);
        absolute.push_back(std::abs(ms - kNominalMs));
    }
    out << QStringLiteral("Série C : %1 expositions de %2 ms (plateforme %3)\n")
               .arg(shownMs.size())
               .arg(kNominalMs)
               .arg(QGuiApplication::platformName());
    out << QStringLiteral("  durée mesurée (fin du tracé de l'élément -> fin du tracé de sa silhouette)\n");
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
        if (std::abs(errors[i]) > 5)
            late << QStringLiteral("n° %1 (%2 ms)").arg(i + 1).arg(errors[i], 0, 'f', 1);
    out << QStringLiteral("  expositions à plus de 5 ms du nominal : %1%2\n")
               .arg(late.size())
               .arg(late.isEmpty() ? QString() : QStringLiteral(" — ") + late.join(QStringLiteral(", ")));
    out << QStringLiteral("  réveil du programme (tous les changements d'écran) : retard médian %1 ms, "
                          "99e centile %2 ms\n")
               .arg(percentile(scheduler.lateMs, 50), 0, 'f', 3)
               .arg(percentile(scheduler.lateMs, 99), 0, 'f', 3);
    const std::vector<double> bare = bench::bareTimerLateness(int(shownMs.size()), 20);
    out << QStringLiteral("  plancher de la machine (minuterie seule, %1 attentes de 20 ms) : retard médian %2 ms, "
                          "99e centile %3 ms\n")
               .arg(bare.size())
               .arg(percentile(bare, 50), 0, 'f', 3)
               .arg(percentile(bare, 99), 0, 'f', 3);
    return 0;
}
