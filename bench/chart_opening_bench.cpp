// Time to open the Series T results window for a learner with a whole
// training's results (105 passes): reading the store, building the four
// charts and showing the window once painted. Prints the median of several
// openings; the window should open in well under 150 ms.

#include "charts/resultat_odra.h"
#include "platform/directories.h"
#include "platform/paths.h"
#include "records/results.h"
#include "records/roster_records.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLearner = 0;
constexpr int kPasses = 105;
constexpr int kRuns = 15;
constexpr double kTargetMs = 150;

bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeHousehold()
{
    odra::Donnees_Nom learner;
    learner.inUse = true;
    learner.learner = kLearner;
    learner.firstName = QStringLiteral("Camille");
    learner.familyName = QStringLiteral("DURAND");
    QByteArray results;
    for (int i = 1; i <= kPasses; ++i) {
        odra::Resultat_T r;
        r.readingSpeed = 12000 + 150 * i;
        r.overallSpeed = 10000 + 120 * i;
        r.questionScore = 40 + i % 50;
        r.comprehension = 35 + i % 60;
        r.finalMark = 30 + i % 65;
        r.text = i;
        results += r.encode();
    }
    return write(odra::paths::roster(), learner.encode()) &&
           write(odra::paths::learnerResults(kLearner), results);
}

// Opening, filling and the first paint of the window.
double openOnce()
{
    QElapsedTimer timer;
    timer.start();
    odra::TFormSerie_T form(kLearner, false, false);
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    form.repaint();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir temp;
    odra::dirs::setStartDirectory(temp.filePath(QStringLiteral("foyer")));
    odra::dirs::setDataRoot(temp.filePath(QStringLiteral("donnees")));
    if (!temp.isValid() || !makeHousehold()) {
        out << "could not write the household in " << temp.path() << Qt::endl;
        return 1;
    }

    openOnce(); // fonts, plugins and caches loaded once, as in the program
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run)
        times.push_back(openOnce());
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];

    out << "Series T window, " << kPasses << " stored results, " << kRuns << " openings ("
        << qgetenv("QT_QPA_PLATFORM") << ")\n";
    out << QStringLiteral("  median %1 ms, fastest %2 ms, slowest %3 ms (target < %4 ms)\n")
               .arg(median, 0, 'f', 1)
               .arg(times.front(), 0, 'f', 1)
               .arg(times.back(), 0, 'f', 1)
               .arg(kTargetMs, 0, 'f', 0);
    out.flush();
    return median < kTargetMs ? 0 : 2;
}
