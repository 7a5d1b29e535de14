// Rosters as damaged files and earlier versions left them.

#include "platform/texts.h"
#include "roster/tests/roster_fixture.h"

#include <QDir>

namespace odra::testing {
namespace {

// One roster record's size: slot n starts at n * kRecord, and field offsets such as
// Donnees_Nom::Learner are added to that.
constexpr qsizetype kRecord = Donnees_Nom::kSize;

using DamagedRosterTest = RosterTest;

TEST_F(DamagedRosterTest, ARecordNumberedMinusOneEndsNoWalkAndIsWrittenBackRight)
{
    for (const char *name : {"Martin", "Petit", "Durand", "Leroy"})
        enrol(QString::fromLatin1(name), QStringLiteral("x"));
    QByteArray bytes = rosterBytes();
    // Four 0xFF bytes make slot 1's learner field -1, the value that ends a walk, while slot 2 is
    // given 7.
    for (int i = 0; i < 4; ++i)
        bytes[kRecord + Donnees_Nom::Learner + i] = char(0xFF); // slot 1 says -1
    bytes[2 * kRecord + Donnees_Nom::Learner] = 7;              // slot 2 says 7
    writeFile(paths::roster(), bytes);

    EXPECT_EQ(Compte_Inscription(), 4);
    QStringList walked;
    // All four names with their slot numbers come back, so the walk reports each record's place in
    // the file, not the number it stores.
    for (const Donnees_Nom *r = store.Action_Nom(0, true); r->learner != -1; r = store.Action_Nom(0, false))
        walked << QStringLiteral("%1:%2").arg(r->learner).arg(r->familyName);
    EXPECT_EQ(walked, QStringList({QStringLiteral("0:Martin"), QStringLiteral("1:Petit"), QStringLiteral("2:Durand"),
                                   QStringLiteral("3:Leroy")}));
    EXPECT_EQ(enrol(QStringLiteral("Durand"), QStringLiteral("x")), kNoNewSlot) << "a real duplicate";
    EXPECT_EQ(store.Action_Nom(3, true)->familyName, QStringLiteral("Leroy"));

    // Writing slots 1 and 2 back must store their slot numbers, so the damaged -1 and 7 are
    // replaced by 1 and 2.
    store.Set_Serie_Suivante(1, 1, 10.0);
    store.Rentre_Numero_Texte(2, 0, 3);
    EXPECT_EQ(storedAt(1).learner, 1);
    EXPECT_EQ(storedAt(2).learner, 2);
}

// The names fill their fields with no terminating NUL, and two writes that change other fields
// must leave those bytes exactly as they were.
TEST_F(DamagedRosterTest, ANameStoredWithoutItsNulIsKeptWhenTheRecordIsWrittenBack)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("x"));
    QByteArray bytes = rosterBytes();
    const QByteArray family = "ABCDEFGHIJKLMNOP"; // 16 characters, no NUL
    const QByteArray year = "20121";              // 5 characters, no NUL
    // Slot 0 starts at offset 0, so the field offsets alone place these bytes.
    bytes.replace(Donnees_Nom::FamilyName, 16, family);
    bytes.replace(Donnees_Nom::BirthYear, 5, year);
    writeFile(paths::roster(), bytes);

    store.Set_Serie_Suivante(0, 1, 30.0);
    Rentre_Conseil(nullptr, 0, 4);

    const QByteArray after = rosterBytes();
    EXPECT_EQ(after.mid(Donnees_Nom::FamilyName, 16), family);
    EXPECT_EQ(after.mid(Donnees_Nom::BirthYear, 5), year);
    EXPECT_EQ(storedAt(0).nextSeries, 1);
    EXPECT_EQ(storedAt(0).advice, 4);

    // A name actually changed is stored the usual way, terminated.
    Donnees_Nom edited = storedAt(0);
    edited.familyName = QStringLiteral("Dupont");
    EXPECT_EQ(store.Rentre_Nom(edited, 0), kNoNewSlot);
    // Six letters and the NUL: the seven bytes written for the edited name.
    EXPECT_EQ(rosterBytes().mid(Donnees_Nom::FamilyName, 7), QByteArray("Dupont\0", 7));
}

// Clearing slot 1's InUse byte frees it while its results and history file stay. The next
// enrolment takes slot 1, so the old files must be moved aside first.
TEST_F(DamagedRosterTest, FilesLeftInAFreeSlotAreMovedAsideBeforeANewLearnerTakesIt)
{
    for (const char *name : {"Martin", "Petit"})
        enrol(QString::fromLatin1(name), QStringLiteral("x"));
    // An earlier version freed the slot and failed to remove the files.
    QByteArray bytes = rosterBytes();
    bytes[kRecord + Donnees_Nom::InUse] = 0;
    writeFile(paths::roster(), bytes);
    writeFile(paths::learnerResults(1), "ancien");
    writeFile(paths::history('B', 1, paths::HistoryKind::Training), "ancien");

    // A rename of the results file fails, so the slot cannot be cleared: the enrolment is refused
    // with a single message and slot 1 stays free.
    files.failOn(FileOp::Rename, QStringLiteral("1.RES"), 1);
    EXPECT_EQ(enrol(QStringLiteral("Nouveau"), QStringLiteral("x")), kNoNewSlot) << "refused rather than inherited";
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_FALSE(storedAt(1).inUse);

    // With the fault gone, slot 1 is given. Both old files land in one folder whose name starts
    // with "1-" under the set-aside directory, each under its own relative path.
    EXPECT_EQ(enrol(QStringLiteral("Nouveau"), QStringLiteral("x")), 1);
    EXPECT_FALSE(QFile::exists(paths::learnerResults(1)));
    EXPECT_FALSE(QFile::exists(paths::history('B', 1, paths::HistoryKind::Training)));
    const QStringList kept = QDir(paths::setAsideDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("1-")));
    const QString folder = paths::setAsideDirectory() + QLatin1Char('/') + kept[0];
    EXPECT_EQ(readFile(folder + QStringLiteral("/RESULTAT/1.RES")), "ancien");
    EXPECT_EQ(readFile(folder + QStringLiteral("/historiq/serie_b/res1.his")), "ancien");
}

// Each folder holds a FICHE.GES copy of the record and one series file. Slot 1 still holds its
// learner, so the file goes back; slot 2 is freed, so it is removed. Both folders go.
TEST_F(DamagedRosterTest, AnInterruptedDeletionIsFinishedOrUndoneByTheRecordKeptBesideTheFiles)
{
    for (const char *name : {"Martin", "Petit", "Durand"})
        enrol(QString::fromLatin1(name), QStringLiteral("x"));
    const auto setAside = [&](int slot) {
        const QString folder = paths::deletionFolder(slot);
        writeFile(folder + QStringLiteral("/FICHE.GES"), rosterBytes().mid(slot * kRecord, kRecord));
        writeFile(folder + QStringLiteral("/RESULTAT/SERIE_A/RES%1.HIS").arg(slot), "a");
    };
    setAside(1); // killed before the slot was freed: Petit keeps his files
    setAside(2); // killed after: Durand's slot is free, the files go
    QByteArray bytes = rosterBytes();
    bytes[2 * kRecord + Donnees_Nom::InUse] = 0;
    writeFile(paths::roster(), bytes);

    store.settleInterruptedDeletions();
    EXPECT_EQ(readFile(paths::seriesResults('A', 1, paths::HistoryKind::Training)), "a");
    EXPECT_FALSE(QFile::exists(paths::seriesResults('A', 2, paths::HistoryKind::Training)));
    EXPECT_FALSE(QDir(paths::deletionsDirectory() + QStringLiteral("/1")).exists());
    EXPECT_FALSE(QDir(paths::deletionsDirectory() + QStringLiteral("/2")).exists());
    // Settling only moves or removes files: the roster bytes written above are unchanged.
    EXPECT_EQ(rosterBytes(), bytes) << "the roster itself is not written";
}

} // namespace
} // namespace odra::testing
