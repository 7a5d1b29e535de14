#include "platform/widgets/desktop_launcher.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "platform/widgets/help_viewer.h"
#include "platform/widgets/window_placement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace odra {

namespace {

void tell(const QString &text)
{
    Message message;
    message.text = text;
    message.icon = Icon::Warning;
    message.buttons = Button::Ok;
    message.owner = mainFrameWindow();
    env().prompts().show(message);
}

} // namespace

DesktopLauncher::DesktopLauncher(QString opener) : m_opener(std::move(opener)) {}

// Opens the address with the desktop's opener. When there is none, or when
// it finds no program for the address (it says so by its exit code, once the
// program it picked has started or failed), the user is told `failure`. The
// program does not wait for the viewer.
bool DesktopLauncher::openWithDesktop(const QUrl &address, const QString &failure)
{
    const QFileInfo given(m_opener);
    const QString opener = given.isAbsolute() ? (given.isExecutable() ? m_opener : QString())
                                              : QStandardPaths::findExecutable(m_opener);
    if (opener.isEmpty()) {
        tell(failure);
        return false;
    }
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({address.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, failure](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code != 0)
            tell(failure);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failure](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            tell(failure);
            process->deleteLater();
        }
    });
    process->start();
    return true;
}

bool DesktopLauncher::openDocument(const QString &path, const QString &anchor)
{
    // Help files are the program's own pages, shown in its one help window;
    // a missing one is reported there.
    if (QFileInfo(path).suffix().compare(QLatin1String("hlp"), Qt::CaseInsensitive) == 0)
        return HelpViewer::showHelp(path, anchor);
    if (!QFileInfo::exists(path))
        return false;
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return openWithDesktop(url, texts::kNoViewer.toString().arg(QFileInfo(path).fileName()));
}

bool DesktopLauncher::startProgram(const QString &program, const QStringList &arguments,
                                   const QString &workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool DesktopLauncher::openWebPage(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return openWithDesktop(address, texts::kNoBrowser.toString().arg(url));
}

} // namespace odra
