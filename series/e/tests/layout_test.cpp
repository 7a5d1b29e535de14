/*
 * Tests the Series E word layout, the punctuation drawn after a hole, the help-box wrapping and
 * the stepping of Replay through proposals and holes. FixedMetrics makes every width a character
 * count times the point size, so each expected position can be worked out by hand.
 */
#include "series/e/e_texts.h"
#include "series/e/replay.h"
#include "series/e/text_layout.h"

#include <gtest/gtest.h>

namespace odra::exo_e {
namespace {

// Each character is `points` pixels wide; lines are 2 * points high.
class FixedMetrics final : public TextMetrics
{
public:
    // "aaaa " is five characters, so it is 70 pixels wide at 14 points.
    int width(const Mot_E &word, int points) const override { return int(word.text.size()) * points; }
    int lineHeight(int points) const override { return 2 * points; }
};

Mot_E word(const QString &text, std::int16_t style = Mot_E::Plain, bool endOfLine = false)
{
    return Mot_E{0, 0, std::uint8_t(endOfLine ? 1 : 0), text, style};
}

TEST(TextLayout, WrapsKeepsApostrophesWithTheirWordCentresTitlesAndShrinksToFit)
{
    const FixedMetrics metrics;
    // Width 220: words up to x = 210.
    const QList<Mot_E> words{word("Titre", Mot_E::Title, true), word("aaaa "), word("bbbbbbb "), word("l'"),
                             word("arbre ")};
    // A height of 1000 lets the first size tried, 14 points, fit.
    TextLayout l = layOutText(words, 220, 1000, metrics);
    EXPECT_EQ(l.points, 14); // fits at once
    // 14 points: "aaaa bbbbbbb " ends at 192, "l'" + "arbre " would pass 210.
    EXPECT_EQ(l.words[0].line, 0);
    // "Titre" is 70 wide and alone on its line through its end-of-line flag; the usable width is
    // 220 - 20 = 200, so the shift is (200 - 70) / 2 = 65 and x becomes 75.
    EXPECT_EQ(l.words[0].x, 10 + (200 - 70) / 2);
    EXPECT_EQ(l.words[1].line, 1);
    // "aaaa " starts at 10 and "bbbbbbb " (112 wide) at 80, which leaves x at 192.
    EXPECT_EQ(l.words[2].line, 1);
    // "l'" (28) is measured together with "arbre " (84): 192 + 112 = 304 passes 210, so the line
    // breaks before "l'".
    EXPECT_EQ(l.words[3].line, 2); // the apostrophe goes down with its word
    EXPECT_EQ(l.words[3].x, 10);
    // "arbre " follows at 10 + 28 = 38, and 38 + 84 stays within 210.
    EXPECT_EQ(l.words[4].line, 2);
    EXPECT_EQ(l.lines, 3);

    // Three lines need four line heights: 96 pixels hold them at 12 points.
    l = layOutText(words, 220, 96, metrics);
    // At 13 points, 3 x 26 = 78 is more than 96 - 26 = 70; at 12 points, 3 x 24 = 72 is at most 96
    // - 24 = 72.
    EXPECT_EQ(l.points, 12);
}

TEST(TextLayout, PunctuationAfterAHole)
{
    EXPECT_EQ(holePunctuation(QStringLiteral("loin... ")), QStringLiteral("..."));
    EXPECT_EQ(holePunctuation(QStringLiteral("arbre, ")), QStringLiteral(","));
    // Only plain trailing spaces are dropped, so the no-break space before "?" is kept as
    // punctuation.
    EXPECT_EQ(holePunctuation(QStringLiteral("toi\u00A0? ")), QStringLiteral("\u00A0?"));
    EXPECT_EQ(holePunctuation(QStringLiteral("tour.\u00A0» ")), QStringLiteral(".\u00A0»"));
    // A word ending in a letter has no punctuation.
    EXPECT_EQ(holePunctuation(QStringLiteral("mot ")), QString());
}

TEST(HelpBox, LongWordsAreCutAfterAVowel)
{
    // Ten pixels per character, so a width of 80 holds eight characters.
    const auto measure = [](const QString &s) { return int(s.size()) * 10; };
    // 8 characters to a line.
    EXPECT_EQ(wrapHelpText(QStringLiteral("un mot court"), 80, measure), (QStringList{"un mot", "court"}));
    // The first cut falls after the "o" at index 5, because "antico-" is 7 characters; the second
    // falls after the "u", and "tionnel" then fits whole.
    EXPECT_EQ(wrapHelpText(QStringLiteral("anticonstitutionnel"), 80, measure),
              (QStringList{"antico-", "nstitu-", "tionnel"}));
    // With no vowel, as many letters are kept as fit with "-": 7 + 1 = 8.
    EXPECT_EQ(wrapHelpText(QStringLiteral("xxxxxxxxxx"), 80, measure), (QStringList{"xxxxxxx-", "xxx"}));
    EXPECT_EQ(wrapHelpText(QStringLiteral("a\nb"), 80, measure), (QStringList{"a", "b"}));
}

TEST(Replay, EachProposalWithItsTimeCommentAndTheHelpAskedAfterIt)
{
    texts::registerSeriesETexts();
    Historique_E history;
    // The 3 given to fresh is what replay.text() reads back below.
    history.holes.fill(Historique_E_Trou::fresh(3));
    Historique_E_Trou &h = history.holes[0];
    h.proposals[0] = QStringLiteral("non");
    h.times[0] = 12.3456f;
    h.comments[1] = 5;
    h.helps[1] = 6;             // the silhouette after the first proposal
    h.proposals[1] = QStringLiteral("oui");
    h.times[1] = 0.5f;
    h.helps[2] = 20;            // then the four-word choice
    h.comments[2] = 6;
    h.proposals[2] = QStringLiteral("mot");
    h.comments[3] = 6;
    h.score = 0;
    Replay replay(history, Aide_E{});
    // Proposals and times are indexed from 0, comments and helps from 1, so proposal 1 pairs
    // proposals[0] with comments[1] and helps[1].
    EXPECT_EQ(replay.text(), 3);
    EXPECT_EQ(replay.proposalCount(), 3);
    EXPECT_EQ(replay.pointsText(), QStringLiteral("Points obtenus\u00A0: 0"));
    EXPECT_EQ(replay.proposalText(), QStringLiteral("non"));
    EXPECT_EQ(replay.timeText(), QStringLiteral("au bout de 12,3 s"));
    EXPECT_EQ(replay.commentText(), QStringLiteral("Cette réponse n’est pas la bonne."));
    EXPECT_EQ(replay.helpKind(), 6);
    replay.setProposal(2);
    // At proposal 2, where helps[2] is 20, the text shown is the four-word choice's and not
    // comment 6's.
    EXPECT_EQ(replay.commentText(), QStringLiteral("Choix du mot parmi quatre propositions."));
    replay.setProposal(3);
    EXPECT_EQ(replay.proposalText(), QStringLiteral("mot"));
    EXPECT_TRUE(replay.commentText().startsWith(QStringLiteral("OUI")));
    // An out-of-range proposal number is clamped to the count, 3.
    replay.setProposal(9);
    EXPECT_EQ(replay.proposal(), 3);

    EXPECT_FALSE(replay.hasPrevious());
    replay.nextHole();
    EXPECT_EQ(replay.hole(), 1);
    EXPECT_EQ(replay.proposal(), 1);
    // A hole without proposals still reports proposal 1, with an empty comment.
    EXPECT_EQ(replay.proposalCount(), 0);
    EXPECT_EQ(replay.commentText(), QString());
    for (int i = 0; i < 20; ++i)
        replay.nextHole();
    // Twenty more steps stop at the last hole, 11, so a text has twelve holes.
    EXPECT_EQ(replay.hole(), 11);
    EXPECT_FALSE(replay.hasNext());
}

} // namespace
} // namespace odra::exo_e
