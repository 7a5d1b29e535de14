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
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_c;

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

    bench::printExposureFigures(out, QStringLiteral("Série C"), shownMs, kNominalMs,
                                QStringLiteral("fin du tracé de l'élément -> fin du tracé de sa silhouette"),
                                scheduler.lateMs);
    return 0;
}
