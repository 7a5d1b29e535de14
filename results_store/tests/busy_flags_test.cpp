// Rebuilding the busy-flag file: every learner freed, one byte per roster
// slot, and nothing changed when the old file cannot be replaced.

#include "platform/locked_file.h"
#include "results_store/busy_flags.h"
#include "store_fixture.h"

#include <QFile>
#include <QFileInfo>

namespace odra::testing {
namespace {

using BusyFlagsRebuildTest = StoreTest;

TEST_F(BusyFlagsRebuildTest, OneZeroBytePerRosterRecord)
{
    writeRoster({{}, {}, {}, {}, {}});
    writeFile(paths::busyFlags(), QByteArray("\1\0\1\1", 4));

    EXPECT_EQ(rebuildBusyFlags(), BusyFlagsRebuild::Rebuilt);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(5, '\0'));
    EXPECT_EQ(Resultat().Verification_Travail(0), 0);
    EXPECT_EQ(Resultat().Verification_Travail(3), 0);
}

TEST_F(BusyFlagsRebuildTest, WholeRecordsOnlyAndMissingFilesAreNoFault)
{
    // No busy-flag file yet, and a roster cut inside its third record.
    writeRoster({{}, {}, {}});
    writeFile(paths::roster(), readFile(paths::roster()).chopped(10));
    EXPECT_EQ(rebuildBusyFlags(), BusyFlagsRebuild::Rebuilt);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(2, '\0'));

    // No roster at all: an empty file, every learner free.
    QFile::remove(paths::roster());
    EXPECT_EQ(rebuildBusyFlags(), BusyFlagsRebuild::Rebuilt);
    EXPECT_TRUE(QFileInfo::exists(paths::busyFlags()));
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray());
}

TEST_F(BusyFlagsRebuildTest, FileThatCannotBeRemovedIsLeftAsItWas)
{
    writeRoster({{}, {}});
    writeFile(paths::busyFlags(), QByteArray("\0\1", 2));
    files.failOn(FileOp::Remove, QStringLiteral("OUVRE.TUL"), 1);

    EXPECT_EQ(rebuildBusyFlags(), BusyFlagsRebuild::NotRemoved);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray("\0\1", 2));
    EXPECT_TRUE(prompts.shown().isEmpty()) << "the callers word the message";
}

TEST_F(BusyFlagsRebuildTest, FileHeldByAnotherProgramIsLeftAsItWas)
{
    writeRoster({{}, {}});
    writeFile(paths::busyFlags(), QByteArray("\0\1", 2));
    LockedFile elsewhere; // a separate open file, so its lock conflicts like another program's
    ASSERT_EQ(elsewhere.tryOpen(paths::busyFlags(), LockedFile::Access::Write), LockedFile::Outcome::Ok);

    EXPECT_EQ(rebuildBusyFlags(), BusyFlagsRebuild::NotRemoved);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray("\0\1", 2));
    EXPECT_GT(clock.sleeps(), 0) << "a short hold is waited for";

    elsewhere.close();
    EXPECT_EQ(rebuildBusyFlags(), BusyFlagsRebuild::Rebuilt);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(2, '\0'));
}

TEST_F(BusyFlagsRebuildTest, NewFileThatCannotBeWrittenIsToldApart)
{
    writeRoster({{}, {}});
    writeFile(paths::busyFlags(), QByteArray("\0\1", 2));
    files.failOn(FileOp::Save, QStringLiteral("OUVRE.TUL"));

    EXPECT_EQ(rebuildBusyFlags(), BusyFlagsRebuild::NotCreated);
}

} // namespace
} // namespace odra::testing
