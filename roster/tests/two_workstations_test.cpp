// Two workstations on one household: real processes deleting and enrolling
// learners at once. The worker stops at a chosen file operation of its own
// (the file layer's hook), so the overlaps that matter happen every time.

#include "platform/household.h"
#include "roster/tests/roster_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>

namespace odra::testing {
namespace {

// Runs the roster worker on the household as a second process, driven through the lines it prints
// on stdout and the lines the test writes to its stdin.
class Worker
{
public:
    Worker(const QString &household, const QStringList &command)
    {
        m_process.start(QStringLiteral(ODRA_ROSTER_WORKER), QStringList{household} + command);
    }
    ~Worker()
    {
        // A worker still running, for example one left paused after a failed assertion, is killed
        // so it cannot hold the roster for the next test.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits for a line starting with `word`; the lines before it are dropped.
    QString waitFor(const QString &word)
    {
        for (;;) {
            // Each complete line is consumed as it is read, so a caller wanting the second "essai"
            // must call waitFor twice.
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line.startsWith(word))
                    return line;
            }
            // After 20 s of silence, the text returned is "(rien) " plus the worker's stderr,
            // which holds every message it was shown. A failed comparison then shows what the
            // worker was asked.
            if (!m_process.waitForReadyRead(20000))
                return QStringLiteral("(rien) ") + QString::fromUtf8(m_process.readAllStandardError());
        }
    }
    // The newline ends the worker's getline at its pause. The worker pauses only once, so further
    // lines are ignored.
    void resume() { m_process.write("\n"); }
    int result()
    {
        const QString line = waitFor(QStringLiteral("resultat"));
        m_process.waitForFinished(20000);
        // For "resultat 4", field 1 gives 4. The wait for exit ensures the worker's files are
        // complete before the test reads them.
        return line.section(QLatin1Char(' '), 1).toInt();
    }

private:
    QProcess m_process;
};

class TwoWorkstationsTest : public RosterTest
{
protected:
    // Puts Martin, Petit, Durand and Leroy in slots 0 to 3, each with learner files holding its
    // name. The roster's mode is set to 0640 so checkHousehold can tell a save kept it.
    void SetUp() override
    {
        for (const char *name : {"Martin", "Petit", "Durand", "Leroy"}) {
            const int slot = enrol(QString::fromLatin1(name), QStringLiteral("x"));
            for (const QString &path : paths::learnerFiles(slot))
                writeFile(path, name);
        }
        ::chmod(QFile::encodeName(paths::roster()).constData(), 0640);
    }

    static QStringList enrolledNames()
    {
        QStringList names;
        const QByteArray bytes = rosterBytes();
        // Only whole records are decoded; storedAt reads from the file again for each slot.
        for (int slot = 0; slot < bytes.size() / Donnees_Nom::kSize; ++slot) {
            const Donnees_Nom record = storedAt(slot);
            if (record.inUse)
                names << record.familyName;
        }
        return names;
    }

    static bool anyFileOf(int slot)
    {
        for (const QString &path : paths::learnerFiles(slot)) {
            if (QFile::exists(path))
                return true;
        }
        return false;
    }

    // Whatever happened, the roster is whole, keeps its mode, and no
    // temporary file of a save is left behind.
    void checkHousehold()
    {
        EXPECT_GT(rosterBytes().size(), 0);
        EXPECT_EQ(rosterBytes().size() % Donnees_Nom::kSize, 0);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(paths::roster()).constData(), &info), 0);
        // The mask keeps the permission bits together with setuid, setgid and sticky, so 0640 must
        // match exactly.
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        QDirIterator it(start(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // A name containing ".GES." is a save's temporary file left behind.
            EXPECT_FALSE(QFileInfo(path).fileName().contains(QStringLiteral(".GES."))) << path.toStdString();
        }
        EXPECT_FALSE(QDir(paths::deletionsDirectory()).exists());
    }
};

// The first deletion pauses while saving SAUVE.GES in one round and PROVIS.GES in the next, each
// time holding the roster.
TEST_F(TwoWorkstationsTest, TwoDeletionsAtOnceBothHappen)
{
    // The first deletion stops with the roster in hand, at each step of its
    // own; the second must wait for it, then delete on what it wrote.
    for (const char *step : {"SAUVE.GES", "PROVIS.GES"}) {
        SCOPED_TRACE(step);
        Worker first(start(), {QStringLiteral("delete"), QStringLiteral("1"), QStringLiteral("pause"),
                               QStringLiteral("save"), QString::fromLatin1(step)});
        ASSERT_EQ(first.waitFor(QStringLiteral("pause")), QStringLiteral("pause"));
        Worker second(start(), {QStringLiteral("delete"), QStringLiteral("2")});
        second.waitFor(QStringLiteral("essai"));
        // The first "essai" is the second worker's first attempt. A second one proves it was
        // refused and then retried, since its prompts answer Retry.
        ASSERT_EQ(second.waitFor(QStringLiteral("essai")), QStringLiteral("essai")) << "refused, tried again";
        first.resume();
        EXPECT_EQ(first.result(), 1);
        EXPECT_EQ(second.result(), 1);

        // Slots 1 and 2 (Petit, Durand) are both gone, so the second deletion worked on the roster
        // the first had written.
        EXPECT_EQ(enrolledNames(), QStringList({QStringLiteral("Martin"), QStringLiteral("Leroy")}));
        EXPECT_FALSE(anyFileOf(1));
        EXPECT_FALSE(anyFileOf(2));
        EXPECT_TRUE(anyFileOf(0));
        checkHousehold();
        // Both back for the next step.
        for (const char *name : {"Petit", "Durand"})
            ASSERT_GE(enrol(QString::fromLatin1(name), QStringLiteral("x")), 0);
        ::chmod(QFile::encodeName(paths::roster()).constData(), 0640);
    }
}

// The deletion pauses before renaming PROVIS.GES. The enrolment must wait, then takes slot 1,
// which the deletion freed.
TEST_F(TwoWorkstationsTest, AnEnrolmentBesideADeletionTakesTheFreedSlotClean)
{
    Worker deletion(start(), {QStringLiteral("delete"), QStringLiteral("1"), QStringLiteral("pause"),
                              QStringLiteral("rename"), QStringLiteral("PROVIS.GES")});
    ASSERT_EQ(deletion.waitFor(QStringLiteral("pause")), QStringLiteral("pause"));
    Worker enrolment(start(), {QStringLiteral("enrol"), QStringLiteral("Nouveau")});
    enrolment.waitFor(QStringLiteral("essai"));
    ASSERT_EQ(enrolment.waitFor(QStringLiteral("essai")), QStringLiteral("essai"));
    deletion.resume();
    EXPECT_EQ(deletion.result(), 1);
    EXPECT_EQ(enrolment.result(), 1) << "the slot the deletion freed";

    EXPECT_EQ(enrolledNames(), QStringList({QStringLiteral("Martin"), QStringLiteral("Nouveau"),
                                            QStringLiteral("Durand"), QStringLiteral("Leroy")}));
    // Petit's files went with the deletion, so nothing is found under slot 1 for Nouveau.
    EXPECT_FALSE(anyFileOf(1)) << "the newcomer inherits nothing";
    checkHousehold();
}

// The enrolment pauses while saving LES_NOMS.GES. Slots 0 to 3 are all in use at that point, so it
// appends slot 4, and the deletion of slot 0 waits for that write.
TEST_F(TwoWorkstationsTest, ADeletionBesideAnEnrolmentLosesNeither)
{
    Worker enrolment(start(), {QStringLiteral("enrol"), QStringLiteral("Nouveau"), QStringLiteral("pause"),
                               QStringLiteral("save"), QStringLiteral("LES_NOMS.GES")});
    ASSERT_EQ(enrolment.waitFor(QStringLiteral("pause")), QStringLiteral("pause"));
    Worker deletion(start(), {QStringLiteral("delete"), QStringLiteral("0")});
    deletion.waitFor(QStringLiteral("essai"));
    ASSERT_EQ(deletion.waitFor(QStringLiteral("essai")), QStringLiteral("essai"));
    enrolment.resume();
    EXPECT_EQ(enrolment.result(), 4);
    EXPECT_EQ(deletion.result(), 1);

    // Martin is gone and Nouveau sits after the four original learners, so neither change
    // overwrote the other.
    EXPECT_EQ(enrolledNames(), QStringList({QStringLiteral("Petit"), QStringLiteral("Durand"),
                                            QStringLiteral("Leroy"), QStringLiteral("Nouveau")}));
    EXPECT_FALSE(anyFileOf(0));
    checkHousehold();
}

} // namespace
} // namespace odra::testing
