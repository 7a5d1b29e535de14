#include "series/c/scoring.h"

#include "c_fixture.h"

#include "platform/le.h"

#include <gtest/gtest.h>

namespace odra::exo_c {
namespace {

using testing::listFile;

// The same values as Parameters{}. The files are built under those names, so each text shows its
// file and block.
Exercise fresh() { return Exercise(Parameters{16, 6, 10, 6}, listFile(16, 6), listFile(10, 6)); }

// Answers every signal and synonym of the current list right, each while
// the item after it is shown; `signalOnFirstSynonym` takes the first
// synonym for the signal instead.
void answerAllRight(Exercise &e, bool signalOnFirstSynonym = false)
{
    // Each response is given while the next item is shown, hence p + 1.
    for (int p : testing::kSignalLines)
        EXPECT_TRUE(e.respond(p + 1, Key::Signal));
    for (int p : testing::kSynonymLines) {
        const bool wrong = signalOnFirstSynonym && p == testing::kSynonymLines[0];
        EXPECT_TRUE(e.respond(p + 1, wrong ? Key::Signal : Key::Synonym));
    }
}

TEST(SeriesCScoring, EachListComesFromItsFileAndBlock)
{
    Exercise e = fresh();
    // The sourceOf order: 0-based lists 0, 1 and 4 come from c10_6 blocks 0 to 2, and lists 2, 3
    // and 5 from c16_6 blocks 0 to 2.
    const char *expected[] = {"10_6/0", "10_6/1", "16_6/0", "16_6/1", "10_6/2", "16_6/2"};
    for (int list = 0; list < kLists; ++list) {
        EXPECT_EQ(e.listIndex(), list);
        EXPECT_EQ(e.signal(), QStringLiteral("%1 signal").arg(QLatin1String(expected[list])));
        EXPECT_EQ(e.item(19), QStringLiteral("%1 mot 19").arg(QLatin1String(expected[list])));
        const Liste_C &r = e.record(list);
        EXPECT_EQ(r.paramA, 16);
        EXPECT_EQ(r.list, list);
        EXPECT_EQ(r.signalCount, 2);
        EXPECT_EQ(r.synonymCount, 2);
        EXPECT_EQ(r.roles[2], Liste_C::Signal);
        EXPECT_EQ(r.roles[4], Liste_C::Synonym);
        EXPECT_EQ(r.roles[3], Liste_C::Other);
        // After the sixth call the index stays at 5, which the isLastList check below relies on.
        e.nextList();
    }
    EXPECT_TRUE(e.isLastList());
}

TEST(SeriesCScoring, AResponseIsJudgedAgainstTheItemThatHasJustPassed)
{
    struct Case
    {
        const char *name;
        int shown;
        Key key;
        bool recorded;
        int item;     // where it is recorded
        int response; // what is recorded there
    };
    const Case cases[] = {
        {"during item 5, for item 4 (a synonym)", 5, Key::Synonym, true, 4, Liste_C::SynonymRight},
        {"signal key on the signal group", 3, Key::Signal, true, 2, Liste_C::SignalRight},
        {"signal key on a synonym", 5, Key::Signal, true, 4, Liste_C::SignalConfused},
        {"signal key on another word", 4, Key::Signal, true, 3, Liste_C::SignalConfused},
        {"synonym key on the signal group", 11, Key::Synonym, true, 10, Liste_C::SynonymConfused},
        {"synonym key on another word", 1, Key::Synonym, true, 0, Liste_C::SynonymConfused},
        {"during item 0: nothing", 0, Key::Signal, false, 0, Liste_C::NoResponse},
        {"during item 19, for item 18", 19, Key::Signal, true, 18, Liste_C::SignalConfused},
    };
    for (const Case &c : cases) {
        Exercise e = fresh();
        // Each case starts from a fresh exercise, so the record holds exactly this one response or
        // none.
        EXPECT_EQ(e.respond(c.shown, c.key), c.recorded) << c.name;
        EXPECT_EQ(e.record(0).responses[std::size_t(c.item)], c.response) << c.name;
        int recorded = 0;
        for (int r : e.record(0).responses)
            recorded += r != Liste_C::NoResponse ? 1 : 0;
        EXPECT_EQ(recorded, c.recorded ? 1 : 0) << c.name;
    }
}

TEST(SeriesCScoring, AnItemWithoutRoleRecordsNothing)
{
    series_c_lists::Blocks cd = listFile(10, 6);
    // 'x' is not a role letter, so item 7 gets NoRole, and neither key is recorded while item 8 is
    // shown.
    cd[0].items[7].letter = u'x';
    Exercise e(Parameters{}, listFile(16, 6), cd);
    EXPECT_EQ(e.record(0).roles[7], Liste_C::NoRole);
    EXPECT_FALSE(e.respond(8, Key::Signal));
    EXPECT_FALSE(e.respond(8, Key::Synonym));
    EXPECT_EQ(e.record(0).responses[7], Liste_C::NoResponse);
}

TEST(SeriesCScoring, TheListTallyCountsMissesAndNamesConfusions)
{
    Exercise e = fresh();
    EXPECT_TRUE(e.respond(3, Key::Signal));   // signal 2 caught
    EXPECT_TRUE(e.respond(5, Key::Signal));   // synonym 4 taken for the signal: also missed
    EXPECT_TRUE(e.respond(11, Key::Synonym)); // signal 10 taken for a synonym: also missed
    EXPECT_TRUE(e.respond(13, Key::Synonym)); // item 12 taken for a synonym
    // Synonym 6 is left alone: missed.
    const ListTally t = e.tally(0);
    EXPECT_EQ(t.signalCount, 2);
    EXPECT_EQ(t.missedSignals, 1);
    EXPECT_EQ(t.synonymCount, 2);
    // Synonym 4 got the signal key and synonym 6 got nothing, so both are missed.
    EXPECT_EQ(t.missedSynonyms, 2);
    EXPECT_EQ(t.confusedWithSignal, QStringList{QStringLiteral("10_6/0 synonyme 4")});
    EXPECT_EQ(t.confusedWithSynonym, (QStringList{QStringLiteral("10_6/0 signal"), QStringLiteral("10_6/0 mot 12")}));
    EXPECT_TRUE(t.withError());

    Exercise right = fresh();
    answerAllRight(right);
    EXPECT_FALSE(right.tally(0).withError());
    EXPECT_EQ(right.tally(0).missedSignals + right.tally(0).missedSynonyms, 0);
}

TEST(SeriesCScoring, ThreeListsWithErrorsLeaveThreeWithoutAndThePercentsLandInTheResult)
{
    Exercise e = fresh();
    for (int list = 0; list < kLists; ++list) {
        answerAllRight(e, list == 4); // list 5: a confusion and a missed synonym
        if (list == 0)
            e.respond(8, Key::Signal); // item 7: a signal confusion
        if (list == 2)
            e.respond(9, Key::Synonym); // item 8: a synonym confusion
        e.nextList();
    }
    const Resultat_C r = e.result();
    // 0-based lists 0, 2 and 4 have errors, which leaves 3 lists without error.
    EXPECT_EQ(r.listsWithoutError, 3);
    // 12 signals, 12 synonyms, 96 others.
    EXPECT_EQ(r.missedSignals, 0);
    // Truncated division: 200 / 96 = 2, 100 / 12 = 8 and 100 / 96 = 1.
    EXPECT_EQ(r.signalConfusions, 2 * 100 / 96);
    EXPECT_EQ(r.missedSynonyms, 1 * 100 / 12);
    EXPECT_EQ(r.synonymConfusions, 1 * 100 / 96);
    // Byte by byte as stored: A, B, C, D, then the five figures.
    EXPECT_EQ(r.encode().toHex(), QByteArray("10000000" "06000000" "0a000000" "06000000" "03000000"
                                             "00000000" "02000000" "08000000" "01000000"));
}

TEST(SeriesCScoring, NothingToCountGivesZeroPercent)
{
    // Lists of other words only: no signal, no synonym.
    series_c_lists::Blocks plain;
    for (series_c_lists::Block &b : plain) {
        for (int p = 0; p < kItems; ++p)
            b.items[std::size_t(p)] = {QStringLiteral("mot %1").arg(p), u'D'};
    }
    // With no signals, synonyms or errors, each percent falls back to 0 instead of dividing by
    // zero, and all six lists are without error.
    Exercise e(Parameters{}, plain, plain);
    const Resultat_C r = e.result();
    EXPECT_EQ(r.listsWithoutError, 6);
    EXPECT_EQ(r.missedSignals, 0);
    EXPECT_EQ(r.missedSynonyms, 0);

    // Nothing but signal groups: no other item to be confused with.
    series_c_lists::Blocks onlySignals;
    for (series_c_lists::Block &b : onlySignals) {
        for (int p = 0; p < kItems; ++p)
            b.items[std::size_t(p)] = {QStringLiteral("signal"), u'B'};
    }
    // 120 signals and 0 others. Every unanswered signal is missed, giving 100 percent, and both
    // confusion bases are 0.
    Exercise s(Parameters{}, onlySignals, onlySignals);
    const Resultat_C missed = s.result();
    EXPECT_EQ(missed.missedSignals, 100);
    EXPECT_EQ(missed.signalConfusions, 0);
    EXPECT_EQ(missed.synonymConfusions, 0);
    // Every list has missed signals, so no list is without error.
    EXPECT_EQ(missed.listsWithoutError, 0);
}

} // namespace
} // namespace odra::exo_c
