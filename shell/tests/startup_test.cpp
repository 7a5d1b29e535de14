#include "shell_fixture.h"

#include "platform/texts.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "shell/commands.h"
#include "shell/le_cadre.h"
#include "shell/tapp.h"
#include "shell/tulo_client.h"
#include "welcome/accueil.h"
#include "welcome/first_advice_window.h"
#include "welcome/splash_window.h"

#include <QFile>
#include <QLabel>

#include <optional>

namespace odra::testing {
namespace {

class StartUpTest : public ShellTest
{
protected:
    void TearDown() override { Supprime_Splach(true); }

    static bool splashUp()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<welcome::SplashWindow *>(w) && w->isVisible())
                return true;
        return false;
    }
};

TEST_F(StartUpTest, SplashGoesBeforeTheFirstAdviceThenTheFollowUpOpens)
{
    enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    enrol(QStringLiteral("MARTIN"), QStringLiteral("Léo"));
    ASSERT_TRUE(QFile::remove(paths::firstAdvicePreference())); // first start of this household

    struct AtAdvice
    {
        bool splashUp;
        QString caption;
        bool followUpMade;
    };
    std::optional<AtAdvice> atAdvice;
    TApp *running = nullptr;
    ModalWatcher watcher([&](QWidget *window) {
        if (qobject_cast<welcome::FirstAdviceWindow *>(window)) {
            Le_Cadre *frame = running->mainWindow();
            atAdvice = AtAdvice{splashUp(), frame->windowTitle(), frame->workArea()->followUp() != nullptr};
        }
        ModalWatcher::close(window); // "Non", the box left ticked
    });

    Montre_Splach();
    ASSERT_TRUE(splashUp());
    TApp app;
    running = &app;
    Le_Cadre *frame = app.InitMainWindow();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("ODRA"));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(splashUp());
    // No silhouette font in this installation: said once, and the frame is up.
    EXPECT_EQ(prompts.texts(), QStringList{texts::text(texts::Id::SilhouetteFontMissing)});

    TTulo_Client *area = frame->workArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->followUp() && area->followUp()->isVisible(); }));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("ODRA pour la famille"));
    EXPECT_FALSE(splashUp());
    EXPECT_GE(clock.elapsedMs(), 2000); // the splash's last two seconds, on the test's clock
    EXPECT_EQ(area->followUp()->parentWidget(), area);

    ASSERT_TRUE(atAdvice);
    // Nothing opens under the splash, which stays on top of everything.
    EXPECT_FALSE(atAdvice->splashUp);
    EXPECT_EQ(atAdvice->caption, QStringLiteral("ODRA pour la famille"));
    EXPECT_FALSE(atAdvice->followUpMade);
    EXPECT_EQ(watcher.seen, QStringList{QStringLiteral("odra::welcome::FirstAdviceWindow")});
    EXPECT_EQ(readFile(paths::firstAdvicePreference()), QByteArray(1, '\1'));
    EXPECT_FALSE(area->firstDisplay());

    // The follow-up window shows the household.
    auto *first = child<QLabel>(area->followUp(), QString::number(Suivi_Inscrit::kNameIds[0]));
    auto *second = child<QLabel>(area->followUp(), QString::number(Suivi_Inscrit::kNameIds[1]));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(), QStringLiteral("Camille DURAND"));
    EXPECT_EQ(second->text(), QStringLiteral("Léo MARTIN"));

    // Hidden, then shown again by the tool bar: the same window, and the
    // first-advice window does not come back in this run although the
    // household still wants it at each start.
    Suivi_Inscrit *followUp = area->followUp();
    followUp->Cache_Fenetre();
    frame->forward(command::kFollowUp);
    settle();
    EXPECT_TRUE(followUp->isVisible());
    EXPECT_EQ(area->followUp(), followUp);
    EXPECT_EQ(watcher.seen.size(), 1);
}

TEST_F(StartUpTest, WindowBackgroundsAreWhiteForTheRunOnly)
{
    const QPalette original = QApplication::palette();
    QPalette grey = original;
    grey.setColor(QPalette::All, QPalette::Base, QColor(212, 208, 200));
    QApplication::setPalette(grey);
    {
        TApp app;
        EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(QApplication::palette().color(QPalette::Inactive, QPalette::Base), QColor(Qt::white));
    }
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(212, 208, 200));
    QApplication::setPalette(original);
}

} // namespace
} // namespace odra::testing
