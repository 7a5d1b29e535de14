#include "series/f/card.h"
#include "series/f/f_texts.h"

#include "f_fixture.h"
#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra::exo_f {
namespace {

using testing::kRightKeyWordList;
using testing::smallCard;

void answerAllRight(Card &card)
{
    card.choose(Group::Support, 2);
    card.choose(Group::Title, 0);
    card.choose(Group::Summary, 4);
    for (int j : kRightKeyWordList)
        card.tick(j, true);
}

TEST(SeriesFCardFile, ReadsWhatTheAtelierWritesAndRefusesABrokenCard)
{
    const CardContents card = smallCard();
    const QByteArray bytes = encodeCard(card);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 35); // 34 lines and what follows the last end of line
    EXPECT_EQ(lines.at(0), "Support\r");
    EXPECT_EQ(lines.at(3), "support 2*\r");      // the right support
    EXPECT_EQ(lines.at(1), "support 01\r");      // the others carry a digit
    EXPECT_EQ(lines.at(7), "Titre de l'extrait\xA0:\r");
    EXPECT_EQ(lines.at(8), "titre 00\r");        // the right title ends with 0
    EXPECT_EQ(lines.at(9), "titre 11\r");
    EXPECT_EQ(lines.at(14), "Mots-Cl\xE9s\r");
    EXPECT_EQ(lines.at(15), "mot 0*\r");
    EXPECT_EQ(lines.at(16), "mot 1\r");          // a wrong key word has no marker
    EXPECT_EQ(lines.at(33), "Un r\xE9sum\xE9, le 4.0\r");

    const std::optional<CardContents> read = readCard(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->supports, card.supports);
    EXPECT_EQ(read->titles, card.titles);
    EXPECT_EQ(read->keyWords, card.keyWords);
    EXPECT_EQ(read->summaries, card.summaries);
    EXPECT_EQ(read->rightSupport, 2);
    EXPECT_EQ(read->rightTitle, 0);
    EXPECT_EQ(read->rightSummary, 4);
    EXPECT_EQ(read->rightKeyWords, card.rightKeyWords);
    EXPECT_EQ(read->keyWordCaption, QStringLiteral("Mots-Clés"));

    // Cut short, two right titles, three right key words.
    EXPECT_FALSE(readCard(bytes.first(bytes.lastIndexOf("Un r"))));
    QByteArray twoTitles = bytes;
    twoTitles.replace("titre 11\r", "titre 10\r");
    EXPECT_FALSE(readCard(twoTitles));
    QByteArray threeKeys = bytes;
    threeKeys.replace("mot 0*\r", "mot 0\r");
    EXPECT_FALSE(readCard(threeKeys));
}

TEST(SeriesFCard, ValidationFreezesRightAnswersUnchecksWrongOnesAndCountsKeyWords)
{
    Card card(smallCard());
    EXPECT_EQ(card.keyWordCounter(), QStringLiteral("[4]  "));

    // Nothing chosen, then a group left empty: the card is incomplete.
    EXPECT_EQ(card.validate(), Card::Outcome::Incomplete);
    card.choose(Group::Support, 5); // the last support: wrong, penalised
    card.choose(Group::Title, 0);   // right
    card.tick(0, true);             // right
    card.tick(12, true);            // the thirteenth: wrong, penalised
    EXPECT_EQ(card.validate(), Card::Outcome::Incomplete);
    EXPECT_EQ(card.passesMade(), 0);
    card.choose(Group::Summary, 1); // wrong, not the last
    ASSERT_EQ(card.validate(), Card::Outcome::Validated);

    EXPECT_EQ(card.passesMade(), 1);
    EXPECT_TRUE(card.frozen(Group::Title));
    EXPECT_EQ(card.chosen(Group::Title), 0);
    EXPECT_DOUBLE_EQ(card.points(Group::Title), 1.5);
    EXPECT_FALSE(card.frozen(Group::Support));
    EXPECT_EQ(card.chosen(Group::Support), -1);
    EXPECT_DOUBLE_EQ(card.points(Group::Support), -0.5);
    EXPECT_EQ(card.chosen(Group::Summary), -1);
    EXPECT_DOUBLE_EQ(card.points(Group::Summary), 0);
    EXPECT_TRUE(card.keyWordFrozen(0));
    EXPECT_TRUE(card.ticked(0));
    EXPECT_FALSE(card.ticked(12));
    EXPECT_DOUBLE_EQ(card.keyWordPenalties(), -0.5);
    EXPECT_EQ(card.keyWordCounter(), QStringLiteral("[3]  "));

    // Frozen answers do not move.
    card.choose(Group::Title, 3);
    card.tick(0, false);
    EXPECT_EQ(card.chosen(Group::Title), 0);
    EXPECT_TRUE(card.ticked(0));

    // Only the key word already accepted is ticked: Message_F, nothing counted.
    card.choose(Group::Support, 2);
    card.choose(Group::Summary, 4);
    EXPECT_EQ(card.validate(), Card::Outcome::Incomplete);
    EXPECT_EQ(card.passesMade(), 1);

    for (int j : {4, 7, 9})
        card.tick(j, true);
    ASSERT_EQ(card.validate(), Card::Outcome::Validated);
    EXPECT_TRUE(card.complete());
    EXPECT_DOUBLE_EQ(card.points(Group::Support), 1.5); // 2 at pass 2, less 0.5
    EXPECT_DOUBLE_EQ(card.points(Group::Summary), 3);
    EXPECT_DOUBLE_EQ(card.keyWordPoints(4), 4);
    EXPECT_EQ(card.keyWordCounter(), QStringLiteral("[0]  "));
}

TEST(SeriesFCard, Scores)
{
    // All right at the first pass.
    Card best(smallCard());
    answerAllRight(best);
    ASSERT_EQ(best.validate(), Card::Outcome::Validated);
    const Scores top = best.scores();
    EXPECT_EQ(top.overall, 100);
    EXPECT_EQ(top.title, 100);
    EXPECT_EQ(top.keyWords, 100);
    EXPECT_EQ(top.summary, 100);

    // Nothing ever found in four passes; no pass past the fourth.
    Card worst(smallCard());
    for (int p = 0; p < kPasses; ++p) {
        worst.choose(Group::Support, 0);
        worst.choose(Group::Title, 1);
        worst.choose(Group::Summary, 0);
        worst.tick(1, true);
        ASSERT_EQ(worst.validate(), Card::Outcome::Validated);
    }
    EXPECT_EQ(worst.validate(), Card::Outcome::NoPassLeft);
    EXPECT_EQ(worst.scores().overall, 0);
    EXPECT_EQ(worst.scores().title, 0);
    EXPECT_EQ(worst.scores().keyWords, 0);

    // Mixed, by hand. Pass 1: title right (1.5), support wrong on its last
    // choice (-0.5), summary wrong, key words 0 and 4 right (2 + 2), the
    // thirteenth ticked (-0.5). Pass 2: support right (2 - 0.5 = 1.5), key
    // word 7 right (4). Passes 3 and 4: summary never found (13.5), key word
    // 9 never found (18).
    // K = -0.5 + 2 + 2 + 4 + 18 = 25.5; sum = 1.5 + 25.5 + 13.5 + 1.5 = 42
    // overall |42 - 108| = 66; title |0 - 100| = 100; summary |12 * 100 / 12 - 100| = 0;
    // key words |21.5 * 100 / 68 - 100| = 68.38 -> 68.
    Card mixed(smallCard());
    mixed.choose(Group::Support, 5);
    mixed.choose(Group::Title, 0);
    mixed.choose(Group::Summary, 0);
    mixed.tick(0, true);
    mixed.tick(4, true);
    mixed.tick(12, true);
    ASSERT_EQ(mixed.validate(), Card::Outcome::Validated);
    mixed.choose(Group::Support, 2);
    mixed.choose(Group::Summary, 0);
    mixed.tick(7, true);
    ASSERT_EQ(mixed.validate(), Card::Outcome::Validated);
    for (int p = 0; p < 2; ++p) {
        mixed.choose(Group::Summary, 1);
        mixed.tick(3, true);
        ASSERT_EQ(mixed.validate(), Card::Outcome::Validated);
    }
    const Scores s = mixed.scores();
    EXPECT_EQ(s.overall, 66);
    EXPECT_EQ(s.title, 100);
    EXPECT_EQ(s.summary, 0);
    EXPECT_EQ(s.keyWords, 68);

    // All found at the fourth pass: K 32 counts as 40.
    Card late(smallCard());
    for (int p = 1; p <= kPasses; ++p) {
        if (p < kPasses) {
            late.choose(Group::Support, 0);
            late.choose(Group::Title, 1);
            late.choose(Group::Summary, 0);
            late.tick(1, true);
        } else {
            answerAllRight(late);
        }
        ASSERT_EQ(late.validate(), Card::Outcome::Validated);
    }
    EXPECT_EQ(late.scores().overall, 52); // |6 + 40 + 6 + 4 - 108|
    EXPECT_EQ(late.scores().keyWords, 47); // |36 * 100 / 68 - 100| = 47.06
}

TEST(SeriesFCard, TheRecordsCarryEachPassAndTheScores)
{
    Card card(smallCard());
    card.choose(Group::Support, 1);
    card.choose(Group::Title, 0);
    card.choose(Group::Summary, 3);
    card.tick(0, true);
    card.tick(5, true);
    ASSERT_EQ(card.validate(), Card::Outcome::Validated);
    card.choose(Group::Support, 2);
    card.choose(Group::Summary, 4);
    for (int j : {4, 7, 9})
        card.tick(j, true);
    ASSERT_EQ(card.validate(), Card::Outcome::Validated);

    const QByteArray h = card.history(7, 9000, 18).encode();
    ASSERT_EQ(h.size(), 268);
    EXPECT_EQ(le::i32(h, 0), 7);
    EXPECT_EQ(le::i32(h, 4), 3);   // summary, pass 1
    EXPECT_EQ(le::i32(h, 8), 4);   // pass 2
    EXPECT_EQ(le::i32(h, 12), -1); // pass 3 not made
    EXPECT_EQ(le::i32(h, 16), -1);
    EXPECT_EQ(le::i32(h, 20), 1);  // support
    EXPECT_EQ(le::i32(h, 24), 2);
    EXPECT_EQ(le::i32(h, 36), 0);  // title, pass 1, then frozen and kept
    EXPECT_EQ(le::i32(h, 40), 0);
    EXPECT_EQ(le::i32(h, 52 + 0), 0);       // key word 0, pass 1
    EXPECT_EQ(le::i32(h, 52 + 4 * 5), 5);   // key word 5, pass 1
    EXPECT_EQ(le::i32(h, 52 + 4 * 4), -1);  // key word 4 not ticked at pass 1
    EXPECT_EQ(le::i32(h, 104 + 0), 0);      // key word 0 still ticked, pass 2
    EXPECT_EQ(le::i32(h, 104 + 4 * 5), -1); // unticked after pass 1
    EXPECT_EQ(le::i32(h, 104 + 4 * 9), 9);
    EXPECT_EQ(le::i32(h, 156), -1);         // pass 3
    EXPECT_EQ(le::i32(h, 260), 9000);
    EXPECT_EQ(le::i32(h, 264), 18);
    EXPECT_EQ(Historique_F::decode(h)->passesMade(), 2);

    const PassAnswers first = answersAt(*Historique_F::decode(h), 1);
    EXPECT_EQ(first.chosen[std::size_t(Group::Summary)], 3);
    EXPECT_TRUE(first.ticked[5]);
    EXPECT_FALSE(first.ticked[4]);

    // Title 1.5, support 2, summary 3, K = 2 + 3 * 4 = 14:
    // overall |20.5 - 108| = 87; summary |1.5 * 100 / 12 - 100| = 87.5 -> 87;
    // key words |10 * 100 / 68 - 100| = 85.29 -> 85.
    const QByteArray r = card.result(-3, 7, 9000).encode();
    ASSERT_EQ(r.size(), 28);
    EXPECT_EQ(le::i32(r, 0), 87);
    EXPECT_EQ(le::i32(r, 4), 100);
    EXPECT_EQ(le::i32(r, 8), 85);
    EXPECT_EQ(le::i32(r, 12), 87);
    EXPECT_EQ(le::i32(r, 16), -3);
    EXPECT_EQ(le::i32(r, 20), 7);
    EXPECT_EQ(le::i32(r, 24), 9000);
}

TEST(SeriesFCard, IncompleteMessageInBothFormsOfAddress)
{
    texts::registerSeriesFTexts();
    EXPECT_EQ(texts::seriesFIncompleteCard(false),
              QStringLiteral("\r\nTu n'as pas terminé.\r\n\r\nComplète les 4 rubriques\r\nde la fiche d'indexation."));
    EXPECT_EQ(texts::seriesFIncompleteCard(true),
              QStringLiteral("\r\nVous n'avez pas terminé.\r\n\r\nComplétez les 4 rubriques\r\nde la fiche d'indexation."));
}

} // namespace
} // namespace odra::exo_f
