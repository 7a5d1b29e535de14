#pragma once
// The program's command line: --repertoire DIR, --donnees DIR, --version and
// --help. The last two answer on the terminal, without a display.

#include <QString>
#include <QStringList>

namespace odra {

enum class CommandLineAction { Run, Help, Version };

// What the arguments ask (the program's name first). Options this program
// does not know are left to Qt (-platform…).
CommandLineAction commandLineAction(const QStringList &arguments);

// The French help of the options.
QString commandLineHelp();

// "<name> <version> (<build>)", then the data root and the two library
// trees, each said found or missing.
QString versionReport(const QString &name, const QString &version, const QString &build);

} // namespace odra
