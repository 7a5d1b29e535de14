/*
 * Three commands share the same steps: refuse an empty list with a message, ask the user for a
 * file or a printer, build the document, then write or paint it, naming the file in a warning when
 * writing fails. Each report is dated with the environment clock's day, taken when the command
 * runs. The two button builders call these commands through lambdas that read the Learners
 * callback only when clicked, so they use the roster as it is then.
 */
#include "report/widgets/report_commands.h"

#include "charts/chart_output.h"
#include "platform/environment.h"
#include "platform/texts.h"
#include "platform/widgets/print_setup.h"
#include "report/progress_report.h"
#include "report/report_document.h"
#include "report/report_texts.h"
#include "report/results_csv.h"

#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>

namespace odra::report {

namespace {

// One report per learner, in the given order, all dated with the same day.
QList<LearnerReport> reportsOf(const QList<Donnees_Nom> &learners)
{
    const QDate today = env().clock().today();
    QList<LearnerReport> reports;
    for (const Donnees_Nom &l : learners)
        reports.append(learnerReport(l, today));
    return reports;
}

// Tells the nobody message and returns false when the list is empty, before anything is asked.
bool anybody(QWidget *owner, const QList<Donnees_Nom> &learners)
{
    if (!learners.isEmpty())
        return true;
    env().prompts().inform(texts::kWarningTitle.toString(), texts::kReportNobody.toString(), Icon::Information, owner);
    return false;
}

// Offers the name inside charts' picture folder. Returns nullopt when the dialog is cancelled or
// gives an empty path; otherwise returns the path with the extension ensured, so "elodie" becomes
// "elodie.pdf".
std::optional<QString> askFile(QWidget *owner, const QString &title, const QString &filter, const QString &name,
                               const QString &extension)
{
    SaveFileRequest request;
    request.title = title;
    request.filters = {filter};
    request.directory = QDir(charts::pictureFolder()).filePath(name);
    request.owner = owner;
    const std::optional<SaveFileChoice> choice = env().prompts().askSaveFile(request);
    if (!choice || choice->path.isEmpty())
        return std::nullopt;
    return charts::withExtension(choice->path, extension);
}

// The path is appended straight after the text, so the message reads text then path.
void tellNotSaved(QWidget *owner, QStringView text, const QString &path)
{
    env().prompts().show({texts::kFileProblemTitle.toString(), text.toString() + path, Icon::Warning, Button::Ok,
                          Button::None, {}, owner});
}

// With one learner the name is, for example, "bilan-Élodie-MARTIN.pdf", each part passed through
// fileNamePart. Any other count gets the household name.
QString reportFileName(const QList<Donnees_Nom> &learners)
{
    if (learners.size() != 1)
        return QStringLiteral("bilan-famille.pdf");
    return QStringLiteral("bilan-%1-%2.pdf").arg(fileNamePart(learners[0].firstName), fileNamePart(learners[0].familyName));
}

} // namespace

bool saveReportPdf(QWidget *owner, const QList<Donnees_Nom> &learners)
{
    if (!anybody(owner, learners))
        return false;
    const std::optional<QString> path = askFile(owner, texts::kReportSaveTitle.toString(),
                                                texts::kReportPdfFilter.toString(), reportFileName(learners),
                                                QStringLiteral(".pdf"));
    if (!path)
        return false;
    // The PDF is built only after a file is chosen. A failed build and a failed save both give the
    // same not-saved message.
    const std::optional<QByteArray> pdf = reportPdf(reportsOf(learners));
    if (!pdf || !env().files().save(*path, *pdf)) {
        tellNotSaved(owner, texts::kReportNotSaved, *path);
        return false;
    }
    return true;
}

bool printReport(QWidget *owner, const QList<Donnees_Nom> &learners)
{
    if (!anybody(owner, learners))
        return false;
    // The A4 portrait setup and margins (left 14, top 12, right 14, bottom 10 mm) are set before
    // the dialog, so they are what it starts from.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(14, 12, 14, 10), QPageLayout::Millimeter);
    printer.setDocName(texts::kReportJobName.toString());
    // A declined dialog returns false with no message.
    if (!printSetup().askPrinter(printer, owner))
        return false;
    // A painting failure has its own error message, with no path to name.
    if (!paintReports(printer, reportsOf(learners))) {
        env().prompts().show({texts::kErrorTitle.toString(), texts::kReportNotPrinted.toString(), Icon::Warning,
                              Button::Ok, Button::None, {}, owner});
        return false;
    }
    return true;
}

bool exportResults(QWidget *owner, const QList<Donnees_Nom> &learners, const QString &name)
{
    if (!anybody(owner, learners))
        return false;
    const std::optional<QString> path = askFile(owner, texts::kExportTitle.toString(),
                                                texts::kExportFilter.toString(), name, QStringLiteral(".csv"));
    if (!path)
        return false;
    // The results are gathered and turned into CSV in memory, then saved in one call.
    QList<LearnerResults> results;
    for (const Donnees_Nom &l : learners)
        results.append(learnerResults(l));
    if (!env().files().save(*path, resultsCsv(results))) {
        tellNotSaved(owner, texts::kExportNotSaved, *path);
        return false;
    }
    return true;
}

QPushButton *reportButton(QWidget *parent, Learners learners)
{
    auto *button = new QPushButton(texts::kPrintableReport.toString(), parent);
    button->setObjectName(QStringLiteral("bilan"));
    button->setAutoDefault(false);
    auto *menu = new QMenu(button);
    QAction *save = menu->addAction(texts::kReportSavePdf.toString());
    save->setObjectName(QStringLiteral("bilan-pdf"));
    QAction *print = menu->addAction(texts::kReportPrint.toString());
    print->setObjectName(QStringLiteral("bilan-impression"));
    // The connections use the button as context, so they end with it. `parent` is the owner of any
    // message or dialog.
    QObject::connect(save, &QAction::triggered, button, [parent, learners] { saveReportPdf(parent, learners()); });
    QObject::connect(print, &QAction::triggered, button, [parent, learners] { printReport(parent, learners()); });
    button->setMenu(menu);
    return button;
}

QPushButton *exportButton(QWidget *parent, Learners learners)
{
    auto *button = new QPushButton(texts::kExportResults.toString(), parent);
    button->setObjectName(QStringLiteral("export"));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent, [parent, learners] {
        const QList<Donnees_Nom> who = learners();
        // One learner gets that learner's file name; any other count gets the household's.
        exportResults(parent, who, who.size() == 1 ? learnerFileName(who[0]) : householdFileName());
    });
    return button;
}

} // namespace odra::report
