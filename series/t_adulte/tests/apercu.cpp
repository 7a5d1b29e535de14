// Shows one of the adult activity windows on a bundled text, to look at it:
//
//   apercu_t_adulte <mots|suite|resumes|vues|vue> [texte]

#include "platform/environment.h"
#include "platform/paths.h"
#include "series/t/question_texts.h"
#include "series/t_adulte/activities.h"
#include "series/t_adulte/adult_texts.h"
#include "series/t_adulte/window/activity_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QRandomGenerator>
#include <QTimer>

using namespace odra;
using namespace odra::adult;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    texts::registerSeriesTQuestionTexts();
    texts::registerSeriesTAdultTexts();
    const QStringList args = app.arguments();
    const QString which = args.value(1, QStringLiteral("mots"));
    const int text = args.value(2, QStringLiteral("0")).toInt();
    const std::optional<QByteArray> bytes = env().files().readAll(paths::seriesText(2, 'T', text, QStringLiteral("Que")));
    // Exits with 1, before any window is shown, when that text's question file can't be read.
    if (!bytes)
        return 1;
    const AdultQuestionFile file(*bytes);
    QString error;
    qint64 position = 0;
    // The blocks must be read in file order, each from the previous next.
    const KeyWordBlock words = *readKeyWords(file, position, 2, error);
    // The key-word list is stored twice, once per run, so the second copy is read only to step
    // past it.
    position = readKeyWords(file, words.next, 2, error)->next;
    const ContinuationBlock next = *readContinuation(file, position, 3, error);
    position = readLabelled(file, next.next, error)->next;
    const SummaryBlock summaries = *readSummaries(file, position, error);
    const LayoutBlock layout = *readLayout(file, summaries.next, error);

    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1String("mots"))
        dialog = std::make_unique<KeyWordsDialog>(words, Run::First, false, false);
    else if (which == QLatin1String("corrections")) {
        // Two right key words and a wrong one, marked, then the question.
        auto *keyWords = new KeyWordsDialog(words, Run::First, true, true);
        // The dialog owns the window at once, and the raw pointer stays usable for as long as it
        // lives.
        dialog.reset(keyWords);
        int right = 0;
        for (int p = 0; p < kKeyWordPlaces; ++p) {
            auto *box = keyWords->findChild<QCheckBox *>(QString::number(1220 + p));
            // On key places, right++ < 2 holds only twice, so just the first two key words are
            // ticked.
            if (words.isKey[std::size_t(p)] ? right++ < 2 : p == 3 || (p == 5 && !words.isKey[3]))
                box->setChecked(true);
        }
        // Tied to keyWords, so confirm() runs 800 ms after the event loop starts, and only if the
        // window still exists.
        QTimer::singleShot(800, keyWords, [keyWords] { keyWords->confirm(); });
    }
    else if (which == QLatin1String("suite"))
        dialog = std::make_unique<ContinuationDialog>(next, true, false);
    else if (which == QLatin1String("resumes"))
        dialog = std::make_unique<SummariesDialog>(summaries, true, false);
    else if (which == QLatin1String("vues"))
        dialog = std::make_unique<LayoutViewsDialog>(layout, -1, true, false);
    else
        dialog = std::make_unique<LayoutViewsDialog>(layout, 2, false, false);
    dialog->show();
    return app.exec();
}
