// atelier: builds the installation's library data trees from the sources
// under data/ (see docs/atelier.md).
//
// Usage: atelier <dossier des sources> <racine des données>

#include "tools/atelier/atelier.h"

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
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        err << "usage\u00A0: atelier <dossier des sources> <racine des données>\n";
        return 2;
    }

    const odra::atelier::Compilation result = odra::atelier::build(arguments.at(1), arguments.at(2));
    if (!result.ok()) {
        for (const odra::atelier::Diagnostic &diagnostic : result.diagnostics)
            err << diagnostic.text() << '\n';
        err << QStringLiteral("atelier\u00A0: %1 erreur(s), aucune donnée n'a été écrite dans «\u00A0%2\u00A0».\n")
                   .arg(result.diagnostics.size())
                   .arg(arguments.at(2));
        return 1;
    }
    out << QStringLiteral("atelier\u00A0: %1 livre(s) et %2 texte(s) compilé(s) dans «\u00A0%3\u00A0».\n")
               .arg(result.books)
               .arg(result.texts)
               .arg(arguments.at(2));
    return 0;
}
