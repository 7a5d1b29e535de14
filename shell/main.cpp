// odra_famille: the reading-training program of the household.

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/widgets/desktop_launcher.h"
#include "platform/widgets/french.h"
#include "platform/widgets/qt_prompts.h"
#include "shell/about_box.h"
#include "shell/tapp.h"
#include "welcome/accueil.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KVB"));
    QApplication::setApplicationName(QStringLiteral("odra_famille"));
    QApplication::setApplicationVersion(odra::programVersion().productVersion);
    odra::installFrenchTranslation(application);

    odra::QtPrompts prompts;
    odra::DesktopLauncher launcher;
    odra::env().setPrompts(&prompts);
    odra::env().setLauncher(&launcher);

    odra::dirs::applyCommandLine(QApplication::arguments());
    odra::Montre_Splach();

    int code = 0;
    {
        odra::TApp app;
        code = app.Run();
    }
    odra::env().setPrompts(nullptr);
    odra::env().setLauncher(nullptr);
    return code;
}
