/*
 * Tests the family follow-up window Suivi_Inscrit, the position::lastTraining helper, and how
 * Nom_Suppression reports a roster that cannot be opened. Learners are seeded through the
 * FollowUpTest fixture with their progress and dates. The window is then built, or refreshed with
 * Suite_Initialisation, and read back row by row through fixed widget id arrays. Modal dialogs the
 * window opens are answered by whenShown callbacks registered before the click that opens them,
 * and the fixture clock fixes today so day counts and reminder colours do not drift.
 */
#include "platform/widgets/window_placement.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dia_inscript.h"
#include "roster/dialogs/nom_suppression.h"
#include "platform/texts.h"
#include "roster/dialogs/learner_position.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "roster/dialogs/tests/follow_up_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace odra::testing {
namespace {

// lastTraining counts whole days from the latest series date to today, and more than eight days
// sets longAgo.
TEST(LastTraining, DaysSinceTheLastSeriesAndTheReminderPastEightDays)
{
    const QDate today(2026, 3, 10);
    struct Case
    {
        int daysAgo; // -1: never trained
        const char *text;
        bool longAgo;
    };
    const Case cases[] = {
        {-1, "Début", false},
        {0, "Aujourd'hui.", false},
        {1, "Hier.", false},
        {2, "Il y a 2 jours.", false},
        {8, "Il y a 8 jours.", false},
        {9, "Il y a 9 jours.", true},
        {400, "Il y a 400 jours.", true},
    };
    for (const Case &c : cases) {
        Donnees_Nom learner;
        if (c.daysAgo >= 0) {
            // dates[0] is five days older, so the count shows that the later date, in dates[1], is
            // the one measured.
            learner.dates[0] = DateSlot::from(today.addDays(-c.daysAgo - 5));
            learner.dates[1] = DateSlot::from(today.addDays(-c.daysAgo));
        }
        const position::LastTraining last = position::lastTraining(learner, today);
        EXPECT_EQ(last.text, QString::fromUtf8(c.text)) << c.daysAgo;
        EXPECT_EQ(last.longAgo, c.longAgo) << c.daysAgo;
    }
}

class FollowUpWindowTest : public FollowUpTest
{
protected:
    struct Row
    {
        QString name, lastTraining, library;
        bool gaugeShown = false;
        int gauge = -1;
        QColor colour; // of the last-training and library texts
        bool enrolShown = false, enrolEnabled = false;
    };

    static Row row(const Suivi_Inscrit &window, int i)
    {
        Row r;
        // Each column's widget ids come as an array of kRows entries, and at picks the one for row
        // i.
        const auto at = [&](const std::array<int, Suivi_Inscrit::kRows> &ids) { return ids[std::size_t(i)]; };
        r.name = child<QLabel>(&window, at(Suivi_Inscrit::kNameIds))->text();
        auto *last = child<QLabel>(&window, at(Suivi_Inscrit::kLastTrainingIds));
        auto *library = child<QLabel>(&window, at(Suivi_Inscrit::kLibraryIds));
        r.lastTraining = last->text();
        r.library = library->text();
        // The last-training and library labels of a row share one colour, and the check fails if
        // they differ.
        EXPECT_EQ(last->palette().color(QPalette::WindowText), library->palette().color(QPalette::WindowText));
        r.colour = last->palette().color(QPalette::WindowText);
        auto *gauge = child<QProgressBar>(&window, at(Suivi_Inscrit::kGaugeIds));
        r.gaugeShown = !gauge->isHidden();
        r.gauge = gauge->value();
        auto *enrol = child<QPushButton>(&window, at(Suivi_Inscrit::kEnrolIds));
        r.enrolShown = !enrol->isHidden();
        r.enrolEnabled = enrol->isEnabled();
        return r;
    }

    // "x": hidden, "+": shown and enabled, "-": shown and disabled.
    static QString enrolButtons(const Suivi_Inscrit &window)
    {
        QString states;
        for (int i = 0; i < Suivi_Inscrit::kRows; ++i) {
            const Row r = row(window, i);
            states += !r.enrolShown ? QLatin1Char('x') : r.enrolEnabled ? QLatin1Char('+') : QLatin1Char('-');
        }
        return states;
    }
};

TEST_F(FollowUpWindowTest, EachRowShowsALearnersProgressLastTrainingAndLibrary)
{
    clock.setDate(QDate(2026, 1, 15));
    // Ana's library 2 shows as Adulte. She has one plan done, series 3 next, and trained today.
    enrol({QStringLiteral("ROUX"), QStringLiteral("Ana"), false, 2, 1, 3, {QDate(2026, 1, 14), QDate(2026, 1, 15)}});
    enrol({QStringLiteral("GRIS"), QStringLiteral("Tom")});
    enrol({QStringLiteral("NOIR"), QStringLiteral("Max"), true, 1, 0, 1, {QDate(2026, 1, 14)}});
    enrol({QStringLiteral("BLANC"), QStringLiteral("Eva"), false, 1, 14, 6, {QDate(2026, 1, 6)}});
    enrol({QStringLiteral("VERT"), QStringLiteral("Léo")});
    std::int32_t status = 0;
    // Deleting slot 1 leaves a gap. Rows list learners in slot order without gaps, so Max takes
    // row 1 and the last three rows show "Pas d'inscrit".
    Gestion(nullptr, status).Supprime_Individu(1); // GRIS Tom: his row goes to the next learner

    Suivi_Inscrit window(nullptr, QStringLiteral("Suivi"));

    const QColor red = colours::lightRed;
    const QColor blue = colours::lightBlue;
    struct Expected
    {
        const char *name, *last, *library;
        int gauge; // -1: hidden
        QColor colour;
    };
    // Eva trained 9 days before 15 January, past the eight-day limit, so her row is red and
    // isLongAgo is true. Empty rows hide the gauge.
    const Expected expected[] = {
        {"Ana ROUX", "Aujourd'hui.", "Adulte", 10, blue}, // ceil(10 × 100 / 105)
        {"Max NOIR", "Hier.", "Jeunesse", 1, blue},
        {"Eva BLANC", "Il y a 9 jours.", "Jeunesse", 100, red},
        {"Léo VERT", "Début", "Jeunesse", 0, blue},
        {"Pas d'inscrit", "", "", -1, blue},
        {"Pas d'inscrit", "", "", -1, blue},
        {"Pas d'inscrit", "", "", -1, blue},
    };
    for (int i = 0; i < Suivi_Inscrit::kRows; ++i) {
        SCOPED_TRACE(i);
        const Row r = row(window, i);
        const Expected &e = expected[i];
        EXPECT_EQ(r.name, QString::fromUtf8(e.name));
        EXPECT_EQ(r.lastTraining, QString::fromUtf8(e.last));
        EXPECT_EQ(r.library, QString::fromUtf8(e.library));
        EXPECT_EQ(r.gaugeShown, e.gauge >= 0);
        if (e.gauge >= 0) {
            EXPECT_EQ(r.gauge, e.gauge);
        }
        EXPECT_EQ(r.colour, e.colour);
        EXPECT_EQ(window.isLongAgo(i), e.colour == red);
    }
}

TEST_F(FollowUpWindowTest, OnlyTheRowAfterTheLastLearnerOffersToEnrol)
{
    Suivi_Inscrit window(nullptr, QString());
    // With no learner, row 0 offers enrolment and the other rows show a disabled button.
    EXPECT_EQ(enrolButtons(window), QStringLiteral("+------"));
    const QStringList names{QStringLiteral("UN"), QStringLiteral("DEUX"), QStringLiteral("TROIS"),
                            QStringLiteral("QUATRE"), QStringLiteral("CINQ"), QStringLiteral("SIX"),
                            QStringLiteral("SEPT")};
    const QString expected[] = {QStringLiteral("x+-----"), QStringLiteral("xx+----"), QStringLiteral("xxx+---"),
                                QStringLiteral("xxxx+--"), QStringLiteral("xxxxx+-"), QStringLiteral("xxxxxx+"),
                                QStringLiteral("xxxxxxx")};
    // After each enrolment the enabled button moves one row down and the rows above hide theirs.
    // With seven learners every row is taken and no button shows.
    for (int count = 1; count <= 7; ++count) {
        enrol({names[count - 1], QStringLiteral("Zoé")});
        // Suite_Initialisation rereads the roster into the existing window.
        window.Suite_Initialisation();
        EXPECT_EQ(enrolButtons(window), expected[count - 1]) << count << " learners";
    }
}

TEST_F(FollowUpWindowTest, NamesShowWholeAndAreCutOnlyOnAScreenTooNarrow)
{
    enrol({QStringLiteral("CASTELNAU-MAGNA"), QStringLiteral("Marie-Christine"), false});
    enrol({QStringLiteral("ROUX"), QStringLiteral("Ana"), false});
    const QString whole = QStringLiteral("Marie-Christine CASTELNAU-MAGNA");
    Suivi_Inscrit window(nullptr, QString());
    window.Affiche_Fenetre();
    auto *name = child<QLabel>(&window, Suivi_Inscrit::kNameIds[0]);
    EXPECT_EQ(name->text(), whole);
    // At normal size the name column widens to fit the whole name, which is also used as the
    // tooltip.
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(whole)) << "the column is as wide as the name";
    EXPECT_EQ(name->toolTip(), whole);

    // Letters three times as large: the window cannot fit the screen with
    // the whole names, so they end in "…".
    QFont large = window.font();
    // Tripling the font makes the window wider than the screen allows. The refresh and adjustSize
    // then lay it out again with cut names.
    large.setPointSizeF(large.pointSizeF() * 3);
    window.setFont(large);
    window.Suite_Initialisation();
    window.adjustSize();
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    // The shown text is a prefix of the full name followed by an ellipsis. The tooltip still holds
    // the whole name, and the label's minimum width stays below the full name's width.
    EXPECT_TRUE(whole.startsWith(name->text().chopped(1)));
    EXPECT_EQ(name->toolTip(), whole);
    EXPECT_LT(name->minimumSizeHint().width(), name->fontMetrics().horizontalAdvance(whole));
}

TEST_F(FollowUpWindowTest, ShowingAgainReadsTheRosterAgain)
{
    clock.setDate(QDate(2026, 1, 15));
    enrol({QStringLiteral("ROUX"), QStringLiteral("Ana"), false, 1, 0, 1, {QDate(2026, 1, 15)}});
    enrol({QStringLiteral("NOIR"), QStringLiteral("Max")});
    Suivi_Inscrit window(nullptr, QString());
    window.Affiche_Fenetre();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(row(window, 0).lastTraining, QStringLiteral("Aujourd'hui."));

    // The close button hides the window, and the same object is shown again below.
    child<QPushButton>(&window, Suivi_Inscrit::kClose)->click();
    EXPECT_FALSE(window.isVisible());

    // Ten days later, with Ana gone.
    std::int32_t status = 0;
    // Ana's slot 0 is freed and Léo's enrolment takes it. The clock then moves to 25 January, ten
    // days after Léo's series.
    Gestion(nullptr, status).Supprime_Individu(0);
    enrol({QStringLiteral("VERT"), QStringLiteral("Léo"), true, 1, 0, 2, {QDate(2026, 1, 15)}});
    clock.setDate(QDate(2026, 1, 25));
    // Showing the window again rereads the roster, so the learner, day count, colour and enrol
    // buttons all update.
    window.Affiche_Fenetre();

    EXPECT_TRUE(window.isVisible());
    const Row first = row(window, 0);
    EXPECT_EQ(first.name, QStringLiteral("Léo VERT")); // Ana's slot, taken again
    EXPECT_EQ(first.lastTraining, QStringLiteral("Il y a 10 jours."));
    EXPECT_TRUE(window.isLongAgo(0));
    EXPECT_EQ(row(window, 1).name, QStringLiteral("Max NOIR"));
    EXPECT_EQ(enrolButtons(window), QStringLiteral("xx+----"));

    window.Cache_Fenetre();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FollowUpWindowTest, InscriptionEnrolsThroughTheEnrolmentDialogThenRefreshes)
{
    enrol({QStringLiteral("ROUX"), QStringLiteral("Ana")});
    QWidget workArea;
    Suivi_Inscrit window(&workArea, QString());
    window.Affiche_Fenetre();

    // This is registered before the click, because the click opens the dialog modally and returns
    // only once it closes. Widgets are looked up here by numeric id.
    whenShown<Dia_Inscript>([](Dia_Inscript *dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, 5512), QStringLiteral("JAUNE"));
        QTest::keyClicks(child<QLineEdit>(dialog, 5506), QStringLiteral("Lou"));
        QTest::keyClicks(child<QLineEdit>(dialog, 5507), QStringLiteral("2012"));
        child<QRadioButton>(dialog, 5021)->click();
        child<QPushButton>(dialog, 1)->click();
    });
    // Row 1's button is the enabled one, just after Ana. Once the dialog stores the learner, the
    // window refreshes and shows Lou in that row.
    child<QPushButton>(&window, Suivi_Inscrit::kEnrolIds[1])->click();

    EXPECT_EQ(row(window, 1).name, QStringLiteral("Lou JAUNE"));
    EXPECT_EQ(row(window, 1).lastTraining, QStringLiteral("Début"));
    EXPECT_EQ(enrolButtons(window), QStringLiteral("xx+----"));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

TEST_F(FollowUpWindowTest, WindowSitsOnTheWorkAreaFramedInColourAndAnimatesOnce)
{
    QWidget workArea;
    workArea.setGeometry(200, 150, 900, 600);
    workArea.show();
    Suivi_Inscrit window(&workArea, QString());
    window.Affiche_Fenetre();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Suivi de la famille"));
    // The work area sits at (200,150), and the window is placed 10 pixels in from its top-left
    // corner, in global coordinates.
    EXPECT_EQ(window.pos(), workArea.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(window.animationRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.animationRunning(); }, 5000));

    const QImage image = window.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The frame is drawn in four colours: blue on top, green on the right, red at the bottom and
    // yellow on the left. Each is read one or two pixels in from its edge.
    EXPECT_EQ(image.pixelColor(w / 2, 1), colours::lightBlue);
    EXPECT_EQ(image.pixelColor(w - 2, h / 2), colours::lightGreen);
    EXPECT_EQ(image.pixelColor(w / 2, h - 2), colours::lightRed);
    EXPECT_EQ(image.pixelColor(1, h / 2), colours::lightYellow);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));

    // Hidden and shown again: the animation does not play a second time.
    window.Cache_Fenetre();
    window.Affiche_Fenetre();
    // A second Affiche_Fenetre does not start the animation again.
    EXPECT_FALSE(window.animationRunning());
}

} // namespace
} // namespace odra::testing

namespace odra::testing {
namespace {

// A household whose roster cannot be opened is not an empty one: the user is
// told what, where and why, once, and no enrolment is offered over it.
TEST_F(FollowUpWindowTest, AHouseholdThatCannotBeOpenedIsToldAndOffersNoEnrolment)
{
    struct Case
    {
        const char *name;
        std::function<void()> damage;
        QString where;
        QString reason;
    };
    // Each case breaks the start folder a different way: a results path that is a file, or a
    // roster path that is a folder. Both must give the cannot-open message with the path and the
    // reason.
    const std::vector<Case> cases = {
        {"RESULTAT is a file",
         [] { writeFile(paths::resultsDirectory(), "pas un dossier"); },
         paths::resultsDirectory(), texts::kNotAFolder.toString()},
        {"the roster is a folder",
         [] { QDir().mkpath(paths::roster()); },
         paths::roster(), QStringLiteral("c'est un répertoire, pas un fichier")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The start folder is wiped and recreated, so each case begins with only its own damage.
        QDir(start()).removeRecursively();
        QDir().mkpath(start());
        c.damage();
        prompts.clear();

        Suivi_Inscrit window(nullptr, QString());
        // Only one prompt is expected after this refresh, so the message is given once and is not
        // repeated.
        window.Suite_Initialisation(); // a refresh tells nothing new
        // All seven enrol buttons stay shown but disabled over a roster that cannot be opened.
        EXPECT_EQ(enrolButtons(window), QStringLiteral("-------"));
        ASSERT_EQ(prompts.texts(), QStringList{texts::kRosterCannotOpen.toString().arg(c.where, c.reason)});
        EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);

        prompts.clear();
        // Nom_Suppression, faced with the same roster, cancels with the same message instead of
        // saying there is no learner.
        Nom_Suppression deletion(nullptr, -1, 3, -1, false, false);
        EXPECT_EQ(deletion.exec(), Nom_Suppression::kCancel);
        EXPECT_EQ(prompts.texts(), QStringList{texts::kRosterCannotOpen.toString().arg(c.where, c.reason)})
            << "not \"Il n'y a pas encore d'inscrit\"";
    }
}

TEST_F(FollowUpWindowTest, ItsReportIsEveryonesOneLearnerAPage)
{
    enrol({QStringLiteral("ROUX"), QStringLiteral("Ana"), false, 2, 0, 2, {QDate(2026, 1, 3), QDate(2026, 1, 9)}});
    enrol({QStringLiteral("NOIR"), QStringLiteral("Max")});
    Suivi_Inscrit window(nullptr, QString());
    auto *report = child<QPushButton>(window, QStringLiteral("bilan"));
    ASSERT_NE(report->menu(), nullptr);
    QAction *pdf = report->menu()->findChild<QAction *>(QStringLiteral("bilan-pdf"));
    ASSERT_NE(pdf, nullptr);
    // The path has no extension, and the written file gets ".pdf" appended.
    const QString path = temp.filePath(QStringLiteral("famille"));
    prompts.scriptSaveFile({path, 0});
    pdf->trigger();

    ASSERT_EQ(prompts.fileRequests().size(), 1);
    // The save dialog suggests the name bilan-famille.pdf.
    EXPECT_TRUE(prompts.fileRequests()[0].directory.endsWith(QStringLiteral("/bilan-famille.pdf")));
    const QByteArray written = readFile(path + QStringLiteral(".pdf"));
    EXPECT_TRUE(written.startsWith("%PDF")) << "no PDF at " << path.toStdString();
    // Counts page objects, with the lookahead leaving out the /Pages tree node: two pages for two
    // learners.
    EXPECT_EQ(QString::fromLatin1(written).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 2);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
} // namespace odra::testing
