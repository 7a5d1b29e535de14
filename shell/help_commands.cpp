/*
 * Turns help-menu command ids into HelpAction values. The series range from A to T gives slide
 * shows named from a letter table. Fixed ids give help files, with or without a topic, slide
 * shows, or web pages. Any other id gives nullopt. Web addresses are read from QSettings, with
 * built-in defaults. The forum address is the configured site, with its trailing slashes removed,
 * followed by a fixed path.
 */
#include "shell/help_commands.h"

#include "platform/directories.h"
#include "shell/commands.h"

#include <QSettings>

namespace odra::shell {

namespace {

HelpAction helpFile(const char *name, const char *topic = "")
{
    // The topic defaults to empty, which opens the help file at its contents.
    return {HelpAction::Kind::HelpFile, QString::fromLatin1(name), QString::fromLatin1(topic)};
}

HelpAction slideShow(const QString &file) { return {HelpAction::Kind::SlideShow, file, {}}; }

QString setting(const char *key, const char *fallback)
{
    // The settings are opened again on every call, so a changed value is used the next time
    // without restarting.
    const QSettings settings(QString::fromLatin1(dirs::kSettingsOrganisation),
                             QString::fromLatin1(dirs::kSettingsApplication));
    const QString value = settings.value(QString::fromLatin1(key)).toString().trimmed();
    // A missing value, or one made only of spaces, falls back to the built-in default.
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

std::optional<HelpAction> helpAction(int command)
{
    using namespace odra::command;
    // The range 23000 to 23006 includes both ends. For example, 23003 is index 3, letter 'd',
    // which gives "seried.ppt", and 23006 gives 't', which gives "seriet.ppt".
    if (command >= kSeriesAHelp && command <= kSeriesTHelp) {
        static constexpr char kSeries[] = "abcdeft";
        // kSeries holds seven letters, one for each index from 0 to 6 in the range checked above.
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
    // Every trailing slash is removed, so a site ending in "//" loses both before the path, which
    // starts with its own slash, is added.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QLatin1String(kForumPath);
}

} // namespace odra::shell
