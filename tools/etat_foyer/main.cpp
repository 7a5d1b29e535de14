// etat_foyer: prints the state of a household — where its files are, who is
// enrolled, where each learner stands in the training cycle and how many
// results the store holds for each series. Read-only: it runs on a file
// system that creates, changes and removes nothing in the household.
//
// With --csv DIR it also writes every stored result into DIR, for a
// spreadsheet: the household's file and one file per learner.

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "records/results.h"
#include "report/results_csv.h"
#include "results_store/resultat.h"
#include "roster/dialogs/learner_position.h"
#include "roster/gestion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace {

using namespace odra;

// Reads as the program does and refuses every change.
class ReadOnlyFiles final : public FileSystem
{
public:
    bool save(const QString &, const QByteArray &) override { return refused(); }
    bool copy(const QString &, const QString &) override { return refused(); }
    bool remove(const QString &) override { return refused(); }
    bool rename(const QString &, const QString &) override { return refused(); }
    bool removeTree(const QString &) override { return refused(); }
    bool makeDirectory(const QString &path) override { return QFileInfo(resolve(path)).isDir() || refused(); }
    bool open(QFile &file, QIODevice::OpenMode mode) override
    {
        if (mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate))
            return refused();
        return FileSystem::open(file, mode);
    }

private:
    bool refused()
    {
        m_lastError = QStringLiteral("rapport en lecture seule");
        return false;
    }
};

// Minutes of training, or "inconnu" for a value no training can have (a
// damaged record: not a number, negative, or more than a lifetime).
QString trainingMinutes(double seconds)
{
    constexpr double kLifetime = 100.0 * 365 * 24 * 3600;
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kLifetime)
        return QStringLiteral("inconnu");
    return QStringLiteral("%1 min").arg(qint64(std::llround(seconds / 60.0)));
}

constexpr char kCycle[] = "TADEBCF";

QString seriesCounts(int learner)
{
    Resultat store;
    Resultat_A a;
    Resultat_B b;
    Resultat_C c;
    Resultat_D d;
    Resultat_E e;
    Resultat_F f;
    Resultat_T t;
    bool zoneSet = false;
    return QStringLiteral("T %1  A %2  D %3  E %4  B %5  C %6  F %7")
        .arg(store.Get_Serie_T(learner, 0, t))
        .arg(store.Get_Serie_A(learner, 0, a, true))
        .arg(store.Get_Serie_D(learner, 0, d, zoneSet))
        .arg(store.Get_Serie_E(learner, 0, e))
        .arg(store.Get_Serie_B(learner, 0, b))
        .arg(store.Get_Serie_C(learner, 0, c))
        .arg(store.Get_Serie_F(learner, 0, f));
}

QString nextSeriesText(int code)
{
    if (code == -2)
        return QStringLiteral("entraînement terminé");
    if (code >= 0 && code < 7)
        return QStringLiteral("prochaine série %1").arg(QLatin1Char(kCycle[code]));
    return QStringLiteral("code de série inconnu (%1)").arg(code);
}

void printLearner(QTextStream &out, const Donnees_Nom &r)
{
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    const int next = roster.Get_Serie_Suivante(r.learner);
    const QDate last = r.lastDate();
    Resultat store;
    out << QStringLiteral("  [%1] %2 %3, né(e) en %4, %5, bibliothèque %6\n")
               .arg(r.learner)
               .arg(r.familyName.toUpper(), r.firstName, r.birthYear,
                    r.familiar ? QStringLiteral("tutoiement") : QStringLiteral("vouvoiement"),
                    r.library == 2 ? QStringLiteral("Adulte") : QStringLiteral("Jeunesse"));
    out << QStringLiteral("      plans terminés\u00A0: %1, %2, progression %3 %\n")
               .arg(r.completedPlans)
               .arg(nextSeriesText(next))
               .arg(trainingProgressPercent(r));
    out << QStringLiteral("      dernière séance\u00A0: %1, temps d'entraînement\u00A0: %2%3\n")
               .arg(last.isValid() ? last.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("aucune"))
               .arg(trainingMinutes(r.trainingSeconds))
               .arg(store.Verification_Travail(r.learner) ? QStringLiteral(", au travail en ce moment")
                                                          : QString());
    out << QStringLiteral("      résultats\u00A0: ") << seriesCounts(r.learner) << '\n';
}

// The folder after --csv; empty without the option.
QString csvFolder(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--csv"));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

// Writes the results of everyone enrolled; 0, or 1 when a file could not be
// written (told on stderr).
int exportCsv(QTextStream &out, const QString &folder)
{
    const std::optional<QList<Donnees_Nom>> learners = position::enrolledLearners(false);
    if (!learners)
        return 1;
    QList<report::LearnerResults> results;
    for (const Donnees_Nom &learner : *learners)
        results.append(report::learnerResults(learner));
    // The export writes outside the household, with the ordinary file system.
    FileSystem writer;
    const report::ExportResult written = report::exportHousehold(results, folder, writer);
    out << QStringLiteral("\nRésultats exportés : %1 fichier(s)\n").arg(written.written.size());
    for (const QString &path : written.written)
        out << "  " << path << '\n';
    out.flush();
    if (!written.failed.isEmpty()) {
        QTextStream(stderr) << QStringLiteral("Impossible d'écrire %1\n").arg(written.failed);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ReadOnlyFiles files;
    env().setFiles(&files);
    dirs::applyCommandLine(app.arguments());
    const QString csv = csvFolder(app.arguments());
    QTextStream out(stdout);

    out << "ODRA pour la famille — état du foyer\n";
    const QString household = dirs::startDirectory();
    out << "  répertoire du foyer\u00A0: " << household << (QFileInfo(household).isDir() ? "" : " (absent)") << '\n';
    for (int level : {1, 2}) {
        const QString dir = dirs::libraryDirectory(level);
        out << "  bibliothèque " << (level == 1 ? "Jeunesse" : "Adulte") << "\u00A0: " << dir
            << (QFileInfo(dir).isDir() ? "" : " (absente)") << '\n';
    }

    switch (checkRosterAccess(true)) {
    case RosterAccess::Missing:
        out << "\nPas encore de liste des inscrits\u00A0: personne n'est inscrit.\n";
        return csv.isEmpty() ? 0 : exportCsv(out, csv);
    case RosterAccess::Unusable:
        return 1; // what cannot be opened, where and why: told on stderr
    case RosterAccess::Readable:
        break;
    }
    const int enrolled = Compte_Inscription();
    out << QStringLiteral("\n%1 inscrit(s) sur 7.\n").arg(enrolled);

    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    for (Donnees_Nom *r = roster.Action_Nom(0, true); r->learner != -1; r = roster.Action_Nom(0, false)) {
        if (r->inUse)
            printLearner(out, *r);
    }
    return csv.isEmpty() ? 0 : exportCsv(out, csv);
}
