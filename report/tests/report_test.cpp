// The progress report and the results export, on a household with results
// of every series.

#include "report/french_numbers.h"
#include "report/progress_report.h"
#include "report/report_document.h"
#include "report/results_csv.h"
#include "report/tests/report_fixture.h"

#include <QProcess>
#include <QStandardPaths>

namespace odra::testing {
namespace {

using namespace report;

// U+202F, the narrow no-break space that frenchNumber puts between digit groups.
const QChar kNarrow(0x202F);

// The text with each "_" as the narrow no-break space between digit groups.
QString grouped(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), kNarrow); }

// frenchNumber groups the digits by threes and uses a decimal comma. spreadsheetNumber keeps the
// comma but drops the grouping. For example, 12345.46 at one decimal gives 12 345,5 and 12345,5.
TEST(FrenchNumbers, GroupedDigitsAndADecimalComma)
{
    struct Case
    {
        double value;
        int decimals;
        const char *prose;
        const char *cell;
    };
    const Case cases[] = {
        {6200, 0, "6_200", "6200"},
        {123, 0, "123", "123"},
        {1234567, 0, "1_234_567", "1234567"},
        {12345.46, 1, "12_345,5", "12345,5"},
        {42.5, 1, "42,5", "42,5"},
        {-1500, 0, "-1_500", "-1500"},
        {-0.04, 1, "0,0", "0,0"}, // no "-0,0"
    };
    for (const Case &c : cases) {
        EXPECT_EQ(frenchNumber(c.value, c.decimals), grouped(c.prose)) << c.value;
        EXPECT_EQ(spreadsheetNumber(c.value, c.decimals), QString::fromUtf8(c.cell)) << c.value;
    }
}

// The cases cover a rise, a fall, three equal values, one pass and none. F's 70 and 70.2 give
// "restée à 70 %", so a change too small to show at the column's decimals counts as no change.
TEST(TrendSentence, SaysWhereTheMainMeasureWent)
{
    struct Case
    {
        char series;
        QList<double> values;
        const char *sentence;
    };
    const Case cases[] = {
        {'T', {6200, 7000, 8000, 8500, 9100},
         "La vitesse de lecture a progressé de 6_200 à 9_100 mots par heure en 5 passages."},
        {'B', {14000, 12500}, "La vitesse en fin de série a baissé de 14_000 à 12_500 mots par heure en 2 passages."},
        {'A', {3, 3, 3}, "Le nombre de listes sans faute est resté à 3 sur 3 passages."},
        {'F', {70, 70.2}, "La performance générale est restée à 70\u00A0% sur 2 passages."},
        {'D', {42.5}, "La performance est de 42,5 au premier passage."},
        {'E', {}, "Pas encore de passage."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trendSentence(c.series, c.values), grouped(c.sentence)) << c.series;
}

// Slots 0–6 hold plan 1's seven series on 1–7 March; slots 7 and 8 hold T and A of plan 2 on 8 and
// 9 March.
TEST(PassDates, TakenFromTheRosterOnlyWhenTheCountsAgree)
{
    Donnees_Nom learner;
    for (int slot = 0; slot < 9; ++slot) // plan 1, then T and A of plan 2
        learner.dates[std::size_t(slot)] = DateSlot::from(QDate(2026, 3, 1).addDays(slot));
    // T is first in the cycle, so its passes 1 and 2 use slots 0 and 7: 1 and 8 March.
    EXPECT_EQ(passDates(learner, 'T', 2, false), (QList<QDate>{QDate(2026, 3, 1), QDate(2026, 3, 8)}));
    // F is seventh, so its first pass uses slot 6: 7 March. For the waiting T case, two dated
    // readings match the two expected, so only the third is unknown. D's second pass would need
    // slot 9, which is unset, so the counts disagree and both D dates are unknown.
    EXPECT_EQ(passDates(learner, 'F', 1, false), QList<QDate>{QDate(2026, 3, 7)});
    // A reading waiting for its questions was not dated.
    EXPECT_EQ(passDates(learner, 'T', 3, true), (QList<QDate>{QDate(2026, 3, 1), QDate(2026, 3, 8), QDate()}));
    // More results than dated series: no date is sure.
    EXPECT_EQ(passDates(learner, 'D', 2, false), QList<QDate>(2));
}

// Adds a way to read back the text of each page of a produced PDF.
class ReportTest : public ReportHouseholdTest
{
protected:
    // pdftotext gives no-break spaces back as plain ones.
    static QString plainSpaces(QString text)
    {
        // Both the no-break and the narrow space become plain spaces, so expected strings match
        // what pdftotext gives back.
        return text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(kNarrow, QLatin1Char(' '));
    }
    // The text of each page of the PDF.
    QStringList pagesOf(const QByteArray &pdf)
    {
        const QString path = temp.filePath(QStringLiteral("bilan.pdf"));
        writeFile(path, pdf);
        QProcess process;
        // "-" sends the text to standard output, where pages are separated by form feeds.
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                    QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
        // The last page also ends with a form feed, which leaves an empty piece at the end.
        if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
};

TEST_F(ReportTest, OnePagePerLearnerWithTheExpectedTexts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // A fixed day, so the page says "Bilan établi le 02/10/2026" whatever the clock.
    const QDate today(2026, 10, 2);
    const std::optional<QByteArray> pdf =
        reportPdf({learnerReport(learners[0], today), learnerReport(learners[1], today)});
    ASSERT_TRUE(pdf.has_value());
    const QStringList pages = pagesOf(*pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n=====\n")).toStdString();

    const QString &elodie = pages[0];
    // T has five passes, but the table heading says only the last four of them are shown.
    for (const QString &expected : {
             QStringLiteral("Élodie MARTIN"),
             QStringLiteral("Bilan établi le 02/10/2026"),
             QStringLiteral("Inscription le 30/08/2026, premier entraînement le 01/09/2026, dernier le 29/09/2026"),
             QStringLiteral("Plan 5 sur 15, prochaine série\u00A0: A (progression\u00A0: 28\u00A0%)"),
             QStringLiteral("Temps d'entraînement\u00A0: 1 h 1 min"),
             grouped("La vitesse de lecture a progressé de 6_200 à 9_100 mots par heure en 5 passages."),
             QStringLiteral("Le nombre de listes sans faute a progressé de 2 à 5 en 4 passages."),
             QStringLiteral("La performance générale a progressé de 55 à 70\u00A0% en 4 passages."),
             QStringLiteral("4 derniers passages sur 5"),
             QStringLiteral("29/09/2026"), // the date of the fifth reading
             QStringLiteral("Série F — fiche de lecture"),
         }) {
        EXPECT_TRUE(elodie.contains(plainSpaces(expected))) << expected.toStdString() << "\n--- page:\n" << elodie.toStdString();
    }
    const QString &jean = pages[1];
    EXPECT_TRUE(jean.contains(QStringLiteral("Jean PETIT")));
    // Jean has no dated slot, so his page says there has been no training yet.
    EXPECT_TRUE(jean.contains(QStringLiteral("pas encore d'entraînement"))) << jean.toStdString();
    EXPECT_TRUE(jean.contains(plainSpaces(grouped("La vitesse de lecture est de 12_000 mots par heure au premier passage."))));
    // Six of the seven series have no pass for Jean; only T has one.
    EXPECT_EQ(jean.count(QStringLiteral("Pas encore de passage.")), 6);
}

// Splits a CSV line written by resultsCsv (quoted cells included).
QStringList cellsOf(const QString &line)
{
    // Starts with one empty cell, so an empty line still yields a single cell. Inside quotes, a
    // doubled quote is one literal quote and a semicolon does not split.
    QStringList cells{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                cells.back() += line[++i];
            else
                quoted = !quoted;
        } else if (c == QLatin1Char(';') && !quoted) {
            cells.append(QString());
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

TEST_F(ReportTest, TheExportReadsBackRowByRow)
{
    // The family name checks that semicolons and quotes are quoted. The first name, starting with
    // "=", checks that a cell is never taken as a formula.
    Donnees_Nom odd = learners[1];
    odd.familyName = QStringLiteral("Dupont; \"Durand\"");
    odd.firstName = QStringLiteral("=SOMME(A1)");
    const QByteArray csv = resultsCsv({learnerResults(learners[0]), learnerResults(odd)});
    // The export starts with the UTF-8 byte order mark, which mid(3) skips.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // Every row, the last one included, ends with CRLF, so the split leaves an empty last piece.
    ASSERT_EQ(lines.takeLast(), QString());
    // Heading, then 5 + 6 × 4 passes of Élodie and the one reading of Jean.
    ASSERT_EQ(lines.size(), 1 + 29 + 1);
    const QStringList heading = cellsOf(lines[0]);
    EXPECT_EQ(heading, csvColumns());
    const auto column = [&](const char *name) { return heading.indexOf(QString::fromUtf8(name)); };
    // Every row has as many cells as the heading, whatever the series.
    for (const QString &line : lines)
        EXPECT_EQ(cellsOf(line).size(), heading.size()) << line.toStdString();

    const QStringList firstReading = cellsOf(lines[1]);
    EXPECT_EQ(firstReading[column("Prénom")], QStringLiteral("Élodie"));
    EXPECT_EQ(firstReading[column("Série")], QStringLiteral("T"));
    EXPECT_EQ(firstReading[column("Date")], QStringLiteral("01/09/2026"));
    EXPECT_EQ(firstReading[column("Texte")], QStringLiteral("10"));
    EXPECT_EQ(firstReading[column("Vitesse de lecture (mots/h)")], QStringLiteral("6200"));
    EXPECT_EQ(firstReading[column("Questions faites")], QStringLiteral("oui"));

    // Series in cycle order: after T's five passes come A's four, then D's.
    const QStringList firstD = cellsOf(lines[1 + 5 + 4]);
    // The heading row, five T passes and four A passes come before D's first pass. D is third in
    // the cycle, so its first date is slot 2: 03/09/2026.
    EXPECT_EQ(firstD[column("Série")], QStringLiteral("D"));
    EXPECT_EQ(firstD[column("Performance")], QStringLiteral("42,5"));
    EXPECT_EQ(firstD[column("Bonnes réponses")], QStringLiteral("6"));
    EXPECT_EQ(firstD[column("Date")], QStringLiteral("03/09/2026"));
    // A and C share their "Listes sans faute" column; E's absent categories stay empty.
    const QStringList firstE = cellsOf(lines[1 + 5 + 4 + 4]);
    EXPECT_EQ(firstE[column("Total des points")], QStringLiteral("180"));
    EXPECT_EQ(firstE[column("Noms")], QStringLiteral("12"));
    EXPECT_EQ(firstE[column("Verbes")], QString());

    const QStringList jean = cellsOf(lines.last());
    EXPECT_EQ(jean[column("Nom")], QStringLiteral("Dupont; \"Durand\""));
    EXPECT_EQ(jean[column("Prénom")], QStringLiteral("'=SOMME(A1)")); // never read as a formula
    EXPECT_EQ(jean[column("Questions faites")], QStringLiteral("non"));
    // Jean's questions never came, so there is no final mark. He has no dated slot either, so his
    // date is empty.
    EXPECT_EQ(jean[column("Note finale")], QString());
    EXPECT_EQ(jean[column("Date")], QString());
}

// The household file comes first, then one file per learner named after the slot and names, listed
// in `written` in that order.
TEST_F(ReportTest, HouseholdExportWritesOneFileForAllAndOnePerLearner)
{
    const QString folder = temp.filePath(QStringLiteral("export"));
    FileSystem plain;
    const ExportResult result =
        exportHousehold({learnerResults(learners[0]), learnerResults(learners[1])}, folder, plain);
    EXPECT_TRUE(result.failed.isEmpty()) << result.failed.toStdString();
    EXPECT_EQ(result.written, (QStringList{folder + QStringLiteral("/resultats-famille.csv"),
                                           folder + QStringLiteral("/resultats-0-Élodie-MARTIN.csv"),
                                           folder + QStringLiteral("/resultats-1-Jean-PETIT.csv")}));
    // Jean's file holds the heading and his one reading: two CRLF line ends.
    EXPECT_EQ(readFile(result.written[2]).count("\r\n"), 2);

    // A folder that cannot be written is named with the reason.
    writeFile(temp.filePath(QStringLiteral("fichier")), "x");
    // "fichier" is a plain file, so the folder beneath it cannot be made. `failed` starts with the
    // first path tried, and nothing is written.
    const ExportResult refused = exportHousehold({}, temp.filePath(QStringLiteral("fichier/sous")), plain);
    EXPECT_TRUE(refused.written.isEmpty());
    EXPECT_TRUE(refused.failed.startsWith(temp.filePath(QStringLiteral("fichier/sous/resultats-famille.csv"))))
        << refused.failed.toStdString();
}

} // namespace
} // namespace odra::testing
