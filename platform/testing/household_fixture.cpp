/*
 * The constructor points dirs at folders inside the temporary directory. It installs the fixture's
 * clock, prompts, file system and launcher in the environment, with no main program. Its terminate
 * handler stores the exit code in terminatedWith instead of ending the process. The destructor
 * resets dirs again.
 */
#include "platform/testing/household_fixture.h"

#include "platform/directories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace odra::testing {

HouseholdTest::HouseholdTest()
{
    dirs::reset();
    dirs::setStartDirectory(temp.filePath(QStringLiteral("foyer")));
    dirs::setDataRoot(temp.filePath(QStringLiteral("donnees")));
    env().setClock(&clock);
    env().setPrompts(&prompts);
    env().setFiles(&files);
    env().setLauncher(&launcher);
    env().setMainProgram(nullptr);
    env().setTerminateHandler([this](int code) { terminatedWith = code; });
}

HouseholdTest::~HouseholdTest() { dirs::reset(); }

QString HouseholdTest::start() const { return dirs::startDirectory(); }

QString HouseholdTest::library(int level) const { return dirs::libraryDirectory(level); }

void HouseholdTest::writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT_TRUE returns from this void function on failure, so nothing is written and the test
    // is marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(data);
}

QByteArray HouseholdTest::readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace odra::testing
