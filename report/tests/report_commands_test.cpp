// The report saved and printed, the results exported: what the user is asked,
// what is written, and what is said when it cannot be.

#include "platform/testing/pdf_print_setup.h"
#include "platform/texts.h"
#include "report/report_texts.h"
#include "report/results_csv.h"
#include "report/tests/report_fixture.h"
#include "report/widgets/report_commands.h"

namespace odra::testing {
namespace {

using namespace report;

class ReportCommandsTest : public ReportHouseholdTest
{
};

TEST_F(ReportCommandsTest, SavedAsPdfOrPrinted)
{
    // The scripted path has no extension, yet the file read below is "elodie.pdf": the chosen path
    // gets ".pdf" added before the report is written.
    prompts.scriptSaveFile({temp.filePath(QStringLiteral("elodie")), 0});
    EXPECT_TRUE(saveReportPdf(nullptr, {learners[0]}));
    ASSERT_EQ(prompts.fileRequests().size(), 1);
    const SaveFileRequest &asked = prompts.fileRequests()[0];
    EXPECT_EQ(asked.title, texts::kReportSaveTitle.toString());
    EXPECT_EQ(asked.filters, QStringList{texts::kReportPdfFilter.toString()});
    // With a single learner, the offered name is built from that learner's first and family names.
    EXPECT_TRUE(asked.directory.endsWith(QStringLiteral("/bilan-Élodie-MARTIN.pdf"))) << asked.directory.toStdString();
    EXPECT_TRUE(readFile(temp.filePath(QStringLiteral("elodie.pdf"))).startsWith("%PDF"));

    const QString printed = temp.filePath(QStringLiteral("imprime.pdf"));
    // PdfPrintSetup answers the print dialog and sends the job to `printed`. `asked` counts how
    // often the dialog was opened.
    PdfPrintSetup printer(printed);
    EXPECT_TRUE(printReport(nullptr, learners));
    EXPECT_EQ(printer.asked, 1);
    EXPECT_TRUE(readFile(printed).startsWith("%PDF"));

    // Cancelled: nothing written, nothing said.
    printer.accept = false;
    QFile::remove(printed);
    EXPECT_FALSE(printReport(nullptr, learners));
    EXPECT_FALSE(QFileInfo::exists(printed));
    EXPECT_FALSE(saveReportPdf(nullptr, learners)); // no file chosen
    // A declined print dialog and a save with no file left to choose both return false without any
    // message.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ReportCommandsTest, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft)
{
    // "occupe" is a plain file, so no path beneath it can be created. Both writes fail, and each
    // message ends with its own path.
    writeFile(temp.filePath(QStringLiteral("occupe")), "x");
    const QString pdf = temp.filePath(QStringLiteral("occupe/bilan.pdf"));
    const QString csv = temp.filePath(QStringLiteral("occupe/resultats.csv"));
    prompts.scriptSaveFile({pdf, 0});
    prompts.scriptSaveFile({csv, 0});
    EXPECT_FALSE(saveReportPdf(nullptr, learners));
    EXPECT_FALSE(exportResults(nullptr, learners, householdFileName()));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].title, texts::kFileProblemTitle.toString());
    EXPECT_EQ(prompts.shown()[0].text, texts::kReportNotSaved.toString() + pdf);
    EXPECT_EQ(prompts.shown()[1].text, texts::kExportNotSaved.toString() + csv);
    // The failed writes leave the plain file as it was, with no partial output in its place.
    EXPECT_EQ(readFile(temp.filePath(QStringLiteral("occupe"))), "x");
}

TEST_F(ReportCommandsTest, NobodyEnrolledIsSaidWithoutAskingForAFile)
{
    // An empty list is refused before any file is asked for. That gives two messages, one per
    // command, and the first is checked for the nobody text.
    EXPECT_FALSE(saveReportPdf(nullptr, {}));
    EXPECT_FALSE(exportResults(nullptr, {}, householdFileName()));
    EXPECT_TRUE(prompts.fileRequests().isEmpty());
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].text, texts::kReportNobody.toString());
}

} // namespace
} // namespace odra::testing
