// The household report is read-only whatever state the household is in.

#include "platform/paths.h"
#include "roster/tests/roster_fixture.h"

#include <QDirIterator>
#include <QProcess>

#include <cmath>
#include <limits>

namespace odra::testing {
namespace {

class ReportTest : public RosterTest
{
protected:
    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Run report(const QString &household)
    {
        QProcess process;
        process.start(QStringLiteral(ODRA_ETAT_FOYER), {QStringLiteral("--repertoire"), household});
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // Every file and folder with its size and time: what a report must not change.
    static QStringList tree(const QString &root)
    {
        QStringList entries;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(
                           info.lastModified().toMSecsSinceEpoch());
        }
        entries.sort();
        return entries;
    }
};

TEST_F(ReportTest, CreatesNothingWhereThereIsNoHousehold)
{
    const QString nowhere = temp.filePath(QStringLiteral("ailleurs"));
    const Run run = report(nowhere);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("personne n'est inscrit")));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST_F(ReportTest, AnImpossibleTrainingTimeReadsUnknownAndNothingChanges)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Paul"));
    enrol(QStringLiteral("Petit"), QStringLiteral("Jean"));
    enrol(QStringLiteral("Roux"), QStringLiteral("Ana"));
    store.Set_Serie_Suivante(2, 1, 125.0);
    QByteArray bytes = rosterBytes();
    const auto setSeconds = [&](int slot, double seconds) {
        Donnees_Nom r = storedAt(slot);
        r.trainingSeconds = seconds;
        bytes.replace(slot * Donnees_Nom::kSize, Donnees_Nom::kSize, r.encode());
    };
    setSeconds(0, std::numeric_limits<double>::quiet_NaN());
    setSeconds(1, 1e300);
    writeFile(paths::roster(), bytes);
    const QStringList before = tree(start());

    const Run run = report(start());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.count(QStringLiteral("temps d'entraînement\u00A0: inconnu")), 2) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("temps d'entraînement\u00A0: 2 min")));
    EXPECT_FALSE(run.out.contains(QStringLiteral("-2147483648")));
    EXPECT_EQ(tree(start()), before);
}

TEST_F(ReportTest, AHouseholdThatCannotBeOpenedIsNamedWithItsReason)
{
    writeFile(paths::resultsDirectory(), "un fichier");
    const QStringList before = tree(start());
    const Run run = report(start());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(paths::resultsDirectory())) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("ce n'est pas un répertoire")));
    EXPECT_FALSE(run.err.contains(QStringLiteral("autre poste")));
    EXPECT_EQ(tree(start()), before);
}

} // namespace
} // namespace odra::testing
