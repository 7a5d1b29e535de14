// Series D: time to lay out the words of the longest bundled text in its
// zones, both views (silhouette and full text), on the real fonts, as the
// exercise does when it opens. Prints the median and the slowest of many
// layouts beside this machine's floor (an empty timed loop measured the same
// way). Goal: well under 5 ms.

#include "platform/directories.h"
#include "platform/paths.h"
#include "series/d/font_metrics.h"
#include "series/d/run.h"
#include "series/d/text_files.h"
#include "series/d/zone_layout.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

using namespace odra;
using namespace odra::exo_d;

constexpr int kRuns = 200;
constexpr double kGoalMs = 5.0;

std::optional<QByteArray> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

struct Timings
{
    double median = 0;
    double slowest = 0;
};

template <class F>
Timings time(F &&work)
{
    std::vector<double> ms;
    ms.reserve(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    dirs::applyCommandLine(app.arguments());
    QTextStream out(stdout);

    // The longest text of both libraries.
    std::optional<TextData> longest;
    QString name;
    for (int library : {1, 2}) {
        for (int n = 0;; ++n) {
            const std::optional<QByteArray> tul = read(paths::seriesText(library, 'D', n, QStringLiteral("tul")));
            const std::optional<QByteArray> zon = read(paths::seriesText(library, 'D', n, QStringLiteral("zon")));
            if (!tul || !zon)
                break;
            std::optional<TexteSerieD> text = readText(*tul);
            if (!text)
                continue;
            std::optional<ZoneGeometry> geometry =
                readZoneGeometry(*zon, text->header.pages, text->header.parts, text->header.pictures);
            if (geometry && (!longest || text->words.size() > longest->text.words.size())) {
                longest = TextData{*text, {}, *geometry};
                name = QStringLiteral("%1/serie_d/d%2").arg(library == 1 ? "jeunesse" : "adulte").arg(n);
            }
        }
    }
    if (!longest) {
        out << "Aucun texte de la série D dans " << dirs::dataRoot() << " (compilez d'abord les données).\n";
        return 1;
    }

    const FontZoneMetrics metrics; // as the exercise: one measure for the whole layout
    const EnTete_D &h = longest->text.header;
    QList<Mot_D> words = longest->text.words;
    const Timings layout = time([&] {
        layOutView(words, longest->geometry, View::Silhouette, h.fontPoints, h.tight != 0, metrics);
        layOutView(words, longest->geometry, View::Full, h.fontPoints, h.tight != 0, metrics);
    });
    volatile int sink = 0;
    const Timings floor = time([&] { sink = sink + 1; });

    out << QStringLiteral("Texte le plus long : %1 (%2 mots, %3 zones)\n")
               .arg(name)
               .arg(words.size())
               .arg(longest->geometry.zones.size());
    out << QStringLiteral("Mise en place des deux vues : médiane %1 ms, la plus lente %2 ms (%3 essais ; but : moins de %4 ms)\n")
               .arg(layout.median, 0, 'f', 3)
               .arg(layout.slowest, 0, 'f', 3)
               .arg(kRuns)
               .arg(kGoalMs);
    out << QStringLiteral("Plancher de la machine (boucle vide chronométrée) : médiane %1 ms, la plus lente %2 ms\n")
               .arg(floor.median, 0, 'f', 4)
               .arg(floor.slowest, 0, 'f', 4);
    return layout.median < kGoalMs ? 0 : 1;
}
