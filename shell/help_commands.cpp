#include "shell/help_commands.h"

#include "platform/directories.h"
#include "shell/commands.h"

#include <QSettings>

namespace odra::shell {

namespace {

HelpAction helpFile(const char *name, const char *topic = "")
{
    return {HelpAction::Kind::HelpFile, QString::fromLatin1(name), QString::fromLatin1(topic)};
}

HelpAction slideShow(const QString &file) { return {HelpAction::Kind::SlideShow, file, {}}; }

QString setting(const char *key, const char *fallback)
{
    const QSettings settings(QString::fromLatin1(dirs::kSettingsOrganisation),
                             QString::fromLatin1(dirs::kSettingsApplication));
    const QString value = settings.value(QString::fromLatin1(key)).toString().trimmed();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

std::optional<HelpAction> helpAction(int command)
{
    using namespace odra::command;
    if (command >= kSeriesAHelp && command <= kSeriesTHelp) {
        static constexpr char kSeries[] = "abcdeft";
        return slideShow(QStringLiteral("serie%1.ppt").arg(QLatin1Char(kSeries[command - kSeriesAHelp])));
    }
    switch (command) {
    case kReadingHelp: return helpFile("aides");
    case kHelpingHelp: return helpFile("aider");
    case kManagementHelp: return helpFile("gestion");
    case kTrainingHelp: return helpFile("odra", "1");
    case kFreeChoiceHelp: return helpFile("odra", "2");
    case kHistoryHelp: return helpFile("odra", "3");
    case kCredits: return helpFile("credits");
    case kHelpOnHelp: return helpFile("winhelp");
    case kMakerPresentation: return slideShow(QStringLiteral("diapo2.ppt"));
    case kWebPages: return HelpAction{HelpAction::Kind::WebPage, homePageAddress(), {}};
    case kForum: return HelpAction{HelpAction::Kind::WebPage, forumAddress(), {}};
    // The adults' Series T has its own slide show beside the youth one.
    case kSeriesTAdultHelp: return slideShow(QStringLiteral("serieta.ppt"));
    default: return std::nullopt;
    }
}

QString homePageAddress() { return setting(kHomePageKey, kDefaultHomePage); }

QString forumAddress()
{
    // The setting names the site; the page keeps its path on any site.
    QString site = setting(kForumSiteKey, kDefaultForumSite);
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QLatin1String(kForumPath);
}

QString slideShowFailureText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("System was out of memory, executable file was corrupt, or relocations were invalid.");
    case 2: return QStringLiteral("File was not found. 2");
    case 3: return QStringLiteral("Path was not found. 3");
    case 5:
        return QStringLiteral("Attempt was made to dynamically link to a task, or there was a sharing or "
                              "network-protection error.");
    case 6: return QStringLiteral("Library required separate data segments for each task.");
    case 8: return QStringLiteral("There was insufficient memory to start the application.");
    case 10: return QStringLiteral("Windows version was incorrect.");
    case 11:
        return QStringLiteral("Executable file was invalid. Either it was not a Windows application or there "
                              "was an error in the .EXE image.");
    case 12: return QStringLiteral("Application was designed for a different operating system.");
    case 13: return QStringLiteral("Application was designed for MS-DOS 4.0.");
    case 14: return QStringLiteral("Type of executable file was unknown.");
    case 15:
        return QStringLiteral("Attempt was made to load a real-mode application (developed for an earlier "
                              "version of Windows).");
    case 16:
        return QStringLiteral("Attempt was made to load a second instance of an executable file containing "
                              "multiple data segments that were not marked read-only.");
    case 19:
        return QStringLiteral("Attempt was made to load a compressed executable file. The file must be "
                              "decompressed before it can be loaded.");
    case 20:
        return QStringLiteral("Dynamic-link library (DLL) file was invalid. One of the DLLs required to run "
                              "this application was corrupt.");
    case 21: return QStringLiteral("Application requires Microsoft Windows 32-bit extensions.");
    default: return QStringLiteral("Erreur inconnue.");
    }
}

} // namespace odra::shell
