/*
 * Defines the program's four options once in Options and uses them for two parsers.
 * commandLineAction parses the arguments and picks, in this order of priority, help, then version,
 * then a normal run. commandLineHelp writes a French help text from the same options' value names
 * and descriptions. versionReport formats the name, the version, the build when there is one, and
 * whether each of three folders exists. Each function builds its own parser and options, so the
 * functions need no setup and may be called in any order.
 */
#include "shell/command_line.h"

#include "platform/directories.h"
#include "shell/shell_texts.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace odra {

namespace {

struct Options
{
    // Help and version accept both a short and a long name; the two directory options below have
    // only a long name and take a value.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, texts::kOptionHelp.toString()};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, texts::kOptionVersion.toString()};
    QCommandLineOption household{QStringLiteral("repertoire"), texts::kOptionHousehold.toString(),
                                 texts::kOptionDirectoryValue.toString()};
    QCommandLineOption data{QStringLiteral("donnees"), texts::kOptionData.toString(),
                            texts::kOptionDirectoryValue.toString()};
};

void addOptions(QCommandLineParser &parser, const Options &o)
{
    parser.setApplicationDescription(texts::kCommandLineDescription.toString());
    // The order of the options here matches the lines commandLineHelp writes by hand.
    parser.addOptions({o.household, o.data, o.version, o.help});
}

} // namespace

CommandLineAction commandLineAction(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options o;
    addOptions(parser, o);
    // Unknown options are Qt's own (-platform, -style…): not an error here.
    parser.parse(arguments);
    // When both help and version are given, help wins.
    if (parser.isSet(o.help))
        return CommandLineAction::Help;
    if (parser.isSet(o.version))
        return CommandLineAction::Version;
    return CommandLineAction::Run;
}

QString commandLineHelp()
{
    QCommandLineParser parser;
    const Options o;
    addOptions(parser, o);
    // Qt's own headings are English; the help is written here in French.
    QString help = texts::kCommandLineUsage.toString() + QStringLiteral("\n") + parser.applicationDescription()
                   + QStringLiteral("\n\n") + texts::kCommandLineOptions.toString() + QLatin1Char('\n');
    const auto line = [&](const QString &names, const QString &text) {
        // arg(names, -26) left-aligns the names in a 26-character field. For example, "-h, --help"
        // takes 10 characters plus 16 spaces. Names longer than the field are not cut and push the
        // text to the right.
        help += QStringLiteral("  %1%2\n").arg(names, -26).arg(text);
    };
    // The value name is the directory placeholder text the option was built with.
    line(QStringLiteral("--repertoire <") + o.household.valueName() + QLatin1Char('>'), o.household.description());
    line(QStringLiteral("--donnees <") + o.data.valueName() + QLatin1Char('>'), o.data.description());
    line(QStringLiteral("-v, --version"), o.version.description());
    line(QStringLiteral("-h, --help"), o.help.description());
    return help;
}

QString versionReport(const QString &name, const QString &version, const QString &build)
{
    QString text = QStringLiteral("%1 %2").arg(name, version);
    // With an empty build the first line is only "<name> <version>".
    if (!build.isEmpty())
        text += QStringLiteral(" (%1)").arg(build);
    text += QLatin1Char('\n');
    const auto folder = [](const QString &label, const QString &path, QStringView missing) {
        // The "missing" text is added after the path only when the path is not an existing
        // directory; otherwise an empty string is added.
        return QStringLiteral("%1%2%3\n").arg(label, path, QFileInfo(path).isDir() ? QString() : missing.toString());
    };
    text += folder(texts::kVersionDataRoot.toString(), dirs::dataRoot(), texts::kVersionMissing);
    // Library directories 1 and 2 are reported as the youth and adult trees, with the feminine
    // form of "missing".
    text += folder(texts::kVersionYouth.toString(), dirs::libraryDirectory(1), texts::kVersionMissingFeminine);
    text += folder(texts::kVersionAdult.toString(), dirs::libraryDirectory(2), texts::kVersionMissingFeminine);
    return text;
}

} // namespace odra
