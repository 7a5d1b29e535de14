// Every window of the program apart from the exercises, opened on a small
// screen: 1280 × 800 at scaling 1.5 (853 × 533 device-independent pixels).
// Each must lie within the screen's available area, title bar included, and
// show every text and button whole.

#include "shell_fixture.h"

#include "outside/conseil/conseil.h"
#include "outside/fin_seance/fin_seance.h"
#include "platform/widgets/help_viewer.h"
#include "platform/widgets/qt_prompts.h"
#include "roster/dialogs/choix_historique.h"
#include "roster/dialogs/choix_liste.h"
#include "roster/dialogs/dia_inscript.h"
#include "roster/dialogs/iden_nom.h"
#include "roster/dialogs/nom_suppression.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "roster/dialogs/visualisation_inscrit.h"
#include "shell/about_box.h"
#include "shell/commands.h"
#include "shell/le_cadre.h"
#include "shell/tulo_client.h"
#include "shell/maintenance/gestion_sauve.h"
#include "shell/maintenance/maintenance_texts.h"
#include "welcome/first_advice_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace odra::testing {
namespace {

// Room for a window manager's title bar above the window.
constexpr int kTitleBar = 20;

// Builds on ShellTest's household and enrols seven learners before each test, so windows that list
// the roster have a full set of long names to lay out.
class ScreenFitTest : public ShellTest
{
protected:
    ScreenFitTest()
    {
        // A full household with the longest names the roster keeps.
        const QStringList families{"CASTELNAU-MAGNA", "DELAPORTE-MARTI", "SAINT-EXUPERIEN", "VILLENEUVE-LOUB",
                                   "MONTMORENCY-LAV", "BEAUMARCHAIS-LE", "ROCHECHOUARTMOR"};
        // Even i gives a male learner in library 1 and odd i a female in library 2; for example, i
        // = 3 enrols "VILLENEUVE-LOUB" as female in library 2.
        for (int i = 0; i < families.size(); ++i)
            enrol(families[i], QStringLiteral("Marie-Christine"), false, i % 2 == 0, 1 + i % 2);
    }

    // The window as the user would see it: on screen, then checked.
    static void expectFits(QWidget *window)
    {
        // Waits for the window to be exposed, then handles pending events so that layout has run
        // before any size is read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        // Class name plus object name is attached to every failure below, so a report names the
        // window.
        const std::string name = window->metaObject()->className() + std::string(" ")
                                 + window->objectName().toStdString();
        SCOPED_TRACE(name);
        const QRect area = window->screen()->availableGeometry();
        // An ASSERT here returns from expectFits only; it stops the checks when the test is not
        // running on the 1280 × 800 screen scaled by 1.5.
        ASSERT_EQ(area.size(), QSize(853, 533)) << "the test's small screen";
        // Raises the top edge by kTitleBar: a frame at (100, 30) of 600 × 400 becomes (100, 10) of
        // 600 × 420 and must still lie inside the available area.
        const QRect frame = window->frameGeometry().adjusted(0, -kTitleBar, 0, 0);
        EXPECT_TRUE(area.contains(frame)) << "window at " << frame.x() << "," << frame.y() << " size "
                                          << frame.width() << "x" << frame.height();

        for (const QLabel *label : window->findChildren<QLabel *>()) {
            // isVisibleTo checks visibility relative to the window, so labels on hidden pages or
            // in hidden panels are skipped.
            if (!label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->text().left(40).toStdString());
            // A wrapped label needs the height its text takes at its current width; an unwrapped
            // one needs its minimum size hint, both in height and in width.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->minimumSizeHint().height();
            EXPECT_GE(label->height(), needed) << "text cut at the bottom";
            if (!label->wordWrap())
                EXPECT_GE(label->width(), label->minimumSizeHint().width()) << "text cut at the side";
        }
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(window))
                continue;
            SCOPED_TRACE(button->text().toStdString());
            // Maps the button's top-left into window coordinates, so buttons nested in layouts and
            // frames are compared with the window's own rectangle.
            const QRect place(button->mapTo(window, QPoint()), button->size());
            EXPECT_TRUE(window->rect().contains(place)) << "button outside its window";
            EXPECT_GE(button->width(), button->minimumSizeHint().width());
        }
    }

    // Shows a window that is not modal, checks it and closes it.
    static void showAndCheck(QWidget &window)
    {
        window.show();
        expectFits(&window);
        window.close();
    }

    // Runs what opens a modal window; the window is checked, then closed.
    static void checkModal(const std::function<void()> &open)
    {
        // The watcher polls every 5 ms for a new modal widget; open() blocks in the modal's event
        // loop, the answer checks and closes it, and only then does open() return.
        bool checked = false;
        ModalWatcher watcher([&](QWidget *window) {
            expectFits(window);
            checked = true;
            ModalWatcher::close(window);
        });
        open();
        // Still false if no modal window appeared while open() ran.
        EXPECT_TRUE(checked);
    }
};

TEST_F(ScreenFitTest, LearnerDialogs)
{
    Dia_Inscript enrolment(nullptr, -1);
    showAndCheck(enrolment);
    Dia_Inscript edit(nullptr, 0);
    showAndCheck(edit);
    for (int mode : {0, 1, 2}) {
        Iden_Nom identification(nullptr, mode);
        showAndCheck(identification);
    }
    Nom_Suppression deletion(nullptr, -1, 0, -1, false, false);
    showAndCheck(deletion);
    QList<int> chosen{0, 1};
    Question_Suppression question(nullptr, chosen);
    showAndCheck(question);
    Etat_Suppression progress(nullptr);
    showAndCheck(progress);
    Visualisation_Inscrit position(nullptr);
    showAndCheck(position);
}

TEST_F(ScreenFitTest, FollowUpWindowWithAFullHousehold)
{
    // Where the program puts it: on the work area of the maximized frame.
    Le_Cadre frame;
    // Gives the frame the available area before maximizing, as the program does.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // On failure, prints the frame size and the minimum size hint, which shows when a too-large
    // minimum pushes the frame off the screen.
    EXPECT_TRUE(frame.screen()->availableGeometry().contains(frame.frameGeometry()))
        << frame.frameGeometry().width() << "x" << frame.frameGeometry().height() << " min "
        << frame.minimumSizeHint().width() << "x" << frame.minimumSizeHint().height();
    frame.forward(command::kFollowUp);
    // The follow-up window is made after the command returns, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.workArea()->followUp() != nullptr; }));
    Suivi_Inscrit *followUp = frame.workArea()->followUp();
    expectFits(followUp);
    // Every name whole: fifteen letters and fifteen letters.
    auto *name = child<QLabel>(followUp, QString::number(Suivi_Inscrit::kNameIds[0]));
    EXPECT_EQ(name->text(), QStringLiteral("Marie-Christine CASTELNAU-MAGNA"));
}

TEST_F(ScreenFitTest, ChoiceDialogs)
{
    Choix_Historique history(nullptr, 0);
    showAndCheck(history);
    Choix_Liste list(nullptr, 0, 1);
    showAndCheck(list);
}

TEST_F(ScreenFitTest, MaintenanceAboutWelcomeAndHelp)
{
    for (auto mode : {maintenance::BackupCheckMode::Exit, maintenance::BackupCheckMode::Menu}) {
        Gestion_Sauve backup(nullptr, 1, 3, 2026, 8, mode);
        showAndCheck(backup);
    }
    p1AboutDlg about(nullptr);
    showAndCheck(about);
    welcome::FirstAdviceWindow advice;
    showAndCheck(advice);

    // Copies the help source to the household's help path first; showHelp is given that path.
    writeFile(paths::helpFile(QStringLiteral("odra")), readFile(QStringLiteral(ODRA_HELP_SOURCE_DIR "/odra.hlp")));
    ASSERT_TRUE(HelpViewer::showHelp(paths::helpFile(QStringLiteral("odra"))));
    expectFits(HelpViewer::shared());
    HelpViewer::shared()->close();
}

TEST_F(ScreenFitTest, AdvicePageEndWindowAndMessages)
{
    checkModal([] { Lance_Conseil(3, 0, 12); });
    checkModal([] { Affiche_Fenetre_Fin(nullptr, QString(), -1, 1); });
    checkModal([] { Affiche_Fenetre_Fin(nullptr, QStringLiteral("FININI"), 0, 1); });

    QtPrompts real;
    Message message;
    message.text = texts::kRepairImpossible.toString() + QStringLiteral("\r\n") + texts::kBackupWhere.toString();
    message.icon = Icon::Information;
    message.buttons = Button::Ok;
    // Uses a real QtPrompts rather than the fixture's prompts, so a true message box opens, here
    // with two texts joined by CRLF.
    checkModal([&] { real.show(message); });
}

} // namespace
} // namespace odra::testing
