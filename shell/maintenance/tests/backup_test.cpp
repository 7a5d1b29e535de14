// The backup check: when the schedule dialog opens and with what, what is
// stored, when RESULTAT is copied into RESULTAT/SAUVE, and what the copy
// passes over.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "results_store/resultat.h"
#include "shell/maintenance/gestion_sauve.h"
#include "shell/maintenance/maintenance_commands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace odra::testing {
namespace {

using maintenance::BackupCheckMode;

// The test clock's today; the expected dates below are counted from it, for example 15/01/2026 + 8
// days = 23/01/2026.
const QDate kToday(2026, 1, 15);

// Each test starts with a roster, one learner's results, the busy flags and one series results
// file, and no stored schedule.
class BackupTest : public HouseholdTest
{
protected:
    BackupTest()
    {
        clock.setDate(kToday);
        // Recognisable contents so that the backup copy can be compared byte for byte.
        writeFile(paths::roster(), QByteArray(3 * 1982, 'n'));
        writeFile(paths::learnerResults(0), "resultats T");
        writeFile(paths::busyFlags(), QByteArray(3, '\0'));
        writeFile(paths::seriesResults('B', 0, paths::HistoryKind::Training), "resultats B");
    }

    QString backup(const QString &name) const { return paths::backupDirectory() + QLatin1Char('/') + name; }
    // Files and folders of SAUVE without . and ..; empty when SAUVE does not exist, which is how
    // the tests see that no copy ran.
    QStringList backedUp() const { return QDir(paths::backupDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    // Reads the schedule through Resultat, as the program does, so the tests see what the next run
    // would read.
    delai_sauvegarde stored() const
    {
        delai_sauvegarde schedule;
        Resultat().Lit_Delai(schedule);
        return schedule;
    }

    // Runs `drive` on the schedule dialog once it is up; the dialog is closed
    // afterwards in any case, so a failed check cannot hang the test.
    static void whenDialogOpens(std::function<void(Gestion_Sauve &)> drive)
    {
        // runBackupCheck blocks in the dialog's exec(), so this zero-delay timer fires from the
        // modal dialog's own event loop, once the dialog is up.
        QTimer::singleShot(0, [drive] {
            auto *dialog = qobject_cast<Gestion_Sauve *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "the schedule dialog is not up";
                // Any other modal window is closed so that its exec() returns and the test can go
                // on.
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            drive(*dialog);
            // When drive stopped early on a failed ASSERT and left the dialog open, rejecting it
            // ends exec().
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    // findChild by the control numbers the dialog sets; periods() can be null, which the first
    // test checks before using it.
    static QListWidget *periods(Gestion_Sauve &d) { return d.findChild<QListWidget *>(QStringLiteral("13258")); }
    static QString shownDate(Gestion_Sauve &d) { return d.findChild<QLineEdit *>(QStringLiteral("13257"))->text(); }
    static void clickOk(Gestion_Sauve &d) { d.findChild<QPushButton *>(QStringLiteral("1"))->click(); }
};

TEST_F(BackupTest, FirstExitEverAsksWithEightDaysThenCopiesTheResultFiles)
{
    bool opened = false;
    whenDialogOpens([&](Gestion_Sauve &d) {
        opened = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sauvegarde des données"));
        ASSERT_NE(periods(d), nullptr);
        EXPECT_EQ(periods(d)->count(), 21);
        EXPECT_EQ(periods(d)->item(0)->text(), QStringLiteral("1"));
        EXPECT_EQ(periods(d)->item(20)->text(), QStringLiteral("21"));
        EXPECT_EQ(periods(d)->currentItem()->text(), QStringLiteral("8"));
        // 15/01/2026 + 8 days.
        EXPECT_EQ(shownDate(d), QStringLiteral("23/01/2026"));
        // The copy runs now, at this exit.
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("annonce"))->text(),
                  QStringLiteral("C'est aujourd'hui que doit se faire la sauvegarde des résultats (hors historique)."));
        EXPECT_EQ(d.findChild<QPushButton *>(QStringLiteral("2")), nullptr);
        clickOk(d);
    });

    // True because the copy ran at this exit.
    EXPECT_TRUE(maintenance::runBackupCheck(nullptr, BackupCheckMode::Exit));
    EXPECT_TRUE(opened);
    EXPECT_EQ(stored(), (delai_sauvegarde{23, 1, 2026, 8}));
    EXPECT_EQ(readFile(backup("LES_NOMS.GES")), QByteArray(3 * 1982, 'n'));
    EXPECT_EQ(readFile(backup("0.RES")), QByteArray("resultats T"));
    EXPECT_EQ(readFile(backup("OUVRE.TUL")), QByteArray(3, '\0'));
    // DELAI.SAV is among the copies, so the schedule is stored before RESULTAT is copied.
    EXPECT_TRUE(QFileInfo::exists(backup("DELAI.SAV"))) << "the schedule just stored goes with them";
    // Series results live in folders of their own and are saved with them.
    EXPECT_EQ(readFile(backup("SERIE_B/RES0.HIS")), QByteArray("resultats B"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(BackupTest, MenuShowsTheChosenPeriodFromTodayAndNeverCopies)
{
    // Stored date 20/01 with period 5; the dialog must start on period 5 but count the date again
    // from today: 15/01 + 5 = 20/01.
    Resultat().Ecrit_Delai({20, 1, 2026, 5});
    whenDialogOpens([&](Gestion_Sauve &d) {
        EXPECT_EQ(periods(d)->currentItem()->text(), QStringLiteral("5")) << "the saved period";
        EXPECT_EQ(shownDate(d), QStringLiteral("20/01/2026")) << "counted from today";
        periods(d)->setCurrentRow(20);
        // 15/01/2026 + 21 days = 05/02/2026.
        EXPECT_EQ(shownDate(d), QStringLiteral("05/02/2026")) << "today + 21";
        periods(d)->setCurrentRow(0);
        EXPECT_EQ(shownDate(d), QStringLiteral("16/01/2026"));
        // Clicking the third item, period 3, must go through periodChosen just as setCurrentRow
        // does: 15/01 + 3 = 18/01.
        QTest::mouseClick(periods(d)->viewport(), Qt::LeftButton, {},
                          periods(d)->visualItemRect(periods(d)->item(2)).center());
        EXPECT_EQ(shownDate(d), QStringLiteral("18/01/2026")) << "chosen with the mouse";
        periods(d)->setCurrentRow(20);
        clickOk(d);
    });

    // False because menu mode never copies; what is stored is the last choice, period 21 with
    // 05/02/2026.
    EXPECT_FALSE(maintenance::runBackupCheck(nullptr, BackupCheckMode::Menu));
    EXPECT_EQ(stored(), (delai_sauvegarde{5, 2, 2026, 21}));
    EXPECT_TRUE(backedUp().isEmpty());
}

TEST_F(BackupTest, MenuDoesNotAnnounceABackupTodayAndCanBeCancelled)
{
    Resultat().Ecrit_Delai({20, 1, 2026, 5});
    whenDialogOpens([&](Gestion_Sauve &d) {
        const QString said = d.findChild<QLabel *>(QStringLiteral("annonce"))->text();
        EXPECT_FALSE(said.contains(QStringLiteral("aujourd'hui"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("date indiquée")));
        QPushButton *cancel = d.findChild<QPushButton *>(QStringLiteral("2"));
        ASSERT_NE(cancel, nullptr);
        periods(d)->setCurrentRow(20);
        // The row changed before cancelling must not reach the store.
        cancel->click();
    });
    EXPECT_FALSE(maintenance::runBackupCheck(nullptr, BackupCheckMode::Menu));
    EXPECT_EQ(stored(), (delai_sauvegarde{20, 1, 2026, 5})) << "the schedule as it was";
    EXPECT_TRUE(backedUp().isEmpty());
}

TEST_F(BackupTest, DialogClosedWithoutOkStoresAndCopiesNothing)
{
    // Escape rejects the dialog, so the question gives nullopt.
    whenDialogOpens([](Gestion_Sauve &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(maintenance::runBackupCheck(nullptr, BackupCheckMode::Exit));
    // Nothing stored, so period 0 makes the next exit ask again.
    EXPECT_EQ(stored().period, 0) << "asked again at the next exit";
    EXPECT_TRUE(backedUp().isEmpty());
}

// The dialog as checkBackup sees it: records the question, answers OK with
// the period proposed.
struct RecordedQuestion
{
    int asked = 0;
    QDate base;
    int period = 0;

    // The lambda captures this, so it must not outlive the struct. Each call counts itself,
    // records base and period and answers with base + period, as OK in the dialog would.
    maintenance::ScheduleQuestion answer()
    {
        return [this](QDate b, int p) -> std::optional<delai_sauvegarde> {
            ++asked;
            base = b;
            period = p;
            const QDate next = maintenance::nextBackupDate(b, p);
            return delai_sauvegarde{next.day(), next.month(), next.year(), p};
        };
    }
};

TEST_F(BackupTest, MenuWithoutScheduleProposesEightDaysFromToday)
{
    RecordedQuestion question;
    // With no schedule stored, menu mode asks once from today with the first period of 8 days and
    // stores 23/01/2026.
    EXPECT_FALSE(maintenance::checkBackup(BackupCheckMode::Menu, question.answer()));
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(question.base, kToday);
    EXPECT_EQ(question.period, 8);
    EXPECT_EQ(stored(), (delai_sauvegarde{23, 1, 2026, 8}));
    EXPECT_TRUE(backedUp().isEmpty());
}

TEST_F(BackupTest, ExitWithAScheduleSetCopiesOnlyBeforeTheSavedDate)
{
    struct Case
    {
        QDate saved;
        bool copies;
    };
    // Per these cases, an exit with a schedule set copies while the saved date is still ahead of
    // today (+1, +3), not on today or before; it never asks and leaves the saved date as it was.
    const Case cases[] = {
        {kToday.addDays(3), true},
        {kToday.addDays(1), true},
        {kToday, false},
        {kToday.addDays(-2), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saved.toString(Qt::ISODate).toStdString());
        // SAUVE is emptied between cases so that each case's copy, or lack of one, is seen on its
        // own.
        QDir(paths::backupDirectory()).removeRecursively();
        const delai_sauvegarde schedule{c.saved.day(), c.saved.month(), c.saved.year(), 6};
        ASSERT_TRUE(Resultat().Ecrit_Delai(schedule));

        RecordedQuestion question;
        EXPECT_EQ(maintenance::checkBackup(BackupCheckMode::Exit, question.answer()), c.copies);
        EXPECT_EQ(question.asked, 0) << "no dialog";
        EXPECT_EQ(stored(), schedule) << "saved date unchanged";
        EXPECT_EQ(QFileInfo::exists(backup("LES_NOMS.GES")), c.copies);
    }
}

TEST_F(BackupTest, DamagedScheduleIsAskedForAgain)
{
    // Raw bytes written to the schedule file; each one is read as no schedule, so the exit asks
    // with 8 days from today, stores 23/01/2026 and copies.
    const QByteArray damaged[] = {
        delai_sauvegarde{31, 2, 2026, 6}.encode(),  // no such date
        delai_sauvegarde{20, 1, 2026, 40}.encode(), // period out of range
        delai_sauvegarde{20, 1, 2026, -3}.encode(),
    };
    for (const QByteArray &bytes : damaged) {
        writeFile(paths::backupSchedule(), bytes);
        RecordedQuestion question;
        EXPECT_TRUE(maintenance::checkBackup(BackupCheckMode::Exit, question.answer()));
        EXPECT_EQ(question.asked, 1);
        EXPECT_EQ(question.period, 8);
        EXPECT_EQ(stored(), (delai_sauvegarde{23, 1, 2026, 8}));
    }
}

TEST_F(BackupTest, CopyReplacesOlderCopiesAndPassesOverLeftoversAndFailures)
{
    writeFile(backup("LES_NOMS.GES"), "ancienne copie");
    // A file already in SAUVE with no counterpart in RESULTAT is left alone.
    writeFile(backup("SAUVE.GES"), "copie d'une suppression"); // SAUVE's own file stays
    writeFile(paths::resultsDirectory() + "/LES_NOMS.GES.AbC123", "moitié");
    writeFile(paths::resultsDirectory() + "/2.RES.x9Yz0Q", "moitié");
    writeFile(paths::resultsDirectory() + "/notes.txt", "à moi");
    writeFile(paths::resultsDirectory() + "/GROUPES.GES", "groupes");
    // The copy of GROUPES.GES fails; it is missing from the expected list, and no message may be
    // shown.
    files.failOn(FileOp::Copy, QStringLiteral("GROUPES.GES"));

    writeFile(paths::resultsDirectory() + "/SERIE_B/RES0.HIS.q1W2e3", "moitié");
    // rangement is not a SERIE_ folder, so neither it nor its file may reach SAUVE.
    writeFile(paths::resultsDirectory() + "/rangement/vieux.txt", "pas un dossier de série");
    EXPECT_EQ(maintenance::copyResultsToBackup(), 5);
    EXPECT_EQ(QDir(backup("SERIE_B")).entryList(QDir::Files), QStringList{"RES0.HIS"});
    EXPECT_EQ(readFile(backup("LES_NOMS.GES")), QByteArray(3 * 1982, 'n'));
    QStringList expected{"0.RES", "LES_NOMS.GES", "OUVRE.TUL", "SAUVE.GES", "SERIE_B", "notes.txt"};
    QStringList actual = backedUp();
    expected.sort();
    actual.sort();
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(prompts.shown().isEmpty()) << "copy errors are not reported";
}

TEST(InterruptedSaveLeftovers, OnlyHouseholdFilesWithSixCharacterSuffixes)
{
    struct Case
    {
        const char *name;
        bool leftover;
    };
    // A leftover is one of the household's file names in any case, then a dot and exactly six
    // letters or digits; X.RES fails because the results name is expected to start with a number.
    const Case cases[] = {
        {"LES_NOMS.GES.AbC123", true},
        {"les_noms.ges.qWeRtY", true},
        {"OUVRE.TUL.zzzzzz", true},
        {"DELAI.SAV.A1b2C3", true},
        {"GROUPES.GES.aaaaaa", true},
        {"PROVIS.GES.BBBBBB", true},
        {"12.RES.kLmNoP", true},
        {"RES4.HIS.kLmNoP", true},
        {"res4.cho.000000", true},
        {"LES_NOMS.GES", false},
        {"LES_NOMS.GES.AbC12", false},   // five characters
        {"LES_NOMS.GES.AbC1234", false}, // seven
        {"LES_NOMS.GES.Ab-123", false},
        {"notes.txt.AbC123", false},     // not one of ours
        {"X.RES.AbC123", false},
        {"0.RES", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(maintenance::isLeftoverOfInterruptedSave(QString::fromUtf8(c.name)), c.leftover) << c.name;
}

} // namespace
} // namespace odra::testing
