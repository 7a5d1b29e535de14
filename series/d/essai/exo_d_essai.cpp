// exo_d_essai: shows Series D without the main program, for a look at its
// windows. The household is the one given (--repertoire DIR), the data root
// the installation's (or --donnees DIR).
//
//   exo_d_essai <vue> [bibliothèque] [texte] [secondes]
//     silhouette   the exercise as it opens
//     texte        the full text of the first part
//     message      the end of the exploration
//     choix        the title of a part asked after question 1
//     indices      the clue box over a part, after its title was found

#include "cover/couverture.h"
#include "platform/directories.h"
#include "series/toolkit/essai_learner.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "series/d/d_texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/french.h"
#include "series/d/window/dial_serie_d.h"
#include "series/d/window/run_series_d.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_d;

// As a click on part `part` of the silhouette.
void openPart(Dial_Serie_D *d, int part)
{
    const auto *zone = d->findChild<ZoneWidget *>(QString::number(1299 + part));
    if (zone && d->document()->silhouetteClicked)
        d->document()->silhouetteClicked(zone->zone());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFrenchTranslation(app);
    dirs::applyCommandLine(app.arguments());
    installSilhouetteFont();
    texts::registerSeriesDTexts();
    essai::enrolLearner();
    const QStringList args = app.arguments();
    const QString view = args.value(1);
    const int library = args.value(2).toInt() == 2 ? 2 : 1;
    const int text = args.value(3).toInt();
    const int seconds = args.value(4).toInt() > 0 ? args.value(4).toInt() : 15;
    if (!QStringList{"silhouette", "texte", "message", "choix", "indices"}.contains(view)) {
        QTextStream(stderr) << "usage\u00A0: exo_d_essai silhouette|texte|message|choix|indices [bibliothèque] [texte] "
                               "[secondes] [--repertoire DIR]\n";
        return 2;
    }
    ManualClock clock;
    QRandomGenerator random(2026);
    bool acted = false;
    std::function<void()> step = [&] {
        QTimer::singleShot(50, [&] { step(); });
        QWidget *top = QApplication::activeModalWidget();
        if (auto *cover = dynamic_cast<TCouv *>(top)) {
            cover->accept();
            return;
        }
        auto *d = dynamic_cast<Dial_Serie_D *>(top);
        if (!d || acted)
            return;
        acted = true;
        QTimer::singleShot(seconds * 1000, [] { std::exit(0); });
        if (view == QLatin1String("silhouette"))
            return;
        openPart(d, 1);
        if (view == QLatin1String("texte"))
            return;
        clock.advance(600'000);
        if (view == QLatin1String("message")) {
            d->tick(); // the exploration's time is over: message 2 stays up
            return;
        }
        QTimer::singleShot(0, [d] {
            if (auto *m = dynamic_cast<MessageD *>(QApplication::activeModalWidget()))
                m->accept();
        });
        d->tick();
        // Question 1 runs out of time: then the title of each part shown is asked.
        openPart(d, 1);
        clock.advance(600'000);
        if (view == QLatin1String("choix")) {
            QTimer::singleShot(0, [] {
                if (auto *m = dynamic_cast<MessageD *>(QApplication::activeModalWidget()))
                    m->accept();
            });
            d->tick();
            return;
        }
        // indices: every choice answered with the first item, every message closed.
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *m = dynamic_cast<MessageD *>(w))
                m->accept();
            else if (auto *c = dynamic_cast<ChoiceD *>(w))
                c->choose(0);
        });
        answering.start(20);
        d->tick();
        answering.stop();
        if (const ZoneWidget *zone = d->findChild<ZoneWidget *>(QStringLiteral("1420")))
            d->document()->hovered(&zone->zone());
    };
    QTimer::singleShot(0, [&] { step(); });
    return runSeriesD({library, 0, text, false, false, false}, clock, random, nullptr);
}
