/*
 * Checks the proposal analysis on a hole whose help record fills every list: one case for each
 * comment kind, the equivalence of straight and typographic apostrophes and quotes, the way an
 * empty first entry stops a list, which comments count as near misses, and how the star in a
 * pattern matches.
 */
#include "e_fixture.h"

#include "series/e/analysis.h"

#include <gtest/gtest.h>

namespace odra::exo_e {
namespace {

using testing::beeHole;

TEST(Analysis, EachCommentKindInItsOrder)
{
    const Aide_E_Trou hole = beeHole();
    // Each case gives a typed word and the comment it must get from the bee hole of the fixture.
    const struct { const char16_t *typed; int comment; } cases[] = {
        {u"abeilles", Right},
        {u"Abeilles", Capital},
        {u"ABEILLES", Capital},
        {u"abeiilles", Spelling},        // "*" takes "ii"
        {u"abeillons", OtherGender},
        {u"abeille", OtherNumber},
        {u"l'abeille", Apostrophe},      // straight apostrophe typed, typographic one stored
        {u"abeillaient", ModeTense},
        {u"butineuses", Synonym},
        {u"AVETTES", Synonym},           // synonyms compare upper-cased
        {u"butiineuses", SynonymSpelling},
        {u"ouvrières", PossibleWord},
        {u"insectes", PossibleWord},
        {u"ouvrrières", PossibleSpelling},
        {u"guêpes", Wrong},
        {u"abeillesx", Spelling},        // characters after the last matched one are not examined
    };
    for (const auto &c : cases)
        EXPECT_EQ(analyse(hole, QStringView(c.typed)), c.comment) << QString::fromUtf16(c.typed).toStdString();
}

TEST(Analysis, ApostrophesAndQuotesOfBothKindsAreOne)
{
    Aide_E_Trou hole;
    hole.expected = QStringLiteral("aujourd’hui");
    EXPECT_EQ(analyse(hole, u"aujourd'hui"), Right);
    hole.expected = QStringLiteral("aujourd'hui");
    EXPECT_EQ(analyse(hole, u"aujourd’hui"), Right);
    hole.expected = QStringLiteral("“oui”");
    // Typographic quotes in the expected word match straight quotes typed.
    EXPECT_EQ(analyse(hole, u"\"oui\""), Right);
}

TEST(Analysis, EntriesAfterAnEmptyFirstSynonymAreNeverTested)
{
    Aide_E_Trou hole = beeHole();
    hole.synonyms = {QString(), QStringLiteral("butineuses")};
    hole.possible = {QString(), QStringLiteral("insectes")};
    // With the first synonym and first possible word empty, words listed after them come back
    // Wrong.
    EXPECT_EQ(analyse(hole, u"butineuses"), Wrong);
    EXPECT_EQ(analyse(hole, u"insectes"), Wrong);
    // An empty entry further down is only skipped.
    hole.synonyms = {QStringLiteral("ruche"), QString(), QStringLiteral("butineuses")};
    EXPECT_EQ(analyse(hole, u"butineuses"), Synonym);
}

TEST(Analysis, NearMissesAreTheRightWordOrASynonymBadlyWritten)
{
    for (int c = 0; c <= 11; ++c)
        EXPECT_EQ(isNearMiss(c), c != PossibleWord && c != Wrong && c != Right && c != PossibleSpelling) << c;
}

TEST(Pattern, StarTakesZeroToThreeCharacters)
{
    // Each case gives a pattern, a typed word and whether they must match, covering the star's
    // range of zero to three characters, a final star, the first character and an empty pattern.
    const struct { const char16_t *pattern, *typed; bool matches; } cases[] = {
        {u"ab*c", u"abc", true},      // none
        {u"ab*c", u"abxyzc", true},   // three
        {u"ab*c", u"abwxyzc", false}, // four
        {u"ab*", u"abxyz", true},     // a final star up to the end
        {u"ab*", u"abwxyz", false},
        {u"abc", u"xbc", true},       // the first character is never compared
        {u"abc", u"abd", false},
        {u"abc", u"ab", false},
        {u"", u"", false},            // an empty pattern never matches
        {u"", u"abc", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(patternMatches(QStringView(c.pattern), QStringView(c.typed)), c.matches)
            << QString::fromUtf16(c.pattern).toStdString() << " / " << QString::fromUtf16(c.typed).toStdString();
}

} // namespace
} // namespace odra::exo_e
