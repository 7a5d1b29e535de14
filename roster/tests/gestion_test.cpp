/*
 * Tests the learner and group store end to end: enrolment and its duplicate check, reuse of freed
 * slots, transfer, the disk-space refusal, series progress with its dates and time, the advice
 * index, text-used flags and the walks. Most tests enrol through enrol(), then read the file back
 * with storedAt() or rosterBytes() to check what was written, and prompts.shown() to check what
 * the user was told.
 */
#include "platform/texts.h"
#include "roster/roster_texts.h"
#include "roster/tests/roster_fixture.h"

#include <algorithm>

namespace odra::testing {
namespace {

constexpr qsizetype kRecord = Donnees_Nom::kSize;

using GestionTest = RosterTest;

TEST_F(GestionTest, FirstEnrolmentCreatesTheRosterAndStartsWithSeriesT)
{
    // A fresh fixture has status 0 and no roster file; the first enrolment creates it with exactly
    // one record.
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(QFile::exists(paths::roster()));

    // What an enrolment must reset, whatever the record brought.
    Donnees_Nom record = learner(QStringLiteral("Dupont"), QStringLiteral("Marie"));
    // This is progress the caller brings in, and a new enrolment must clear all of it.
    record.nextSeries = 4;
    record.trainingSeconds = 95.0;
    record.dates[0] = DateSlot::from(QDate(2025, 3, 1));
    record.setTextUsed(1, 7);

    // Slot -1 asks for a new learner. The returned slot, 0, is also written into the caller's
    // record.
    EXPECT_EQ(store.Rentre_Nom(record, -1), 0);
    EXPECT_EQ(record.learner, 0);
    ASSERT_EQ(rosterBytes().size(), kRecord);
    const Donnees_Nom stored = storedAt(0);
    EXPECT_TRUE(stored.inUse);
    EXPECT_EQ(stored.learner, 0);
    EXPECT_EQ(stored.familyName, QStringLiteral("Dupont"));
    EXPECT_EQ(stored.nextSeries, 0);
    EXPECT_EQ(stored.trainingSeconds, 0.0);
    EXPECT_EQ(stored.datedSeries(), 0);
    EXPECT_FALSE(stored.isTextUsed(1, 7));
    EXPECT_EQ(store.Get_Serie_Suivante(0), 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(GestionTest, DeletedSlotIsTakenByTheNextEnrolment)
{
    for (const char *name : {"Alpha", "Bravo", "Charlie", "Delta"})
        enrol(QString::fromLatin1(name), QStringLiteral("x"));
    // Deleting slot 2 of four frees it without shrinking the file, so Echo lands in slot 2 and the
    // file still holds four slots.
    ASSERT_TRUE(store.Supprime_Individu(2));
    EXPECT_EQ(Compte_Inscription(), 3);

    EXPECT_EQ(enrol(QStringLiteral("Echo"), QStringLiteral("x")), 2);
    EXPECT_EQ(rosterSlots(), 4);
    EXPECT_EQ(storedAt(2).familyName, QStringLiteral("Echo"));
    EXPECT_EQ(storedAt(3).familyName, QStringLiteral("Delta"));
    EXPECT_EQ(Compte_Inscription(), 4);
}

TEST_F(GestionTest, FamilyNameKeepsItsCaseFirstNameDoesNot)
{
    ASSERT_EQ(enrol(QStringLiteral("Dupont"), QStringLiteral("marie")), 0);

    // Only the first name ignores case: marie against MARIE is a duplicate, reported with one Stop
    // prompt, while Dupont against DUPONT is another learner.
    EXPECT_EQ(enrol(QStringLiteral("Dupont"), QStringLiteral("MARIE")), kNoNewSlot);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, texts::kAlreadyEnrolled.toString());
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);
    EXPECT_TRUE(prompts.shown()[0].title.isEmpty());
    EXPECT_EQ(rosterSlots(), 1);

    EXPECT_EQ(enrol(QStringLiteral("DUPONT"), QStringLiteral("marie")), 1);
    EXPECT_EQ(prompts.shown().size(), 1);

    const Donnees_Nom same = learner(QStringLiteral("Dupont"), QStringLiteral("Marie"));
    EXPECT_FALSE(store.Verify_Nom(same, true, -1));
    // The third argument is a slot left out of the check, so the learner's own record is no
    // duplicate.
    EXPECT_TRUE(store.Verify_Nom(same, true, 0)); // the learner himself
    EXPECT_EQ(prompts.shown().size(), 1);         // silent checks say nothing

    // A deleted learner is no longer enrolled.
    ASSERT_TRUE(store.Supprime_Individu(0));
    // Once slot 0 is deleted, the same names pass.
    EXPECT_TRUE(store.Verify_Nom(same, false, -1));
}

TEST_F(GestionTest, ReplacementOfAnotherLearnersIdentityWritesNothing)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    enrol(QStringLiteral("Petit"), QStringLiteral("Jean"));
    const QByteArray before = rosterBytes();

    Donnees_Nom taken = storedAt(1);
    taken.familyName = QStringLiteral("Martin");
    taken.firstName = QStringLiteral("paul");
    // A refused edit returns 0, unlike the kNoNewSlot of an accepted rewrite, and leaves the
    // roster bytes untouched.
    EXPECT_EQ(store.Rentre_Nom(taken, 1), 0);
    EXPECT_EQ(rosterBytes(), before);
    EXPECT_EQ(prompts.texts(), QStringList{texts::kAlreadyEnrolled.toString()});

    // Keeping one's own identity is no duplicate.
    Donnees_Nom edited = storedAt(1);
    edited.birthYear = QStringLiteral("2011");
    EXPECT_EQ(store.Rentre_Nom(edited, 1), kNoNewSlot);
    EXPECT_EQ(storedAt(1).birthYear, QStringLiteral("2011"));
    EXPECT_EQ(prompts.shown().size(), 1);
}

TEST_F(GestionTest, NamesCompareAsTheRosterKeepsThem)
{
    // A record from elsewhere whose names fill their fields without a NUL.
    QByteArray raw = learner(QString(), QString()).encode();
    // Both names fill all 16 bytes of their fields with no NUL; they read back as 16 characters.
    std::fill_n(raw.begin() + Donnees_Nom::FamilyName, 16, 'A');
    std::fill_n(raw.begin() + Donnees_Nom::FirstName, 16, 'B');
    writeFile(paths::roster(), raw);

    const Donnees_Nom *read = store.Action_Nom(0, true);
    EXPECT_EQ(read->familyName, QString(16, QLatin1Char('A')));
    EXPECT_EQ(read->firstName, QString(16, QLatin1Char('B')));
    EXPECT_EQ(read->birthYear, QStringLiteral("2012"));

    // Typed at length, the same names are the same learner: both sides are
    // compared on the 15 characters kept.
    EXPECT_EQ(enrol(QString(20, QLatin1Char('A')), QString(20, QLatin1Char('b'))), kNoNewSlot);
    EXPECT_EQ(enrol(QStringLiteral("Abcdefghijklmnopqrst"), QStringLiteral("x")), 1);
    // Abcdefghijklmno is shared with slot 1's family name, and x against X differs only in case,
    // so this is slot 1's learner again.
    EXPECT_EQ(enrol(QStringLiteral("Abcdefghijklmnoxxxxx"), QStringLiteral("X")), kNoNewSlot);
}

TEST_F(GestionTest, NewLearnerNeedsMoreThan5902FreeBytes)
{
    struct Case
    {
        const char *name;
        qint64 freeBytes; // -1: the query fails
        int expected;
    };
    // Free space of exactly 5902 bytes, or a failed query (reported as -1), refuses the enrolment
    // with kDiskFull and leaves the file as it was. 5903 lets Petit into slot 1.
    const Case cases[] = {
        {"exactly the limit", 5902, kDiskFull},
        {"query failed", -1, kDiskFull},
        {"one byte more", 5903, 1},
    };
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    const QByteArray before = rosterBytes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The roster is restored before each case, so every enrolment starts from Martin alone.
        writeFile(paths::roster(), before);
        files.setFreeBytes(c.freeBytes);
        EXPECT_EQ(enrol(QStringLiteral("Petit"), QStringLiteral("Jean")), c.expected);
        if (c.expected == kDiskFull) {
            EXPECT_EQ(rosterBytes(), before);
        }
    }
}

TEST_F(GestionTest, OnlyTheEndOfAPlanCountsAPlan)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    const QByteArray fresh = rosterBytes();
    for (int code = 0; code < 7; ++code) {
        SCOPED_TRACE(code);
        writeFile(paths::roster(), fresh);
        // Each code is stored as the next series, but only code 0 counts a completed plan, so the
        // fresh record ends with 1 plan for code 0 and 0 for codes 1 to 6.
        store.Set_Serie_Suivante(0, code, 10.0);
        EXPECT_EQ(storedAt(0).nextSeries, code);
        EXPECT_EQ(storedAt(0).completedPlans, code == 0 ? 1 : 0);
    }
}

TEST_F(GestionTest, EachSeriesDoneIsDatedAndTimed)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    // Each series dates the first free date slot with the clock's day and adds its seconds: 60.5 +
    // 30.0 = 90.5.
    store.Set_Serie_Suivante(0, 1, 60.5);
    clock.setDate(QDate(2026, 2, 3));
    store.Set_Serie_Suivante(0, 2, 30.0);

    const Donnees_Nom stored = storedAt(0);
    EXPECT_EQ(stored.dates[0], DateSlot::from(QDate(2026, 1, 15)));
    EXPECT_EQ(stored.dates[1], DateSlot::from(QDate(2026, 2, 3)));
    EXPECT_TRUE(stored.dates[2].isFree());
    EXPECT_EQ(stored.trainingSeconds, 90.5);
}

TEST_F(GestionTest, FullDateSlotsTakeNoMoreDatesButTimeStillGrows)
{
    Donnees_Nom full = learner(QStringLiteral("Martin"), QStringLiteral("Paul"));
    full.learner = 0;
    for (int i = 0; i < Donnees_Nom::kDateSlots; ++i)
        full.dates[std::size_t(i)] = DateSlot::from(QDate(2025, 1, 1).addDays(i));
    full.trainingSeconds = 1000.0;
    store.Termine(full, 0);

    // With all kDateSlots dated, no date is added, but the 20 seconds still raise 1000 to 1020.
    store.Set_Serie_Suivante(0, 3, 20.0);
    const Donnees_Nom stored = storedAt(0);
    EXPECT_EQ(stored.dates, full.dates);
    EXPECT_EQ(stored.trainingSeconds, 1020.0);
    EXPECT_EQ(stored.nextSeries, 3);
}

TEST_F(GestionTest, FifteenthPlanEndsTheTraining)
{
    Donnees_Nom record = learner(QStringLiteral("Martin"), QStringLiteral("Paul"));
    record.completedPlans = 13;
    store.Termine(record, 0);
    // Thirteen plans plus this one make 14, which is not yet the end of the training.
    store.Set_Serie_Suivante(0, 0, 1.0);
    EXPECT_EQ(store.Get_Serie_Suivante(0), 0);

    store.Set_Serie_Suivante(0, 6, 1.0);
    store.Set_Serie_Suivante(0, 0, 1.0); // the 15th plan done
    EXPECT_EQ(storedAt(0).completedPlans, 15);
    EXPECT_NE(storedAt(0).finished, 0);
    EXPECT_EQ(store.Get_Serie_Suivante(0), kTrainingFinished);
}

TEST_F(GestionTest, FinishedFlagHidesTheStoredCode)
{
    Donnees_Nom record = learner(QStringLiteral("Martin"), QStringLiteral("Paul"));
    record.nextSeries = 4;
    record.finished = 1;
    store.Termine(record, 0);
    EXPECT_EQ(store.Get_Serie_Suivante(0), kTrainingFinished);
}

TEST_F(GestionTest, DaysSinceTheLastSeriesAndTheAdviceIndex)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    int advice = 0;
    // With no dated series the call returns 1 and sets the advice index to 1. After series on two
    // days, the days count from the later one (three here), and advice is the 7 stored by
    // Rentre_Conseil.
    EXPECT_EQ(Get_Difference_Date(nullptr, 0, advice), 1); // never trained
    EXPECT_EQ(advice, 1);

    clock.setDate(QDate(2025, 12, 20));
    store.Set_Serie_Suivante(0, 1, 1.0);
    clock.setDate(QDate(2025, 12, 30));
    store.Set_Serie_Suivante(0, 2, 1.0);
    Rentre_Conseil(nullptr, 0, 7);
    clock.setDate(QDate(2026, 1, 2));
    EXPECT_EQ(Get_Difference_Date(nullptr, 0, advice), 3);
    EXPECT_EQ(advice, 7);
}

TEST_F(GestionTest, ProgressIsRoundedUpAndCappedAt100)
{
    struct Case
    {
        int plans, code, percent;
    };
    // Rounded up and capped: code 1 with no plan already gives 1, 7 plans with code 3 give 50, and
    // 14 plans with code 6 reach 100.
    for (const Case &c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{7, 3, 50}, Case{14, 6, 100},
                          Case{15, 0, 100}, Case{15, 6, 100}}) {
        SCOPED_TRACE(::testing::Message() << c.plans << " plans, code " << c.code);
        EXPECT_EQ(trainingProgressPercent(c.plans, c.code), c.percent);
    }
    Donnees_Nom record;
    record.completedPlans = 14;
    record.nextSeries = 6;
    // The record overload takes completedPlans and nextSeries, giving the same 100 as 14 plans
    // with code 6.
    EXPECT_EQ(trainingProgressPercent(record), 100);
}

TEST_F(GestionTest, CountingOnAMissingRosterIsZero)
{
    EXPECT_EQ(Compte_Inscription(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(GestionTest, TransferReturnsToTheSamePersonsSlotElseAFreeOne)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    enrol(QStringLiteral("Durand"), QStringLiteral("Léa"));
    enrol(QStringLiteral("Petit"), QStringLiteral("Jean"));
    ASSERT_TRUE(store.Supprime_Individu(1));

    Donnees_Nom incoming = learner(QStringLiteral("Petit"), QStringLiteral("Jean"));
    incoming.learner = 9;
    incoming.group = 5;
    incoming.completedPlans = 3;
    // Petit Jean's names match slot 2 exactly. He keeps his completed plans but takes 2 as his
    // number and no group (-1), whatever the incoming record said.
    EXPECT_EQ(store.Transfert_Nom(incoming), 2);
    EXPECT_EQ(storedAt(2).completedPlans, 3);
    EXPECT_EQ(storedAt(2).learner, 2);
    EXPECT_EQ(storedAt(2).group, -1);

    // The same names exactly, even of a deleted learner.
    EXPECT_EQ(store.Transfert_Nom(learner(QStringLiteral("Durand"), QStringLiteral("Léa"))), 1);
    // Names differing in case are another person: no free slot, a new one.
    EXPECT_EQ(store.Transfert_Nom(learner(QStringLiteral("Martin"), QStringLiteral("paul"))), 3);
    // Martin paul matched no slot and no free slot remained, so he was appended as slot 3.
    EXPECT_EQ(rosterSlots(), 4);
}

TEST_F(GestionTest, TextUsedFlagIsOneByteOfItsSeriesBlock)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    enrol(QStringLiteral("Petit"), QStringLiteral("Jean"));
    store.Rentre_Numero_Texte(1, 2, 59);
    store.Rentre_Numero_Texte(1, 6, 0);

    // A learner's text flags are 420 bytes, 7 series of 60 texts, one byte per text at series * 60
    // + text: series 2 text 59 is byte 179, series 6 text 0 is byte 360.
    const QByteArray flags = rosterBytes().mid(kRecord + Donnees_Nom::TextUsed, 420);
    EXPECT_EQ(flags.count('\1'), 2);
    EXPECT_EQ(flags[2 * 60 + 59], '\1');
    EXPECT_EQ(flags[6 * 60 + 0], '\1');
    // Slot 0's flags match a default record's, so marking slot 1 wrote nothing into slot 0.
    EXPECT_EQ(storedAt(0).textUsed, Donnees_Nom().textUsed);
}

TEST_F(GestionTest, FormOfAddressSexAndLibrary)
{
    // familiar gives an informal address and male stays false by default. The library is 1 unless
    // set, an explicit 2 is kept, and a slot past the end or a negative one gives -1.
    Donnees_Nom child = learner(QStringLiteral("Petit"), QStringLiteral("Léa"));
    child.familiar = true;
    store.Rentre_Nom(child, -1);
    Donnees_Nom adult = learner(QStringLiteral("Martin"), QStringLiteral("Paul"));
    adult.male = true;
    adult.library = 2;
    store.Rentre_Nom(adult, -1);

    bool formal = true;
    bool male = true;
    store.Get_Genre(0, formal, male);
    EXPECT_FALSE(formal);
    EXPECT_FALSE(male);
    store.Get_Genre(1, formal, male);
    EXPECT_TRUE(formal);
    EXPECT_TRUE(male);

    EXPECT_EQ(store.Get_Bibliotheque(0), 1);
    EXPECT_EQ(store.Get_Bibliotheque(1), 2);
    EXPECT_EQ(store.Get_Bibliotheque(2), -1);
    EXPECT_EQ(store.Get_Bibliotheque(-1), -1);
}

TEST_F(GestionTest, WalkEndsWithLearnerMinusOneAndKeepsTheLastRecord)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    enrol(QStringLiteral("Petit"), QStringLiteral("Jean"));

    EXPECT_EQ(store.Action_Nom(0, true)->familyName, QStringLiteral("Martin"));
    EXPECT_EQ(store.Action_Nom(0, false)->learner, 1);
    // Past the last learner the walk gives learner -1, but the other fields are still those of the
    // last record read; further calls stay at -1.
    const Donnees_Nom *end = store.Action_Nom(0, false);
    EXPECT_EQ(end->learner, -1);
    EXPECT_EQ(end->familyName, QStringLiteral("Petit"));
    EXPECT_EQ(store.Action_Nom(0, false)->learner, -1);

    // A start index past the end gives -1 at once, while a valid one starts the walk there.
    EXPECT_EQ(store.Action_Nom(7, true)->learner, -1);
    EXPECT_EQ(store.Action_Nom(1, true)->learner, 1);
}

TEST_F(GestionTest, PartialRecordAtTheEndIsNeverALearnerAndIsKept)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    // A 100-byte tail of ones is no whole record: the walk, the library lookup and the count all
    // ignore it.
    const QByteArray tail(100, '\1'); // looks in use, but is no whole record
    writeFile(paths::roster(), rosterBytes() + tail);

    EXPECT_EQ(store.Action_Nom(0, true)->learner, 0);
    EXPECT_EQ(store.Action_Nom(0, false)->learner, -1);
    EXPECT_EQ(store.Get_Bibliotheque(1), -1);
    EXPECT_EQ(Compte_Inscription(), 1);

    // The new record is inserted before the tail, so the file holds two records followed by the
    // same tail.
    EXPECT_EQ(enrol(QStringLiteral("Petit"), QStringLiteral("Jean")), 1);
    EXPECT_EQ(rosterBytes().size(), 2 * kRecord + tail.size());
    EXPECT_EQ(rosterBytes().right(tail.size()), tail);
    EXPECT_EQ(storedAt(1).familyName, QStringLiteral("Petit"));
}

TEST_F(GestionTest, ObjectsOfOneProgramNeverHoldEachOtherUp)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    std::int32_t otherStatus = -1;
    // A second Gestion with its own status keeps its walk's handle open, yet the other object's
    // enrolment and write go through with no prompt and no wait (clock.sleeps() stays 0).
    Gestion walker(nullptr, otherStatus);
    ASSERT_TRUE(walker.Active_Nom(true)); // a dialog's walk begins, its handle open
    EXPECT_EQ(enrol(QStringLiteral("Petit"), QStringLiteral("Jean")), 1);
    EXPECT_EQ(walker.Action_Nom(0, false)->familyName, QStringLiteral("Martin"));
    store.Set_Serie_Suivante(1, 1, 5.0);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(clock.sleeps(), 0);
    EXPECT_EQ(walker.Action_Nom(1, true)->nextSeries, 1); // sees the other's writes
}

TEST_F(GestionTest, GroupsAreNumberedByTheirPlaceAndWalkedLikeLearners)
{
    Donnees_Groupe group;
    group.name = QStringLiteral("CM2");
    group.inUse = true;
    group.number = 42;
    // The number given, 42, is ignored: each group's number is its slot, and the group walk ends
    // with -1 like the learner walk.
    EXPECT_EQ(store.Rentre_Groupe(group), 0);
    group.name = QStringLiteral("CE1");
    EXPECT_EQ(store.Rentre_Groupe(group), 1);

    EXPECT_EQ(store.Action_Groupe(0, true)->name, QStringLiteral("CM2"));
    EXPECT_EQ(store.Action_Groupe(0, false)->number, 1);
    EXPECT_EQ(store.Action_Groupe(0, false)->number, -1);

    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    // The second argument is the group number written into learner 0's record.
    store.Affecte_Groupe(0, 1);
    EXPECT_EQ(storedAt(0).group, 1);
}

} // namespace
} // namespace odra::testing
