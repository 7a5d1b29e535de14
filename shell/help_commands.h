#pragma once
// What the commands of the "&Aide" menu and the slide-show button open:
// help files, slide shows and web pages, and the texts of a slide show that
// could not be started.

#include <QString>

#include <optional>

namespace odra::shell {

struct HelpAction
{
    enum class Kind { HelpFile, SlideShow, WebPage, Nothing };
    Kind kind = Kind::Nothing;
    // Help file: its name under aides/ without extension ("odra"); slide
    // show: the slide file under diapo/ ("seriea.ppt"); web page: the address.
    QString target;
    QString topic; // help file only; empty for its contents
};

// The action of a help-menu command; nullopt for a command of another menu.
std::optional<HelpAction> helpAction(int command);

// The slide show of the tool-bar button.
inline constexpr auto kMainSlideShow = "diapo1.ppt";

// Web addresses, from the settings (organisation "KVB", application
// "ODRA VIDERAD"): "Web/Accueil" the home page, "Web/Forum" the site of the
// forum, on which the forum page has a fixed path.
inline constexpr auto kHomePageKey = "Web/Accueil";
inline constexpr auto kForumSiteKey = "Web/Forum";
inline constexpr auto kDefaultHomePage = "https://www.odra-famille.org/";
inline constexpr auto kDefaultForumSite = "https://www.odra-famille.org";
inline constexpr auto kForumPath = "/forum-odra/presentation.html";
QString homePageAddress();
QString forumAddress();


} // namespace odra::shell
