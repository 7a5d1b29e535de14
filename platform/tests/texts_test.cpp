/*
 * Tests two text helpers. frenchTypography is checked against a table of typed strings and the
 * output expected for each. texts::agreed is checked to keep one form of each {first|second}
 * choice.
 */
#include "platform/texts.h"
#include "platform/typography.h"

#include <gtest/gtest.h>

namespace odra {
namespace {

TEST(Typography, SpacesAndEllipsisOfFrenchProse)
{
    // Besides the spacing rules, the table checks that some inputs come out unchanged:
    // already-spaced text, a mark with nothing before it, colons in times, links and placeholders,
    // and the empty string.
    const struct
    {
        const char16_t *typed;
        const char16_t *shown;
    } cases[] = {
        {u"Durée : 10 min", u"Durée\u00A0: 10 min"},
        {u"Prêt ? Oui ; allons-y !", u"Prêt\u00A0? Oui\u00A0; allons-y\u00A0!"},
        {u"Il n'y a personne !!!", u"Il n'y a personne\u00A0!!!"},
        {u"Attendez...", u"Attendez…"},
        {u"« Commencer »", u"«\u00A0Commencer\u00A0»"},
        {u"«Commencer»", u"«\u00A0Commencer\u00A0»"},
        {u"deux  espaces  :", u"deux  espaces\u00A0:"},
        {u"déjà\u00A0: bien", u"déjà\u00A0: bien"},            // nothing to do twice
        {u"«\u00A0OK\u00A0»", u"«\u00A0OK\u00A0»"},
        {u"12:30, http://odra, %1:%2", u"12:30, http://odra, %1:%2"}, // not punctuation of prose
        {u": en tête", u": en tête"},                          // nothing before it
        {u"", u""},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        // Streaming the input names the failing case in the report.
        EXPECT_EQ(frenchTypography(typed), QString::fromUtf16(c.shown)) << typed.toStdString();
    }
}

TEST(Texts, AgreedKeepsTheFormThatFitsTheLearner)
{
    const QString text = QStringLiteral("Quand tu es {prêt|prête}, tu pars {seul|seule}.");
    EXPECT_EQ(texts::agreed(text, false), QStringLiteral("Quand tu es prêt, tu pars seul."));
    // true keeps the second form of each choice and false the first; text outside the braces is
    // untouched.
    EXPECT_EQ(texts::agreed(text, true), QStringLiteral("Quand tu es prête, tu pars seule."));
    // Braces without a choice are text.
    EXPECT_EQ(texts::agreed(u"{a} | b {c|d}", true), QStringLiteral("{a} | b d"));
}

} // namespace
} // namespace odra
