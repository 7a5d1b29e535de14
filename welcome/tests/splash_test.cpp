/*
 * Tests the splash window shown by Montre_Splach and removed by Supprime_Splach: its frame and
 * size, the picture it shows with and without the installation's bitmap, and how showing it
 * settles the start directory from the settings, the environment and the command line. SetUp
 * clears the start-directory variable and sends user settings into the test's temporary folder, so
 * the machine's own settings are neither read nor written. TearDown removes any splash at once, so
 * none outlives its test. splash() finds the window among the top-level widgets, so a second
 * window would show up there.
 */
#include "built_data.h"

#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "results_store/resultat.h"
#include "welcome/accueil.h"
#include "welcome/splash_window.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>

namespace odra::testing {
namespace {

using welcome::SplashWindow;

class SplashTest : public HouseholdTest
{
protected:
    void SetUp() override
    {
        // The environment outranks the settings (see the last directory test), so it must not leak
        // in from outside.
        qunsetenv(dirs::kStartDirectoryEnv);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.filePath("reglages"));
    }
    // Immediate removal skips the two-second wait measured in the last test.
    void TearDown() override { Supprime_Splach(true); }

    // Returns the first splash among the top-level widgets, or null when none is up.
    static SplashWindow *splash()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *s = qobject_cast<SplashWindow *>(w))
                return s;
        }
        return nullptr;
    }

    static void setChemin(const QString &value)
    {
        // Written under the organisation, application and key the directory code reads, and synced
        // so the value is on disk before Montre_Splach reads it.
        QSettings settings(dirs::kSettingsOrganisation, dirs::kSettingsApplication);
        settings.setValue(dirs::kSettingsKey, value);
        settings.sync();
    }
};

TEST_F(SplashTest, ShownAtOnceFramedByItsBands)
{
    Montre_Splach();

    SplashWindow *window = splash();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->size(), QSize(312, 340));
    EXPECT_FALSE(window->showsInstalledPicture()); // none in this household: its own picture

    const QImage look = window->grab().toImage();
    // Each band is sampled 2 pixels in from the middle of its edge (156 is half of 312, 170 half
    // of 340), inside the 6-pixel bands.
    EXPECT_EQ(look.pixelColor(156, 2), QColor(0, 0, 255));   // top: blue
    EXPECT_EQ(look.pixelColor(2, 170), QColor(255, 255, 0)); // left: yellow
    EXPECT_EQ(look.pixelColor(309, 170), QColor(0, 255, 0)); // right: lime
    EXPECT_EQ(look.pixelColor(156, 337), QColor(255, 0, 0)); // bottom: red
    EXPECT_EQ(look.pixelColor(12, 330), QColor(Qt::white));  // the name panel

    // A second call keeps the one splash.
    Montre_Splach();
    EXPECT_EQ(splash(), window);
}

TEST_F(SplashTest, ShowsTheInstalledPicture)
{
    installBuiltFile("odra'fam4.bmp", paths::splashPicture());
    Montre_Splach();
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(splash()->showsInstalledPicture());

    // Its picture fills the area above the name panel.
    QImage picture;
    ASSERT_TRUE(picture.load(builtDataFile("odra'fam4.bmp")));
    const QRect area = SplashWindow::pictureArea();
    // The built bitmap is exactly the picture area's size, so it is drawn unscaled and its pixel
    // (40, 30) lands at the area's top-left plus (40, 30).
    EXPECT_EQ(picture.size(), area.size());
    const QImage look = splash()->grab().toImage();
    EXPECT_EQ(look.pixelColor(area.topLeft() + QPoint(40, 30)), picture.pixelColor(40, 30));
}

TEST_F(SplashTest, HandsTheSettingsDirectoryToTheResultsStore)
{
    const QString before = dirs::startDirectory();

    setChemin(QString());
    Montre_Splach();
    // With an empty setting, the directory handed to the results store is the start directory as
    // it stood before the splash.
    EXPECT_EQ(Resultat().Get_Rep_Dep(0), before);
    Supprime_Splach(true);

    const QString installed = temp.filePath("installation ODRA");
    setChemin(installed);
    Montre_Splach();
    EXPECT_EQ(Resultat().Get_Rep_Dep(0), installed);
    // The first-advice preference file follows the directory read from the settings.
    EXPECT_EQ(paths::firstAdvicePreference(), installed + "/pr_co.ini");
}

TEST_F(SplashTest, TheCommandLineWinsBeforeOrAfterTheSplashAndTheEnvironmentOutranksTheSettings)
{
    setChemin(temp.filePath("reglage"));
    const QStringList option{"odra_famille", "--repertoire", temp.filePath("option")};
    for (bool optionFirst : {true, false}) {
        SCOPED_TRACE(optionFirst ? "option first" : "splash first");
        // Clears the directory chosen in the previous round, so each order starts afresh.
        dirs::reset();
        if (optionFirst)
            dirs::applyCommandLine(option);
        Montre_Splach();
        if (!optionFirst)
            dirs::applyCommandLine(option);
        EXPECT_EQ(dirs::startDirectory(), temp.filePath("option"));
        Supprime_Splach(true);
    }

    dirs::reset();
    // The variable is set only while the splash is shown, yet the directory stays; it is read when
    // the splash is shown.
    qputenv(dirs::kStartDirectoryEnv, temp.filePath("environnement").toLocal8Bit());
    Montre_Splach();
    qunsetenv(dirs::kStartDirectoryEnv);
    EXPECT_EQ(dirs::startDirectory(), temp.filePath("environnement"));
}

TEST_F(SplashTest, RemovalWaitsTwoSecondsUnlessImmediate)
{
    // Nothing up: nothing to wait for.
    Supprime_Splach(false);
    // The fixture's clock does not move when there is no splash to remove.
    EXPECT_EQ(clock.elapsedMs(), 0);

    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "after two seconds");
        Montre_Splach();
        // QPointer turns null when the window is deleted, so the check below proves destruction,
        // not mere hiding.
        QPointer<SplashWindow> window = splash();
        ASSERT_TRUE(window);
        const qint64 start = clock.elapsedMs();
        Supprime_Splach(immediate);
        // Delayed removal advances the fixture's clock by exactly 2000 ms; immediate removal by
        // none.
        EXPECT_EQ(clock.elapsedMs() - start, immediate ? 0 : 2000);
        EXPECT_FALSE(window); // destroyed
        EXPECT_EQ(splash(), nullptr);
    }
}

} // namespace
} // namespace odra::testing
