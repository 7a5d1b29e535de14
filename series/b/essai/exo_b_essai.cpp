// exo_b_essai: shows Series B without the main program, for a look at its
// windows. The household is the one given (--repertoire DIR), the data root
// the installation's (or --donnees DIR). Time is stepped by hand: the view
// stays as long as asked.
//
//   exo_b_essai <vue> [bibliothèque] [texte] [secondes]
//     annonce      the announcement of the first presentation
//     empan        the page of silhouettes, the fourth span in clear
//     point        the same page, the dot on the fifth span
//     question     the first question
//     juste        the first question answered right: its green frame
//     faux         the first question answered wrong: its red frame
//     historique   a replay of the last training: its labels

#include "cover/couverture.h"
#include "platform/directories.h"
#include "series/toolkit/essai_learner.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/testing/manual_scheduler.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/french.h"
#include "records/histories.h"
#include "results_store/resultat.h"
#include "series/b/b_texts.h"
#include "series/b/window/dial_serie_b.h"
#include "series/b/window/message_b.h"
#include "series/b/window/run_series_b.h"
#include "series/b/window/span_view.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_b;

// A last training to replay: stages 8 / 10 / 10, the second answer wrong.
void writeHistory(int text)
{
    Historique_B h{.stage1Size = 8, .stage1Time = 290, .stage2Size = 10, .stage2Time = 290, .stage3Size = 10,
                   .stage3Time = 290, .errors = 1, .learner = 0, .text = text, .answers = {1, 0, 3},
                   .speedStart = 16551, .speedEnd = 20689};
    Resultat store;
    store.Ouvre_Historique_Ecriture(paths::history('B', 0, paths::HistoryKind::Training));
    store.Historique()->write(h.encode());
    store.Ferme_Historique();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFrenchTranslation(app);
    dirs::applyCommandLine(app.arguments());
    installSilhouetteFont();
    texts::registerSeriesBTexts();
    essai::enrolLearner();
    const QStringList args = app.arguments();
    const QString view = args.value(1);
    const int library = args.value(2).toInt() == 2 ? 2 : 1;
    const int text = args.value(3).toInt();
    const int seconds = args.value(4).toInt() > 0 ? args.value(4).toInt() : 15;
    static const QStringList kViews{"annonce", "empan", "point", "question", "juste", "faux", "historique"};
    if (!kViews.contains(view)) {
        QTextStream(stderr) << "usage\u00A0: exo_b_essai annonce|empan|point|question|juste|faux|historique "
                               "[bibliothèque] [texte] [secondes] [--repertoire DIR]\n";
        return 2;
    }
    const bool replay = view == QLatin1String("historique");
    if (replay)
        writeHistory(text);

    ManualScheduler scheduler;
    bool arrived = false;
    const auto stay = [&] {
        if (!arrived)
            QTimer::singleShot(seconds * 1000, [] { std::exit(0); });
        arrived = true;
    };
    std::function<void()> step = [&] {
        QTimer::singleShot(5, [&] { step(); });
        if (arrived)
            return;
        QWidget *top = QApplication::activeModalWidget();
        if (auto *cover = dynamic_cast<TCouv *>(top)) {
            cover->accept();
        } else if (auto *message = dynamic_cast<Message_B *>(top)) {
            if (view == QLatin1String("annonce"))
                stay();
            else
                message->accept();
        } else if (auto *d = dynamic_cast<Dial_Serie_B *>(top)) {
            const Frame frame = d->view()->frame();
            if ((view == QLatin1String("empan") && frame.clear == 3) || (view == QLatin1String("point") && frame.dot == 4)) {
                stay();
                return;
            }
            if (d->phase() == Dial_Serie_B::Phase::Question) {
                if (view == QLatin1String("question") || replay) {
                    stay();
                    return;
                }
                const int right = d->exercise().question().right;
                d->answerButton(view == QLatin1String("juste") ? right : (right + 1) % 4)->setChecked(true);
                d->validateButton()->click();
                stay();
                return;
            }
            // Straight to the question when no span is to be looked at.
            const bool toQuestion = view != QLatin1String("empan") && view != QLatin1String("point");
            while (scheduler.runNext() && toQuestion && d->phase() == Dial_Serie_B::Phase::Presenting) {
            }
        }
    };
    QTimer::singleShot(0, [&] { step(); });
    int used = 0;
    return runSeriesB({library, 0, false, replay, text}, scheduler, nullptr, used);
}
