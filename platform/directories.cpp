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
    QString start;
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
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString defaultStartDirectory()
{
    const QString fromEnv = qEnvironmentVariable(kStartDirectoryEnv);
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QSettings settings(QString::fromLatin1(kSettingsOrganisation),
                             QString::fromLatin1(kSettingsApplication));
    const QString fromSettings = settings.value(QString::fromLatin1(kSettingsKey)).toString();
    if (!fromSettings.isEmpty())
        return fromSettings;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/odra-famille");
}

QString defaultDataRoot()
{
    const QString fromEnv = qEnvironmentVariable(kDataRootEnv);
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QDir::currentPath();
    return QDir(exeDir).filePath(QStringLiteral("../share/odra-famille"));
}

} // namespace

QString startDirectory()
{
    State &s = state();
    if (s.start.isEmpty())
        s.start = withoutTrailingSeparator(defaultStartDirectory());
    env().files().makeDirectory(s.start);
    return s.start;
}

void setStartDirectory(const QString &path)
{
    state().start = path.isEmpty() ? QString() : withoutTrailingSeparator(path);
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
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--repertoire"))
            setStartDirectory(arguments[i + 1]);
        else if (arguments[i] == QLatin1String("--donnees"))
            setDataRoot(arguments[i + 1]);
    }
}

void reset() { state() = State{}; }

} // namespace odra::dirs
