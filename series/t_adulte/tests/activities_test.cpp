/*
 * Checks the pure parts of the adult series: reading the question file's blocks, scoring and
 * messaging each activity, and deriving the official and free-choice results. Each reader takes
 * the file, a start position and an error string, returns an optional block, and reports failure
 * through that string. A block's next position is where the following reader must start, so blocks
 * are read by chaining it. Inputs come from lines(), which builds CRLF-terminated Win-1252 text
 * the way question files are stored.
 */
#include "series/t_adulte/activities.h"

#include "platform/codec.h"
#include "records/type_of.h"

#include <gtest/gtest.h>

namespace odra::adult {
namespace {

// Every line, the last one included, ends in CRLF, and the text is encoded in Win-1252, so
// accented words such as clé compare equal after reading.
QByteArray lines(const QStringList &all) { return toWin1252(all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// Fifteen candidates, the key words marked at file ranks 0, 2, 4, 6, 8, 10, 12.
QStringList keyWordLines()
{
    QStringList words;
    // With fifteen places, i = 14 is even but fails i < 14, so it becomes autre14: exactly seven
    // words are starred and eight are not.
    for (int i = 0; i < kKeyWordPlaces; ++i)
        words.append(i % 2 == 0 && i < 14 ? QStringLiteral("clé%1*").arg(i) : QStringLiteral("autre%1").arg(i));
    return words;
}

// For each pattern, the k-th starred word in file order lands on places[k], and the unstarred ones
// fill the gaps in file order.
TEST(AdultKeyWords, EachPatternPutsTheKeyWordsOnItsPlacesInFileOrder)
{
    // The empty line and the sentinel "suite" after the list let the test see where next stops.
    const AdultQuestionFile file(lines(keyWordLines() + QStringList{QString(), QStringLiteral("suite")}));
    for (int pattern = 0; pattern < kKeyWordPatternCount; ++pattern) {
        QString error;
        const std::optional<KeyWordBlock> block = readKeyWords(file, 0, pattern, error);
        ASSERT_TRUE(block) << error.toStdString();
        const auto &places = kKeyWordPatterns[std::size_t(pattern)];
        for (int k = 0; k < kTrueKeyWords; ++k) {
            // Key word k is clé(2k) because only even ranks are starred, and the star is stripped
            // on reading.
            EXPECT_EQ(block->words[std::size_t(places[std::size_t(k)])], QStringLiteral("clé%1").arg(2 * k));
            EXPECT_TRUE(block->isKey[std::size_t(places[std::size_t(k)])]);
        }
        // The others fill the remaining places in file order.
        QStringList others;
        for (int p = 0; p < kKeyWordPlaces; ++p) {
            if (!block->isKey[std::size_t(p)])
                others.append(block->words[std::size_t(p)]);
        }
        // The seven odd ranks plus rank 14.
        EXPECT_EQ(others, (QStringList{"autre1", "autre3", "autre5", "autre7", "autre9", "autre11", "autre13", "autre14"}));
        // Past the fifteen lines and the empty line.
        qint64 next = block->next;
        EXPECT_EQ(file.line(next), QByteArray("suite"));
    }
    // Pattern 0 in full, as the first dialog of a run may show it.
    QString error;
    // Dereferenced without a check because the loop above already asserted that every pattern
    // reads.
    const KeyWordBlock block = *readKeyWords(file, 0, 0, error);
    EXPECT_EQ(block.words[0], "clé0");
    EXPECT_EQ(block.words[1], "clé2");
    EXPECT_EQ(block.words[2], "autre1");
    EXPECT_EQ(block.words[6], "clé4");
    // Pattern 0 traced: key words sit at 0, 1, 6, …, 14, and autre1 takes place 2 as the first
    // unstarred word.
    EXPECT_EQ(block.words[14], "clé12");
}

// The same error string is reused, so each message check sees only the call just before it.
TEST(AdultKeyWords, AListShortOrWronglyMarkedIsRefusedInFrench)
{
    QString error;
    // Twelve lines, fewer than the fifteen places, must fail on length.
    QStringList shortList = keyWordLines().mid(0, 12);
    EXPECT_FALSE(readKeyWords(AdultQuestionFile(lines(shortList)), 0, 0, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Mots-clés"))) << error.toStdString();

    QStringList eight = keyWordLines();
    // A star added on rank 1 gives eight starred words.
    eight[1] += QLatin1Char('*');
    EXPECT_FALSE(readKeyWords(AdultQuestionFile(lines(eight)), 0, 0, error));
    QStringList six = keyWordLines();
    // chop(1) drops the star of clé0, leaving six starred words.
    six[0].chop(1);
    EXPECT_FALSE(readKeyWords(AdultQuestionFile(lines(six)), 0, 3, error));
    EXPECT_TRUE(error.contains(QStringLiteral("moins de sept"))) << error.toStdString();
}

TEST(AdultKeyWords, CountsAllowedAndTheirMessages)
{
    struct Case { adult::Run run; int ticked; int message; };
    // In these cases Run::First accepts 1 to 3 ticks (-1, no message) and gives 3 for none and 6
    // for four. Run::Later accepts 7 and gives 4 for 0, 6 or 8.
    for (const Case &c : {Case{Run::First, 0, 3}, Case{Run::First, 1, -1}, Case{Run::First, 3, -1},
                          Case{Run::First, 4, 6}, Case{Run::Later, 6, 4}, Case{Run::Later, 7, -1},
                          Case{Run::Later, 8, 4}, Case{Run::Later, 0, 4}})
        EXPECT_EQ(keyWordCountMessage(c.run, c.ticked), c.message) << int(c.run) << " " << c.ticked;
    // The second argument picks vous over tu. Each text begins with CRLF.
    EXPECT_EQ(messageText(AdultMessage::AtLeastOneKeyWord, false), QStringLiteral("\r\nTu dois cliquer sur au moins UN mot-clé…"));
    EXPECT_EQ(messageText(AdultMessage::AtMostThreeKeyWords, true),
              QStringLiteral("\r\nVous devez cliquer AU MAXIMUM sur TROIS mots-clés…"));
    EXPECT_EQ(messageText(AdultMessage::NotFinished, true), QStringLiteral("\r\nVous n'avez pas terminé."));
}

// The second argument earns a bonus that these cases pin: 0 adds nothing, 2 adds 2, and 4, 6 or 7
// add 4. The sum is then multiplied by 1.5, e.g. (0 + 4 + 4) x 1.5 = 12.
TEST(AdultKeyWords, SecondRunBonusThenHalfAgain)
{
    EXPECT_DOUBLE_EQ(totalAfterKeyWords(3, 2), 10.5); // (3 + 2 + 2) x 1.5
    EXPECT_DOUBLE_EQ(totalAfterKeyWords(3, 6), 19.5); // (3 + 6 + 4) x 1.5
    EXPECT_DOUBLE_EQ(totalAfterKeyWords(2, 0), 3.0);
    EXPECT_DOUBLE_EQ(totalAfterKeyWords(0, 4), 12.0);
    EXPECT_DOUBLE_EQ(totalAfterKeyWords(3, 7), 21.0);

    QString error;
    const KeyWordBlock block = *readKeyWords(AdultQuestionFile(lines(keyWordLines())), 0, 1, error);
    std::array<bool, kKeyWordPlaces> ticked{};
    ticked[1] = ticked[4] = true; // key words of pattern 1
    ticked[0] = true;             // not one
    // Only ticks on key places count, so the extra tick on place 0 leaves the score at 2.
    EXPECT_EQ(keyWordScore(block, ticked), 2);
}

// A sentence ends with '/'. A line without it goes on into the next one, joined by CRLF. The true
// continuation is first in the file and is moved to the drawn place. Choosing it scores 9, any
// other place 0, and a block with only one sentence is refused.
TEST(AdultContinuation, TheTrueSentenceGoesToItsDrawnPlace)
{
    const AdultQuestionFile file(lines({"Vraie suite/", "Autre A/", "Autre B/", "Autre", "sur deux lignes/", "Autre D/", ""}));
    for (int place = 0; place < kContinuationSentences; ++place) {
        QString error;
        const ContinuationBlock block = *readContinuation(file, 0, place, error);
        EXPECT_EQ(block.sentences.indexOf(QStringLiteral("Vraie suite")), place);
        EXPECT_EQ(continuationScore(block, place), 9);
        // (place + 1) % 5 always names another of the five places.
        EXPECT_EQ(continuationScore(block, (place + 1) % 5), 0);
        EXPECT_TRUE(block.sentences.contains(QStringLiteral("Autre\r\nsur deux lignes")));
    }
    QString error;
    EXPECT_FALSE(readContinuation(AdultQuestionFile(lines({"Seule/", ""})), 0, 0, error));
}

// Three summaries, then six reactions. A '*' before the slash, with or without a space, marks the
// faithful summary or a justified reaction, and is stripped along with that space.
TEST(AdultSummaries, FaithfulResumeAndEachReactionJudged)
{
    const AdultQuestionFile file(lines({"Résumé partiel/", "Résumé fidèle */", "Résumé faux/", "Réac juste*/",
                                        "Réac fausse/", "Réac juste 2*/", "Réac fausse 2/", "Réac juste 3 */",
                                        "Réac fausse 3/", ""}));
    QString error;
    const SummaryBlock block = *readSummaries(file, 0, error);
    EXPECT_EQ(block.rightSummary, 1);
    EXPECT_EQ(block.summaries[1], QStringLiteral("Résumé fidèle"));
    EXPECT_EQ(block.reactions[0], QStringLiteral("Réac juste"));
    EXPECT_EQ(block.justified, (std::array<bool, 6>{true, false, true, false, true, false}));
    // Faithful summary 10, plus 2 for each reaction ticked exactly when it is justified: 10 + 6 x
    // 2 = 22.
    EXPECT_EQ(summaryScore(block, 1, {true, false, true, false, true, false}), 22);
    EXPECT_EQ(summaryScore(block, 0, {true, true, false, false, false, false}), 2 + 2 + 2); // r1, r4, r6 right
    // An empty choice ticks nothing, which is right for the three unjustified reactions: 10 + 3 x
    // 2.
    EXPECT_EQ(summaryScore(block, 1, {}), 10 + 6);

    const AdultQuestionFile two(lines({"A*/", "B*/", "C/", "1/", "2/", "3/", "4/", "5/", "6/", ""}));
    // Two starred summaries make the block invalid.
    EXPECT_FALSE(readSummaries(two, 0, error));
}

TEST(AdultLayout, KindPanelsAndTheTwoModesMarks)
{
    // The header gives the kind, then a 1-based panel for each of the four views, stored 0-based:
    // "3 1 5 2" becomes {2, 0, 4, 1}.
    const AdultQuestionFile file(lines({"revue 3 1 5 2", "Un/", "Deux/", "Trois/", "Quatre/", "Cinq/", ""}));
    QString error;
    const LayoutBlock block = *readLayout(file, 0, error);
    EXPECT_EQ(block.kind, DocumentKind::Review);
    EXPECT_EQ(block.panelOfView, (std::array<int, 4>{2, 0, 4, 1}));
    EXPECT_EQ(block.panels[4], QStringLiteral("Cinq"));
    EXPECT_EQ(partsOf(block.kind), (std::array<Part, 4>{Part::Title, Part::Standfirst, Part::KeyWords, Part::Notes}));
    EXPECT_EQ(pictureOf(Part::Notes), QStringLiteral("Bloc.dib"));
    EXPECT_EQ(pictureOf(Part::Standfirst, true), QStringLiteral("Chapo6.dib"));

    // 3 points per part named in its place: four right give 12. Swapping the first two and leaving
    // the last empty leaves one right, 3.
    EXPECT_EQ(namingScore(block, {Part::Title, Part::Standfirst, Part::KeyWords, Part::Notes}), 12);
    EXPECT_EQ(namingScore(block, {Part::Standfirst, Part::Title, Part::KeyWords, std::nullopt}), 3);
    // View 2 maps to panel 4, so only panel 4 scores its 4 points.
    EXPECT_EQ(panelScore(block, 2, 4), 4);
    EXPECT_EQ(panelScore(block, 2, 3), 0);

    // An unknown kind, only three numbers, a repeated panel, and a panel beyond five.
    for (const char *bad : {"journal 1 2 3 4", "presse 1 2 3", "livre 1 1 2 3", "presse 1 2 3 6"}) {
        EXPECT_FALSE(readLayout(AdultQuestionFile(lines({bad, "a/", "b/", "c/", "d/", "e/", ""})), 0, error)) << bad;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Mise en page"))) << error.toStdString();
    }
}

TEST(AdultLayout, TheTwentyFourOrderingsInLexicographicOrder)
{
    // 24 = 4!, and each leading digit covers 3! = 6 entries, so index 6 is the first ordering
    // starting with 2.
    const auto &all = viewOrderings();
    EXPECT_EQ(all.front(), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(all[1], (std::array<int, 4>{1, 2, 4, 3}));
    EXPECT_EQ(all[6], (std::array<int, 4>{2, 1, 3, 4}));
    EXPECT_EQ(all[23], (std::array<int, 4>{4, 3, 2, 1}));
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1], all[i]);
}

TEST(AdultLabelled, FivePointsForEachLabelOnItsSentence)
{
    // Entry i is the label put on sentence i. Each one equal to i earns 5, so {1, 0, 2, 4} scores
    // only sentence 2, and -1 scores nothing.
    EXPECT_EQ(labelledScore({0, 1, 2, 3}), 20);
    EXPECT_EQ(labelledScore({1, 0, 2, 4}), 5);
    EXPECT_EQ(labelledScore({-1, -1, -1, -1}), 0);
}

TEST(AdultStorage, TrainingHandsTheTotalAndNoVerification)
{
    type_of version;
    version.setWordCount(900);
    version.setReferenceScore(70.6);
    // The score and the reference are truncated (81.5 to 81, 70.6 to 70), and verification is -2.
    const AdultOutcome outcome = officialOutcome(version, 81.5, 180);
    EXPECT_EQ(outcome.score, 81);
    EXPECT_EQ(outcome.verification, -2);
    EXPECT_EQ(outcome.speed, 18000);
    EXPECT_EQ(outcome.reference, 70);
}

TEST(AdultStorage, FreeChoiceComprehensionIsNotWeighted)
{
    // P = ((70 - 70) x 100 / 70) x 0.5 + 50 = 50, where the youth series
    // would weight it by its verification.
    const Resultat_T atPar = freeChoiceRecord(20000, 300, 70.5, 70, 2);
    // Both stored scores take the truncated total, 70.5 becoming 70.
    EXPECT_EQ(atPar.questionScore, 70);
    EXPECT_EQ(atPar.verificationScore, 70);
    EXPECT_EQ(atPar.comprehension, 50);
    EXPECT_EQ(atPar.questionSpeed, 300);
    EXPECT_EQ(atPar.overallSpeed, 14371); // (2.5 x 20000 + 300) x 2 / 7
    EXPECT_EQ(atPar.text, 2);
    EXPECT_EQ(atPar.textValue, 0);
    // A = 0.625 x 50 - 12.5 = 18.75; B = (14371 - 3000) / 540
    EXPECT_EQ(atPar.finalMark, 38); // 18.75 + 21.06 - 2.31 / 2

    const Resultat_T best = freeChoiceRecord(20000, 300, 150, 50, 0);
    // The formula gives ((150 - 50) x 2) x 0.5 + 50 = 150, and comprehension is capped at 100.
    EXPECT_EQ(best.comprehension, 100);
    const Resultat_T poor = freeChoiceRecord(20000, 300, 10, 50, 0);
    EXPECT_EQ(poor.comprehension, 10); // ((10 - 50) x 2) x 0.5 + 50
}

TEST(AdultStorage, FreeChoiceComprehensionCountsTheHalfPoint)
{
    // P = ((42.5 - 40) x 100 / 40) x 0.5 + 50 = 53.125, where the truncated
    // total 42 would give 52.5.
    const Resultat_T record = freeChoiceRecord(20000, 300, 42.5, 40, 5);
    EXPECT_EQ(record.comprehension, 53);
    EXPECT_EQ(record.questionScore, 42);
    EXPECT_EQ(record.verificationScore, 42);
    // A = 0.625 x 53.125 - 12.5 = 20.703; B = (14371 - 3000) / 540 = 21.057
    EXPECT_EQ(record.finalMark, 41); // 20.703 + 21.057 - 0.354 / 2 = 41.58
}

} // namespace
} // namespace odra::adult
