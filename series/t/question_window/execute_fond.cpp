/*
 * Runs the question phase of a series-T text. It loads the question file and the text header, then
 * shows a full-screen Fond_Serie_T backdrop whose posted phase is runPhase. runPhase announces the
 * check and runs the verification dialog, then six question dialogs that read the file's blocks in
 * sequence. It sums their scores, times every dialog and carries the corrections switch from one
 * dialog to the next. It then stores the outcome as an official result or as a free-choice history
 * record. A missing file, a quit or a failed save gives -5, and a completed phase gives 1.
 */
#include "series/t/exo_t.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "results_store/resultat.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/fond_serie_t.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/quest_serie_t.h"
#include "series/t/question_window/verification_dialog.h"
#include "series/t/question_window/youth_questions.h"
#include "series/t/questions.h"
#include "series/t/session.h"
#include "series/toolkit/address_form.h"

#include <QRandomGenerator>

namespace odra {

namespace {

void reportFileProblem(QWidget *owner, const QString &text)
{
    Message message;
    message.title = texts::kFileProblemTitle.toString();
    message.text = text;
    message.icon = Icon::Stop;
    message.owner = owner;
    // The owner places the stop message over the right window: the caller's parent before the
    // backdrop exists, the backdrop afterwards.
    env().prompts().show(message);
}

// The header of the text: the one the reading phase left, or read again
// from the text file when the phase runs on another text.
std::optional<type_of> textHeader(int library, int text)
{
    const SeriesTSession &session = seriesTSession();
    // When the session already holds this text, its header is reused and the file is not read.
    if (session.text == text)
        return session.version;
    const QString path = paths::seriesText(library, 'T', text, QStringLiteral("tul"));
    const std::optional<QByteArray> bytes = env().files().readAll(path);
    if (!bytes)
        return std::nullopt;
    // Only the first type_of::kSize bytes are handed to decode, which decides whether they form a
    // header.
    return type_of::decode(bytes->left(type_of::kSize));
}

// A dialog run with the clock going; its duration is added to `ms`.
int timed(QDialog &dialog, qint64 &ms)
{
    // Only the time a dialog is open is counted. The announcements shown between dialogs add
    // nothing to `ms`.
    const qint64 start = env().clock().elapsedMs();
    const int result = dialog.exec();
    ms += env().clock().elapsedMs() - start;
    return result;
}

struct PhaseInput
{
    int library = 0;
    int text = 0;
    int learner = 0;
    bool official = false;
    long speed = 0;
    QByteArray questions;
    type_of header;
};

int runPhase(Fond_Serie_T &backdrop, const PhaseInput &in, long &answer)
{
    // The learner's form of address chooses the wording of the announcement and of every question
    // dialog.
    const bool formal = formalAddress(in.learner);
    showMessageT(&backdrop, formal ? texts::kCheckReadingFormal.toString() : texts::kCheckReadingFamiliar.toString(),
                 Message_T::Kind::Announcement);

    const QuestionFile file(in.questions);
    const QString path = paths::seriesText(in.library, 'T', in.text, QStringLiteral("Que"));
    QString error;
    // Reports the reader's error with the file path and the stop text, then returns -5, so each
    // failure can simply `return stopped();`.
    const auto stopped = [&] {
        reportFileProblem(&backdrop, error + QStringLiteral("\r\n") + path + texts::kQuestionsStopped.toString());
        return -5;
    };
    // The verification block comes first, and its `next` offset is where the first question
    // starts.
    const std::optional<VerificationBlock> check = file.readVerification(0, error);
    if (!check)
        return stopped();

    qint64 ms = 0;
    bool corrections = !in.official; // shown in free choice until the learner declines
    int verification = 0;
    {
        Verification_Serie_T dialog(*check, formal, corrections, &backdrop);
        verification = timed(dialog, ms);
        // -5 from a dialog means the learner quit. The phase ends at once, and nothing is saved.
        if (verification == -5)
            return -5;
        // Read back because the learner may have turned corrections off inside the dialog.
        corrections = dialog.correctionsOn();
    }

    showMessageT(&backdrop, texts::kNowQuestions.toString(), Message_T::Kind::Announcement);
    // Seeded from the current time, so the random sentence orders change from run to run.
    QRandomGenerator generator(quint32(env().clock().now().toMSecsSinceEpoch()));
    qint64 position = check->next;
    int score = 0;
    // The blocks are read in order: each block's `next` is the offset of the following one, so the
    // questions cannot be read out of sequence.
    for (int question = 0; question < 6; ++question) {
        const std::optional<QuestionBlock> block = file.readQuestion(question, position, error);
        if (!block)
            return stopped();
        Quest_Serie_T dialog(youthQuestion(question, *block, formal, corrections),
                             sentencePositions(int(block->sentences.size()), generator), &backdrop);
        const int result = timed(dialog, ms);
        if (result == -5)
            return -5;
        score += result;
        corrections = dialog.correctionsOn();
        position = block->next;
        if (question == 3)
            answer = long(position);
    }

    // A phase whose outcome could not be kept is not done: the learner's
    // cycle must not move and no chart opens on it (the user has been told).
    const double seconds = double(ms) / 1000.0;
    if (in.official) {
        // The official result is derived from the text header, the summed question score, the
        // verification result and the timed seconds.
        const QuestionOutcome outcome = officialOutcome(in.header, score, verification, seconds);
        Resultat store;
        if (!store.Set_Serie_T_Question(in.learner, outcome.score, outcome.verification, outcome.speed,
                                        outcome.reference))
            return -5;
    } else {
        const Resultat_T record =
            freeChoiceRecord(in.speed, int(seconds), score, verification, in.header.referenceScore(), in.text);
        const QString cho = paths::history('T', in.learner, paths::HistoryKind::FreeChoice);
        if (!env().files().save(cho, record.encode())) {
            reportFileProblem(&backdrop, texts::kFreeChoiceNotSaved.toString() + cho);
            return -5;
        }
    }
    return 1;
}

} // namespace

int Execute_Fond_Serie_T(QWidget *parent, int library, int text, int learner, bool official, long speed,
                         long &answer)
{
    // The question bytes and the header are filled in below, once both files are read.
    PhaseInput in{library, text, learner, official, speed, {}, {}};
    const QString questions = paths::seriesText(library, 'T', text, QStringLiteral("Que"));
    const std::optional<QByteArray> bytes = env().files().readAll(questions);
    if (!bytes) {
        reportFileProblem(parent, texts::kQuestionFileMissing.toString() + questions);
        return -5;
    }
    in.questions = *bytes;
    // Either file missing stops the phase before any backdrop is shown.
    const std::optional<type_of> header = textHeader(library, text);
    if (!header) {
        reportFileProblem(parent, texts::kTextFileMissing.toString()
                                      + paths::seriesText(library, 'T', text, QStringLiteral("tul")));
        return -5;
    }
    in.header = *header;

    // The lambda holds `in` and `answer` by reference. This is sound because run() does not return
    // until the phase has finished.
    Fond_Serie_T backdrop(parent, [&](Fond_Serie_T &self) { return runPhase(self, in, answer); });
    return backdrop.run();
}

} // namespace odra
