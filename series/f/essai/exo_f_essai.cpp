// exo_f_essai: shows Series F without the main program, for a look at its
// windows. The household is the one given (--repertoire DIR), the data root
// the installation's (or --donnees DIR).
//
//   exo_f_essai <vue> [bibliothèque] [texte] [secondes]
//     vue1         the first view, blue words on the silhouette
//     vue4         the fourth view, half masked again
//     fiche        the card at the second pass, three groups frozen
//     historique   the card of the first pass in a replay

#include "cover/couverture.h"
#include "platform/directories.h"
#include "series/toolkit/essai_learner.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/french.h"
#include "series/f/f_texts.h"
#include "series/f/series_f_files.h"
#include "series/f/window/play_series_f.h"
#include "series/f/window/run_series_f.h"
#include "series/f/window/serie_f_view.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_f;

// A first pass with the title and two key words right, then a second with
// the support right as well.
void writeHistory(int library, int text)
{
    const std::optional<TextData> data = loadText(library, text);
    if (!data)
        return;
    const CardContents &c = data->card;
    Card card(c);
    card.choose(Group::Support, c.rightSupport == 0 ? 1 : 0);
    card.choose(Group::Title, c.rightTitle);
    card.choose(Group::Summary, c.rightSummary == 0 ? 1 : 0);
    int ticked = 0;
    for (int j = 0; j < kKeyWords; ++j) {
        if (c.rightKeyWords[std::size_t(j)] && ticked < 2) {
            card.tick(j, true);
            ++ticked;
        }
    }
    card.tick(c.rightKeyWords[5] ? 6 : 5, true);
    card.validate();
    env().files().save(paths::history('F', 0, paths::HistoryKind::Training), card.history(text, 9000, 12).encode());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFrenchTranslation(app);
    dirs::applyCommandLine(app.arguments());
    installSilhouetteFont();
    texts::registerSeriesFTexts();
    const QStringList args = app.arguments();
    const QString view = args.value(1);
    const int library = args.value(2).toInt() == 2 ? 2 : 1;
    const int text = args.value(3).toInt();
    const int seconds = args.value(4).toInt() > 0 ? args.value(4).toInt() : 15;
    if (!QStringList{"vue1", "vue4", "fiche", "historique"}.contains(view)) {
        QTextStream(stderr) << "usage\u00A0: exo_f_essai vue1|vue4|fiche|historique [bibliothèque] [texte] [secondes] "
                               "[--repertoire DIR]\n";
        return 2;
    }
    essai::enrolLearner(library);
    const bool replay = view == QLatin1String("historique");
    if (replay)
        writeHistory(library, text);

    ManualScheduler scheduler;
    bool stopped = false;
    std::function<void()> step = [&] {
        QTimer::singleShot(50, [&] { step(); });
        QWidget *top = QApplication::activeModalWidget();
        if (auto *cover = dynamic_cast<TCouv *>(top)) {
            cover->accept();
            return;
        }
        auto *d = dynamic_cast<Dial_Serie_F *>(top);
        if (!d || stopped)
            return;
        auto stop = [&] {
            stopped = true;
            QTimer::singleShot(seconds * 1000, [] { std::exit(0); });
        };
        if (replay) {
            d->button(1309)->click();
            scheduler.runNext();
            d->button(1323)->click();
            stop();
        } else if (view == QLatin1String("vue1")) {
            stop();
        } else if (view == QLatin1String("vue4") && d->step() == 4 && d->viewRunning()) {
            // The clear text's 3 s, then half of the groups.
            for (int i = 0; i < 12; ++i)
                scheduler.runNext();
            stop();
        } else if (view == QLatin1String("fiche") && d->step() == 2 && d->cardShown()) {
            stop();
        } else {
            playSeriesF(d, scheduler);
        }
    };
    QTimer::singleShot(0, [&] { step(); });
    return runSeriesF({library, 0, false, replay, text}, scheduler, nullptr) == 1 ? 0 : 1;
}
