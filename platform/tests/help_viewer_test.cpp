// The help viewer and the help pages: a page opens at its topic, navigation
// and links work, a missing file is reported, the desktop launcher sends help
// files to the one viewer, and every page is well formed with working links.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "platform/texts.h"
#include "platform/widgets/desktop_launcher.h"
#include "platform/widgets/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace odra::testing {
namespace {

// Pages copied into the household by the fixture and scanned by the page test; a link to a page
// not listed here fails that test.
const QStringList kPages{"aides", "aider", "gestion", "odra", "credits", "winhelp"};

// ODRA_HELP_SOURCE_DIR is a string macro joined to the pattern at compile time; the name becomes
// name.hlp in that folder.
QString sourcePage(const QString &name)
{
    return QStringLiteral(ODRA_HELP_SOURCE_DIR "/%1.hlp").arg(name);
}

class HelpViewerTest : public HouseholdTest
{
protected:
    // Every listed page is copied from the source folder to where paths::helpFile looks, so a test
    // can rename or overwrite its copy without touching the sources.
    HelpViewerTest()
    {
        for (const QString &page : kPages)
            writeFile(paths::helpFile(page), readFile(sourcePage(page)));
    }

    // Where a heading whose whole text is `text` lies, in document pixels;
    // -1 when there is none.
    static qreal headingTop(QTextBrowser *browser, const QString &text)
    {
        // Walks the blocks in document order and returns the first heading whose trimmed text
        // matches exactly; the heading-level check skips plain paragraphs that use the same words.
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().trimmed() == text && block.blockFormat().headingLevel() > 0)
                return browser->document()->documentLayout()->blockBoundingRect(block).top();
        }
        return -1;
    }

    static bool headingShown(QTextBrowser *browser, const QString &text)
    {
        const qreal top = headingTop(browser, text);
        // A heading counts as shown when its top lies from 2 pixels above the scroll value up to
        // just before scroll plus viewport height; e.g. scroll 300 and height 380 accept tops from
        // 298 up to 679.
        const int scrolled = browser->verticalScrollBar()->value();
        // The anchor's place is rounded to whole pixels when scrolled to.
        return top >= 0 && top + 2 >= scrolled && top < scrolled + browser->viewport()->height();
    }

    // Looks a push button up by its object name.
    static QPushButton *button(HelpViewer &viewer, const char *name)
    {
        return viewer.findChild<QPushButton *>(QString::fromLatin1(name));
    }
};

TEST_F(HelpViewerTest, OpensThePageAtItsTopicAndNavigates)
{
    HelpViewer viewer;
    viewer.resize(640, 420);
    // The second argument is the anchor; in odra.hlp, topic 2 carries the heading checked below.
    ASSERT_TRUE(viewer.open(paths::helpFile("odra"), QStringLiteral("2")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTextBrowser *page = viewer.browser();

    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Aide d'ODRA – S'entraîner")) << "the page's title";
    EXPECT_EQ(page->source().fragment(), QStringLiteral("2"));
    ASSERT_GT(headingTop(page, QStringLiteral("L'exercice au choix")), 0);
    EXPECT_TRUE(headingShown(page, QStringLiteral("L'exercice au choix")));
    // Another heading is out of view, so the viewer really scrolled to the topic.
    EXPECT_FALSE(headingShown(page, QStringLiteral("L'entraînement")));
    // Back is disabled right after the first open.
    EXPECT_FALSE(button(viewer, "helpBack")->isEnabled());

    // Contents goes to the top of the page and adds a history step, which enables Back.
    button(viewer, "helpContents")->click();
    EXPECT_EQ(page->verticalScrollBar()->value(), 0) << "the top of the page, with its contents";
    EXPECT_TRUE(button(viewer, "helpBack")->isEnabled());

    button(viewer, "helpBack")->click();
    EXPECT_TRUE(headingShown(page, QStringLiteral("L'exercice au choix")));
    EXPECT_TRUE(button(viewer, "helpForward")->isEnabled());
    button(viewer, "helpForward")->click();
    EXPECT_EQ(page->verticalScrollBar()->value(), 0);

    // Opening again on the same viewer moves to topic 3, and no message was shown at any point.
    viewer.open(paths::helpFile("odra"), QStringLiteral("3"));
    EXPECT_TRUE(headingShown(page, QStringLiteral("L'historique")));
    EXPECT_FALSE(headingShown(page, QStringLiteral("L'exercice au choix")));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(HelpViewerTest, FollowsLinksBetweenPages)
{
    HelpViewer viewer;
    viewer.resize(640, 420);
    ASSERT_TRUE(viewer.open(paths::helpFile("odra")));
    QTextBrowser *page = viewer.browser();

    // Emitting the signal acts as a click on the link; the link names a file beside the current
    // page and carries an anchor.
    emit page->anchorClicked(QUrl(QStringLiteral("gestion.hlp#reparation")));
    EXPECT_EQ(QFileInfo(page->source().toLocalFile()).fileName(), QStringLiteral("gestion.hlp"));
    EXPECT_EQ(page->source().fragment(), QStringLiteral("reparation"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Aide d'ODRA – Gestion des inscrits"));
    EXPECT_TRUE(headingShown(page, QStringLiteral("La réparation")));

    // A fragment-only link stays on the current page and moves to that anchor.
    emit page->anchorClicked(QUrl(QStringLiteral("#1")));
    EXPECT_EQ(QFileInfo(page->source().toLocalFile()).fileName(), QStringLiteral("gestion.hlp"));
    EXPECT_TRUE(headingShown(page, QStringLiteral("Inscrire un nouvel apprenant")));

    // Two Back steps undo both links, and the title returns to odra.hlp's own.
    button(viewer, "helpBack")->click();
    button(viewer, "helpBack")->click();
    EXPECT_EQ(QFileInfo(page->source().toLocalFile()).fileName(), QStringLiteral("odra.hlp"));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Aide d'ODRA – S'entraîner"));

    // A link to a page that is not there: told, and the page stays.
    emit page->anchorClicked(QUrl(QStringLiteral("perdue.hlp")));
    // The single message names the missing page by its path in the aides folder, and the viewer
    // stays on odra.hlp.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown()[0].text.endsWith(QStringLiteral("/aides/perdue.hlp")));
    EXPECT_EQ(QFileInfo(page->source().toLocalFile()).fileName(), QStringLiteral("odra.hlp"));
}

TEST_F(HelpViewerTest, MissingOrForeignFileIsReportedByName)
{
    const QString missing = paths::helpFile("absente");
    // A missing file gives false and one message with the standard text followed by the full path,
    // and the shared viewer stays hidden.
    EXPECT_FALSE(HelpViewer::showHelp(missing));
    ASSERT_EQ(prompts.shown().size(), 1);
    const Message &m = prompts.shown()[0];
    EXPECT_EQ(m.text, texts::kHelpFileMissing.toString() + missing);
    EXPECT_EQ(m.title, texts::kFileProblemTitle.toString());
    EXPECT_FALSE(HelpViewer::shared()->isVisible());

    // A help file of another kind under the same name, e.g. a binary one.
    writeFile(paths::helpFile("aider"), QByteArray::fromHex("3f5f03001a02") + "binaire");
    // A file that exists but is not a text help page gets the same message as a missing one.
    EXPECT_FALSE(HelpViewer::showHelp(paths::helpFile("aider")));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[1].text, texts::kHelpFileMissing.toString() + paths::helpFile("aider"));
    EXPECT_FALSE(HelpViewer::shared()->isVisible());
}

TEST_F(HelpViewerTest, FileCopiedWithOtherLetterCaseIsFound)
{
    // After the rename only an upper-case CREDITS.HLP exists, so open must find it from the
    // lower-case path.
    QFile::rename(paths::helpFile("credits"), QFileInfo(paths::helpFile("credits")).path() + "/CREDITS.HLP");
    HelpViewer viewer;
    EXPECT_TRUE(viewer.open(paths::helpFile("credits")));
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Aide d'ODRA – Crédits"));
}

// Records the documents the desktop would have opened.
TEST_F(HelpViewerTest, StaysAboveTheWindowItHelpsWith)
{
    // Opened from the main frame: owned by it, so the desktop keeps it above.
    QWidget frame;
    frame.setObjectName(QStringLiteral("mainFrame"));
    frame.show();
    ASSERT_TRUE(HelpViewer::showHelp(paths::helpFile("odra")));
    // A QPointer becomes null if its object is deleted, so the check inside the dialog proves the
    // same viewer was reused.
    QPointer<HelpViewer> viewer = HelpViewer::shared();
    EXPECT_EQ(viewer->parentWidget(), &frame);
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_TRUE(viewer->isVisible());

    // Opened from a dialog: above the dialog, usable beside it, and closed
    // with it.
    QDialog dialog(&frame);
    // While the dialog runs, showHelp moves the one viewer under the dialog.
    runModal(dialog, [&] {
        ASSERT_TRUE(HelpViewer::showHelp(paths::helpFile("gestion")));
        EXPECT_EQ(HelpViewer::shared(), viewer.data()) << "the one window, moved";
        EXPECT_EQ(viewer->parentWidget(), &dialog);
        EXPECT_TRUE(viewer->isVisible());
        dialog.accept();
    });
    // Closes the shared viewer so that no help window stays on screen after the test.
    HelpViewer::shared()->close();
}

// A desktop opener that notes what it was asked to open and answers with
// the exit code given (3: no program for it).
QString fakeOpener(const QString &folder, int exitCode)
{
    // The script appends its first argument to opened.txt in the folder and exits with the given
    // code, e.g. opener-3 exits with 3.
    const QString path = folder + QStringLiteral("/opener-%1").arg(exitCode);
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> \"%1/opened.txt\"\nexit %2\n").arg(folder).arg(exitCode).toUtf8());
    script.close();
    // The owner-execute bit is needed for the launcher to run the script.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

TEST_F(HelpViewerTest, LauncherSendsHelpFilesToTheOneViewerAndTheRestToTheDesktop)
{
    DesktopLauncher launcher(fakeOpener(temp.path(), 0));
    const QString opened = temp.filePath(QStringLiteral("opened.txt"));

    // Help files go to the in-process viewer with their anchor, never to the opener.
    ASSERT_TRUE(launcher.openDocument(paths::helpFile("odra"), QStringLiteral("3")));
    HelpViewer *viewer = HelpViewer::shared();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->browser()->source().fragment(), QStringLiteral("3"));
    ASSERT_TRUE(launcher.openDocument(paths::helpFile("gestion"), QString()));
    EXPECT_EQ(HelpViewer::shared(), viewer) << "one window, reused";
    EXPECT_EQ(QFileInfo(viewer->browser()->source().toLocalFile()).fileName(), QStringLiteral("gestion.hlp"));

    const QString slides = start() + QStringLiteral("/diapo/diapo1.ppt");
    writeFile(slides, "diapositives");
    EXPECT_TRUE(launcher.openDocument(slides, QString()));
    // Other documents go to the opener as a file URL; the test waits until the opener has written
    // its log.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(opened); }));
    EXPECT_EQ(readFile(opened).trimmed(), QUrl::fromLocalFile(slides).toString().toUtf8());

    // A missing help file fails with one message, and the log still has a single line, so the file
    // was not passed to the opener.
    EXPECT_FALSE(launcher.openDocument(paths::helpFile("absente"), QString()));
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(readFile(opened).count('\n'), 1) << "help files never go to the desktop";
    viewer->close();
}

TEST_F(HelpViewerTest, WithoutAViewerOrABrowserTheUserIsToldInFrench)
{
    const QString slides = start() + QStringLiteral("/diapo/diapo1.ppt");
    writeFile(slides, "diapositives");
    // The expected text uses no-break spaces inside the French quotes.
    const QString noViewer = QStringLiteral("Aucun programme de cet ordinateur ne sait ouvrir le document "
                                            "«\u00A0diapo1.ppt\u00A0».");

    // No opener at all.
    DesktopLauncher bare(temp.filePath(QStringLiteral("absent/xdg-open")));
    // With no opener at that path, the document fails at once with a warning, and the web page
    // fails with its own message naming the address.
    EXPECT_FALSE(bare.openDocument(slides, QString()));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith(noViewer)) << prompts.shown()[0].text.toStdString();
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Warning);
    EXPECT_FALSE(bare.openWebPage(QStringLiteral("https://exemple.fr/forum")));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_TRUE(prompts.shown()[1].text.startsWith(QStringLiteral("Aucun navigateur web"))) << prompts.shown()[1].text.toStdString();
    EXPECT_TRUE(prompts.shown()[1].text.contains(QStringLiteral("https://exemple.fr/forum")));

    // An opener that finds no program for it says so by its exit code.
    prompts.clear();
    DesktopLauncher lost(fakeOpener(temp.path(), 3));
    // With exit code 3, openDocument has already returned true and the message comes later, so the
    // test waits for it.
    EXPECT_TRUE(lost.openDocument(slides, QString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.shown().isEmpty(); }));
    EXPECT_TRUE(prompts.shown()[0].text.startsWith(noViewer));
}

TEST(HelpPages, AreUtf8WithATitleAndEveryLinkLeadsSomewhere)
{
    // kLink captures the file part, which is empty for same-page links, and an optional anchor;
    // kId collects every id attribute as an anchor of its page.
    static const QRegularExpression kLink(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    static const QRegularExpression kId(QStringLiteral("id=\"([^\"]+)\""));
    static const QRegularExpression kTitle(QStringLiteral("<title>([^<]+)</title>"));

    QHash<QString, QSet<QString>> anchors;
    QHash<QString, QString> texts;
    for (const QString &page : kPages) {
        QFile file(sourcePage(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        EXPECT_FALSE(utf8.hasError()) << page.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<meta charset=\"utf-8\">"))) << page.toStdString();
        EXPECT_TRUE(kTitle.match(text).hasMatch()) << page.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("<style>"))) << page.toStdString();
        // Indexing inserts an empty set, so a link to a page that has no ids still finds that
        // page.
        anchors[page + ".hlp"]; // a page without anchors is still a page
        for (const QRegularExpressionMatch &m : kId.globalMatch(text))
            anchors[page + ".hlp"].insert(m.captured(1));
        texts[page + ".hlp"] = text;
    }
    // The topics the program opens.
    for (const char *topic : {"1", "2", "3"})
        EXPECT_TRUE(anchors["odra.hlp"].contains(QString::fromLatin1(topic))) << topic;
    EXPECT_TRUE(anchors["gestion.hlp"].contains("1"));

    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        for (const QRegularExpressionMatch &m : kLink.globalMatch(it.value())) {
            // An empty file part means the page itself, e.g. href "#3" in odra.hlp targets anchor
            // 3 of odra.hlp.
            const QString target = m.captured(1).isEmpty() ? it.key() : m.captured(1);
            const QString anchor = m.captured(2);
            const std::string where = (it.key() + " -> " + m.captured(0)).toStdString();
            // An unknown page stops the test at once, while a bad anchor is only expected, so
            // every broken anchor gets reported.
            ASSERT_TRUE(anchors.contains(target)) << where;
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(anchors[target].contains(anchor)) << where;
            }
        }
    }
}

} // namespace
} // namespace odra::testing
