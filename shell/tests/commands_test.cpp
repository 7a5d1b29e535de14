/*
 * Tests that each main-window command leads to the right action: help files and slide shows opened
 * through the launcher, web pages from the settings or the defaults, learner dialogs, the backup
 * schedule and repair, and the ways of leaving. Each test builds a fresh Le_Cadre and drives it by
 * command number through run(), which forwards the command and then lets the event loop settle, as
 * the frame does. The fixture's recorders (prompts, launcher, ModalWatcher) capture message boxes,
 * opened files and modal windows, and each test checks what they saw.
 */
#include "shell_fixture.h"

#include "platform/texts.h"
#include "records/schedule.h"
#include "results_store/resultat.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "shell/commands.h"
#include "shell/help_commands.h"
#include "shell/le_cadre.h"
#include "shell/shell_texts.h"
#include "shell/tulo_client.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

namespace odra::testing {
namespace {

class CommandsTest : public ShellTest
{
protected:
    // prompts is cleared after the frame is built, so nothing shown during construction counts in
    // a test.
    CommandsTest() : frame(std::make_unique<Le_Cadre>()) { prompts.clear(); }

    // As the frame does it: posted, then the loop runs it.
    void run(int command)
    {
        // The command is handled only once settle runs the loop; a check made before settle would
        // see nothing yet.
        frame->forward(command);
        settle();
    }

    // The frame up with its follow-up window, as after the start.
    Suivi_Inscrit *started()
    {
        frame->show();
        // The follow-up window appears only after the frame is shown and the loop has run, so the
        // test waits until it exists.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame->workArea()->followUp() != nullptr; }));
        return frame->workArea()->followUp();
    }

    QString rowName(int row) const
    {
        auto *label = frame->workArea()->followUp()->findChild<QLabel *>(
            QString::number(Suivi_Inscrit::kNameIds[std::size_t(row)]));
        return label ? label->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<Le_Cadre> frame;
};

TEST_F(CommandsTest, HelpMenuOpensItsFilesSlideShowsAndPages)
{
    // Each help command with the file it must open and its topic anchor; only the pages of
    // odra.hlp carry a topic.
    const QString aides = dirs::dataRoot() + QStringLiteral("/aides/");
    const auto slides = [](const char *name) { return paths::slideShow(QString::fromLatin1(name)); };
    const struct
    {
        int command;
        QString path;
        QString topic;
    } documents[] = {
        {6350, aides + "aides.hlp", {}},     {11845, aides + "aider.hlp", {}},
        {23007, aides + "gestion.hlp", {}},  {23008, aides + "odra.hlp", "1"},
        {23009, aides + "odra.hlp", "2"},    {23010, aides + "odra.hlp", "3"},
        {23011, aides + "credits.hlp", {}},  {24345, aides + "winhelp.hlp", {}},
        {23000, slides("seriea.ppt"), {}},   {23001, slides("serieb.ppt"), {}},
        {23002, slides("seriec.ppt"), {}},   {23003, slides("seried.ppt"), {}},
        {23004, slides("seriee.ppt"), {}},   {23005, slides("serief.ppt"), {}},
        {23006, slides("seriet.ppt"), {}},   {23012, slides("serieta.ppt"), {}},
        {23013, slides("diapo2.ppt"), {}},
    };
    // The launcher reports failure here, and the check after the loop requires that no prompt was
    // shown anyway.
    launcher.succeed = false; // failures of this menu are not reported
    for (const auto &document : documents) {
        SCOPED_TRACE(document.command);
        // Cleared each round, so every command must open exactly one document.
        launcher.opened.clear();
        run(document.command);
        ASSERT_EQ(launcher.opened.size(), 1);
        EXPECT_EQ(launcher.opened[0].path, document.path);
        EXPECT_EQ(launcher.opened[0].anchor, document.topic);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(launcher.webPages.isEmpty());

    // Web pages: the settings' addresses, else the project's own.
    run(command::kWebPages);
    run(command::kForum);
    // With no settings, both commands open the defaults; the forum command appends its page path
    // to the forum site.
    EXPECT_EQ(launcher.webPages, (QStringList{"https://www.odra-famille.org/",
                                              "https://www.odra-famille.org/forum-odra/presentation.html"}));
    {
        // The QSettings object is destroyed at the end of this block, which writes the values
        // before the commands run again.
        QSettings settings(QString::fromLatin1(dirs::kSettingsOrganisation),
                           QString::fromLatin1(dirs::kSettingsApplication));
        settings.setValue(QLatin1String(shell::kHomePageKey), QStringLiteral("https://lecture.example.net/odra"));
        settings.setValue(QLatin1String(shell::kForumSiteKey), QStringLiteral("https://forum.example.net/"));
    }
    launcher.webPages.clear();
    run(command::kWebPages);
    run(command::kForum);
    EXPECT_EQ(launcher.webPages, (QStringList{"https://lecture.example.net/odra",
                                              "https://forum.example.net/forum-odra/presentation.html"}));
}

TEST_F(CommandsTest, SlideShowOfTheToolBarSaysWhyItDidNotStart)
{
    const QString slides = paths::slideShow(QStringLiteral("diapo1.ppt"));

    // With no file at the expected path, one OK-only prompt names that path and nothing is opened.
    run(command::kSlideShow); // no slide file
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Lancement du Diaporama"));
    EXPECT_EQ(prompts.shown()[0].text, texts::kSlideShowMissing.toString().arg(slides));
    EXPECT_EQ(prompts.shown()[0].buttons, Buttons(Button::Ok));
    EXPECT_TRUE(launcher.opened.isEmpty());

    // Writing any file at that path is enough for the same command to open it, with no prompt.
    writeFile(slides, "diaporama");
    prompts.clear();
    run(command::kSlideShow);
    EXPECT_TRUE(prompts.shown().isEmpty());
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened[0].path, slides);

    // No viewer for it: the launcher says so itself, in French; nothing
    // more is added here.
    launcher.succeed = false;
    run(command::kSlideShow);
    EXPECT_TRUE(prompts.shown().isEmpty());

}

TEST_F(CommandsTest, LearnerCommandsOpenTheirDialogs)
{
    // No roster yet: viewing and deleting say so and open nothing.
    for (int command : {command::kViewLearner, command::kDeleteLearners}) {
        SCOPED_TRACE(command);
        prompts.clear();
        run(command);
        EXPECT_EQ(prompts.texts(), QStringList{texts::text(texts::Id::NoLearnerYet)});
    }

    enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    // The watcher records the class name of each modal window shown while it lives.
    ModalWatcher watcher;
    run(command::kEnrol);
    run(command::kViewLearner);
    run(command::kDeleteLearners);
    EXPECT_EQ(watcher.seen, (QStringList{"odra::Dia_Inscript", "odra::Visualisation_Inscrit", "odra::Nom_Suppression"}));
}

TEST_F(CommandsTest, EnrolmentAndDeletionRefreshTheFollowUpWindow)
{
    enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    started();
    EXPECT_EQ(rowName(0), QStringLiteral("Camille DURAND"));

    {
        // The filler acts only on the window named 5505 (the enrolment dialog, as the seen list
        // confirms) and closes any other. It types a surname, a first name and a year, clicks
        // radio button 5020 and then button 1.
        ModalWatcher fill([](QWidget *window) {
            if (window->objectName() != QLatin1String("5505")) {
                ModalWatcher::close(window);
                return;
            }
            QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("5512")), QStringLiteral("MARTIN"));
            QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("5506")), QStringLiteral("Noah"));
            QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("5507")), QStringLiteral("2014"));
            window->findChild<QRadioButton *>(QStringLiteral("5020"))->click();
            window->findChild<QPushButton *>(QStringLiteral("1"))->click();
        });
        run(command::kEnrol);
        EXPECT_EQ(fill.seen, QStringList{"odra::Dia_Inscript"});
        // The new learner lands in row 1, after the learner already enrolled.
        EXPECT_EQ(rowName(1), QStringLiteral("Noah MARTIN"));
    }

    // Someone enrolled elsewhere meanwhile; a deletion given up still shows
    // the roster as it is now.
    enrol(QStringLiteral("PETIT"), QStringLiteral("Inès"));
    // Row 2 must show the learner enrolled outside the frame, although the deletion dialog was
    // closed without deleting anything.
    ModalWatcher cancel;
    run(command::kDeleteLearners);
    EXPECT_EQ(cancel.seen, QStringList{"odra::Nom_Suppression"});
    EXPECT_EQ(rowName(2), QStringLiteral("Inès PETIT"));
}

TEST_F(CommandsTest, BackupScheduleAndRepair)
{
    enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    Resultat().Rentre_Travail(0, true);

    // The schedule dialog is accepted with its defaults, and the period read back from the results
    // store must be 8.
    ModalWatcher watcher([](QWidget *window) { static_cast<QDialog *>(window)->accept(); });
    run(command::kBackupSchedule);
    EXPECT_EQ(watcher.seen, QStringList{"odra::Gestion_Sauve"});
    delai_sauvegarde schedule;
    Resultat().Lit_Delai(schedule);
    EXPECT_EQ(schedule.period, 8);
    EXPECT_FALSE(QDir(paths::backupDirectory()).exists(QStringLiteral("LES_NOMS.GES"))); // the menu never copies

    // The repair runs at once, not posted.
    frame->forward(command::kRepair);
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Réparation réussie\u00A0!"));
    EXPECT_EQ(Resultat().Verification_Travail(0), 0);
}

// Leaving by "&Quitter" runs the exit backup check first; the close box
// does not. Either way the end window of the run comes last.
TEST_F(CommandsTest, QuitChecksTheBackupTheCloseBoxDoesNot)
{
    enrol(QStringLiteral("DURAND"), QStringLiteral("Camille"));
    started();
    {
        ModalWatcher watcher([](QWidget *window) { static_cast<QDialog *>(window)->accept(); });
        // Quitting shows the backup check and then the end window, both accepted. Afterwards the
        // frame is hidden and the names file has been copied into the backup directory.
        run(command::kQuit);
        EXPECT_EQ(watcher.seen, (QStringList{"odra::Gestion_Sauve", "odra::fin::EndWindow"}));
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(QDir(paths::backupDirectory()).exists(QStringLiteral("LES_NOMS.GES"))); // first exit: copied
    }

    // A second frame is closed by its close box: only the end window appears, and closed is
    // emitted once.
    frame = std::make_unique<Le_Cadre>();
    started();
    QSignalSpy closed(frame.get(), &Le_Cadre::closed);
    ModalWatcher watcher;
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(watcher.seen, QStringList{"odra::fin::EndWindow"});
    EXPECT_EQ(closed.size(), 1);

    // The check alone, posted by another window: no closing.
    frame = std::make_unique<Le_Cadre>();
    started();
    ModalWatcher check;
    run(command::kExitBackup);
    EXPECT_TRUE(check.seen.isEmpty()); // schedule set: no question
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(CommandsTest, NoClosingWhileAModalDialogIsOpen)
{
    started();
    // Both flags start true, so the test also fails if the enrolment dialog never appears to reset
    // them.
    bool mayClose = true;
    bool closedUnder = true;
    ModalWatcher watcher([&](QWidget *window) {
        if (window->objectName() == QLatin1String("5505")) {
            // While the enrolment dialog is open, the work area refuses to close, and so does the
            // frame.
            mayClose = frame->workArea()->CanClose();
            closedUnder = frame->close();
        }
        ModalWatcher::close(window);
    });
    run(command::kEnrol);
    EXPECT_FALSE(mayClose);
    EXPECT_FALSE(closedUnder);
    EXPECT_TRUE(frame->isVisible());
    // Once the dialog has closed, closing is allowed again.
    EXPECT_TRUE(frame->workArea()->CanClose());
    EXPECT_EQ(watcher.seen, QStringList{"odra::Dia_Inscript"});
}

} // namespace
} // namespace odra::testing
