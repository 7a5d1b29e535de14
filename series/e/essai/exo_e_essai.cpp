// exo_e_essai: shows Series E without the main program, for a look at its
// windows. The household is the one given (--repertoire DIR), the data root
// the installation's (or --donnees DIR).
//
//   exo_e_essai <vue> [bibliothèque] [texte] [secondes]
//     debut        the exercise as it opens
//     palier1      hole 1 with the related words asked (tier 1)
//     palier2      hole 1 after a near miss, the silhouette asked (tier 2)
//     commentaire  the comment on a proposal: add "juste", "faux" or "proche"
//     choix        the four-word choice after the time of a hole
//     fin          the whole text once the twelve holes are found
//     historique   the replay of that exercise

#include "cover/couverture.h"
#include "platform/directories.h"
#include "series/toolkit/essai_learner.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/french.h"
#include "series/e/e_texts.h"
#include "series/e/window/choice_e.h"
#include "series/e/window/comment_e.h"
#include "series/e/window/dial_serie_e.h"
#include "series/e/window/play_series_e.h"
#include "series/e/window/run_series_e.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

namespace {

using namespace odra;
using namespace odra::exo_e;


void type(Dial_Serie_E *d, const QString &word)
{
    auto *answer = d->findChild<QLineEdit *>(QStringLiteral("511"));
    answer->setText(word);
    QMetaObject::invokeMethod(
        answer,
        [answer] {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(answer, &enter);
        },
        Qt::QueuedConnection);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFrenchTranslation(app);
    dirs::applyCommandLine(app.arguments());
    installSilhouetteFont();
    texts::registerSeriesETexts();
    essai::enrolLearner();
    const QStringList args = app.arguments();
    const QString view = args.value(1);
    const QString kind = args.value(2);
    const bool commentView = view == QLatin1String("commentaire");
    const int library = args.value(commentView ? 3 : 2).toInt() == 2 ? 2 : 1;
    const int text = args.value(commentView ? 4 : 3).toInt();
    const int seconds = args.value(commentView ? 5 : 4).toInt() > 0 ? args.value(commentView ? 5 : 4).toInt() : 15;
    if (!QStringList{"debut", "palier1", "palier2", "commentaire", "choix", "fin", "historique"}.contains(view)) {
        QTextStream(stderr) << "usage\u00A0: exo_e_essai debut|palier1|palier2|commentaire juste|faux|proche|choix|fin|historique "
                               "[bibliothèque] [texte] [secondes] [--repertoire DIR]\n";
        return 2;
    }
    if (view == QLatin1String("historique")) {
        QTimer::singleShot(seconds * 1000, [] { std::exit(0); });
        std::function<void()> cover = [&] {
            if (auto *c = dynamic_cast<TCouv *>(QApplication::activeModalWidget()))
                c->accept();
            QTimer::singleShot(50, [&] { cover(); });
        };
        QTimer::singleShot(0, [&] { cover(); });
        return runSeriesEReplay(library, 0, nullptr);
    }

    ManualClock clock;
    bool acted = false;
    bool playing = view == QLatin1String("fin");
    std::function<void()> step = [&] {
        QTimer::singleShot(50, [&] { step(); });
        QWidget *top = QApplication::activeModalWidget();
        if (auto *cover = dynamic_cast<TCouv *>(top)) {
            cover->accept();
            return;
        }
        if (playing) {
            auto *d = dynamic_cast<Dial_Serie_E *>(top);
            if (d && d->exercise().finished()) {
                playing = false;
                acted = true;
                QTimer::singleShot(seconds * 1000, [] { std::exit(0); });
                return;
            }
            clock.advance(3'500);
            playSeriesE(top);
            return;
        }
        auto *d = dynamic_cast<Dial_Serie_E *>(top);
        if (!d || acted)
            return;
        acted = true;
        QTimer::singleShot(seconds * 1000, [] { std::exit(0); });
        if (view == QLatin1String("debut"))
            return;
        d->findChild<QPushButton *>(QStringLiteral("513"))->click();
        if (view == QLatin1String("palier1")) {
            for (int t = 0; t < 17; ++t)
                d->countdownTick();
            d->findChild<QPushButton *>(QStringLiteral("406"))->click();
            d->findChild<QLineEdit *>(QStringLiteral("511"))->setText(QStringLiteral("chemin"));
            return;
        }
        const QString expected = d->exercise().holeHelp().expected;
        if (view == QLatin1String("palier2")) {
            // A capital letter: a near miss; then the silhouette.
            QTimer::singleShot(100, [d] {
                if (auto *c = dynamic_cast<CommentE *>(QApplication::activeModalWidget()))
                    c->button()->click();
                QTimer::singleShot(50, [d] { d->findChild<QPushButton *>(QStringLiteral("412"))->click(); });
            });
            type(d, expected.at(0).toUpper() + expected.mid(1));
            return;
        }
        if (commentView) {
            const QString word = kind == QLatin1String("juste")  ? expected
                                 : kind == QLatin1String("proche") ? expected.toUpper()
                                                                   : QStringLiteral("pomme");
            type(d, word);
            return;
        }
        if (view == QLatin1String("choix")) {
            for (int t = 0; t < 121; ++t)
                d->countdownTick();
        }
    };
    QTimer::singleShot(0, [&] { step(); });
    const int outcome = runSeriesE({library, 0, false, text}, clock, nullptr);
    QTextStream(stdout) << "résultat\u00A0: " << outcome << "\n";
    return 0;
}
