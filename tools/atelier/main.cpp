// atelier: builds the installation's library data trees from the sources
// under data/ (see docs/atelier.md), and reports how hard each reading-speed
// text reads.
//
// Usage: atelier [--lisibilite FICHIER] <dossier des sources> <racine des données>

#include "tools/atelier/atelier.h"
#include "tools/atelier/readability.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Covers are drawn with fonts, which need a GUI application; no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    QStringList arguments = app.arguments().mid(1);
    QString tablePath;
    if (arguments.size() == 4 && arguments.at(0) == QLatin1String("--lisibilite")) {
        tablePath = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 2) {
        err << "usage\u00A0: atelier [--lisibilite FICHIER] <dossier des sources> <racine des données>\n";
        return 2;
    }

    const odra::atelier::Compilation result = odra::atelier::build(arguments.at(0), arguments.at(1));
    for (const odra::atelier::Diagnostic &warning : result.warnings)
        err << warning.text() << '\n';
    if (!result.ok()) {
        for (const odra::atelier::Diagnostic &diagnostic : result.diagnostics)
            err << diagnostic.text() << '\n';
        err << QStringLiteral("atelier\u00A0: %1 erreur(s), aucune donnée n'a été écrite dans «\u00A0%2\u00A0».\n")
                   .arg(result.diagnostics.size())
                   .arg(arguments.at(1));
        return 1;
    }
    out << odra::atelier::readabilityReport(result.readability);
    out << QStringLiteral("atelier\u00A0: %1 livre(s) et %2 texte(s) compilé(s) dans «\u00A0%3\u00A0».\n")
               .arg(result.books)
               .arg(result.texts)
               .arg(arguments.at(1));
    if (!tablePath.isEmpty()) {
        QString error;
        if (!odra::atelier::writeReadabilityTable(tablePath, result.readability, error)) {
            err << QStringLiteral("atelier\u00A0: %1\n").arg(error);
            return 1;
        }
        out << QStringLiteral("atelier\u00A0: table de lisibilité écrite dans «\u00A0%1\u00A0».\n").arg(tablePath);
    }
    return 0;
}
