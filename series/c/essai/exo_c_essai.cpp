// exo_c_essai: shows Series C without the main program, for a look at its
// windows. The household is the one given (--repertoire DIR), the data root
// the installation's (or --donnees DIR). Free choice, exercise 0.
//
//   exo_c_essai signal [bibliothèque]     the signal box of the first list
//   exo_c_essai chute [bibliothèque]      the seventh item of the first list
//                                         falling, held on screen
//   exo_c_essai resultat [bibliothèque]   the list result box after a first
//                                         list with a miss and two confusions
//   exo_c_essai direct [bibliothèque]     the whole exercise, in real time

#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/types.h"
#include "platform/widgets/french.h"
#include "series/c/window/play_series_c.h"
#include "series/c/window/run_series_c.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_c;

constexpr int kLearner = 0;

// Goes on from the signal box, then steps the first list until `stop`
// holds; the window then stays as it is.
void stepUntil(ManualScheduler &scheduler, std::function<bool(Dial_Serie_C &)> stop)
{
    QTimer::singleShot(10, [&scheduler, stop] {
        QWidget *top = QApplication::activeModalWidget();
        if (auto *box = dynamic_cast<SignalBox *>(top)) {
            box->continueButton()->click();
        } else if (auto *d = dynamic_cast<Dial_Serie_C *>(top)) {
            if (stop(*d))
                return;
            scheduler.runNext();
        }
        stepUntil(scheduler, stop);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFrenchTranslation(app);
    dirs::applyCommandLine(app.arguments());
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const int library = args.value(2) == QLatin1String("2") ? 2 : 1;
    const Request request{library, kLearner, false, 0};

    if (mode == QLatin1String("direct")) {
        PreciseScheduler scheduler;
        runSeriesC(request, scheduler, nullptr);
    } else if (mode == QLatin1String("signal")) {
        ManualScheduler scheduler;
        runSeriesC(request, scheduler, nullptr);
    } else if (mode == QLatin1String("chute")) {
        ManualScheduler scheduler;
        stepUntil(scheduler, [](Dial_Serie_C &d) {
            return d.cascade().phase() == Phase::Item && d.cascade().position() == 6;
        });
        runSeriesC(request, scheduler, nullptr);
    } else if (mode == QLatin1String("resultat")) {
        // Items 1 and 5 taken for the signal, item 7 for a synonym, the
        // synonyms of the first half missed, the rest answered.
        ManualScheduler scheduler;
        stepUntil(scheduler, [](Dial_Serie_C &d) {
            const Cascade &c = d.cascade();
            if (c.phase() == Phase::Item && c.responsesOpen() && c.position() > 0) {
                const int role = c.exercise().record(0).roles[std::size_t(c.position() - 1)];
                if (c.position() == 2 || c.position() == 6)
                    QTest::keyClick(d.keyCatcher(), Qt::Key_Space);
                else if (role == Liste_C::Signal)
                    QTest::keyClick(d.keyCatcher(), Qt::Key_Space);
                else if (role == Liste_C::Synonym && c.position() > 10)
                    QTest::keyClick(d.keyCatcher(), Qt::Key_Return);
                else if (c.position() == 8)
                    QTest::keyClick(d.keyCatcher(), Qt::Key_Return);
            }
            return c.phase() == Phase::ListDone;
        });
        runSeriesC(request, scheduler, nullptr);
    } else {
        QTextStream(stderr) << "usage\u00A0: exo_c_essai signal|chute|resultat|direct [1|2] [--repertoire DIR] [--donnees DIR]\n";
        return 2;
    }
    QFile::remove(paths::history('C', kLearner, paths::HistoryKind::FreeChoice));
    return 0;
}
