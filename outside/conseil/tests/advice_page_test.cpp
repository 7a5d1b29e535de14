/*
 * Runs Lance_Conseil against the real page and checks what a learner sees. Each test goes through
 * show(). A zero-delay timer fires inside the event loop that exec() starts and waits until the
 * page is the active modal widget. It then records the page's labels, parent, position and a grab
 * of its pixels into Seen, and closes the page with a key or the Continue button. The fixture
 * fixes the clock's date, so the free-choice piece is predictable.
 */
#include "outside/conseil/advice_page.h"
#include "outside/conseil/advice_words.h"
#include "outside/conseil/conseil.h"
#include "platform/prompts.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace odra::testing {
namespace {

// What the timer saw on the page. opened stays false if the page never appeared, and show()
// reports that as a failure.
struct Seen
{
    bool opened = false;
    QString title, greeting, adviceTitle, advice, number;
    QWidget *owner = nullptr;
    int centreDistance = -1;
    QImage look;
};

class AdvicePageTest : public HouseholdTest
{
protected:
    // A fixed date keeps today's Julian day, and so the free-choice pick, the same on every run.
    AdvicePageTest() { clock.setDate(QDate(2026, 12, 12)); }

    // Runs Lance_Conseil; the page is closed with `key` (0: the Continue button).
    Seen show(int advice, int addressCode, int days, int key = 0, int *returned = nullptr)
    {
        Seen seen;
        // The callback is queued before Lance_Conseil is called and runs only once exec() spins
        // its own event loop, which is why the inspection lives in a callback.
        QTimer::singleShot(0, [&] {
            QDialog *page = nullptr;
            // If the page never shows, qWaitFor gives up and the callback returns early, leaving
            // opened false for the check after the call.
            if (!QTest::qWaitFor([&] {
                    page = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    return page && page->isVisible();
                }))
                return;
            seen.opened = true;
            seen.title = page->windowTitle();
            seen.greeting = child<QLabel>(page, QStringLiteral("salutation"))->text();
            seen.adviceTitle = child<QLabel>(page, QStringLiteral("intitule"))->text();
            seen.advice = child<QLabel>(page, QStringLiteral("conseil_texte"))->text();
            seen.number = child<QLabel>(page, QStringLiteral("numero"))->text();
            seen.owner = page->parentWidget();
            seen.centreDistance = (page->frameGeometry().center() -
                                   QGuiApplication::primaryScreen()->availableGeometry().center())
                                      .manhattanLength();
            seen.look = page->grab().toImage();
            if (key)
                QTest::keyClick(page, Qt::Key(key));
            else
                QTest::mouseClick(child<QPushButton>(page, QStringLiteral("continuer")), Qt::LeftButton);
            // A page still open after the key or click is rejected here, so exec() returns and the
            // test can go on to report the failure.
            if (page->isVisible()) {
                ADD_FAILURE() << "the advice page did not close";
                page->reject();
            }
        });
        const int next = Lance_Conseil(advice, addressCode, days);
        if (returned)
            *returned = next;
        EXPECT_TRUE(seen.opened);
        return seen;
    }
};

TEST_F(AdvicePageTest, ShowsTheStoredAdviceInTheLearnersFormAndReturnsTheNext)
{
    struct Case
    {
        int addressCode;
        bool formal;
    };
    // Codes 0 and 1 are formal and 2 and 3 are familiar. Each is compared with advicePage() built
    // for the matching form.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.addressCode);
        int next = -1;
        const Seen seen = show(4, c.addressCode, 3, 0, &next);
        const conseil::AdvicePage words = conseil::advicePage(4, c.formal, false, 3);
        EXPECT_EQ(next, 5);
        EXPECT_EQ(seen.title, "Conseil de lecture");
        EXPECT_EQ(seen.greeting, displayText(words.greeting));
        EXPECT_TRUE(seen.greeting.contains(QStringLiteral("3 jours")));
        EXPECT_EQ(seen.adviceTitle, words.title);
        EXPECT_EQ(seen.advice, displayText(words.text));
        EXPECT_EQ(seen.number, words.number);
    }
    // The two forms really differ.
    EXPECT_NE(conseil::advicePage(4, true, false, 3).text, conseil::advicePage(4, false, false, 3).text);
}

TEST_F(AdvicePageTest, LastAdviceGoesRoundAndAnyWayOfClosingCounts)
{
    const int count = conseil::adviceCount();
    int next = -1;
    // Escape on the last piece still returns an index, and that index wraps round to 0.
    show(count - 1, 2, 0, Qt::Key_Escape, &next);
    EXPECT_EQ(next, 0);

    // A stored index we do not know (a first run, an older table) starts at
    // the first piece.
    const Seen seen = show(count + 3, 0, 10, Qt::Key_Return, &next);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(seen.adviceTitle, conseil::advicePage(0, true, false, 10).title);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(AdvicePageTest, FreeChoiceGreetsWithoutDaysAndPicksByDate)
{
    const Seen seen = show(0, 0, -1);
    EXPECT_EQ(seen.greeting, displayText(conseil::greeting(-1, true)));
    // The expected piece is computed the same way Lance_Conseil computes it, from the fixture's
    // date.
    const int expected = conseil::shownAdvice(0, -1, QDate(2026, 12, 12).toJulianDay());
    EXPECT_EQ(seen.adviceTitle, conseil::advicePage(expected, true, false, -1).title);

    clock.setDate(QDate(2026, 12, 13));
    // The next day shifts the free-choice index by one, so the title changes.
    EXPECT_NE(show(0, 0, -1).adviceTitle, seen.adviceTitle);
}

TEST_F(AdvicePageTest, OpensOverTheMainFrameCentredAndFramed)
{
    QMainWindow frame;
    frame.setObjectName(QStringLiteral("mainFrame"));
    frame.resize(900, 700);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    const Seen seen = show(2, 2, 1);
    EXPECT_EQ(seen.owner, &frame);
    EXPECT_LE(seen.centreDistance, 4);

    // White, framed by the light bands of the program's windows.
    const QImage &look = seen.look;
    const int w = look.width(), h = look.height();
    // Each side is sampled 7 pixels in from the middle of its edge to check the band drawn there.
    // The point (20, 20) lies inside the white page.
    EXPECT_EQ(look.pixelColor(w / 2, 7), QColor(0, 0, 255));
    EXPECT_EQ(look.pixelColor(w - 7, h / 2), QColor(0, 255, 0));
    EXPECT_EQ(look.pixelColor(w / 2, h - 7), QColor(255, 0, 0));
    EXPECT_EQ(look.pixelColor(7, h / 2), QColor(255, 255, 0));
    EXPECT_EQ(look.pixelColor(20, 20), QColor(Qt::white));
}

} // namespace
} // namespace odra::testing
