/*
 * Tests LockedFile on one results file under the fixture's start folder. They cover shared reads
 * against an exclusive write, and which kind of access creates a missing file. They drive the
 * prompt-and-retry loop of openWithRetries with the fixture's scripted prompts and fake clock.
 * They also check that a file replaced by a save is locked as the new file, not the old one.
 */
#include "platform/locked_file.h"
#include "platform/testing/household_fixture.h"

namespace odra::testing {
namespace {

using Access = LockedFile::Access;
using Outcome = LockedFile::Outcome;

class LockedFileTest : public HouseholdTest
{
protected:
    QString path() const { return start() + "/RESULTAT/LES_NOMS.GES"; }
};

TEST_F(LockedFileTest, ReadersShareAndWritersExclude)
{
    writeFile(path(), "x");
    LockedFile reader1, reader2, writer;
    ASSERT_EQ(reader1.tryOpen(path(), Access::Read), Outcome::Ok);
    EXPECT_EQ(reader2.tryOpen(path(), Access::Read), Outcome::Ok);
    EXPECT_EQ(writer.tryOpen(path(), Access::Write), Outcome::Locked);
    reader1.close();
    reader2.unlock(); // the handle may stay open without holding anyone up
    EXPECT_EQ(writer.tryOpen(path(), Access::Write), Outcome::Ok);
    // reader2 still has its handle but no lock, so the writer got in; taking the shared lock back
    // now fails against the writer's exclusive one.
    EXPECT_FALSE(reader2.relock());
}

TEST_F(LockedFileTest, WriteAccessCreatesAMissingFileReadAccessDoesNot)
{
    LockedFile file;
    EXPECT_EQ(file.tryOpen(path(), Access::Read), Outcome::OpenFailed);
    writeFile(path(), ""); // the folder must exist for a write
    // The file goes but its folder stays, so the write open below has a place to create it.
    files.remove(path());
    EXPECT_EQ(file.tryOpen(path(), Access::Write), Outcome::Ok);
    EXPECT_TRUE(files.exists(path()));
}

TEST_F(LockedFileTest, AsksEveryFifthFailureAndStopsOnCancel)
{
    writeFile(path(), "x");
    LockedFile holder;
    ASSERT_EQ(holder.tryOpen(path(), Access::Write), Outcome::Ok);

    RetryPolicy policy;
    policy.question.text = QStringLiteral("occupé");
    prompts.script({Button::Retry, Button::Cancel});
    LockedFile waiting;
    EXPECT_FALSE(openWithRetries(waiting, path(), Access::Read, policy));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].buttons, Button::Retry | Button::Cancel);
    // A prompt follows every fifth failed try: five tries, Retry, five more tries, Cancel. That
    // gives 2 × 5 = 10 sleeps of 500 ms each, 5000 ms in all.
    EXPECT_EQ(clock.sleeps(), 10);
    EXPECT_EQ(clock.elapsedMs(), 10 * 500);
}

TEST_F(LockedFileTest, SucceedsOnceTheHolderLetsGo)
{
    writeFile(path(), "x");
    LockedFile holder;
    ASSERT_EQ(holder.tryOpen(path(), Access::Write), Outcome::Ok);
    // Freeing the file as the first prompt shows lets the Retry that answers it succeed, so
    // exactly one prompt is seen.
    prompts.onShow([&](const Message &) { holder.close(); });
    prompts.script({Button::Retry});
    LockedFile waiting;
    EXPECT_TRUE(openWithRetries(waiting, path(), Access::Write, RetryPolicy{}));
    EXPECT_EQ(prompts.shown().size(), 1);
}

TEST_F(LockedFileTest, AFileReplacedByRenameIsLockedUnderItsNewIdentity)
{
    writeFile(path(), "old");
    LockedFile first;
    ASSERT_EQ(first.tryOpen(path(), Access::Write), Outcome::Ok);
    ASSERT_TRUE(files.save(path(), "new")); // replaced while first holds the old file
    LockedFile second;
    // The first lock stays with the replaced file, so the new file under the same path opens for
    // reading and holds the new content.
    ASSERT_EQ(second.tryOpen(path(), Access::Read), Outcome::Ok);
    EXPECT_EQ(second.file().readAll(), QByteArray("new"));
}

} // namespace
} // namespace odra::testing
