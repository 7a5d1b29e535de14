// The whole question phase on a bundled text: announcements, verification,
// six questions, and what is stored in training and in free choice.

#include "series/t/exo_t.h"

#include "cover/couverture.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "platform/texts.h"
#include "records/type_of.h"
#include "results_store/resultat.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/quest_serie_t.h"
#include "series/t/question_window/verification_dialog.h"
#include "series/t/question_window/tests/modal_driver.h"
#include "series/t/question_texts.h"
#include "series/t/questions.h"
#include "series/t/reading_window/reading_dialog.h"
#include "series/t/session.h"
#include "tools/atelier/atelier.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace odra {
namespace {

using testing::child;
using testing::FixedAddress;
using testing::ModalDriver;

constexpr int kText = 1;
constexpr int kLearner = 3;
constexpr qint64 kDialogMs = 10'000; // each of the seven dialogs takes ten seconds

// Compiles the bundled data sources once, on first use, and keeps the resulting file tree in a
// static map that every test shares; a failed compilation is recorded as a test failure, but
// whatever files were produced are still returned.
const QMap<QString, QByteArray> &bundled()
{
    static const QMap<QString, QByteArray> files = [] {
        const atelier::Compilation compiled = atelier::compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
        EXPECT_TRUE(compiled.ok());
        return compiled.tree.files();
    }();
    return files;
}

// What the learner does, and what the phase showed.
struct Learner
{
    // The answers given in the verification, one per statement in order, each passed to setAnswer
    // before confirming.
    std::array<Verdict, 3> verdicts{};
    QList<QList<int>> placements; // by question: sentence rank of each label
    int quitAt = -1;              // 0: the verification, 1..6: that question
    int corrections = 1;          // the answer to "Contrôle des réponses"

    // Text of each Message_T in the order it appeared, so tests can check the wording of the
    // announcements.
    QStringList messages;
    QStringList windows;             // object names of the dialogs answered, in order
    QList<QStringList> shown;        // sentences of each question, in file order
    int controls = 0;                // "Contrôle des réponses" shown
};

class QuestionPhaseTest : public testing::HouseholdTest
{
protected:
    // Writes text kText's question and text files into library 1, then decodes the header from the
    // first type_of::kSize bytes of the text file; the optional is dereferenced, so the bundled
    // file must decode.
    QuestionPhaseTest()
    {
        texts::registerSeriesTQuestionTexts();
        que = bundled().value(QStringLiteral("jeunesse/serie_t/t%1.Que").arg(kText));
        tul = bundled().value(QStringLiteral("jeunesse/serie_t/t%1.tul").arg(kText));
        writeFile(paths::seriesText(1, 'T', kText, QStringLiteral("Que")), que);
        writeFile(paths::seriesText(1, 'T', kText, QStringLiteral("tul")), tul);
        header = *type_of::decode(tul.left(type_of::kSize));
        // What the reading phase leaves behind.
        SeriesTSession &session = seriesTSession();
        // The session is shared state read by the question phase, so it is reset first and then
        // given only what the reading phase would leave.
        session = SeriesTSession{};
        session.version = header;
        session.text = kText;
        session.library = 1;
        session.speed = kReadingSpeed;
    }
    // Resets the shared session so nothing carries over into the next test.
    ~QuestionPhaseTest() override { seriesTSession() = SeriesTSession{}; }

    // The right answers of the bundled text: every label on its own sentence.
    static Learner rightAnswers()
    {
        // Placement q lists, for each label, the sentence rank it is dropped on; label i on rank i
        // is the correct answer for every question.
        Learner learner;
        learner.verdicts = {Verdict::True, Verdict::False, Verdict::NotSaid};
        for (int q = 0; q < 6; ++q) {
            QList<int> placement;
            for (int label = 0; label < kLabelsPerQuestion[q]; ++label)
                placement.append(label);
            learner.placements.append(placement);
        }
        return learner;
    }

    // Runs the whole question phase with a ModalDriver that answers each modal window as it opens,
    // and returns Execute_Fond_Serie_T's result; answer is an out parameter the phase may set.
    int run(Learner &learner, bool official, long &answer, int text = kText, long speed = kReadingSpeed)
    {
        // Counts the question dialogs seen so far, so the q-th Quest_Serie_T uses placements[q]
        // and kSentencesPerQuestion[q].
        int questions = 0;
        ModalDriver driver([&](QWidget *window) {
            // Every window is recorded first; the last branch removes the ones that are not
            // answered.
            learner.windows.append(window->objectName());
            if (auto *message = qobject_cast<Message_T *>(window)) {
                learner.messages.append(message->text());
                message->button()->click();
            } else if (auto *check = qobject_cast<Verification_Serie_T *>(window)) {
                // Quitting here happens before the clock moves, so an abandoned verification adds
                // no time.
                if (learner.quitAt == 0)
                    return check->quit();
                // Each answered dialog adds ten seconds to the fake clock: the verification plus
                // six questions gives 70 seconds for the phase.
                clock.advance(kDialogMs);
                for (int i = 0; i < 3; ++i)
                    check->setAnswer(i, learner.verdicts[i]);
                check->confirm();
            } else if (auto *question = qobject_cast<Quest_Serie_T *>(window)) {
                const int q = questions++;
                QStringList sentences;
                // Sentence labels are named 1206 plus their on-screen position, so looking them up
                // through positionOf(rank) records them in file order whatever order they are
                // shown in.
                for (int rank = 0; rank < kSentencesPerQuestion[q]; ++rank)
                    sentences.append(child<QLabel>(*question, 1206 + question->positionOf(rank))->text());
                learner.shown.append(sentences);
                // The check comes after the sentences are recorded, so the question that is quit
                // still appears in shown.
                if (learner.quitAt == q + 1)
                    return question->quit();
                clock.advance(kDialogMs);
                for (int label = 0; label < learner.placements[q].size(); ++label)
                    question->placeLabel(label, learner.placements[q][label]);
                question->confirm();
            } else if (window->objectName() == QLatin1String("31004")) {
                ++learner.controls;
                child<QPushButton>(*window, learner.corrections)->click();
            } else {
                // Windows such as the backdrop are left alone and not counted among the dialogs
                // answered.
                learner.windows.removeLast(); // the backdrop waits
            }
        });
        return Execute_Fond_Serie_T(nullptr, 1, text, kLearner, official, speed, answer);
    }

    // The reading record the reading phase stores in training.
    void storeReading()
    {
        // A score and final mark of -1 mark a reading still waiting for its questions; the failure
        // tests check that this record is left unchanged.
        Resultat_T reading;
        reading.readingSpeed = kReadingSpeed;
        reading.questionScore = -1;
        reading.finalMark = -1;
        reading.textValue = header.textValue();
        reading.text = kText;
        ASSERT_TRUE(Resultat().Set_Serie_T_Vitesse(kLearner, reading));
    }

    // Get_Serie_T with index 0 returns how many records the learner has; records are then fetched
    // from 1 to that count.
    QList<Resultat_T> stored()
    {
        QList<Resultat_T> results;
        Resultat store;
        Resultat_T record;
        const int count = store.Get_Serie_T(kLearner, 0, record);
        for (int i = 1; i <= count; ++i) {
            store.Get_Serie_T(kLearner, i, record);
            results.append(record);
        }
        return results;
    }

    QString freeChoiceFile() const { return paths::history('T', kLearner, paths::HistoryKind::FreeChoice); }

    static constexpr long kReadingSpeed = 9000;
    QByteArray que;
    QByteArray tul;
    type_of header;
};

// The marks as the formulas give them, worked out here on their own.
struct Marks
{
    int comprehension;
    int overall;
    int final;
};
// Example with score equal to reference, verification 2, reading 9000 and question value 70: p =
// 50 × 0.95 = 47.5, comprehension 47; a = 0.625 × 47.5 − 12.5 = 17.19; m = int(22570 × 2 / 7) =
// 6448; b = 3448 / 540 = 6.39; final = int(23.57 − 10.80 / 2) = 18.
Marks marks(double reading, double questionValue, int score, int verification, double reference)
{
    double p = ((score - reference) * 100 / reference) * 0.5 + 50;
    const double factor[] = {0.6, 0.8, 0.95, 1.0};
    // The factor is indexed by the verification score, so it must be between 0 and 3; p is capped
    // at 100 but has no lower bound.
    p *= factor[verification];
    if (p >= 100)
        p = 100;
    const double a = p <= 20 ? 0 : p >= 100 ? 50 : 0.625 * p - 12.5;
    const int m = int((2.5 * reading + questionValue) * 2 / 7);
    // Both a and b lie between 0 and 50, and a + b − |b − a| / 2 weighs the smaller of the two
    // more heavily than the larger.
    const double b = m <= 3000 ? 0 : m >= 30000 ? 50 : (m - 3000) / 540.0;
    return Marks{int(p), m, int(a + b - std::abs(b - a) / 2)};
}

TEST_F(QuestionPhaseTest, AnOfficialRunCompletesTheStoredReadingWithTheDerivedMarks)
{
    storeReading();
    Learner learner = rightAnswers();
    long answer = -1;
    EXPECT_EQ(run(learner, true, answer), 1);

    EXPECT_EQ(learner.messages, (QStringList{QStringLiteral("\nNous allons vérifier que vous avez bien lu le texte..."),
                                             QStringLiteral("\nNous allons maintenant passer aux questions...")}));
    // An announcement (599), the verification (7526), the second announcement, then six question
    // dialogs under four object names.
    EXPECT_EQ(learner.windows, (QStringList{QStringLiteral("599"), QStringLiteral("7526"), QStringLiteral("599"),
                                            QStringLiteral("1260"), QStringLiteral("1261"), QStringLiteral("1261"),
                                            QStringLiteral("1262"), QStringLiteral("1262"), QStringLiteral("1263")}));
    EXPECT_EQ(learner.controls, 0); // no corrections in training

    const QList<Resultat_T> results = stored();
    ASSERT_EQ(results.size(), 1);
    const Resultat_T &r = results.first();
    // Seven dialogs at ten seconds each: 70 seconds, converted to hours in the next line to give
    // words per hour.
    const int seconds = 7 * kDialogMs / 1000;
    const long questionSpeed = long(header.wordCount() / (seconds / 3600.0));
    // The reference score passes through long, so any fraction is dropped before the formula uses
    // it, as the phase is expected to do.
    const Marks expected = marks(kReadingSpeed, questionSpeed, 96, 3, double(long(header.referenceScore())));
    EXPECT_EQ(r.readingSpeed, kReadingSpeed);
    EXPECT_EQ(r.questionSpeed, questionSpeed);
    EXPECT_EQ(r.questionScore, 96);
    EXPECT_EQ(r.verificationScore, 3);
    EXPECT_EQ(r.overallSpeed, expected.overall);
    EXPECT_EQ(r.comprehension, expected.comprehension);
    EXPECT_EQ(r.finalMark, expected.final);
    EXPECT_EQ(r.textValue, header.textValue());
    EXPECT_EQ(r.text, kText);
    // An official run stores in training only; the free-choice file stays absent.
    EXPECT_FALSE(QFile::exists(freeChoiceFile()));
}

// Training from the reading to the stored result: the store's next text is
// read page by page, then verified and questioned.
TEST_F(QuestionPhaseTest, AFullTrainingRunStoresOneResultWhoseMarksFollowTheFormulas)
{
    seriesTSession() = SeriesTSession{};
    const QMap<QString, QByteArray> &files = bundled();
    for (auto it = files.begin(); it != files.end(); ++it) {
        // mid(8) drops the leading "jeunesse" and keeps the slash, so each file lands under
        // library 1 with the rest of its path.
        if (it.key().startsWith(QLatin1String("jeunesse/serie_t/")) || it.key().startsWith(QLatin1String("jeunesse/couv/serie_t/")))
            writeFile(library(1) + it.key().mid(8), it.value());
    }
    long speed = 0;
    int text = -1;
    {
        bool read = false;
        // Accepts the cover, then reads the book once its pages exist: 40 seconds per page,
        // ticking seconds until "Fin" is enabled (at most 1000 ticks), 40 more seconds, then
        // finish.
        ModalDriver driver([&](QWidget *window) {
            if (auto *cover = qobject_cast<TCouv *>(window))
                return cover->accept();
            auto *book = qobject_cast<Dial_Serie_T *>(window);
            if (!book || read || !book->pagesBuilt())
                return;
            read = true;
            while (book->page() < book->pageCount()) {
                clock.advance(40'000);
                book->nextPage();
            }
            for (int i = 0; i < 1000 && !book->finEnabled(); ++i)
                book->secondElapsed();
            clock.advance(40'000);
            book->finish();
        });
        // Returns the text that was read and sets speed; a negative text means the reading phase
        // did not finish.
        text = Execute_Dial_Serie_T(nullptr, 1, kLearner, true, speed, -1);
    }
    ASSERT_GE(text, 0);
    ASSERT_GT(speed, 0);
    const type_of version =
        *type_of::decode(files.value(QStringLiteral("jeunesse/serie_t/t%1.tul").arg(text)).left(type_of::kSize));

    QString error;
    const QuestionFile file(files.value(QStringLiteral("jeunesse/serie_t/t%1.Que").arg(text)));
    Learner learner = rightAnswers();
    // Taking the expected verdicts from the text's own question file makes the verification score
    // 3 whichever text was chosen.
    learner.verdicts = file.readVerification(0, error)->expected;
    long answer = -1;
    ASSERT_EQ(run(learner, true, answer, text, speed), 1);

    const QList<Resultat_T> results = stored();
    ASSERT_EQ(results.size(), 1);
    const Resultat_T &r = results.first();
    const int seconds = 7 * kDialogMs / 1000;
    const long questionSpeed = long(version.wordCount() / (seconds / 3600.0));
    const Marks expected = marks(speed, questionSpeed, 96, 3, double(long(version.referenceScore())));
    EXPECT_EQ(r.readingSpeed, speed);
    EXPECT_EQ(r.questionSpeed, questionSpeed);
    EXPECT_EQ(r.questionScore, 96);
    EXPECT_EQ(r.verificationScore, 3);
    EXPECT_EQ(r.overallSpeed, expected.overall);
    EXPECT_EQ(r.comprehension, expected.comprehension);
    EXPECT_EQ(r.finalMark, expected.final);
    EXPECT_EQ(r.textValue, version.textValue());
    EXPECT_EQ(r.text, text);
}

TEST_F(QuestionPhaseTest, EachDialogReadsOnWhereThePreviousStoppedAndTheFourthGivesTheAnswer)
{
    storeReading();
    Learner learner = rightAnswers();
    long answer = -1;
    ASSERT_EQ(run(learner, true, answer), 1);

    const QuestionFile file(que);
    QString error;
    // Question blocks follow the verification block, so reading starts at the verification's next
    // position and walks block by block, as the dialogs must.
    qint64 position = file.readVerification(0, error)->next;
    qint64 afterFourth = -1;
    ASSERT_EQ(learner.shown.size(), 6);
    for (int q = 0; q < 6; ++q) {
        const QuestionBlock block = *file.readQuestion(q, position, error);
        QStringList sentences;
        for (const QString &sentence : block.sentences)
            sentences.append(displayText(sentence));
        EXPECT_EQ(learner.shown[q], sentences) << q;
        position = block.next;
        if (q == 3)
            afterFourth = position;
    }
    // The phase reports the file position just after the fourth question block, which must fall
    // strictly inside the question file.
    EXPECT_EQ(answer, afterFourth);
    EXPECT_GT(answer, 0);
    EXPECT_LT(answer, que.size());
}

TEST_F(QuestionPhaseTest, AFreeChoiceWritesItsRecordToTheFreeChoiceFile)
{
    // Score S equal to the reference R, V = 2: comprehension 47. The text's
    // reference is set to 70: every answer right but questions 4 and 5.
    const int reference = 70;
    header.setReferenceScore(reference);
    seriesTSession().version = header;
    Learner learner = rightAnswers();
    // The third verdict is wrong, so the verification scores 2.
    learner.verdicts = {Verdict::True, Verdict::False, Verdict::True};
    learner.placements[3] = {1};
    learner.placements[4] = {2};

    long answer = -1;
    learner.corrections = 1;
    EXPECT_EQ(run(learner, false, answer), 1);
    // Corrections stay on (button 1), so the control dialog follows each of the seven dialogs.
    EXPECT_EQ(learner.controls, 7); // corrections after every dialog

    const std::optional<Resultat_T> record = Resultat_T::decode(readFile(freeChoiceFile()));
    ASSERT_TRUE(record);
    EXPECT_EQ(readFile(freeChoiceFile()).size(), Resultat_T::kSize);
    EXPECT_EQ(record->comprehension, 47);
    EXPECT_EQ(record->questionScore, reference);
    EXPECT_EQ(record->verificationScore, 2);
    EXPECT_EQ(record->readingSpeed, kReadingSpeed);
    // In free choice the question speed holds the phase's 70 seconds rather than words per hour.
    EXPECT_EQ(record->questionSpeed, 70); // the phase's time in seconds
    const Marks expected = marks(kReadingSpeed, 70, reference, 2, reference);
    EXPECT_EQ(record->overallSpeed, expected.overall);
    EXPECT_EQ(record->finalMark, expected.final);
    EXPECT_EQ(record->textValue, 0);
    EXPECT_EQ(record->text, kText);
    EXPECT_TRUE(stored().isEmpty()); // nothing in the training results

    // The next free choice replaces the file.
    Learner again = rightAnswers();
    // Every answer right gives 96, so a score of 96 shows the second record overwrote the first.
    EXPECT_EQ(run(again, false, answer), 1);
    EXPECT_EQ(Resultat_T::decode(readFile(freeChoiceFile()))->questionScore, 96);
}

TEST_F(QuestionPhaseTest, DecliningCorrectionsTurnsThemOffForTheRestOfThePhase)
{
    Learner learner = rightAnswers();
    learner.corrections = 2;
    long answer = -1;
    EXPECT_EQ(run(learner, false, answer), 1);
    // Declining at the first control dialog leaves it shown only once.
    EXPECT_EQ(learner.controls, 1);
}

TEST_F(QuestionPhaseTest, AbandoningAnyDialogEndsWithMinusFiveAndStoresNothing)
{
    storeReading();
    for (int quitAt : {0, 1, 4, 6}) {
        SCOPED_TRACE(quitAt);
        for (bool official : {true, false}) {
            Learner learner = rightAnswers();
            learner.quitAt = quitAt;
            long answer = -1;
            EXPECT_EQ(run(learner, official, answer), -5);
            const QList<Resultat_T> results = stored();
            ASSERT_EQ(results.size(), 1);
            EXPECT_EQ(results.first().questionScore, -1); // still waiting for its questions
            EXPECT_FALSE(QFile::exists(freeChoiceFile()));
            // The answer position is set once the fourth question is done, so it stays -1 only
            // when the learner quits at or before question 4.
            EXPECT_EQ(answer == -1, quitAt <= 4);
        }
    }
}

TEST_F(QuestionPhaseTest, TheFamiliarFormSpeaksToTheLearnerWithTu)
{
    // Address form 2 makes the verification announcement use "tu"; quitting at the first question
    // still lets both announcements appear.
    FixedAddress familiar(2);
    env().setMainProgram(&familiar);
    Learner learner = rightAnswers();
    learner.quitAt = 1;
    long answer = -1;
    run(learner, false, answer);
    EXPECT_EQ(learner.messages, (QStringList{QStringLiteral("\nNous allons vérifier que tu as bien lu le texte..."),
                                             QStringLiteral("\nNous allons maintenant passer aux questions...")}));
    env().setMainProgram(nullptr);
}

TEST_F(QuestionPhaseTest, MissingOrDamagedQuestionFilesAreReportedAndNothingIsStored)
{
    storeReading();
    struct Case
    {
        const char *name;
        std::function<void()> damage;
        const char *says;
    };
    const QString quePath = paths::seriesText(1, 'T', kText, QStringLiteral("Que"));
    const Case cases[] = {
        {"missing", [&] { QFile::remove(quePath); }, "introuvable ou illisible"},
        {"cut in the second question", [&] { writeFile(quePath, que.left(que.indexOf("\r\n\r\n", que.indexOf("\r\n\r\n") + 4) + 40)); },
         "devrait avoir 5 phrases"},
        {"verification without answers", [&] { writeFile(quePath, QByteArray("Une phrase\r\nDeux\r\nTrois\r\n\r\n")); },
         "sans réponse V, F ou N"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The intact file is restored before each damage, so every case starts from the same
        // question file.
        writeFile(quePath, que);
        c.damage();
        prompts.clear();
        Learner learner = rightAnswers();
        long answer = -1;
        EXPECT_EQ(run(learner, true, answer), -5);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown().first().title, QStringLiteral("Pb de fichiers"));
        EXPECT_TRUE(prompts.shown().first().text.contains(QString::fromUtf8(c.says))) << qPrintable(prompts.shown().first().text);
        EXPECT_EQ(stored().first().questionScore, -1);
    }
}

// An outcome that could not be kept ends the phase as not done, so the
// learner's cycle does not move past it.
TEST_F(QuestionPhaseTest, AnOutcomeThatCannotBeKeptIsReportedAndTheSeriesIsNotDone)
{
    {
        // Saving the free-choice file of learner 3 fails; corrections are declined so only the
        // failure prompt is shown.
        files.failOn(testing::FileOp::Save, QStringLiteral("res3.cho"));
        Learner learner = rightAnswers();
        learner.corrections = 2;
        long answer = -1;
        EXPECT_EQ(run(learner, false, answer), -5);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_TRUE(prompts.shown().first().text.startsWith(QStringLiteral("Le résultat de l'exercice au choix")));
        files.clearFaults();
    }
    {
        storeReading();
        // Saving learner 3's training results fails; the stored reading must come out unchanged.
        files.failOn(testing::FileOp::Save, QStringLiteral("3.RES"));
        Learner learner = rightAnswers();
        long answer = -1;
        EXPECT_EQ(run(learner, true, answer), -5);
        EXPECT_TRUE(prompts.shown().last().text.startsWith(texts::kResultsNotSaved.toString()));
        files.clearFaults();
        ASSERT_EQ(stored().size(), 1);
        EXPECT_EQ(stored().first().questionScore, -1); // the reading alone, as before
    }
}

} // namespace
} // namespace odra
