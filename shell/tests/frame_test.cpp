/*
 * Tests the main window's layout and its command dispatch: the menu tree, the tool bar's buttons,
 * gaps, pictures and Alt accelerators, the status-bar hints, how each command reaches the work
 * area, and the about box. Each test builds a fresh Le_Cadre. recordCommands() replaces every
 * work-area handler with one that appends the command number to ran, so a test can trigger an
 * action and see which command arrived and when. Menus are compared as indented text built by
 * describe().
 */
#include "shell_fixture.h"

#include "platform/texts.h"
#include "shell/about_box.h"
#include "shell/commands.h"
#include "shell/le_cadre.h"
#include "shell/shell_texts.h"
#include "shell/training/series_table.h"
#include "shell/tulo_client.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace odra::testing {
namespace {

class FrameTest : public ShellTest
{
protected:
    FrameTest() : frame(std::make_unique<Le_Cadre>()) { prompts.clear(); }

    // Every command of the work area answered by a recorder.
    void recordCommands()
    {
        // Handlers receive two long arguments; the recorder ignores them and keeps only the
        // command number.
        for (int command : frame->workArea()->commands())
            frame->workArea()->setCommandHandler(command, [this, command](long, long) { ran << command; });
    }

    // The menu as text: one line per item, "-" for a separator, nested
    // pop-ups indented.
    static void describe(const QList<QAction *> &actions, QStringList &lines, const QString &indent = {})
    {
        // A separator becomes "-". A sub-menu becomes its title in brackets, followed by its items
        // indented two more spaces. Any other item becomes its object name, the command number,
        // then its text.
        for (QAction *action : actions) {
            if (action->isSeparator())
                lines << indent + QStringLiteral("-");
            else if (QMenu *menu = action->menu()) {
                lines << indent + QStringLiteral("[%1]").arg(menu->title());
                describe(menu->actions(), lines, indent + QStringLiteral("  "));
            } else
                lines << indent + QStringLiteral("%1 %2").arg(action->objectName(), action->text());
        }
    }

    std::unique_ptr<Le_Cadre> frame;
    QList<int> ran;
};

TEST_F(FrameTest, MenuHoldsEveryCommandInItsPlace)
{
    QStringList lines;
    describe(frame->menuBar()->actions(), lines);
    // The spaces inside the texts belong to the menu texts themselves and are compared exactly.
    const QStringList expected{
        QStringLiteral("[&Gestion...]"),
        QStringLiteral("  71      Inscription"),
        QStringLiteral("  -"),
        QStringLiteral("  107      Visualisation d'un inscrit"),
        QStringLiteral("  -"),
        QStringLiteral("  108      Suppression d'inscrit(s)"),
        QStringLiteral("  -"),
        QStringLiteral("  101      Gestion des sauvegardes automatiques"),
        QStringLiteral("  -"),
        QStringLiteral("  102      Réparation"),
        QStringLiteral("[&Aide]"),
        QStringLiteral("  23013 Présentation de l'KVB "),
        QStringLiteral("  [Contacter l'KVB]"),
        QStringLiteral("    11844 Forum sur ODRA"),
        QStringLiteral("    11842 Pages &WEB..."),
        QStringLiteral("  [Aide sur Odra...]"),
        QStringLiteral("    23007 Gestion "),
        QStringLiteral("    23008 Entraînement "),
        QStringLiteral("    23009 Exercice au choix "),
        QStringLiteral("    23010 Historique "),
        QStringLiteral("    23000 Aide sur la série A"),
        QStringLiteral("    23001 Aide sur la série B"),
        QStringLiteral("    23002 Aide sur la série C"),
        QStringLiteral("    23003 Aide sur la série D"),
        QStringLiteral("    23004 Aide sur la série E"),
        QStringLiteral("    23005 Aide sur la série F"),
        QStringLiteral("    [Aide sur la série T]"),
        QStringLiteral("      23006 Aide sur la série T Jeunesse"),
        QStringLiteral("      23012 Aide sur la série T Adulte"),
        QStringLiteral("    23011 Crédits..."),
        QStringLiteral("  6350 Aide sur l'acte de lecture..."),
        QStringLiteral("  11845 Aide pour aider..."),
        QStringLiteral("  24345 Aide sur l'Aide"),
        QStringLiteral("  24346 À  propos..."),
        QStringLiteral("42 &Quitter"),
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(FrameTest, ToolBarButtonsInOrderWithTheirGapsAndAccelerators)
{
    QToolBar *bar = frame->toolBar();
    EXPECT_EQ(bar->font().pointSize(), 10);
    QStringList order;
    // Gaps are widgets other than tool buttons; they are listed with their width, so the spacing
    // is checked along with the order.
    for (QAction *action : bar->actions()) {
        if (QWidget *gap = bar->widgetForAction(action); gap && !qobject_cast<QToolButton *>(gap))
            order << QStringLiteral("gap %1").arg(gap->width());
        else
            order << action->objectName();
    }
    // A 5-pixel gap comes before the first button and 20 pixels separate the others.
    EXPECT_EQ(order, (QStringList{"gap 5", "43", "gap 20", "49", "gap 20", "45", "gap 20", "50", "gap 20", "58"}));
    // Each button must carry a picture, which toolPicture provides for these five commands.
    for (int command : {43, 49, 45, 50, 58}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(frame->commandAction(command)->icon().isNull());
    }

    const struct
    {
        int command;
        Qt::Key key;
    } accelerators[] = {{43, Qt::Key_E}, {49, Qt::Key_H}, {45, Qt::Key_C}};
    // Shortcuts fire only in the active window. settle lets the start-up command run before
    // recordCommands, so it is not counted in ran.
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    settle(); // the start-up's own command
    recordCommands();
    for (const auto &accelerator : accelerators) {
        SCOPED_TRACE(accelerator.command);
        EXPECT_EQ(frame->commandAction(accelerator.command)->shortcut(),
                  QKeySequence(QKeyCombination(Qt::AltModifier, accelerator.key)));
        ran.clear();
        // Alt plus the letter, pressed on the work area, triggers the action; the command arrives
        // after settle.
        QTest::keyClick(frame->workArea(), accelerator.key, Qt::AltModifier);
        settle();
        EXPECT_EQ(ran, QList<int>{accelerator.command});
    }
}

TEST_F(FrameTest, HintsOfTheCommandsShowInTheStatusBar)
{
    QLabel *copyright = frame->copyrightField();
    EXPECT_EQ(copyright->text(), texts::kCopyrightNotice.toString());
    EXPECT_EQ(copyright->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // kAbout is added because it is not among the work area's commands.
    for (int command : frame->workArea()->commands() + QList<int>{command::kAbout}) {
        SCOPED_TRACE(command);
        QAction *action = frame->commandAction(command);
        // Commands without an action are only reached by posting: the exit backup, series launch
        // requests and history replays.
        if (!action) {
            // Posted by other windows, or by the work area to itself: the
            // series launch requests and the history replays.
            EXPECT_TRUE(command == command::kExitBackup || training::seriesOfMessage(command)
                        || training::seriesOfHistoryCommand(command));
            continue;
        }
        // Three commands have no hint; every other action's hint equals texts::text(command).
        const bool none = command == command::kSlideShow || command == command::kFollowUp ||
                          command == command::kSeriesTAdultHelp;
        EXPECT_EQ(action->statusTip().isEmpty(), none);
        EXPECT_EQ(action->statusTip(), texts::text(command));
    }
    // The repair's hint is checked in full.
    EXPECT_EQ(frame->commandAction(command::kRepair)->statusTip(),
              QStringLiteral("Permet de remédier au message : Impossible de faire une série, cet individu est déjà."));

    // A menu item chosen, then a tool-bar button under the pointer.
    auto *management = frame->findChild<QMenu *>(QStringLiteral("menuGestion"));
    ASSERT_NE(management, nullptr);
    // Making an item the menu's active action shows its hint, and an Enter event on a tool-bar
    // button does the same.
    management->setActiveAction(frame->commandAction(command::kEnrol));
    EXPECT_EQ(frame->statusBar()->currentMessage(), texts::text(command::kEnrol));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(frame->toolBar()->widgetForAction(frame->commandAction(command::kHistory)), &enter);
    EXPECT_EQ(frame->statusBar()->currentMessage(), texts::text(command::kHistory));
    frame->statusBar()->clearMessage();
    frame->show();
    EXPECT_TRUE(copyright->isVisible());
}

// The frame hands each command on by posting it, so it runs after the
// current event; the repair is sent and runs at once. The about box is the
// frame's own.
TEST_F(FrameTest, EveryCommandReachesItsHandler)
{
    recordCommands();
    const QList<int> commands = frame->workArea()->commands();
    for (int command : commands) {
        QAction *action = frame->commandAction(command);
        if (!action)
            continue;
        SCOPED_TRACE(command);
        ran.clear();
        // Triggering only posts the command, so nothing is recorded until settle. The repair is
        // the one exception: it is sent and recorded at once.
        action->trigger();
        if (command == command::kRepair)
            EXPECT_EQ(ran, QList<int>{command});
        else
            EXPECT_TRUE(ran.isEmpty());
        settle();
        EXPECT_EQ(ran, QList<int>{command});
    }
    // Every item of the menu and the tool bar has a handler.
    for (QAction *action : frame->findChildren<QAction *>()) {
        bool numbered = false;
        const int command = action->objectName().toInt(&numbered);
        if (numbered && command != command::kAbout) {
            EXPECT_TRUE(frame->workArea()->handles(command)) << command;
        }
    }
    // The exit backup has a handler even though no menu item or button carries it.
    EXPECT_TRUE(frame->workArea()->handles(command::kExitBackup));
    EXPECT_FALSE(frame->workArea()->handles(command::kAbout));

    ran.clear();
    QString title;
    QString version;
    QStringList other;
    // The watcher reads the title and the version label, then closes the box.
    ModalWatcher watcher([&](QWidget *window) {
        title = window->windowTitle();
        if (auto *line = window->findChild<QLabel *>(QString::number(p1AboutDlg::kVersion)))
            version = line->text();
        ModalWatcher::close(window);
    });
    frame->commandAction(command::kAbout)->trigger();
    EXPECT_EQ(title, QStringLiteral("A propos..."));
    EXPECT_EQ(version, QStringLiteral("ODRA pour la famille Version " ODRA_EXPECTED_VERSION));
    EXPECT_EQ(watcher.seen, QStringList{QStringLiteral("odra::p1AboutDlg")});
    // The frame shows the about box itself, so even after settle nothing reaches the work area.
    settle();
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(FrameTest, AboutBoxTellsNameVersionCopyrightAndBuild)
{
    // With an empty name or an empty version, versionLine gives the bare word only.
    EXPECT_EQ(versionLine(QStringLiteral("ODRA pour la famille"), QStringLiteral("Version"), QStringLiteral("2.3")),
              QStringLiteral("ODRA pour la famille Version 2.3"));
    EXPECT_EQ(versionLine(QString(), QStringLiteral("Version"), QStringLiteral("2.3")), QStringLiteral("Version"));
    EXPECT_EQ(versionLine(QStringLiteral("ODRA"), QStringLiteral("Version"), QString()), QStringLiteral("Version"));

    // The frame is placed and shown first, so the check can confirm the box is centred on it
    // within 2 pixels.
    frame->resize(900, 700);
    frame->move(40, 30);
    frame->show();
    settle();
    p1AboutDlg box(frame.get(), ProgramVersion{QStringLiteral("ODRA pour la famille"), QStringLiteral("4.2"),
                                               QStringLiteral("© les auteurs"), QStringLiteral("essai")});
    box.show();
    settle();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("A propos..."));
    EXPECT_EQ(child<QLabel>(&box, QStringLiteral("26242"))->text(), QStringLiteral("ODRA pour la famille Version 4.2"));
    EXPECT_EQ(child<QLabel>(&box, QStringLiteral("26243"))->text(), QStringLiteral("© les auteurs"));
    EXPECT_EQ(child<QLabel>(&box, QStringLiteral("26247"))->text(), QStringLiteral("essai"));
    // The label named ICONOUT must hold a picture, and a child named 1 must exist.
    EXPECT_FALSE(child<QLabel>(&box, QStringLiteral("ICONOUT"))->pixmap().isNull());
    EXPECT_NE(child<QWidget>(&box, QStringLiteral("1")), nullptr);
    const QPoint offset = box.frameGeometry().center() - frame->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);

    const ProgramVersion built = programVersion();
    EXPECT_EQ(built.productVersion, QStringLiteral(ODRA_EXPECTED_VERSION));
    EXPECT_EQ(built.legalCopyright, texts::kCopyrightNotice.toString());
    EXPECT_TRUE(built.specialBuild.startsWith(QStringLiteral("Édition Linux")));
}

} // namespace
} // namespace odra::testing
