/*
 * Runs the adult reading-speed series: it loads the text's version file and its question file,
 * then shows the cover with its first sentence and a first key-words guess, then the reading
 * window, then a second phase of dialogs on the text. One AdultRun is shared by every step. It
 * carries the position in the question file, which each reader starts from and moves past its
 * block, so the steps must keep the file's block order. It also carries the corrections choice
 * each dialog hands on, the time spent in the second phase, the running total and the generator
 * behind every random choice. Any step returning kAbandoned stops the whole run with nothing
 * stored.
 */
#include "series/t_adulte/exo_t_adulte.h"

#include "cover/couverture.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "records/type_of.h"
#include "results_store/resultat.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/fond_serie_t.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/quest_serie_t.h"
#include "series/t/question_window/youth_questions.h"
#include "series/t/questions.h"
#include "series/t/reading_window/reading_dialog.h"
#include "series/t_adulte/activities.h"
#include "series/t_adulte/adult_texts.h"
#include "series/t_adulte/window/activity_dialogs.h"
#include "series/toolkit/address_form.h"

#include <QRandomGenerator>

namespace odra {

namespace {

using namespace adult;

// Returned by every step when a file is unusable or a dialog ends with a negative result; callers
// compare against it to stop.
constexpr int kAbandoned = -5;
// The series number handed to the cover display.
constexpr int kSeriesT = 7;

// What one run hands from dialog to dialog.
struct AdultRun
{
    int library = 2;
    int learner = 0;
    int text = 0;
    bool official = true;
    bool formal = true;
    // Starts empty and is replaced once the question file has been read and found non-empty.
    AdultQuestionFile file{QByteArray()};
    QString questionPath;
    type_of version;
    // A reader that succeeds sets this to its block's `next`, so the following activity reads the
    // block after it.
    qint64 position = 0;    // in the question file
    // Each dialog starts from this value and may change it; the next dialog gets whatever the
    // learner left.
    bool corrections = false;
    int firstKeyWords = 0;
    double total = 0;
    // Only the later key-words run and the dialogs after it are added here; the first run is not
    // timed.
    qint64 questionMs = 0;  // time spent in the dialogs of the second phase
    QRandomGenerator random;
};

void tellBroken(QWidget *parent, const AdultRun &run, const QString &error)
{
    env().prompts().inform(texts::kFileProblemTitle.toString(),
                           texts::kAdultQuestionFileBroken.toString().arg(run.questionPath, error) +
                               texts::kQuestionsStopped.toString(),
                           Icon::Warning, parent);
}

// Runs a dialog and counts its time in the question phase when asked to.
int timed(AdultRun &run, QDialog &dialog, bool counted)
{
    centreOnFirstShow(&dialog);
    const qint64 start = env().clock().elapsedMs();
    // A negative result is treated as abandoning by every caller.
    const int result = dialog.exec();
    if (counted)
        run.questionMs += env().clock().elapsedMs() - start;
    return result;
}

int keyWords(QWidget *parent, AdultRun &run, Run which)
{
    QString error;
    // Picks one of the five key-word layouts: a draw of 12 gives pattern 2, so the true words take
    // places 2, 4, 5, 7, 10, 11 and 13.
    const int pattern = int(run.random.generate() % kKeyWordPatternCount);
    const std::optional<KeyWordBlock> block = readKeyWords(run.file, run.position, pattern, error);
    if (!block) {
        tellBroken(parent, run, error);
        return kAbandoned;
    }
    KeyWordsDialog dialog(*block, which, run.formal, run.corrections, parent);
    const int score = timed(run, dialog, which == Run::Later);
    run.corrections = dialog.correctionsOn();
    // The position moves on only when the dialog was finished.
    if (score >= 0)
        run.position = block->next;
    // Any negative dialog result becomes kAbandoned, so callers need test only that one value.
    return score < 0 ? kAbandoned : score;
}

int continuation(QWidget *parent, AdultRun &run)
{
    QString error;
    // The screen place of the true continuation, 0 to 4.
    const int place = int(run.random.generate() % kContinuationSentences);
    const std::optional<ContinuationBlock> block = readContinuation(run.file, run.position, place, error);
    if (!block) {
        tellBroken(parent, run, error);
        return kAbandoned;
    }
    ContinuationDialog dialog(*block, run.formal, run.corrections, parent);
    const int score = timed(run, dialog, true);
    run.corrections = dialog.correctionsOn();
    run.position = block->next;
    return score < 0 ? kAbandoned : score;
}

int labelled(QWidget *parent, AdultRun &run)
{
    QString error;
    const std::optional<LabelledBlock> block = readLabelled(run.file, run.position, error);
    if (!block) {
        tellBroken(parent, run, error);
        return kAbandoned;
    }
    QuestionSetup setup;
    setup.dialogNumber = 25030; // level 0: four labels and one sentence left without
    setup.title = texts::kAdultLabelledTitle.toString();
    setup.sentences = block->sentences;
    for (const QStringView label : texts::kAdultLabels)
        setup.labels.append(label.toString());
    setup.score = [](const QList<int> &placement) { return labelledScore(placement); };
    // Label k is right on the sentence of file rank k, since the block lists the sentences in
    // label order.
    setup.isRight = [](int label, int sentence) { return label == sentence; };
    setup.instruction = dragInstruction(run.formal);
    setup.notFinished = messageText(AdultMessage::NotFinished, run.formal);
    setup.corrections = run.corrections;
    // The shuffle gets its own generator, seeded from one draw of the run's sequence.
    QRandomGenerator shuffle(run.random.generate());
    Quest_Serie_T dialog(setup, sentencePositions(int(block->sentences.size()), shuffle), parent);
    const int score = timed(run, dialog, true);
    run.corrections = dialog.correctionsOn();
    run.position = block->next;
    return score < 0 ? kAbandoned : score;
}

int summaries(QWidget *parent, AdultRun &run)
{
    QString error;
    const std::optional<SummaryBlock> block = readSummaries(run.file, run.position, error);
    if (!block) {
        tellBroken(parent, run, error);
        return kAbandoned;
    }
    SummariesDialog dialog(*block, run.formal, run.corrections, parent);
    const int score = timed(run, dialog, true);
    run.corrections = dialog.correctionsOn();
    run.position = block->next;
    return score < 0 ? kAbandoned : score;
}

// The layout block is read again by each of the five views: it is the last
// block of the file and every view needs all of it.
int layoutView(QWidget *parent, AdultRun &run, int view)
{
    QString error;
    const std::optional<LayoutBlock> block = readLayout(run.file, run.position, error);
    if (!block) {
        tellBroken(parent, run, error);
        return kAbandoned;
    }
    std::array<int, kViews> nameOrder{};
    // The order in which the part names are offered, drawn afresh for each view, copied from the
    // four-item list.
    const QList<int> shuffled = sentencePositions(kViews, run.random);
    std::copy(shuffled.begin(), shuffled.end(), nameOrder.begin());
    // A view of -1 asks for the first mode, naming each view; 0 to 3 ask for the panel of that
    // view.
    LayoutViewsDialog dialog(*block, view, run.formal, run.corrections, nameOrder, parent);
    const int score = timed(run, dialog, true);
    run.corrections = dialog.correctionsOn();
    return score < 0 ? kAbandoned : score;
}

// The first phase: the book and its first sentence, then the key words
// guessed before reading.
int firstPhase(Fond_Serie_T &backdrop, AdultRun &run)
{
    // Shows the cover in first-sentence mode over the backdrop before the key words are asked for.
    Affiche_Couverture(&backdrop, run.library, kSeriesT, run.text, true, cover::kModeFirstSentence);
    const int score = keyWords(&backdrop, run, Run::First);
    if (score == kAbandoned)
        return kAbandoned;
    // Kept for totalAfterKeyWords in the second phase; returning 1 lets the backdrop close
    // normally.
    run.firstKeyWords = score;
    return 1;
}

bool store(QWidget *parent, const AdultRun &run, long readingSpeed)
{
    // Milliseconds to seconds: 95 500 ms gives 95.5.
    const double seconds = double(run.questionMs) / 1000.0;
    if (run.official) {
        // Official runs hand the store the total in place of a question score, with no
        // verification.
        const AdultOutcome outcome = officialOutcome(run.version, run.total, seconds);
        Resultat results;
        // The store tells the learner itself when it cannot save.
        return results.Set_Serie_T_Question(run.learner, outcome.score, outcome.verification, outcome.speed,
                                            outcome.reference);
    }
    // Free-choice runs store the seconds truncated to a whole number, so 95.5 becomes 95.
    const Resultat_T record = freeChoiceRecord(readingSpeed, int(seconds), run.total, run.version.referenceScore(), run.text);
    const QString path = paths::history('T', run.learner, paths::HistoryKind::FreeChoice);
    // On a failed save the learner is told the path, and the run counts as abandoned.
    if (env().files().save(path, record.encode()))
        return true;
    env().prompts().inform(texts::kFileProblemTitle.toString(), texts::kFreeChoiceNotSaved.toString() + path,
                           Icon::Warning, parent);
    return false;
}

// The second phase: the key words again, then the activities on the text as
// a document; the total is stored at the end.
int secondPhase(Fond_Serie_T &backdrop, AdultRun &run, long readingSpeed)
{
    run.formal = formalAddress(run.learner); // asked again: the answer may have changed
    showMessageT(&backdrop, messageText(AdultMessage::QuestionsNow, run.formal), Message_T::Kind::Announcement);

    const int second = keyWords(&backdrop, run, Run::Later);
    if (second == kAbandoned)
        return kAbandoned;
    // By the header's rule, first 2 and second 3 give (2 + 3 + 3) x 1.5 = 12.
    run.total = totalAfterKeyWords(run.firstKeyWords, second);

    // A fixed order, because each step reads the block after the previous one from run.position.
    for (auto step : {continuation, labelled, summaries}) {
        const int score = step(&backdrop, run);
        if (score == kAbandoned)
            return kAbandoned;
        run.total += score;
    }
    // First the naming mode, scored once for all four views.
    const int naming = layoutView(&backdrop, run, -1);
    if (naming == kAbandoned)
        return kAbandoned;
    run.total += naming;
    // One of the 24 orderings, so each of views 1 to 4 is asked once in a random order; the
    // dialogs take them 0-based.
    const auto &ordering = viewOrderings()[run.random.generate() % viewOrderings().size()];
    for (int view : ordering) {
        const int score = layoutView(&backdrop, run, view - 1);
        if (score == kAbandoned)
            return kAbandoned;
        run.total += score;
    }
    // Not kept, not done: the learner's cycle stays on this series.
    return store(&backdrop, run, readingSpeed) ? 1 : kAbandoned;
}

} // namespace

int Execute_Serie_T_Adulte(QWidget *parent, int text, int library, int learner, bool official, long value,
                           int chosenText)
{
    // The value is not used by the adult series.
    Q_UNUSED(value);
    AdultRun run;
    run.library = library;
    run.learner = learner;
    run.official = official;
    // A chosen text, when non-negative, takes the place of the one passed in.
    run.text = chosenText >= 0 ? chosenText : text;
    run.formal = formalAddress(learner);
    // As in the youth series, corrections are for free choice.
    run.corrections = !official;
    // Seeded with the clock's seconds, so runs started in the same second draw the same patterns,
    // places and orders.
    run.random.seed(quint32(env().clock().now().toSecsSinceEpoch()));

    // No usable text number: the message still shows the path built from it.
    if (run.text < 0) {
        env().prompts().inform(texts::kFileProblemTitle.toString(),
                               texts::kTextFileMissing.toString() + paths::seriesText(library, 'T', run.text, "tul"),
                               Icon::Warning, parent);
        return kAbandoned;
    }
    const QString textPath = paths::seriesText(library, 'T', run.text, QStringLiteral("tul"));
    const std::optional<QByteArray> textBytes = env().files().readAll(textPath);
    // A missing file and one that does not decode lead to the same message.
    const std::optional<type_of> version = textBytes ? type_of::decode(*textBytes) : std::nullopt;
    if (!version) {
        env().prompts().inform(texts::kFileProblemTitle.toString(), texts::kTextFileMissing.toString() + textPath,
                               Icon::Warning, parent);
        return kAbandoned;
    }
    run.version = *version;
    run.questionPath = paths::seriesText(library, 'T', run.text, QStringLiteral("Que"));
    const std::optional<QByteArray> questions = env().files().readAll(run.questionPath);
    // An empty question file is refused like a missing one, since no block could be read from it.
    if (!questions || questions->isEmpty()) {
        env().prompts().inform(texts::kFileProblemTitle.toString(),
                               texts::kQuestionFileMissing.toString() + run.questionPath, Icon::Warning, parent);
        return kAbandoned;
    }
    run.file = AdultQuestionFile(*questions);

    // The run is captured by reference, so what the first phase stores in it (the first key-words
    // score, the corrections choice, the file position) reaches the second phase.
    Fond_Serie_T before(parent, [&run](Fond_Serie_T &backdrop) { return firstPhase(backdrop, run); });
    if (before.run() == kAbandoned)
        return kAbandoned;

    // The reading window keeps the pointer on its buttons and lets it go on
    // every way out, "Fin" as well as a failure.
    long speed = 0;
    // The reading window fills in the reading speed, which is passed by value into the second
    // phase and stored only for free choice.
    if (runSeriesTReading(parent, library, learner, official, run.text, speed) == kAbandoned)
        return kAbandoned;

    Fond_Serie_T after(parent, [&run, speed](Fond_Serie_T &backdrop) { return secondPhase(backdrop, run, speed); });
    // Any result other than abandoning is reported as 1.
    return after.run() == kAbandoned ? kAbandoned : 1;
}

} // namespace odra
