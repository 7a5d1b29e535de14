// exo_a_essai: shows Series A without the main program, for a look at its
// windows. The household is the one given (--repertoire DIR), the data root
// the installation's (or --donnees DIR).
//
//   exo_a_essai presentation [secondes]   stops on the first flashed word
//   exo_a_essai liste [secondes]          stops at the end of the first list
//   exo_a_essai graphique [onglet]        two trainings played by a good
//                                         learner, then the Series A chart

#include "charts/resultat_odra.h"
#include "outside/exo_a/exercise_window.h"
#include "outside/exo_a/run_series_a.h"
#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/testing/manual_scheduler.h"
#include "platform/widgets/french.h"
#include "records/roster_records.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_a;

constexpr int kLearner = 0;

void enrol()
{
    Donnees_Nom record;
    record.inUse = true;
    record.learner = kLearner;
    record.firstName = QStringLiteral("Camille");
    record.familyName = QStringLiteral("DURAND");
    record.library = 1;
    env().files().save(paths::roster(), record.encode());
}

// A learner who misses two words of list `slip` and reads every other word.
void playAlong(ManualScheduler &scheduler, int slip)
{
    QTimer::singleShot(0, [&scheduler, slip] {
        auto *w = dynamic_cast<ExerciseWindow *>(QApplication::activeModalWidget());
        if (!w) {
            QTimer::singleShot(10, [&scheduler, slip] { playAlong(scheduler, slip); });
            return;
        }
        auto *edit = w->findChild<QLineEdit *>(QStringLiteral("reponse"));
        auto *action = w->findChild<QPushButton *>(QStringLiteral("action"));
        while (w->isVisible()) {
            const Exercise &e = w->presentation().exercise();
            switch (w->presentation().phase()) {
            case Phase::Ready:
            case Phase::ListDone:
            case Phase::Finished:
                action->click();
                break;
            case Phase::Answer:
                edit->setText(e.listIndex() == slip && e.wordIndex() < 2 ? QStringLiteral("?") : e.word());
                emit edit->returnPressed();
                break;
            default:
                scheduler.runNext();
            }
            QCoreApplication::processEvents();
        }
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
    QRandomGenerator random(2026);

    if (mode == QLatin1String("presentation")) {
        const int seconds = args.value(2).toInt() > 0 ? args.value(2).toInt() : 20;
        ManualScheduler scheduler;
        QTimer::singleShot(0, [&] {
            auto *w = dynamic_cast<ExerciseWindow *>(QApplication::activeModalWidget());
            if (!w)
                return;
            w->findChild<QPushButton *>(QStringLiteral("action"))->click();
            scheduler.runNext(); // the word is up, and stays
            QTimer::singleShot(seconds * 1000, w, [w] { w->done(1); });
        });
        runSeriesA({1, kLearner, false, false}, scheduler, random, nullptr);
        QFile::remove(paths::history('A', kLearner, paths::HistoryKind::FreeChoice));
        return 0;
    }
    if (mode == QLatin1String("liste")) {
        // The end of a first list with two words missed, held on screen.
        const int seconds = args.value(2).toInt() > 0 ? args.value(2).toInt() : 20;
        ManualScheduler scheduler;
        QTimer::singleShot(0, [&] {
            auto *w = dynamic_cast<ExerciseWindow *>(QApplication::activeModalWidget());
            if (!w)
                return;
            auto *edit = w->findChild<QLineEdit *>(QStringLiteral("reponse"));
            w->findChild<QPushButton *>(QStringLiteral("action"))->click();
            while (w->presentation().phase() != Phase::ListDone) {
                if (w->presentation().phase() == Phase::Answer) {
                    const Exercise &e = w->presentation().exercise();
                    edit->setText(e.wordIndex() < 2 ? QStringLiteral("?") : e.word());
                    emit edit->returnPressed();
                } else {
                    scheduler.runNext();
                }
            }
            QTimer::singleShot(seconds * 1000, w, [w] { w->done(1); });
        });
        runSeriesA({1, kLearner, false, false}, scheduler, random, nullptr);
        QFile::remove(paths::history('A', kLearner, paths::HistoryKind::FreeChoice));
        return 0;
    }
    if (mode == QLatin1String("graphique")) {
        enrol();
        for (int training = 0; training < 2; ++training) {
            ManualScheduler scheduler;
            playAlong(scheduler, training == 0 ? 3 : 5);
            runSeriesA({1, kLearner, true, false}, scheduler, random, nullptr);
        }
        // The tab to show first: "graphique 1" for the spans, "graphique 2" for the times.
        const int tab = args.value(2).toInt();
        QTimer::singleShot(300, [tab] {
            if (QWidget *chart = QApplication::activeModalWidget()) {
                if (auto *tabs = chart->findChild<QTabWidget *>())
                    tabs->setCurrentIndex(tab);
            }
        });
        Lance_Resultat_Serie_A(kLearner, false, false);
        return 0;
    }
    QTextStream(stderr) << "usage : exo_a_essai presentation|liste [secondes] | graphique [onglet] [--repertoire DIR]\n";
    return 2;
}
