// The command line: --help and --version answer, everything else runs the
// program; the version says where the data trees are and which are missing.

#include "platform/directories.h"
#include "platform/testing/household_fixture.h"
#include "shell/command_line.h"

#include <QDir>

namespace odra::testing {
namespace {

// Each case is an argument list, with the program name first as in argv, and the action it must
// lead to.
TEST(CommandLine, HelpAndVersionAnswerEverythingElseRuns)
{
    struct Case
    {
        QStringList arguments;
        CommandLineAction action;
    };
    const QString program = QStringLiteral("odra_famille");
    // The cases cover a plain run, an option with a value, an option Qt handles itself, both
    // spellings of version, and help winning over version or other options whether it comes first
    // or last.
    const Case cases[] = {
        {{program}, CommandLineAction::Run},
        {{program, QStringLiteral("--repertoire"), QStringLiteral("/tmp/foyer")}, CommandLineAction::Run},
        {{program, QStringLiteral("-platform"), QStringLiteral("offscreen")}, CommandLineAction::Run}, // Qt's own
        {{program, QStringLiteral("--version")}, CommandLineAction::Version},
        {{program, QStringLiteral("-v")}, CommandLineAction::Version},
        {{program, QStringLiteral("--donnees"), QStringLiteral("/d"), QStringLiteral("--help")}, CommandLineAction::Help},
        {{program, QStringLiteral("-h"), QStringLiteral("--version")}, CommandLineAction::Help},
    };
    // On failure the joined arguments are printed, so the failing case can be seen.
    for (const Case &c : cases)
        EXPECT_EQ(commandLineAction(c.arguments), c.action) << c.arguments.join(QLatin1Char(' ')).toStdString();

    const QString help = commandLineHelp();
    // The help text must show the usage line, each directory option with its value placeholder,
    // and the short and long spellings.
    for (const char *expected : {"Utilisation\u00A0: odra_famille [options]", "--repertoire <DOSSIER>",
                                 "--donnees <DOSSIER>", "répertoire du foyer", "-v, --version", "affiche cette aide"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(expected))) << expected << "\n" << help.toStdString();
}

class VersionTest : public HouseholdTest
{
};

TEST_F(VersionTest, NamesTheDataTreesAndTheOneMissing)
{
    // The first library is made to exist and the second is removed, so the report marks exactly
    // one as missing.
    QDir(library(1)).mkpath(QStringLiteral("."));
    QDir(library(2)).removeRecursively();
    const QString report = versionReport(QStringLiteral("ODRA pour la famille"), QStringLiteral("0.1"),
                                         QStringLiteral("Édition Linux"));
    const QStringList lines = report.split(QLatin1Char('\n'));
    // An ASSERT here stops the test before the indexing below could run past a short report.
    ASSERT_GE(lines.size(), 4) << report.toStdString();
    // The first line is the name, then the version, then the build text in parentheses.
    EXPECT_EQ(lines[0], QStringLiteral("ODRA pour la famille 0.1 (Édition Linux)"));
    EXPECT_EQ(lines[1], QStringLiteral("Données\u00A0: ") + dirs::dataRoot());
    EXPECT_EQ(lines[2], QStringLiteral("  bibliothèque Jeunesse\u00A0: ") + library(1));
    EXPECT_EQ(lines[3], QStringLiteral("  bibliothèque Adulte\u00A0: ") + library(2) + QStringLiteral(" (absente)"));
}

} // namespace
} // namespace odra::testing
