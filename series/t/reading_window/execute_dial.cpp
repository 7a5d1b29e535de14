#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/t/exo_t.h"
#include "series/t/question_texts.h"
#include "series/t/questions.h"
#include "series/t/reading_texts.h"
#include "series/t/reading_window/reading_dialog.h"

namespace odra {

namespace {

bool questionFileUsable(QWidget *parent, const QString &path)
{
    const std::optional<QByteArray> bytes = env().files().readAll(path);
    QString error;
    if (!bytes || bytes->isEmpty())
        error = texts::kQuestionFileMissing.toString() + path;
    else if (!QuestionFile(*bytes).check(error))
        error += QStringLiteral("\r\n") + path;
    else
        return true;
    env().prompts().inform(texts::kFileProblemTitle.toString(), error + texts::kReadingNotStarted.toString(),
                           Icon::Stop, parent);
    return false;
}

} // namespace

int Execute_Dial_Serie_T(QWidget *parent, int library, int learner, bool official, long &speed, int chosenText)
{
    int text = chosenText;
    if (official) {
        text = Resultat().Get_Next_Test(learner);
        if (text == -1) {
            // Without a next text the training cannot go on at all. The
            // learner is freed first: on a shared drive nothing else would.
            env().prompts().inform(texts::kFileProblemTitle.toString(), texts::kReadingNoNextText.toString(),
                                   Icon::Stop, parent);
            Resultat().Rentre_Travail(learner, false);
            env().terminate(1);
            return -5;
        }
    }
    // The questions come after the whole reading: a damaged question file
    // must stop the exercise before it starts. (A missing text is told by
    // the reading itself.)
    if (env().files().exists(paths::seriesText(library, 'T', text, QStringLiteral("tul")))
        && !questionFileUsable(parent, paths::seriesText(library, 'T', text, QStringLiteral("Que"))))
        return -5;
    return runSeriesTReading(parent, library, learner, official, text, speed);
}

} // namespace odra
