// odra_famille: the reading-training program of the household.

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/widgets/desktop_launcher.h"
#include "platform/widgets/french.h"
#include "platform/widgets/qt_prompts.h"
#include "shell/about_box.h"
#include "shell/command_line.h"
#include "shell/tapp.h"
#include "welcome/accueil.h"

#include <QApplication>
#include <QTextStream>

namespace {

// --help and --version answer on the terminal, without a display.
int answerOnTerminal(int argc, char **argv, odra::CommandLineAction action)
{
    // A QCoreApplication is enough for text output and needs no display.
    QCoreApplication core(argc, argv);
    // The directory options are applied first, because versionReport reads the data root and
    // library folders.
    odra::dirs::applyCommandLine(QCoreApplication::arguments());
    const odra::ProgramVersion version = odra::programVersion();
    QTextStream out(stdout);
    out << (action == odra::CommandLineAction::Help
                ? odra::commandLineHelp()
                : odra::versionReport(version.productName, version.productVersion, version.specialBuild));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The arguments are converted from the local 8-bit encoding so that they can be parsed before
    // any application object exists.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const odra::CommandLineAction action = odra::commandLineAction(arguments);
    // Help and version end the program here, before any window is built.
    if (action != odra::CommandLineAction::Run)
        return answerOnTerminal(argc, argv, action);

    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("odra-famille"));
    QApplication::setOrganizationName(QStringLiteral("KVB"));
    QApplication::setApplicationName(QStringLiteral("odra_famille"));
    QApplication::setApplicationVersion(odra::programVersion().productVersion);
    odra::installFrenchTranslation(application);

    odra::QtPrompts prompts;
    odra::DesktopLauncher launcher;
    odra::env().setPrompts(&prompts);
    odra::env().setLauncher(&launcher);

    // The directory options take effect before the splash screen and the application run.
    odra::dirs::applyCommandLine(QApplication::arguments());
    odra::Montre_Splach();

    int code = 0;
    {
        // The block limits TApp's life, so it is destroyed before the prompts and launcher are
        // taken out of the environment.
        odra::TApp app;
        code = app.Run();
    }
    // The environment's pointers are cleared before the prompts and the launcher go out of scope
    // at the end of main.
    odra::env().setPrompts(nullptr);
    odra::env().setLauncher(nullptr);
    return code;
}
