// A writer killed (SIGKILL) while it saves leaves every file as it was
// before or after one of its writes: whole records, none lost, none torn.

#include "numbered_writes.h"
#include "store_fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace odra::testing {
namespace {

class KilledWriter : public StoreTest
{
protected:
    // Starts the writer, lets it run `ms` after its first round, kills it.
    void runAndKill(int ms)
    {
        QProcess writer;
        writer.start(QStringLiteral(RESULTS_STORE_WRITER), {start()});
        ASSERT_TRUE(writer.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return writer.canReadLine() || writer.state() == QProcess::NotRunning; },
                                    20000));
        ASSERT_TRUE(writer.canReadLine()) << writer.readAllStandardError().toStdString();
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < ms) {
        }
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit)
            << "the writer ended by itself: " << writer.readAllStandardError().toStdString();
    }

    // The Series B file: k whole records, record i the i-th written.
    int checkResults()
    {
        const QByteArray bytes = readFile(paths::seriesResults('B', kWriterLearner, paths::HistoryKind::Training));
        EXPECT_EQ(bytes.size() % Resultat_B::kSize, 0) << "no partial record";
        const int k = int(bytes.size() / Resultat_B::kSize);
        for (int i = 1; i <= k; ++i) {
            const auto r = Resultat_B::decode(QByteArrayView(bytes).sliced((i - 1) * Resultat_B::kSize));
            EXPECT_TRUE(r && *r == numberedB(i)) << "record " << i << " of " << k;
        }
        Resultat_B latest;
        EXPECT_EQ(Resultat().Get_Serie_B(kWriterLearner, 0, latest), k);
        return k;
    }

    // Busy flags and schedule were written after the k-th record, in that order.
    void checkFlagsAndSchedule(int k)
    {
        const QByteArray bytes = readFile(paths::backupSchedule());
        ASSERT_EQ(bytes.size(), delai_sauvegarde::kSize);
        const delai_sauvegarde schedule = *delai_sauvegarde::decode(bytes);
        ASSERT_TRUE(schedule.period == k || schedule.period == k - 1) << schedule.period << " after " << k;
        EXPECT_EQ(schedule, numberedSchedule(schedule.period));

        const QByteArray flags = readFile(paths::busyFlags());
        ASSERT_EQ(flags.size(), kWriterLearner + 1);
        EXPECT_EQ(flags.left(kWriterLearner), QByteArray(kWriterLearner, '\0'));
        const int flag = flags[kWriterLearner];
        EXPECT_TRUE(flag == 0 || flag == 1);
        if (schedule.period == k) {
            EXPECT_EQ(flag, int(numberedBusy(k)));
        }
    }
};

TEST_F(KilledWriter, EveryFileReadsAsBeforeOrAfterAWrite)
{
    int previous = 0;
    for (int ms : {0, 3, 10, 25, 50}) {
        SCOPED_TRACE(ms);
        runAndKill(ms);
        const int k = checkResults();
        EXPECT_GT(k, previous) << "each run adds to what the killed ones left";
        checkFlagsAndSchedule(k);
        previous = k;
    }
}

} // namespace
} // namespace odra::testing
