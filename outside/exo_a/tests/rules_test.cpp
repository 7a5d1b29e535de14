/*
 * Table-driven tests of the Series A rules: adapted on successes, holds, failures and the range
 * limits; startingConditions on missing, normal, out-of-range and empty records; answerMatches on
 * case, spacing, apostrophes and accents. It also checks that the word-list codec reads back what
 * it wrote and names its reason for refusing a damaged file.
 */
#include "outside/exo_a/rules.h"
#include "records/series_a_words.h"

#include <gtest/gtest.h>

namespace odra::exo_a {
namespace {

TEST(SeriesARules, ListsMoveTheSpanAndTheTimeByTheirErrors)
{
    struct Case
    {
        Conditions before;
        int errors;
        Conditions after;
    };
    // {8, 200} has step 30. {24, 120} loses 20 and its span stays at 24. {10, 55} would drop to
    // 45, clamped to 50. {5, 440} has step 65: 505 clamps to 450 and span 4 clamps to 5. {12, 60}
    // has step 10.
    const Case cases[] = {
        {{5, 300}, 0, {6, 255}},   // success: longer, 15 % shorter
        {{5, 300}, 1, {5, 300}},   // one error: held
        {{8, 200}, 2, {7, 230}},   // failure: shorter, longer display
        {{8, 200}, 8, {7, 230}},
        {{24, 120}, 0, {24, 100}}, // longest span kept
        {{10, 55}, 0, {11, 50}},   // shortest time kept; the step is 10 ms at least
        {{5, 440}, 3, {5, 450}},   // shortest span and longest time kept
        {{12, 60}, 2, {11, 70}},
    };
    for (const Case &c : cases) {
        const Conditions after = adapted(c.before, c.errors);
        EXPECT_EQ(after.span, c.after.span) << c.before.span << "/" << c.before.displayMs << " errors " << c.errors;
        EXPECT_EQ(after.displayMs, c.after.displayMs)
            << c.before.span << "/" << c.before.displayMs << " errors " << c.errors;
    }
}

TEST(SeriesARules, ASeriesStartsWhereTheLatestEnded)
{
    EXPECT_EQ(startingConditions(std::nullopt), kFirstConditions);
    EXPECT_EQ(startingConditions(Resultat_A{5, 300, 9, 180, 4}), (Conditions{9, 180}));
    // Values from a damaged or foreign record are brought back into range.
    EXPECT_EQ(startingConditions(Resultat_A{5, 300, 40, 5, 6}), (Conditions{kMaxSpan, kMinDisplayMs}));
    EXPECT_EQ(startingConditions(Resultat_A{}), kFirstConditions);
    // A negative end alone is enough to restart from the first conditions.
    EXPECT_EQ(startingConditions(Resultat_A{5, 300, -3, 200, 0}), kFirstConditions);
}

TEST(SeriesARules, AnAnswerIsTheWordWhateverItsCaseAndSpacing)
{
    struct Case
    {
        const char16_t *word;
        const char16_t *typed;
        bool right;
    };
    const Case cases[] = {
        {u"maison", u"maison", true},
        {u"maison", u"  MAISON ", true},
        {u"le chat blanc", u"le  chat   blanc", true},
        {u"un verre d'eau", u"un verre d’eau", true}, // either apostrophe
        {u"forêt", u"foret", false},                   // accents count
        {u"forêt", u"fore\u0302t", true},              // composed or not
        {u"maison", u"maisons", false},
        {u"maison", u"", false},
        {u"", u"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(answerMatches(QString::fromUtf16(c.word), QString::fromUtf16(c.typed)), c.right)
            << QString::fromUtf16(c.word).toStdString() << " / " << QString::fromUtf16(c.typed).toStdString();
}

TEST(SeriesAWordList, ReadsBackWhatIsWritten)
{
    const QStringList words{QStringLiteral("cœur"), QStringLiteral("un verre d'eau"), QStringLiteral("été")};
    const QByteArray bytes = series_a_words::encode(words);
    // Each word line starts with the word's length and a semicolon: 4 for the four characters of
    // the first word.
    EXPECT_TRUE(bytes.startsWith("MOTS_A 1\r\n3\r\n4;c\x9Cur\r\n"));
    EXPECT_EQ(series_a_words::decode(bytes), words);
}

TEST(SeriesAWordList, ACutOrEditedFileIsRefusedWithItsReason)
{
    const QByteArray whole = series_a_words::encode({QStringLiteral("lapin"), QStringLiteral("cheval")});
    struct Case
    {
        QByteArray bytes;
        const char *reason;
    };
    QByteArray edited = whole;
    // "chevaux!" has 8 characters while its line still declares 6.
    edited.replace("cheval", "chevaux!"); // length no longer matches
    const Case cases[] = {
        {QByteArray(), "ce n'est pas une liste de mots de la série A"},
        {"MOTS_B 1\r\n0\r\n", "ce n'est pas une liste de mots de la série A"},
        {"MOTS_A 1\r\n", "le nombre de mots manque"},
        {whole.first(whole.size() - 10), "le fichier s'arrête après 1 mots sur 2"},
        {edited, "la ligne 4 est abîmée"},
        {"MOTS_A 1\r\n1\r\n5;\r\n", "la ligne 3 est abîmée"},
    };
    for (const Case &c : cases) {
        QString reason;
        EXPECT_FALSE(series_a_words::decode(c.bytes, &reason).has_value()) << c.bytes.toStdString();
        EXPECT_EQ(reason, QString::fromUtf8(c.reason)) << c.bytes.toStdString();
    }
}

} // namespace
} // namespace odra::exo_a
