/*
 * Checks the file-system layer that the household fixture provides: names found whatever their
 * letter case, whole-file saves that create their folders, rename over an existing file, removal
 * of read-only files, size and free-space queries, and failures injected on request.
 */
#include "platform/environment.h"
#include "platform/testing/household_fixture.h"

#include <QDir>
#include <QFile>

namespace odra::testing {
namespace {

using FileSystemTest = HouseholdTest;

TEST_F(FileSystemTest, FindsFilesAndFoldersWhateverTheirLetterCase)
{
    writeFile(start() + "/Resultat/les_noms.ges", "abc");
    const QString wanted = start() + "/RESULTAT/LES_NOMS.GES";
    // resolve maps the program's upper-case spelling to the name on disk, e.g.
    // RESULTAT/LES_NOMS.GES to Resultat/les_noms.ges.
    EXPECT_EQ(files.resolve(wanted), start() + "/Resultat/les_noms.ges");
    EXPECT_EQ(files.readAll(wanted).value_or(QByteArray()), QByteArray("abc"));
    EXPECT_EQ(files.size(wanted), 3);
    // Missing files keep the program's own spelling.
    EXPECT_EQ(files.resolve(start() + "/RESULTAT/OUVRE.TUL"), start() + "/RESULTAT/OUVRE.TUL");
}

TEST_F(FileSystemTest, SaveCreatesFoldersAndReplacesTheWholeFile)
{
    const QString path = start() + "/a/b/c.bin";
    ASSERT_TRUE(files.save(path, "first version"));
    // The shorter second content must fully replace the longer first one, with no tail left
    // behind.
    ASSERT_TRUE(files.save(path, "second"));
    EXPECT_EQ(readFile(path), QByteArray("second"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(start() + "/a/b").entryList(QDir::Files | QDir::Hidden), QStringList{"c.bin"});
}

TEST_F(FileSystemTest, RenameReplacesTheTargetAndRemoveTakesReadOnlyFiles)
{
    writeFile(start() + "/new", "new");
    writeFile(start() + "/old", "old");
    ASSERT_TRUE(files.rename(start() + "/new", start() + "/old"));
    EXPECT_EQ(readFile(start() + "/old"), QByteArray("new"));

    // Only the owner-read permission is set, yet remove still succeeds.
    QFile::setPermissions(start() + "/old", QFileDevice::ReadOwner);
    EXPECT_TRUE(files.remove(start() + "/old"));
    EXPECT_FALSE(files.exists(start() + "/old"));
    // A second remove of the now missing file fails and leaves an error text.
    EXPECT_FALSE(files.remove(start() + "/old"));
    EXPECT_FALSE(files.lastError().isEmpty());
}

TEST_F(FileSystemTest, ReportsFreeSpaceAndMissingFiles)
{
    // A path not yet created still gives a positive free-space count.
    EXPECT_GT(files.freeBytes(start() + "/RESULTAT/not-yet-there"), 0);
    EXPECT_FALSE(files.readAll(start() + "/missing").has_value());
    // -1 marks a missing file, as opposed to the 0 of an empty one.
    EXPECT_EQ(files.size(start() + "/missing"), -1);
    EXPECT_NE(files.driveKind(start()), DriveKind::Unknown);
}

TEST_F(FileSystemTest, FaultyFileSystemFailsOnlyWhatItIsTold)
{
    // This rule fails the first save of x.bin only; the next save of x.bin and any save of y.bin
    // go through.
    files.failOn(FileOp::Save, "x.bin", 1);
    EXPECT_FALSE(files.save(start() + "/x.bin", "1"));
    EXPECT_TRUE(files.save(start() + "/x.bin", "2"));
    EXPECT_TRUE(files.save(start() + "/y.bin", "3"));
}

} // namespace
} // namespace odra::testing
