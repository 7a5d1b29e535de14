/*
 * Checks Ma_String's word walk and span cutting on small byte strings, with the expected positions
 * traced through each call. Word tests cover the position carried between calls, restarts, the NUL
 * and default separator sets, the 23-character limit and Windows-1252 conversion. Span tests cover
 * each way GetEmpan ends a span, line breaks, the end of the text and a word too long for the
 * width.
 */
#include "series/toolkit/ma_string.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace odra {
namespace {

QByteArray bytes(const char *data, qsizetype size) { return QByteArray(data, size); }

// ---- Words ----

TEST(GetMot, WalksWordByWordWithTheSeparatorThatEndsEachWord)
{
    Ma_String text(QByteArray("le chat dort"));
    EXPECT_EQ(text.GetMot(1, " ", true), "le ");
    // The position stops on the separator after "le", index 2, which is why the returned word
    // carries that space.
    EXPECT_EQ(text.pos(), 2);
    EXPECT_EQ(text.GetMot(2, " ", false), "chat ");
    EXPECT_EQ(text.GetMot(3, " ", false), "dort");
    EXPECT_EQ(text.pos(), 12);
    EXPECT_EQ(text.count(), 3);
    // There is no fourth word, so the result is empty and the position stays at the end, 12.
    EXPECT_EQ(text.GetMot(4, " ", false), "");
    EXPECT_EQ(text.pos(), 12);
}

TEST(GetMot, RestartBeginsTheCountAgain)
{
    Ma_String text(QByteArray("le chat dort"));
    text.GetMot(3, " ", true);
    EXPECT_EQ(text.GetMot(2, " ", true), "chat ");
    EXPECT_EQ(text.count(), 2);
}

TEST(GetMot, AWordAlreadyReachedGivesWhatStandsAtThePositionWithoutMoving)
{
    Ma_String text(QByteArray("le chat dort"));
    text.GetMot(1, " ", true);
    // The count is already 1, so no walk happens; the word starting at position 2 is empty, so
    // only the separator there comes back.
    EXPECT_EQ(text.GetMot(1, " ", false), " ");
    EXPECT_EQ(text.pos(), 2);
}

TEST(GetMot, LeadingSeparatorsAreSkipped)
{
    Ma_String text(QByteArray("  a b"));
    EXPECT_EQ(text.GetMot(1, " ", true), "a ");
}

TEST(GetMot_E, GivesAWordOnlyWhenASeparatorFollowsIt)
{
    Ma_String text(QByteArray("le chat dort"));
    // "dort" ends the text with no separator after it, so GetMot_E gives "\f" although the walk
    // still moved to 12.
    EXPECT_EQ(text.GetMot_E(3, " ", true), "\f");
    EXPECT_EQ(text.pos(), 12);
    EXPECT_EQ(text.GetMot_E(4, " ", false), "\f");

    Ma_String sentence(QByteArray("le chat dort."));
    EXPECT_EQ(sentence.GetMot_E(3, " .", true), "dort.");
    EXPECT_EQ(sentence.GetMot_E(2, " .", true), "chat ");
}

struct SeparatorCase
{
    const char *name;
    QByteArray text;
    QByteArray separators;
    int n;
    QByteArray word;
};

void PrintTo(const SeparatorCase &c, std::ostream *os) { *os << c.name; }

class Separators : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(Separators, DecideWhereWordsEnd)
{
    const SeparatorCase &c = GetParam();
    Ma_String text(c.text);
    EXPECT_EQ(text.GetMot(c.n, c.separators, true), c.word);
    Ma_String again(c.text);
    EXPECT_EQ(again.GetMot_E(c.n, c.separators, true), c.word);
}

// In TwentyThirdCharacterKept only the first 23 characters of the 24-character set count, so "w"
// separates while "z" stays inside the word "1z2w".
INSTANTIATE_TEST_SUITE_P(
    Sets, Separators,
    ::testing::Values(
        SeparatorCase{"NulAlwaysSeparates", bytes("un\0deux trois", 13), " ", 1, bytes("un\0", 3)},
        SeparatorCase{"NulInsideTheCount", bytes("un\0deux trois", 13), " ", 2, "deux "},
        SeparatorCase{"TwentyThirdCharacterKept", "1z2w3 x", "abcdefghijklmnopqrstuvwz", 1, "1z2w"},
        SeparatorCase{"AccentedLetterAsSeparator", "ab\xE9" "cd\xE9", "\xE9", 2, "cd\xE9"},
        SeparatorCase{"AccentedLetterInsideAWord", "l'\xE9l\xE8ve dort", " ", 1, "l'\xE9l\xE8ve "}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GetMot, LoneNulSetMeansBracketOnly)
{
    // "[" is the only separator left: the last word has none after it.
    Ma_String text(QByteArray("le[chat dort"));
    // The second word runs to the end of the text, so GetMot_E refuses it while GetMot returns it.
    EXPECT_EQ(text.GetMot_E(2, Ma_String::defaultSeparators(), true), "\f");
    EXPECT_EQ(text.GetMot(1, Ma_String::defaultSeparators(), true), "le[");
    EXPECT_EQ(text.GetMot(2, Ma_String::defaultSeparators(), false), "chat dort");
}

TEST(Ma_String, ConvertsFromAndToWindows1252)
{
    const QString words = QStringView(u"l’élève dort").toString();
    Ma_String text(words);
    EXPECT_EQ(text.text(), QByteArray("l\x92\xE9l\xE8ve dort"));
    EXPECT_EQ(text.GetMot(1, " ", true), QByteArray("l\x92\xE9l\xE8ve "));
    EXPECT_EQ(text.toString(), words);
}

// ---- Spans ----

struct SpanCase
{
    const char *name;
    QByteArray text;
    int width;
    QByteArray span;
    int pos;
};

void PrintTo(const SpanCase &c, std::ostream *os) { *os << c.name; }

class Spans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Spans, FirstSpan)
{
    const SpanCase &c = GetParam();
    Ma_String text(c.text);
    EXPECT_EQ(text.GetEmpan(c.width, true), c.span);
    EXPECT_EQ(text.pos(), c.pos);
}

// Trace for width 11: i reaches 11 with k = 2 for "ch", and the rest "at" has length 2 <= 2, so
// the span ends at 13. Width 10 gives k = 1 against a rest of 3, so the span ends at 10 - 1 = 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, Spans,
    ::testing::Values(
        // The width ends on the space after "petit".
        SpanCase{"WidthEndsOnSeparator", "le petit chat noir dort.", 8, "le petit", 8},
        // "ch" inside, "at" outside: the rest is no longer, the word is kept.
        SpanCase{"ShortRestTakenWhole", "le petit chat noir dort.", 11, "le petit chat", 13},
        SpanCase{"ShorterRestTakenWhole", "le petit chat noir dort.", 12, "le petit chat", 13},
        // "c" inside, "hat" outside: the span stops before the word.
        SpanCase{"LongRestLeftOut", "le petit chat noir dort.", 10, "le petit ", 9},
        SpanCase{"HyphenSeparates", "arc-en-ciel bleu", 5, "arc-en", 6},
        SpanCase{"NulSeparates", bytes("ab\0cd ef", 8), 3, bytes("ab\0", 3), 3},
        SpanCase{"StopsBeforeLineBreak", "le chat\rdort bien ici ", 10, "le chat", 7},
        SpanCase{"WordTooLongGivesEmptySpan", "abcdefghijklm no", 5, "", 0},
        SpanCase{"EndOfTextWithoutSeparator", "le chat", 20, "\f", 0},
        SpanCase{"EmptyText", "", 5, "\f", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GetEmpan, LineBreakThenTheFollowingSpanThenTheEnd)
{
    Ma_String text(QByteArray("le chat\rdort bien ici "));
    EXPECT_EQ(text.GetEmpan(10, true), "le chat");
    // The first span stopped on the "\r" at 7; this call returns it alone and steps past it to 8.
    EXPECT_EQ(text.GetEmpan(10, false), "\r");
    EXPECT_EQ(text.pos(), 8);
    // From 8 the width reaches 18, where "ici" begins with k = 0 after the space, so the whole
    // word is left for the next span.
    EXPECT_EQ(text.GetEmpan(10, false), "dort bien ");
    EXPECT_EQ(text.pos(), 18);
    // From 18 the width runs past the end of the text, so the result is "\f" and the position does
    // not move.
    EXPECT_EQ(text.GetEmpan(10, false), "\f");
    EXPECT_EQ(text.pos(), 18);
}

TEST(GetEmpan, NextSpanStartsWhereTheLastStopped)
{
    Ma_String text(QByteArray("le petit chat noir dort bien ."));
    EXPECT_EQ(text.GetEmpan(8, true), "le petit");
    EXPECT_EQ(text.GetEmpan(10, false), " chat noir");
    EXPECT_EQ(text.GetEmpan(10, false), " dort bien");
    EXPECT_EQ(text.pos(), 28);
    // What remains runs into the end of the text: not given, not moved.
    EXPECT_EQ(text.GetEmpan(10, false), "\f");
    EXPECT_EQ(text.pos(), 28);
    EXPECT_EQ(text.GetEmpan(8, true), "le petit");
}

TEST(GetEmpan, ATooLongWordNeverMovesThePosition)
{
    Ma_String text(QByteArray("un anticonstitutionnellement vrai"));
    // Width 5 covers "un an" with k = 2; the rest of the long word exceeds 2, so the span ends at
    // 5 - 2 = 3.
    EXPECT_EQ(text.GetEmpan(5, true), "un ");
    for (int call = 0; call < 3; ++call) {
        // From 3 every letter within the width belongs to the long word, so end = i - k = 3 and
        // nothing is given.
        EXPECT_EQ(text.GetEmpan(5, false), "");
        EXPECT_EQ(text.pos(), 3);
    }
}

TEST(Get_Milieu_Empan, GivesTheFirstHalf)
{
    // Integer halving: 7 gives 3 bytes, 6 gives 3, 1 gives 0.
    EXPECT_EQ(Ma_String(QByteArray("abcdefg")).Get_Milieu_Empan(), "abc");
    EXPECT_EQ(Ma_String(QByteArray("abcdef")).Get_Milieu_Empan(), "abc");
    EXPECT_EQ(Ma_String(QByteArray("a")).Get_Milieu_Empan(), "");
}

} // namespace
} // namespace odra
