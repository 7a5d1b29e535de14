// Time from the start of the process to the main window shown with the
// follow-up window of a household of two learners. The program is started
// afresh for each run (loading of the libraries included); the splash's two
// last seconds are left out, its clock letting them pass at once. Prints the
// median of several starts; the target is under 400 ms.

#include "platform/clock.h"
#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "roster/gestion.h"
#include "shell/le_cadre.h"
#include "shell/tapp.h"
#include "shell/tulo_client.h"
#include "welcome/accueil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr double kTargetMs = 400;
constexpr auto kChildOption = "--demarrage";
constexpr auto kReady = "pret";

// A message box would wait for a user; the bench only reports it.
class ConsolePrompts final : public odra::Prompts
{
public:
    odra::Button show(const odra::Message &message) override
    {
        QTextStream(stderr) << "message: " << odra::displayText(message.text) << Qt::endl;
        return odra::Button::Ok;
    }
    std::optional<odra::SaveFileChoice> askSaveFile(const odra::SaveFileRequest &) override { return std::nullopt; }
};

bool makeHousehold(const QString &directory)
{
    odra::dirs::setStartDirectory(directory);
    QFile preference(odra::paths::firstAdvicePreference());
    if (!preference.open(QIODevice::WriteOnly) || preference.write(QByteArray(1, '\0')) != 1)
        return false;
    const std::pair<const char *, const char *> learners[] = {{"DURAND", "Camille"}, {"MARTIN", "Noah"}};
    for (const auto &[family, first] : learners) {
        odra::Donnees_Nom record;
        record.inUse = true;
        record.familyName = QString::fromLatin1(family);
        record.firstName = QString::fromLatin1(first);
        record.birthYear = QStringLiteral("2012");
        std::int32_t status = 0;
        odra::Gestion roster(nullptr, status);
        if (roster.Rentre_Nom(record, -1) < 0)
            return false;
    }
    return true;
}

// One start, as main() does it; prints the ready line once the frame and the
// follow-up window are on screen.
int child(int argc, char **argv, const QString &household)
{
    QApplication application(argc, argv);
    ConsolePrompts prompts;
    odra::ManualClock clock(QDateTime::currentDateTime());
    odra::env().setPrompts(&prompts);
    odra::env().setClock(&clock);

    odra::Montre_Splach();
    odra::dirs::applyCommandLine({QApplication::applicationFilePath(), QStringLiteral("--repertoire"), household});
    odra::TApp app;
    odra::Le_Cadre *frame = app.InitMainWindow();
    const auto ready = [frame] {
        odra::Suivi_Inscrit *followUp = frame->workArea()->followUp();
        return followUp && followUp->isVisible() && frame->windowHandle() && frame->windowHandle()->isExposed();
    };
    while (!ready())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents(); // the first paint
    QTextStream(stdout) << kReady << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], kChildOption) == 0)
        return child(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir temp;
    const QString household = temp.filePath(QStringLiteral("foyer"));
    if (!temp.isValid() || !makeHousehold(household)) {
        out << "cannot prepare the household in " << temp.path() << Qt::endl;
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(odra::dirs::kStartDirectoryEnv), household);
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")) &&
        !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    out << "platform: " << environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("(default)")) << Qt::endl;

    std::vector<double> times;
    for (int run = 0; run < kRuns + 1; ++run) {
        QProcess start;
        start.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        start.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption), household});
        bool ready = false;
        while (!ready && start.waitForReadyRead(10000))
            ready = start.readAllStandardOutput().contains(kReady);
        const double ms = timer.nsecsElapsed() / 1e6;
        start.waitForFinished(10000);
        // Only what the program told its user; Qt's own chatter stays out.
        for (const QByteArray &line : start.readAllStandardError().split('\n'))
            if (line.startsWith("message:"))
                out << line << Qt::endl;
        if (!ready) {
            out << "run " << run << ": the main window did not come up" << Qt::endl;
            return 1;
        }
        if (run > 0) // the first run only warms the disk cache
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    out << "start to main window with follow-up window, " << times.size() << " runs: median "
        << QString::number(median, 'f', 1) << " ms (min " << QString::number(times.front(), 'f', 1) << ", max "
        << QString::number(times.back(), 'f', 1) << "); target < " << kTargetMs << " ms: "
        << (median < kTargetMs ? "met" : "NOT met") << Qt::endl;
    return median < kTargetMs ? 0 : 2;
}
