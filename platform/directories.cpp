/*
 * Resolves the household start directory and the library data root on first use and caches both in
 * a function-local State. startDirectory prefers the --repertoire option, then a handed-over path,
 * then the installed setting or the XDG default, and creates the chosen folder through the
 * environment's FileSystem. dataRoot falls back from the environment variable to a path relative
 * to the executable. reset empties the cache so both are resolved again.
 */
#include "platform/directories.h"

#include "platform/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace odra::dirs {

namespace {

struct State
{
    QString option;    // --repertoire
    QString handed;    // setStartDirectory
    // Filled only on first need and then kept, so a later change to the environment variable or
    // the setting is not seen until reset.
    QString installed; // the rest of the rule, once resolved
    QString dataRoot;
};

State &state()
{
    static State s;
    return s;
}

QString withoutTrailingSeparator(QString path)
{
    path = QDir::cleanPath(path);
    // The size > 1 test keeps the root "/" intact.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString defaultStartDirectory()
{
    const QString installed = installedStartDirectory();
    if (!installed.isEmpty())
        return installed;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/odra-famille");
}

QString defaultDataRoot()
{
    const QString fromEnv = qEnvironmentVariable(kDataRootEnv);
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Without a QCoreApplication instance, the working directory stands in for the executable's
    // folder.
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QDir::currentPath();
    return QDir(exeDir).filePath(QStringLiteral("../share/odra-famille"));
}

} // namespace

QString installedStartDirectory()
{
    const QString fromEnv = qEnvironmentVariable(kStartDirectoryEnv);
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QSettings settings(QString::fromLatin1(kSettingsOrganisation),
                             QString::fromLatin1(kSettingsApplication));
    return settings.value(QString::fromLatin1(kSettingsKey)).toString();
}

QString startDirectory()
{
    State &s = state();
    QString start = !s.option.isEmpty() ? s.option : s.handed;
    if (start.isEmpty()) {
        if (s.installed.isEmpty())
            s.installed = withoutTrailingSeparator(defaultStartDirectory());
        start = s.installed;
    }
    env().files().makeDirectory(start);
    return start;
}

void setStartDirectory(const QString &path)
{
    state().handed = path.isEmpty() ? QString() : withoutTrailingSeparator(path);
}

QString dataRoot()
{
    State &s = state();
    if (s.dataRoot.isEmpty())
        s.dataRoot = withoutTrailingSeparator(defaultDataRoot());
    return s.dataRoot;
}

void setDataRoot(const QString &path)
{
    state().dataRoot = path.isEmpty() ? QString() : withoutTrailingSeparator(path);
}

QString libraryDirectory(int level)
{
    switch (level) {
    case 1:
        return dataRoot() + QStringLiteral("/jeunesse");
    case 2:
        return dataRoot() + QStringLiteral("/adulte");
    default:
        return startDirectory();
    }
}

void applyCommandLine(const QStringList &arguments)
{
    // The i + 1 < size bound ignores an option that ends the list without a value; a repeated
    // option keeps its last value.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--repertoire"))
            state().option = withoutTrailingSeparator(arguments[i + 1]);
        else if (arguments[i] == QLatin1String("--donnees"))
            setDataRoot(arguments[i + 1]);
    }
}

void reset() { state() = State{}; }

} // namespace odra::dirs
