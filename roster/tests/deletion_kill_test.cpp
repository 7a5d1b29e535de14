// A workstation killed (SIGKILL) in the middle of enrolments and deletions:
// once the next start has settled what it left, every learner it had fully
// created and not deleted is there with all their files, a deleted one has
// none left, and no slot holds files of anyone but its learner.

#include "roster/tests/roster_fixture.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QTest>

namespace odra::testing {
namespace {

class KilledDeletionTest : public RosterTest
{
protected:
    // Runs the churn for `ms` after its first learner, kills it, and returns
    // what it reported: slot -> name of each learner created and not deleted.
    void runAndKill(const QString &tag, int ms, QHash<int, QString> &created)
    {
        QProcess churn;
        churn.start(QStringLiteral(ODRA_ROSTER_WORKER), {start(), QStringLiteral("churn"), tag});
        ASSERT_TRUE(churn.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return churn.canReadLine() || churn.state() == QProcess::NotRunning; },
                                    20000));
        QTest::qWait(ms);
        churn.kill();
        ASSERT_TRUE(churn.waitForFinished(10000));
        ASSERT_EQ(churn.exitStatus(), QProcess::CrashExit) << churn.readAllStandardError().toStdString();
        while (churn.canReadLine()) {
            const QStringList words = QString::fromUtf8(churn.readLine()).trimmed().split(QLatin1Char(' '));
            if (words.size() != 3)
                continue;
            if (words[0] == u"cree")
                created.insert(words[1].toInt(), words[2]);
            else if (words[0] == u"supprime")
                created.remove(words[1].toInt());
        }
    }
};

TEST_F(KilledDeletionTest, EachLearnerHasAllTheirFilesOrNoneAfterTheNextStart)
{
    QHash<int, QString> created;
    int round = 0;
    for (int ms : {0, 1, 2, 4, 7, 10, 15, 20, 30, 45, 60, 90, 120, 150}) {
        SCOPED_TRACE(ms);
        runAndKill(QStringLiteral("K%1-").arg(++round), ms, created);
        // What the next start does.
        store.settleInterruptedDeletions();

        const QByteArray roster = rosterBytes();
        ASSERT_EQ(roster.size() % Donnees_Nom::kSize, 0);
        int goneUnreported = 0;
        for (int slot = 0; slot < roster.size() / Donnees_Nom::kSize; ++slot) {
            const Donnees_Nom learner = storedAt(slot);
            for (const QString &path : paths::learnerFiles(slot)) {
                const bool present = QFile::exists(path);
                if (learner.inUse && present) {
                    EXPECT_EQ(readFile(path), learner.familyName.toUtf8()) << "someone else's file " << path.toStdString();
                }
                if (!learner.inUse) {
                    EXPECT_FALSE(present) << "left by a deleted learner: " << path.toStdString();
                }
                if (learner.inUse && created.value(slot) == learner.familyName) {
                    EXPECT_TRUE(present) << "lost by " << learner.familyName.toStdString() << ": " << path.toStdString();
                }
            }
            // A learner reported created and not deleted is still there,
            // but for the one whose deletion the kill cut short of its report.
            if (created.contains(slot) && !(learner.inUse && learner.familyName == created.value(slot))) {
                ++goneUnreported;
                created.remove(slot);
            }
        }
        EXPECT_LE(goneUnreported, 1);
        EXPECT_FALSE(QDir(paths::deletionsDirectory()).exists()) << "settled";
        EXPECT_FALSE(QDir(paths::setAsideDirectory()).exists()) << "no new learner ever met old files";
    }
}

} // namespace
} // namespace odra::testing
