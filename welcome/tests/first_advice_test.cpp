/*
 * Drives the first-advice procedure Affichage_Premiers_Conseils in a test household and checks,
 * from outside, whether its window opens, what single byte it leaves in pr_co.ini, whether the
 * launcher is asked to open diapo1.ppt, and which messages appear. Each test arms a zero-delay
 * timer before calling the procedure. The timer fires once the procedure's modal window runs its
 * event loop, finds that window as the active modal widget and hands it to a per-test driver that
 * clicks or presses keys. Parameterised cases cover file contents and choices; the other tests
 * cover the zero byte, the window's look, and launch and save failures.
 */
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/texts.h"
#include "welcome/accueil.h"
#include "welcome/first_advice_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace odra::testing {
namespace {

using welcome::FirstAdviceWindow;

class FirstAdviceTest : public HouseholdTest
{
protected:
    // Runs the procedure; `drive` gets the window when one opens.
    void run(std::function<void(FirstAdviceWindow &)> drive)
    {
        // Owned here, so it cannot fire in a later test when no window opened.
        QTimer timer;
        // Single-shot with a zero delay: it fires on the first pass of an event loop, which, when
        // the procedure opens its modal window, is the window's own loop, so the window can be
        // found and driven from inside it.
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Anything else modal, or nothing at all, casts to null; the driver is then never
            // called and windowsShown stays 0, which is how a test sees that no window opened.
            auto *window = qobject_cast<FirstAdviceWindow *>(QApplication::activeModalWidget());
            if (!window)
                return;
            ++windowsShown;
            drive(*window);
            // Without this the modal loop would never return and the test would hang inside the
            // procedure.
            if (window->isVisible()) // a driver that forgot to close it
                window->reject();
        });
        timer.start(0);
        Affichage_Premiers_Conseils();
    }

    static void click(FirstAdviceWindow &window, const char *name)
    {
        // Found by object name; an ASSERT inside this void helper records the failure and returns
        // from the helper only, so the calling test goes on.
        auto *control = window.findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        QTest::mouseClick(control, Qt::LeftButton);
    }

    // The timer is single-shot and started once per run, so a run adds at most 1 here.
    int windowsShown = 0;
};

struct Case
{
    const char *name;
    // An empty QByteArray, unlike nullopt, still writes a file, with no bytes in it.
    std::optional<QByteArray> before; // pr_co.ini before the start; nullopt: none
    bool untick;
    const char *button; // "oui", "non", or nullptr for Escape
    // The one byte expected in pr_co.ini afterwards: 1 where the box stays ticked, 0 where it is
    // unticked, whatever the file held before.
    char after;
};

class FirstAdviceCases : public FirstAdviceTest, public ::testing::WithParamInterface<Case>
{};

TEST_P(FirstAdviceCases, ShownAndChoiceWrittenAsOneByte)
{
    const Case &c = GetParam();
    if (c.before)
        writeFile(paths::firstAdvicePreference(), *c.before);

    run([&](FirstAdviceWindow &window) {
        // The box opens ticked (see WindowAsItOpens), so one click unticks it.
        if (c.untick)
            click(window, "revoir");
        if (c.button)
            click(window, c.button);
        else
            QTest::keyClick(&window, Qt::Key_Escape);
    });

    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(readFile(paths::firstAdvicePreference()), QByteArray(1, c.after));
    // Only "Oui" launches the slide show; "Non" and Escape leave the launcher untouched.
    const bool yes = c.button && QByteArray(c.button) == "oui";
    // ASSERT rather than EXPECT so that opened[0] below is never read from an empty list.
    ASSERT_EQ(launcher.opened.size(), yes ? 1 : 0);
    if (yes) {
        EXPECT_EQ(launcher.opened[0].path, paths::slideShow("diapo1.ppt"));
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// Trace of OtherNonZeroYesUnticked: the file holds the bytes 7 and 0, the window still opens, the
// box is unticked and Oui clicked, so the file is rewritten as the single byte 0 and diapo1.ppt is
// opened once. The last lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Preference, FirstAdviceCases,
    ::testing::Values(Case{"NoFileYesTicked", std::nullopt, false, "oui", 1},
                      Case{"NoFileNoUnticked", std::nullopt, true, "non", 0},
                      Case{"OneNoTicked", QByteArray(1, 1), false, "non", 1},
                      Case{"OtherNonZeroYesUnticked", QByteArray("\x07\x00", 2), true, "oui", 0},
                      Case{"EmptyFileEscape", QByteArray(), false, nullptr, 1}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST_F(FirstAdviceTest, ZeroMeansNoWindowAndTheFileIsLeftAlone)
{
    const QString file = paths::firstAdvicePreference();
    writeFile(file, QByteArray(1, 0));
    // Backdating the file by three days makes a rewrite visible in its modification time even if
    // the same byte were written back; the times are compared in whole seconds.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(file);
        // QFileDevice::setFileTime needs an open file; the inner block closes it again before the
        // procedure runs.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }

    run([](FirstAdviceWindow &) {});

    EXPECT_EQ(windowsShown, 0);
    EXPECT_EQ(readFile(file), QByteArray(1, 0));
    EXPECT_EQ(QFileInfo(file).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
}

TEST_F(FirstAdviceTest, WindowAsItOpens)
{
    run([](FirstAdviceWindow &window) {
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(window.isModal());
        EXPECT_GE(window.width(), 425);
        EXPECT_GE(window.height(), 167);
        EXPECT_EQ(window.findChild<QLabel *>("texte")->text(),
                  "Voulez-vous regarder un diaporama\npour mieux comprendre\nle fonctionnement d'ODRA\u00A0?");
        auto *yes = window.findChild<QPushButton *>("oui");
        EXPECT_EQ(yes->text(), "Oui");
        EXPECT_TRUE(yes->isDefault());
        // Focus arrives only once the window is shown and active, so it is polled for up to a
        // second.
        EXPECT_TRUE(QTest::qWaitFor([yes] { return yes->hasFocus(); }, 1000));
        EXPECT_EQ(window.findChild<QPushButton *>("non")->text(), "Non");
        auto *again = window.findChild<QCheckBox *>("revoir");
        EXPECT_EQ(again->text(), "Revoir cette fenêtre à chaque démarrage\u00A0?");
        EXPECT_TRUE(again->isChecked());

        // The animation plays, and the bands frame the white window.
        auto *animation = window.findChild<welcome::AdviceAnimation *>("animation");
        // Waiting for frame 2 shows the animation advances on its own, not just that it drew its
        // first frame.
        EXPECT_TRUE(QTest::qWaitFor([animation] { return animation->frame() >= 2; }, 2000));
        const QImage look = window.grab().toImage();
        const int w = look.width(), h = look.height();
        // Each band is sampled 2 pixels in from the middle of its edge: top blue, left red, right
        // green, bottom yellow; (w - 20, 20) lies inside the white window.
        EXPECT_EQ(look.pixelColor(w / 2, 2), QColor(0, 0, 255));
        EXPECT_EQ(look.pixelColor(2, h / 2), QColor(255, 0, 0));
        EXPECT_EQ(look.pixelColor(w - 3, h / 2), QColor(0, 255, 0));
        EXPECT_EQ(look.pixelColor(w / 2, h - 3), QColor(255, 255, 0));
        EXPECT_EQ(look.pixelColor(w - 20, 20), QColor(Qt::white));

        // Return: the focused "Oui".
        QTest::keyClick(&window, Qt::Key_Return);
    });
    EXPECT_EQ(launcher.opened.size(), 1);
}

TEST_F(FirstAdviceTest, ASlideShowThatCannotStartIsNotReported)
{
    // The launcher reports failure; no message follows, and the ticked box is still saved as byte
    // 1.
    launcher.succeed = false;
    run([](FirstAdviceWindow &window) { click(window, "oui"); });
    EXPECT_EQ(launcher.opened.size(), 1);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(readFile(paths::firstAdvicePreference()), QByteArray(1, 1));
}

TEST_F(FirstAdviceTest, AChoiceThatCannotBeSavedIsReported)
{
    // Saving pr_co.ini fails; exactly one message must follow, titled as a file problem and ending
    // with the file's full path.
    files.failOn(FileOp::Save, "pr_co.ini");
    run([](FirstAdviceWindow &window) { click(window, "non"); });
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, texts::kFileProblemTitle.toString());
    EXPECT_TRUE(prompts.shown()[0].text.endsWith(paths::firstAdvicePreference()));
}

} // namespace
} // namespace odra::testing
