#include "welcome/accueil.h"

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "results_store/resultat.h"
#include "welcome/first_advice.h"
#include "welcome/first_advice_window.h"
#include "welcome/splash_window.h"
#include "welcome/welcome_texts.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace odra {

namespace {

constexpr int kSplashLingerMs = 2000;
// The splash keeps painting while it lingers.
constexpr int kLingerStepMs = 40;

QPointer<welcome::SplashWindow> &splash()
{
    static QPointer<welcome::SplashWindow> window;
    return window;
}

} // namespace

int Montre_Splach()
{
    welcome::SplashWindow *window = splash();
    if (!window) {
        window = new welcome::SplashWindow;
        splash() = window;
        centreInWorkingArea(window);
    }
    window->show();
    // Painted now: the caller goes on loading without returning to the loop.
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // What the installation names outranks a directory handed over before;
    // the command-line option still wins (directories.h).
    const QString directory = dirs::installedStartDirectory();
    if (!directory.isEmpty()) {
        Resultat store;
        store.Set_Rep_Dep(directory);
    }
    return 1;
}

void Supprime_Splach(bool immediate)
{
    if (!splash())
        return;
    if (!immediate) {
        // Timed on the program's clock, the window painting meanwhile; user
        // input waits, so no command starts under the splash.
        Clock &clock = env().clock();
        const qint64 until = clock.elapsedMs() + kSplashLingerMs;
        for (qint64 now = clock.elapsedMs(); now < until && splash(); now = clock.elapsedMs()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            clock.sleepFor(int(std::min<qint64>(kLingerStepMs, until - now)));
        }
    }
    if (welcome::SplashWindow *window = splash()) {
        window->close();
        delete window;
    }
}

void Affichage_Premiers_Conseils()
{
    if (!welcome::firstAdviceWanted())
        return;

    welcome::FirstAdviceWindow window;
    window.exec();

    if (!welcome::saveFirstAdviceWanted(window.showAgain())) {
        Message message;
        message.title = texts::kFileProblemTitle.toString();
        message.text = texts::kFirstAdviceNotSaved.toString() + paths::firstAdvicePreference();
        message.icon = Icon::Warning;
        env().prompts().show(message);
    }
}

} // namespace odra
