#include "platform/widgets/desktop_launcher.h"

#include "platform/widgets/help_viewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace odra {

bool DesktopLauncher::openDocument(const QString &path, const QString &anchor)
{
    // Help files are the program's own pages, shown in its one help window;
    // a missing one is reported there.
    if (QFileInfo(path).suffix().compare(QLatin1String("hlp"), Qt::CaseInsensitive) == 0)
        return HelpViewer::showHelp(path, anchor);
    if (!QFileInfo::exists(path))
        return false;
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::startProgram(const QString &program, const QStringList &arguments,
                                   const QString &workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool DesktopLauncher::openWebPage(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    return address.isValid() && !address.scheme().isEmpty() && QDesktopServices::openUrl(address);
}

} // namespace odra
