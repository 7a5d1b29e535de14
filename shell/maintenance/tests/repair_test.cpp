// The repair of the busy flags: the warning off a fixed disk, the rebuilt
// file, and the messages when the old file cannot be replaced.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/texts.h"
#include "records/roster_records.h"
#include "shell/maintenance/maintenance_texts.h"
#include "shell/maintenance/repair.h"

namespace odra::testing {
namespace {

// Five roster records with slot 3 not in use, four old busy bytes with two set, and a fixed disk
// so that no warning comes by default.
class RepairTest : public HouseholdTest
{
protected:
    RepairTest()
    {
        QByteArray roster;
        for (int slot = 0; slot < 5; ++slot) {
            Donnees_Nom record;
            // Slot 3 is unused, yet the rebuilt file still has five bytes: one per roster record.
            record.inUse = slot != 3;
            record.learner = slot;
            record.familyName = QStringLiteral("ROUX%1").arg(slot);
            record.firstName = QStringLiteral("Zoé");
            roster += record.encode();
        }
        writeFile(paths::roster(), roster);
        writeFile(paths::busyFlags(), QByteArray("\0\1\0\1", 4));
        files.setDriveKind(DriveKind::Fixed);
    }

    static void expectMessage(const Message &m, const QString &title, QStringView text, Icon icon)
    {
        EXPECT_EQ(m.title, title);
        EXPECT_EQ(m.text, text.toString());
        EXPECT_EQ(m.icon, icon);
    }
};

TEST_F(RepairTest, RosterOfFiveRecordsGivesFiveZeroBytes)
{
    maintenance::runRepair(nullptr);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(5, '\0'));
    // On a fixed disk the only message is the success.
    ASSERT_EQ(prompts.shown().size(), 1) << "no warning on a fixed disk";
    expectMessage(prompts.shown()[0], QString(), u"Réparation réussie !", Icon::Information);
}

TEST_F(RepairTest, OffAFixedDiskWarnsFirstThenRepairs)
{
    // Each drive kind other than Fixed gives the Stop warning first and then repairs as usual.
    for (DriveKind kind : {DriveKind::Remote, DriveKind::Removable, DriveKind::Unknown}) {
        prompts.clear();
        // A one-byte old file shows that the rebuilt length follows the roster, not the old file.
        writeFile(paths::busyFlags(), QByteArray("\1", 1));
        files.setDriveKind(kind);
        maintenance::runRepair(nullptr);
        ASSERT_EQ(prompts.shown().size(), 2);
        expectMessage(prompts.shown()[0], QStringLiteral("ATTENTION"),
                      u"Veuillez vous assurer que personne ne travaille en ce moment sur ODRA.", Icon::Stop);
        expectMessage(prompts.shown()[1], QString(), texts::kRepairDone, Icon::Information);
        EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(5, '\0'));
    }
}

TEST_F(RepairTest, BusyFlagsThatCannotBeReplacedAreReportedAndKept)
{
    const QString impossible = QStringLiteral(
        "Impossible de régler le problème.\r\nVeuillez fermer tous les instances d'ODRA, "
        "et lancer le programme indépendant : \r\nREMONTE.EXE");

    // Removing the old file fails once: the impossible message is shown and the old four bytes
    // remain.
    files.failOn(FileOp::Remove, QStringLiteral("OUVRE.TUL"), 1);
    maintenance::runRepair(nullptr);
    ASSERT_EQ(prompts.shown().size(), 1);
    expectMessage(prompts.shown()[0], QString(), impossible, Icon::Information);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray("\0\1\0\1", 4)) << "nothing changes";

    prompts.clear();
    // Saving the new file fails once: the same message is shown.
    files.failOn(FileOp::Save, QStringLiteral("OUVRE.TUL"), 1);
    maintenance::runRepair(nullptr);
    ASSERT_EQ(prompts.shown().size(), 1);
    expectMessage(prompts.shown()[0], QString(), impossible, Icon::Information);
}

} // namespace
} // namespace odra::testing
