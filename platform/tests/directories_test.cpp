/*
 * Checks where the program finds its household folder and how library and file paths are spelled.
 * Before each test the fixture resets the chosen directory, points user-scope QSettings at a
 * temporary config folder and clears the start-directory variable, so a setting, the variable and
 * a command-line option can each be tried on their own. TearDown clears the variable again so it
 * does not reach later tests.
 */
#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"

#include <QSettings>
#include <QStandardPaths>

namespace odra::testing {
namespace {

class DirectoriesTest : public HouseholdTest
{
protected:
    void SetUp() override
    {
        dirs::reset();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.filePath("config"));
        qunsetenv(dirs::kStartDirectoryEnv);
    }
    void TearDown() override { qunsetenv(dirs::kStartDirectoryEnv); }

    static void setChemin(const QString &value)
    {
        QSettings settings(dirs::kSettingsOrganisation, dirs::kSettingsApplication);
        settings.setValue(dirs::kSettingsKey, value);
        settings.sync();
    }
};

TEST_F(DirectoriesTest, StartDirectoryPrecedence)
{
    setChemin(temp.filePath("from-settings"));
    EXPECT_EQ(dirs::startDirectory(), temp.filePath("from-settings"));

    dirs::reset();
    qputenv(dirs::kStartDirectoryEnv, temp.filePath("from-env").toLocal8Bit());
    EXPECT_EQ(dirs::startDirectory(), temp.filePath("from-env"));

    // The option wins over the variable, and its trailing slash is dropped from the result.
    dirs::applyCommandLine({"odra_famille", "--repertoire", temp.filePath("from-option") + "/"});
    EXPECT_EQ(dirs::startDirectory(), temp.filePath("from-option"));
    EXPECT_TRUE(QFileInfo(temp.filePath("from-option")).isDir()); // created on first use
}

TEST_F(DirectoriesTest, DefaultsToTheUsersDataFolder)
{
    setChemin(QString());
    // Test mode keeps the real user data folder out of the lookup.
    QStandardPaths::setTestModeEnabled(true); // keep the real user folder out of it
    EXPECT_TRUE(dirs::startDirectory().endsWith("/odra-famille"));
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(DirectoriesTest, LibrariesAndFilesHaveOneSpelling)
{
    // Library 1 maps to jeunesse and 2 to adulte; the series letter takes the case of the file
    // family, so 'b' gives SERIE_B under RESULTAT and 'E' gives serie_e under historiq.
    dirs::setStartDirectory("/foyer");
    dirs::setDataRoot("/donnees");
    EXPECT_EQ(dirs::libraryDirectory(1), "/donnees/jeunesse");
    EXPECT_EQ(dirs::libraryDirectory(2), "/donnees/adulte");
    EXPECT_EQ(paths::roster(), "/foyer/RESULTAT/LES_NOMS.GES");
    EXPECT_EQ(paths::seriesResults('b', 3, paths::HistoryKind::FreeChoice), "/foyer/RESULTAT/SERIE_B/RES3.CHO");
    EXPECT_EQ(paths::history('E', 12, paths::HistoryKind::Training), "/foyer/historiq/serie_e/res12.his");
    EXPECT_EQ(paths::seriesText(2, 'T', 4, "Que"), "/donnees/adulte/serie_t/t4.Que");
    EXPECT_EQ(paths::seriesCList(1, 16, 6), "/donnees/jeunesse/serie_c/c16_6.txt");
}

} // namespace
} // namespace odra::testing
