/*
 * Tests reading the series T question file and scoring its answers. The main test compiles the
 * bundled data directory and walks each compiled question file block by block: the verification
 * block at offset 0, then six question blocks, each starting at the offset the previous block
 * returned as `next`. It checks every block against the matching .texte source, which `readSource`
 * parses independently. Hand-built byte strings cover the line conventions and the error messages.
 * The scoring tests check verification and question scores, sentence shuffling, and the speed and
 * record helpers.
 */
#include "series/t/questions.h"

#include "platform/typography.h"
#include "records/type_of.h"
#include "tools/atelier/atelier.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace odra {
namespace {

// The statements and the question items of a .texte source, read plainly:
// items start with "- ", following lines continue them on a new line.
struct Source
{
    // One entry per line of the "@v" section, kept in step with `verdicts` by index.
    QStringList statements;
    QList<Verdict> verdicts;
    // One list per "@question" section, in file order, each holding that question's items.
    QList<QStringList> questions;
};

// Tracks the last "@" line as the current section, so the same kind of line is read differently
// under "@v" and under "@question".
Source readSource(const QString &path)
{
    QFile file(path);
    // EXPECT rather than ASSERT: a file that won't open gives an empty source, and the size
    // assertions in the caller then fail.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    Source source;
    QString section;
    // Splitting on '\n' and trimming each line also drops the '\r' of CRLF endings.
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('@'))) {
            section = line;
            // Each "@question" heading opens a new list, so the item lines below it append to
            // `questions.last()`.
            if (section.startsWith(QLatin1String("@question")))
                source.questions.append(QStringList());
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the ASCII prefix "@v" is compared, which avoids matching on the accented section
        // name.
        if (section.startsWith(QLatin1String("@v"))) { // "@vérification"
            const QChar answer = line.at(0);
            // The first character gives the verdict: 'V' is True, 'F' is False, and any other
            // character is NotSaid.
            source.verdicts.append(answer == u'V' ? Verdict::True : answer == u'F' ? Verdict::False : Verdict::NotSaid);
            // The statement is the text after the first ':'. With no ':', indexOf gives -1, so
            // mid(0) keeps the whole line, verdict letter included.
            source.statements.append(frenchTypography(line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed()));
        } else if (section.startsWith(QLatin1String("@question"))) {
            // A '-' starts a new item. Any other line is appended to the last item after a CRLF,
            // which is how QuestionFile returns a sentence that spans two lines.
            if (line.startsWith(QLatin1Char('-')))
                source.questions.last().append(frenchTypography(line.mid(1).trimmed()));
            else
                source.questions.last().last() += QStringLiteral("\r\n") + frenchTypography(line);
        }
    }
    return source;
}

// For each of the 15 youth texts, the compiled file must match its source block by block and end
// exactly at its last byte.
TEST(SeriesTQuestionFile, ReadsEveryBundledTextBlockByBlock)
{
    // The whole data directory is compiled once, and each text's compiled bytes are then looked up
    // by path in the resulting tree.
    const atelier::Compilation compiled = atelier::compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    ASSERT_TRUE(compiled.ok());
    // Every text of the youth library, one per training plan.
    for (int text = 0; text < 15; ++text) {
        SCOPED_TRACE(text);
        const QByteArray bytes =
            compiled.tree.files().value(QStringLiteral("jeunesse/serie_t/t%1.Que").arg(text));
        ASSERT_FALSE(bytes.isEmpty());
        const Source source =
            readSource(QStringLiteral(ODRA_SOURCE_DIR "/data/textes/jeunesse/serie_t/t%1.texte").arg(text));
        // The source shape is checked first, so that a malformed .texte fails here instead of in
        // the comparisons below.
        ASSERT_EQ(source.statements.size(), 3);
        ASSERT_EQ(source.questions.size(), 6);

        const QuestionFile file(bytes);
        QString error;
        // The verification block starts at offset 0, and its `next` is the first byte of question
        // block 0.
        const std::optional<VerificationBlock> verification = file.readVerification(0, error);
        ASSERT_TRUE(verification) << qPrintable(error);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(verification->statements[i], source.statements[i]);
            EXPECT_EQ(verification->expected[i], source.verdicts[i]);
        }

        // The blocks are chained: each read starts where the previous one ended, and `next` must
        // move strictly forward.
        qint64 position = verification->next;
        qint64 answer = -1;
        for (int q = 0; q < 6; ++q) {
            const std::optional<QuestionBlock> block = file.readQuestion(q, position, error);
            ASSERT_TRUE(block) << q << qPrintable(error);
            EXPECT_EQ(block->sentences, source.questions[q]) << q;
            EXPECT_GT(block->next, position);
            position = block->next;
            // After block 3 is read, `position` is the start of block 4, the fifth block. It is
            // kept to check that reading can restart there.
            if (q == 3)
                answer = position;
        }
        EXPECT_EQ(position, bytes.size());
        // The phase's answer: where the fifth block starts.
        EXPECT_TRUE(file.readQuestion(4, answer, error));
    }
}

TEST(SeriesTQuestionFile, FollowsTheLineConventions)
{
    // A verification line ends with a space and its verdict letter, and an empty CRLF line closes
    // each block. A question item ends with '/', and a line without one continues onto the next
    // line. The \xe8 bytes must come back as 'è'.
    const QByteArray bytes = "Un chat est roux V\r\nIl pleut F\r\nIl a faim N\r\n\r\n"
                             "Premi\xe8re phrase/\r\nDeuxi\xe8me\r\nsur deux lignes/\r\nTrois/\r\nQuatre/\r\n\r\n"
                             "Un/\r\nDeux/\r\n\r\n";
    const QuestionFile file(bytes);
    QString error;
    const std::optional<VerificationBlock> v = file.readVerification(0, error);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->statements[0], QStringLiteral("Un chat est roux"));
    EXPECT_EQ(v->expected[1], Verdict::False);
    EXPECT_EQ(v->expected[2], Verdict::NotSaid);
    // Each line plus its CRLF: 18+2 for "Un chat est roux V", 10+2, 11+2, then 2 for the empty
    // line, which gives 47.
    EXPECT_EQ(v->next, 18 + 2 + 10 + 2 + 11 + 2 + 2);

    const std::optional<QuestionBlock> q = file.readQuestion(0, v->next, error);
    ASSERT_TRUE(q) << qPrintable(error);
    EXPECT_EQ(q->sentences, (QStringList{QStringLiteral("Première phrase"),
                                         QStringLiteral("Deuxième\r\nsur deux lignes"), QStringLiteral("Trois"),
                                         QStringLiteral("Quatre")}));
    // `next` skips the closing empty line and lands on the first byte of the following block.
    EXPECT_EQ(q->next, bytes.indexOf("Un/"));

    // Two items where question 6 wants four: a French message, no block.
    EXPECT_FALSE(file.readQuestion(5, q->next, error));
    EXPECT_EQ(error, QStringLiteral("La question 6 du fichier des questions devrait avoir 4 phrases\u00A0; elle en a 2."));
}

TEST(SeriesTQuestionFile, ReportsShortOrMalformedFiles)
{
    QString error;
    // An empty file gives no block, but it must still leave an error message.
    EXPECT_FALSE(QuestionFile(QByteArray()).readVerification(0, error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    // 'X' is not a verdict letter, and the error names the statement by its 1-based number.
    EXPECT_FALSE(QuestionFile("Vrai V\r\nFaux X\r\nRien N\r\n\r\n").readVerification(0, error));
    EXPECT_TRUE(error.contains(QStringLiteral("affirmation 2"))) << qPrintable(error);
    // The first call starts past the end of the bytes. The second asks for question index 6, one
    // past the six questions 0 to 5.
    EXPECT_FALSE(QuestionFile("Un/\r\n").readQuestion(0, 500, error)); // past the end
    EXPECT_FALSE(QuestionFile("Un/\r\n").readQuestion(6, 0, error));
}

TEST(SeriesTQuestionFile, FormalExplanationsSayVousTwice)
{
    // The sentence mixes the two replaced "toi" forms with a "toi" that stays and with "toit",
    // which contains "toi" inside a word.
    const QString text = QStringLiteral("Demande-toi ce qui arrive ; à toi de voir, toi seul, sous le toit.");
    // With `formal` false, the text comes back unchanged.
    EXPECT_EQ(formalExplanation(text, false), text);
    EXPECT_EQ(formalExplanation(text, true),
              QStringLiteral("Demande-vous ce qui arrive ; à vous de voir, toi seul, sous le toit."));
}

TEST(SeriesTScoring, VerificationCountsTheExpectedAnswers)
{
    using enum Verdict;
    // The score counts the positions where the answer equals the expected verdict. In the second
    // case only position 0 matches, so the score is 1.
    EXPECT_EQ(verificationScore({True, False, NotSaid}, {True, False, NotSaid}), 3);
    EXPECT_EQ(verificationScore({True, False, NotSaid}, {True, NotSaid, False}), 1);
    EXPECT_EQ(verificationScore({True, True, True}, {False, False, NotSaid}), 0);
}

TEST(SeriesTScoring, QuestionTable)
{
    // `placement[label]` is where the user put that label, and -1 means the label was not placed.
    struct Case { int question; QList<int> placement; int score; };
    const Case cases[] = {
        {0, {0, 1, 2}, 18}, {0, {0, 2, 1}, 7}, {0, {3, 1, 2}, 11}, {0, {1, 0, 3}, 0}, {0, {-1, 1, -1}, 6},
        {1, {0, 1, 2, 3}, 24}, {1, {0, 1, 3, 4}, 12}, {2, {4, 1, 2, 0}, 12},
        {3, {0}, 14}, {3, {1}, 0}, {4, {0}, 12}, {4, {2}, 0},
        // Question 6: its two labels read alike; either one on either of the
        // first two sentences gives 4 for the whole question.
        {5, {0, 1}, 4}, {5, {1, 0}, 4}, {5, {1, 3}, 4}, {5, {2, 0}, 4}, {5, {2, 3}, 0}, {5, {-1, -1}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(questionScore(c.question, c.placement), c.score) << c.question;

    // Putting every label on the sentence with its own index is the right answer, so the sum over
    // the six questions must reach the maximum score.
    int best = 0;
    for (int q = 0; q < 6; ++q) {
        QList<int> right;
        for (int label = 0; label < kLabelsPerQuestion[q]; ++label)
            right.append(label);
        best += questionScore(q, right);
    }
    EXPECT_EQ(best, kMaxQuestionScore);
}

TEST(SeriesTScoring, SentencesGetDistinctPositions)
{
    // A fixed seed keeps the 20 rounds repeatable.
    QRandomGenerator generator(42);
    QSet<QList<int>> orders;
    for (int round = 0; round < 20; ++round) {
        const QList<int> positions = sentencePositions(5, generator);
        QList<int> sorted = positions;
        std::sort(sorted.begin(), sorted.end());
        // Each result must be a permutation of 0 to 4: every position once, none repeated.
        EXPECT_EQ(sorted, (QList<int>{0, 1, 2, 3, 4}));
        orders.insert(positions);
    }
    // More than one distinct order across the rounds shows that the positions are shuffled, not
    // fixed.
    EXPECT_GT(orders.size(), 1);
}

TEST(SeriesTScoring, OfficialOutcomeCarriesTheQuestionSpeed)
{
    type_of version;
    version.setWordCount(300);
    version.setReferenceScore(64.9);
    // 300 words in 120 s gives 300 × 3600 / 120 = 9000 words per hour.
    const QuestionOutcome outcome = officialOutcome(version, 70, 2, 120);
    EXPECT_EQ(outcome.score, 70);
    EXPECT_EQ(outcome.verification, 2);
    EXPECT_EQ(outcome.speed, 9000);
    // 300 × 3600 / 60.9 = 17733.99…, truncated to 17733, so fractional seconds count.
    EXPECT_EQ(officialOutcome(version, 70, 2, 60.9).speed, 17733); // milliseconds count
    // The reference 64.9 is truncated to 64.
    EXPECT_EQ(outcome.reference, 64);
    // 1080000 = 300 × 3600 / 1, so zero seconds is treated as one second.
    EXPECT_EQ(officialOutcome(version, 70, 2, 0).speed, 1080000); // no division by zero
}

TEST(SeriesTScoring, FreeChoiceRecordGoesThroughTheSharedMarks)
{
    const Resultat_T record = freeChoiceRecord(12000, 300, 60, 2, 60, 3);
    EXPECT_EQ(record.comprehension, 47); // 50 x 0.95, truncated
    EXPECT_EQ(record.readingSpeed, 12000);
    EXPECT_EQ(record.questionSpeed, 300);
    EXPECT_EQ(record.overallSpeed, int((2.5 * 12000 + 300) * 2 / 7));
    EXPECT_EQ(record.questionScore, 60);
    EXPECT_EQ(record.verificationScore, 2);
    EXPECT_EQ(record.textValue, 0);
    EXPECT_EQ(record.text, 3);
    // The final mark depends on shared marking not shown here, so only its 0 to 100 range is
    // checked.
    EXPECT_GE(record.finalMark, 0);
    EXPECT_LE(record.finalMark, 100);
}

} // namespace
} // namespace odra
