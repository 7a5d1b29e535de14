// Series B exposure timing: spans revealed in the real exercise window, on
// the real precise scheduler, until 200 have been shown. For each span, the
// time it stayed in clear type is measured from the end of the paint that
// shows it to the end of the paint that puts it back in silhouette, and
// compared with its nominal time (250 ms, 850 ms for the first of a page).
// Prints the median and the tail of the error, then the machine's floor:
// the same scheduler timing bare waits. Run it on a real display or under
// xvfb-run.

#include "platform/environment.h"
#include "platform/widgets/fonts.h"
#include "series/b/b_texts.h"
#include "series/b/window/dial_serie_b.h"
#include "series/b/window/message_b.h"
#include "series/b/window/span_view.h"

#include "bench/exposure_figures.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace odra;
using namespace odra::bench;
using namespace odra::exo_b;

constexpr int kExposures = 200;
constexpr long kSpeed = 15000; // spans of 10 characters for 250 ms

QList<Mot_B> benchWords()
{
    QList<Mot_B> words;
    const QStringList text = QStringLiteral(
        "Le vent du soir pousse les nuages au-dessus des toits et la pluie commence à tomber sur la ville. "
        "Les passants pressent le pas, ouvrent leurs parapluies et cherchent un abri sous les arcades. "
        "Dans la boulangerie du coin, la vitrine reste éclairée et l'odeur du pain chaud se répand dans la rue. "
        "Un enfant colle son nez contre la vitre pendant que sa mère compte ses pièces au fond de sa poche.")
                                 .split(QLatin1Char(' '));
    for (qsizetype i = 0; i < text.size(); ++i) {
        Mot_B w;
        w.text = text.at(i) + QLatin1Char(' ');
        w.paragraphEnd = text.at(i).endsWith(QLatin1Char('.')) ? 1 : 0;
        words.append(w);
    }
    return words;
}

Questions benchQuestions()
{
    Questions questions;
    for (Question &q : questions) {
        q.text = QStringLiteral("Question");
        q.answers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        q.right = 1;
    }
    return questions;
}

// Answers "Non" to the review.
class NoReview final : public Prompts
{
public:
    Button show(const Message &) override { return Button::No; }
    std::optional<SaveFileChoice> askSaveFile(const SaveFileRequest &) override { return std::nullopt; }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installSilhouetteFont();
    texts::registerSeriesBTexts();
    NoReview noReview;
    env().setPrompts(&noReview);
    QTextStream out(stdout);
    PreciseScheduler precise;
    WatchedScheduler scheduler(precise);
    const SpanTimings quick{600, 100, 40}; // a short dot: only the exposures matter here
    std::vector<double> errors;

    while (int(errors.size()) < kExposures) {
        Exercise exercise = Exercise::fresh(0, 0, kSpeed, benchQuestions());
        Dial_Serie_B dialog(exercise, benchWords(), scheduler, false, [] { return true; }, nullptr, quick);
        // The learner: answers wrong at once, so every presentation keeps 250 ms.
        QTimer learner;
        learner.setInterval(5);
        int collected = 0;
        QObject::connect(&learner, &QTimer::timeout, [&] {
            if (auto *m = dynamic_cast<Message_B *>(QApplication::activeModalWidget())) {
                m->button()->click();
                return;
            }
            if (dialog.phase() != Dial_Serie_B::Phase::Question || collected == exercise.presentation())
                return;
            collected = exercise.presentation();
            const SpanLayout &layout = dialog.view()->spanLayout();
            const QList<qint64> &shown = dialog.presentation().exposuresNs();
            for (qsizetype i = 0; i < shown.size() && i < layout.spans.size(); ++i) {
                const bool firstOfPage = i == 0 || layout.spans.at(i - 1).page != layout.spans.at(i).page;
                const double nominal = exercise.stage().durationMs + (firstOfPage ? quick.firstExtraMs : 0);
                errors.push_back(double(shown.at(i)) / 1e6 - nominal);
            }
            dialog.answerButton(0)->setChecked(true);
            dialog.validateButton()->click();
        });
        learner.start();
        dialog.exec();
    }
    errors.resize(kExposures);

    printErrorFigures(out,
                      QStringLiteral("Série B : %1 empans de 250 ms (850 ms en tête de page)").arg(kExposures), errors,
                      QStringLiteral("fin du tracé en clair -> fin du tracé en silhouette"), scheduler.lateMs);
    return 0;
}
