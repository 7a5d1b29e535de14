/*
 * Tests the Series B file readers and writers. The first two tests check the pure parsers:
 * readQuestions on good, short, long, unmarked and doubly marked input, and readText on whole and
 * cut texts. The fixture tests use HouseholdTest for writeFile/readFile and its prompts recorder.
 * They check that loadText and loadHistory name the missing or damaged file in a prompt, and that
 * saveFreeChoice and saveTraining write histories and results that read back equal.
 */
#include "series/b/series_b_files.h"

#include "b_fixture.h"
#include "platform/codec.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "results_store/resultat.h"

#include <gtest/gtest.h>

namespace odra::exo_b {
namespace {

// Builds `count` Windows-1252 lines ending in "\r\n". Every line i with i % 5 == 0 is a question,
// and every other line is "réponse i". Only lines with i % 5 == 2 carry `mark`, so each complete
// block has its second answer marked.
QByteArray questionLines(int count, const char *mark = "*")
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const bool right = i % 5 == 2;
        const QString line = i % 5 == 0 ? QString::fromUtf16(u"Où est-il\u00A0?") : QStringLiteral("réponse %1").arg(i);
        bytes += toWin1252(line) + (right ? mark : "") + "\r\n";
    }
    return bytes;
}

TEST(SeriesBFiles, TheQuestionFileHasFifteenLinesAndOneMarkedAnswerPerQuestion)
{
    const std::optional<Questions> q = readQuestions(questionLines(15));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->at(0).text, QString::fromUtf16(u"Où est-il\u00A0?"));
    EXPECT_EQ(q->at(1).answers, (QStringList{"réponse 6", "réponse 7", "réponse 8", "réponse 9"})); // mark removed
    EXPECT_EQ(q->at(2).right, 1);
    // encodeQuestions writes the same layout with "\r\n" and the mark on the right answer, so the
    // round trip gives equal answers.
    EXPECT_EQ(readQuestions(encodeQuestions(*q)).value()[1].answers, q->at(1).answers);

    // Short, long, unmarked, doubly marked: refused.
    EXPECT_FALSE(readQuestions(questionLines(14)));
    EXPECT_FALSE(readQuestions(questionLines(16)));
    EXPECT_FALSE(readQuestions(questionLines(15, "")));
    QByteArray twice = questionLines(15);
    twice.replace(toWin1252(u"réponse 4\r\n"), toWin1252(u"réponse 4*\r\n"));
    EXPECT_FALSE(readQuestions(twice));
    // Without its last line end, and with "\n" alone, it is read the same.
    EXPECT_TRUE(readQuestions(questionLines(15).chopped(2)));
    EXPECT_TRUE(readQuestions(questionLines(15).replace("\r\n", "\n")));
}

TEST(SeriesBFiles, ATextNeedsWordsAndItsLastWordEndsTheText)
{
    TexteSerieB text;
    for (const char *w : {"Le ", "vent "}) {
        Mot_B word;
        word.text = QString::fromLatin1(w);
        text.words.append(word);
    }
    // Neither word was given a paragraph end. readText sets it on the last word, so the decoded
    // text has it.
    const std::optional<TexteSerieB> read = readText(text.encode());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->words.last().paragraphEnd, 1);
    EXPECT_FALSE(readText(text.encode().left(52))); // no word
    EXPECT_FALSE(readText(text.encode().left(30)));
    // A word with empty text makes the whole text refused, even though decoding succeeds.
    text.words[1].text.clear();
    EXPECT_FALSE(readText(text.encode()));
}

class SeriesBFilesTest : public odra::testing::HouseholdTest
{
};

TEST_F(SeriesBFilesTest, AMissingOrDamagedFileIsNamedToTheUser)
{
    const QString tul = paths::seriesText(1, 'B', 3, QStringLiteral("tul"));
    const QString que = paths::seriesText(1, 'B', 3, QStringLiteral("Que"));
    EXPECT_FALSE(loadText(1, 3));
    // Each failed load in this test adds one prompt, and that prompt ends with the path of the
    // file at fault.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown().last().text.endsWith(tul)) << prompts.shown().last().text.toStdString();

    TexteSerieB text;
    text.words.append(Mot_B{.text = QStringLiteral("Fin.")});
    writeFile(tul, text.encode());
    EXPECT_FALSE(loadText(1, 3));
    EXPECT_TRUE(prompts.shown().last().text.endsWith(que));
    // Twelve lines: the file exists but is refused, and the prompt calls it damaged ("abîmé")
    // instead of naming a missing file.
    writeFile(que, questionLines(12));
    EXPECT_FALSE(loadText(1, 3));
    EXPECT_TRUE(prompts.shown().last().text.contains(QStringLiteral("abîmé")));
    writeFile(que, questionLines(15));
    EXPECT_TRUE(loadText(1, 3));
    // A successful load adds no prompt, so the count stays at the three failures.
    EXPECT_EQ(prompts.shown().size(), 3);
}

TEST_F(SeriesBFilesTest, TheHistoryIsWrittenWholeAndAShortOneIsRefused)
{
    Historique_B h{.stage1Size = 6, .stage1Time = 290, .stage2Size = 8, .stage2Time = 290, .stage3Size = 8,
                   .stage3Time = 220, .errors = 1, .learner = 0, .text = 2, .answers = {1, 2, 0}};
    EXPECT_TRUE(saveFreeChoice(0, h));
    // The free-choice history file holds exactly the encoded record.
    EXPECT_EQ(readFile(paths::history('B', 0, paths::HistoryKind::FreeChoice)), h.encode());

    EXPECT_FALSE(loadHistory(0)); // no training yet
    EXPECT_EQ(prompts.shown().size(), 1);
    const QString his = paths::history('B', 0, paths::HistoryKind::Training);
    // Truncated history bytes are refused, and the prompt names the training history path.
    writeFile(his, h.encode().left(40));
    EXPECT_FALSE(loadHistory(0));
    EXPECT_TRUE(prompts.shown().last().text.endsWith(his));

    // The result store needs the learner created before saveTraining can store a result.
    Resultat().Cree_Individu(0);
    Resultat_B r;
    r.text = 2;
    EXPECT_TRUE(saveTraining(0, r, h));
    EXPECT_EQ(loadHistory(0), h);
    Resultat_B stored;
    // Get_Serie_B returns 1 when a result is found, and fills `stored` with the saved Resultat_B.
    EXPECT_EQ(Resultat().Get_Serie_B(0, 0, stored), 1);
    EXPECT_EQ(stored, r);
}

} // namespace
} // namespace odra::exo_b
