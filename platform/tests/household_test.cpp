// Saves keep a file's mode; temporary files of interrupted saves are removed
// when nobody writes them, and only then.

#include "platform/household.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace odra::testing {
namespace {

using HouseholdFilesTest = HouseholdTest;

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

TEST_F(HouseholdFilesTest, ASaveKeepsTheModeOfTheFileItReplacesAndNeverGivesNone)
{
    const QString roster = paths::roster();
    writeFile(roster, "old");
    ::chmod(QFile::encodeName(roster).constData(), 0640);
    ASSERT_TRUE(files.save(roster, "new"));
    EXPECT_EQ(modeOf(roster), 0640u);

    // A file that reads as mode 0000 passes no mode 0000 on.
    ::chmod(QFile::encodeName(roster).constData(), 0);
    ASSERT_TRUE(files.save(roster, "newer"));
    EXPECT_NE(modeOf(roster), 0u);
    EXPECT_EQ(readFile(roster), "newer");

    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(files.save(paths::groups(), "g"));
    EXPECT_EQ(modeOf(paths::groups()), 0666u & ~mask) << "a new file gets the usual mode";
}

TEST_F(HouseholdFilesTest, LeftOverTemporaryFilesGoUnlessSomeoneStillWritesThem)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString results = paths::resultsDirectory();
    const QString abandoned = results + QStringLiteral("/LES_NOMS.GES.aB3xZ9");
    const QString recent = results + QStringLiteral("/SERIE_B/RES2.HIS.Qw12eR");
    const QString beingWritten = paths::history('A', 1, paths::HistoryKind::Training) + QStringLiteral(".Zz99Yy");
    const QString notOurs = results + QStringLiteral("/notes.txt.abcdef");
    const QString store = paths::roster();
    for (const QString &path : {abandoned, recent, beingWritten, notOurs, store})
        writeFile(path, "x");
    const QDateTime old = now.addSecs(-household::kAbandonedAfterSeconds - 60);
    for (const QString &path : {abandoned, beingWritten}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(old, QFileDevice::FileModificationTime);
    }
    // Another program's save holds its temporary file locked while writing.
    const int writer = ::open(QFile::encodeName(beingWritten).constData(), O_RDWR);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

    // Other workstations may be at work: only the old, unlocked one goes.
    EXPECT_EQ(household::removeAbandonedSaves(false, now), 1);
    EXPECT_FALSE(QFile::exists(abandoned));
    EXPECT_TRUE(QFile::exists(recent));
    // Alone in the household: every unlocked one.
    EXPECT_EQ(household::removeAbandonedSaves(true, now), 1);
    EXPECT_FALSE(QFile::exists(recent));
    EXPECT_TRUE(QFile::exists(beingWritten)) << "still being written";
    EXPECT_TRUE(QFile::exists(notOurs));
    EXPECT_TRUE(QFile::exists(store));
    ::close(writer);
}

TEST_F(HouseholdFilesTest, AProgramIsAloneOnlyWhenNoOtherHoldsTheHousehold)
{
    int ran = 0;
    EXPECT_TRUE(household::whileAlone([&] { ++ran; }));
    household::join();
    EXPECT_TRUE(household::whileAlone([&] { ++ran; })) << "its own place does not count";

    // Another program of the household (its own open of the lock file).
    const int other = ::open(QFile::encodeName(paths::householdLock()).constData(), O_RDWR);
    ASSERT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);
    EXPECT_FALSE(household::whileAlone([&] { ++ran; }));
    ::close(other);
    EXPECT_TRUE(household::whileAlone([&] { ++ran; }));
    household::leave();
    EXPECT_EQ(ran, 3);
}

} // namespace
} // namespace odra::testing
