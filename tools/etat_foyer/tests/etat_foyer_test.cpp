// The household report is read-only whatever state the household is in.

#include "platform/paths.h"
#include "results_store/resultat.h"
#include "roster/tests/roster_fixture.h"

#include <QDirIterator>
#include <QProcess>

#include <cmath>
#include <limits>

namespace odra::testing {
namespace {

// Fixture that runs the etat_foyer tool as a separate process against the household directory the
// roster fixture sets up, so each test sees exactly what a user of the tool would see.
class ReportTest : public RosterTest
{
protected:
    // Everything one run of the tool leaves behind. exitCode keeps -1 only in a Run that report
    // did not fill.
    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Starts the binary named by ODRA_ETAT_FOYER with --repertoire and the household path,
    // followed by any extra arguments. Standard output and standard error are decoded as UTF-8.
    Run report(const QString &household, const QStringList &more = {})
    {
        QProcess process;
        process.start(QStringLiteral(ODRA_ETAT_FOYER), QStringList{QStringLiteral("--repertoire"), household} + more);
        // If the tool has not finished after 30000 ms, the test is marked failed but still goes
        // on, returning whatever exit code and output QProcess holds at that point.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // Every file and folder with its size and time: what a report must not change.
    static QStringList tree(const QString &root)
    {
        QStringList entries;
        // Hidden is included so dot files count too. NoDotAndDotDot keeps "." and ".." out of the
        // list. Subdirectories makes the walk recursive.
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // One entry per path, holding its size and its modification time in milliseconds. Any
            // file created, removed, resized or touched makes the before and after lists differ.
            entries << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(
                           info.lastModified().toMSecsSinceEpoch());
        }
        // Sorting removes any dependence on the order in which the directory is walked, so two
        // snapshots compare equal exactly when their contents match.
        entries.sort();
        return entries;
    }
};

TEST_F(ReportTest, CreatesNothingWhereThereIsNoHousehold)
{
    // This path under the temporary folder is never created. The tool must report that nobody is
    // enrolled and leave the path absent.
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
    // Slot 2 (Ana) keeps a plausible time of 125 seconds. The checks below expect it to read "2
    // min".
    store.Set_Serie_Suivante(2, 1, 125.0);
    QByteArray bytes = rosterBytes();
    // Writes a time straight into the raw roster bytes. The record at offset slot * kSize is
    // decoded, changed and re-encoded in place, so the impossible values reach the file without
    // going through the store.
    const auto setSeconds = [&](int slot, double seconds) {
        Donnees_Nom r = storedAt(slot);
        r.trainingSeconds = seconds;
        bytes.replace(slot * Donnees_Nom::kSize, Donnees_Nom::kSize, r.encode());
    };
    // NaN and 1e300 are the two impossible times. Both must read "inconnu", and -2147483648, the
    // smallest 32-bit int, must never be printed.
    setSeconds(0, std::numeric_limits<double>::quiet_NaN());
    setSeconds(1, 1e300);
    writeFile(paths::roster(), bytes);
    // The snapshot is taken after the roster is written, so only the report's own effect on the
    // household is compared.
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
    // A plain file sitting where the results directory belongs makes the household impossible to
    // open. The tool must exit with 1 and name that path along with the reason.
    writeFile(paths::resultsDirectory(), "un fichier");
    const QStringList before = tree(start());
    const Run run = report(start());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(paths::resultsDirectory())) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("ce n'est pas un répertoire")));
    EXPECT_FALSE(run.err.contains(QStringLiteral("autre poste")));
    EXPECT_EQ(tree(start()), before);
}

TEST_F(ReportTest, CsvExportWritesEveryLearnersResultsAndChangesNothingAtHome)
{
    enrol(QStringLiteral("Martin"), QStringLiteral("Élodie"));
    enrol(QStringLiteral("Petit"), QStringLiteral("Jean"));
    // Both series are stored for slot 1 (Jean). Elodie has no results, so the household file holds
    // only Jean's two passes.
    Resultat().Set_Serie_B(1, {66, 8, 240, 10, 200, 12, 160, 9000, 12500, 4, 0});
    Resultat().Set_Serie_F(1, {62, 20, 15, 20, 3, 7, 9100});
    const QStringList before = tree(start());
    const QString folder = temp.filePath(QStringLiteral("tableur"));

    // The CSV folder lies outside the household, so the household tree must stay identical.
    const Run run = report(start(), {QStringLiteral("--csv"), folder});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Three files are expected: the household file plus one file per enrolled learner.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Résultats exportés\u00A0: 3 fichier(s)"))) << run.out.toStdString();
    const QByteArray household = readFile(folder + QStringLiteral("/resultats-famille.csv"));
    // The household file must begin with the UTF-8 byte order mark.
    EXPECT_TRUE(household.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(household.count("\r\n"), 3); // the heading and Jean's two passes
    EXPECT_TRUE(QString::fromUtf8(household).contains(QStringLiteral(";Petit;Jean;B;1;")));
    // Each per-learner file is named by slot, first name and last name, with accents kept as they
    // are.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/resultats-0-Élodie-Martin.csv")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/resultats-1-Jean-Petit.csv")));
    EXPECT_EQ(tree(start()), before);

    // A folder that cannot be made: told, and the exit code says so.
    writeFile(temp.filePath(QStringLiteral("occupe")), "x");
    // Because "occupe" is a plain file, the folder "occupe/dedans" cannot be created. The error
    // must name the first file that could not be written.
    const Run refused = report(start(), {QStringLiteral("--csv"), temp.filePath(QStringLiteral("occupe/dedans"))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("resultats-famille.csv"))) << refused.err.toStdString();
}

} // namespace
} // namespace odra::testing
