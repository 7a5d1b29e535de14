/*
 * Checks the learner position view in two parts. First come the plain helpers behind its fields:
 * the training time text, the charts a next-series code allows, and the last passage date. Then
 * the Visualisation_Inscrit dialog itself is tested with three enrolled learners. Dialog tests use
 * whenShown to act once the modal dialog is up and read back fields and enabled buttons through a
 * Shown snapshot. They check what exec returns, which learner it keeps and which chart, report or
 * record each button leads to, ending with the viewLearners loop between the position view and the
 * record.
 */
#include "charts/resultat_odra.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dia_inscript.h"
#include "roster/dialogs/learner_position.h"
#include "roster/dialogs/tests/follow_up_fixture.h"
#include "roster/dialogs/visualisation_inscrit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <string_view>

namespace odra::testing {
namespace {

TEST(TrainingTime, MinutesUpToAnHourThenHoursAndMinutes)
{
    struct Case
    {
        double seconds;
        const char *shown;
    };
    // The expected texts truncate to whole minutes. 3659 s is 60.98 minutes, shown as 60 min; 3660
    // s is 61 minutes, shown as 1 h 1 min; 45296.5 s is 754.9 minutes, shown as 12 h 34 min.
    // Negative and NaN times fall back to 0 min.
    const Case cases[] = {
        {0.0, "0 min"},        // taken as one second
        {59.9, "0 min"},
        {3500.0, "58 min"},
        {3659.0, "60 min"},    // hours only past 60 whole minutes
        {3660.0, "1 h 1 min"},
        {3700.0, "1 h 1 min"},
        {4320.0, "1 h 12 min"}, // 1.2 h: no minute lost to rounding
        {7200.0, "2 h 0 min"},
        {45296.5, "12 h 34 min"},
        {-30.0, "0 min"},      // a damaged time
        {std::numeric_limits<double>::quiet_NaN(), "0 min"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(position::trainingTimeText(c.seconds), QString::fromUtf8(c.shown)) << c.seconds;
}

TEST(ChartButtons, OfferTheSeriesTheCycleHasPassed)
{
    // With no plan done, the letters offered at each next-series code.
    const char *offered[] = {"", "T", "TA", "TAD", "TADE", "TADEB", "TADEBC"};
    // For code k the letters offered are the first k of the cycle T, A, D, E, B, C, so code 2
    // gives T and A. F is offered at none of these codes while no plan is done.
    for (int code = 0; code < 7; ++code) {
        QString got;
        // Letters are gathered in the order of this string, so each expected string follows the
        // cycle and not the alphabet.
        for (char series : std::string_view("TADEBCF")) {
            if (position::chartAvailable(series, 0, code))
                got += QLatin1Char(series);
        }
        EXPECT_EQ(got, QString::fromLatin1(offered[code])) << "code " << code;
    }
    // Once one plan is done, every series is offered, even at code 0.
    for (char series : std::string_view("TADEBCF"))
        EXPECT_TRUE(position::chartAvailable(series, 1, 0)) << series;
}

TEST(LastPassage, TheLastDatedSeriesOrTheStart)
{
    Donnees_Nom learner;
    EXPECT_EQ(position::lastPassageText(learner), QStringLiteral("Début"));
    learner.dates[0] = DateSlot::from(QDate(2025, 12, 30));
    learner.dates[1] = DateSlot::from(QDate(2026, 1, 4));
    // Day and month have no leading zero, and the later of the two dated slots is the one shown.
    EXPECT_EQ(position::lastPassageText(learner), QStringLiteral("4/1/2026"));
    learner.dates.fill(DateSlot::from(QDate(2026, 1, 2)));
    EXPECT_EQ(position::lastPassageText(learner), QStringLiteral("2/1/2026")) << "all 105 slots used";
}

class PositionDialogTest : public FollowUpTest
{
protected:
    // ROUX, NOIR and BLANC are enrolled in that order so the alphabetical list differs from
    // enrolment order. By the expectations below, ROUX is in training with two dated passages and
    // 3700 s of work, NOIR has finished, and BLANC is a beginner.
    void SetUp() override
    {
        // Listed as: BLANC Eva, NOIR Max, ROUX Ana.
        roux = enrol({QStringLiteral("ROUX"), QStringLiteral("Ana"), false, 2, 0, 2,
                      {QDate(2026, 1, 3), QDate(2026, 1, 9)}, 3700.0});
        noir = enrol({QStringLiteral("NOIR"), QStringLiteral("Max"), true, 1, 15, 0, {}, 0.0, true});
        blanc = enrol({QStringLiteral("BLANC"), QStringLiteral("Eva"), false, 1, 0, 0, {}, 0.0});
    }

    // Snapshot of what the dialog displays for the current selection, read through the widgets'
    // object names.
    struct Shown
    {
        QString plan, next, time, last;
        QString charts; // letters of the enabled chart buttons
        bool record = false;
        QVariant picture;
    };

    static void select(Visualisation_Inscrit *dialog, int row)
    {
        auto *list = child<QListWidget>(dialog, Visualisation_Inscrit::kList);
        // Clicks the row instead of setting it, so the selection goes through the same signal a
        // user's click fires.
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    static Shown shown(Visualisation_Inscrit *dialog)
    {
        Shown s;
        s.plan = child<QLineEdit>(dialog, Visualisation_Inscrit::kPlan)->text();
        s.next = child<QLineEdit>(dialog, Visualisation_Inscrit::kNextSeries)->text();
        s.time = child<QLineEdit>(dialog, Visualisation_Inscrit::kTrainingTime)->text();
        s.last = child<QLineEdit>(dialog, Visualisation_Inscrit::kLastPassage)->text();
        // Relies on the ids kChartA to kChartT following each other. Letters are appended in id
        // order, so enabled T and A read "AT".
        for (int id = Visualisation_Inscrit::kChartA; id <= Visualisation_Inscrit::kChartT; ++id) {
            auto *button = child<QPushButton>(dialog, id);
            if (button->isEnabled())
                s.charts += button->text().right(1);
        }
        s.record = child<QPushButton>(dialog, Visualisation_Inscrit::kRecord)->isEnabled();
        // The label's "picture" property names the library picture chosen, which the pixmap alone
        // does not let a test compare.
        s.picture = dialog->findChild<QLabel *>(QLatin1String(Visualisation_Inscrit::kLibraryPictureName))
                        ->property("picture");
        return s;
    }

    // Stays -1 until SetUp stores the slot each enrol returns.
    int roux = -1, noir = -1, blanc = -1;
};

TEST_F(PositionDialogTest, EachSelectionShowsWhereTheLearnerStands)
{
    QStringList names;
    Shown before, inTraining, finished, beginner;
    int result = -1;
    {
        Visualisation_Inscrit dialog(nullptr);
        whenShown<Visualisation_Inscrit>([&](Visualisation_Inscrit *d) {
            auto *list = child<QListWidget>(d, Visualisation_Inscrit::kList);
            for (int row = 0; row < list->count(); ++row)
                names << list->item(row)->text();
            before = shown(d);
            // Row 2 is ROUX, row 1 NOIR and row 0 BLANC; each snapshot is taken right after its
            // click.
            select(d, 2);
            inTraining = shown(d);
            select(d, 1);
            finished = shown(d);
            select(d, 0);
            beginner = shown(d);
            child<QPushButton>(d, Visualisation_Inscrit::kCancel)->click();
        });
        result = dialog.exec();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Position"));
    }
    // Cancel ends with kCancel, not QDialog::Rejected.
    EXPECT_EQ(result, Visualisation_Inscrit::kCancel);
    EXPECT_EQ(names, (QStringList{QStringLiteral("BLANC Eva"), QStringLiteral("NOIR Max"), QStringLiteral("ROUX Ana")}));

    EXPECT_FALSE(before.record);
    EXPECT_EQ(before.charts, QString());

    // Next series D (code 2), no plan done: the charts of T and A only.
    EXPECT_EQ(inTraining.plan, QStringLiteral("1"));
    EXPECT_EQ(inTraining.next, QStringLiteral("D"));
    EXPECT_EQ(inTraining.time, QStringLiteral("1 h 1 min"));
    EXPECT_EQ(inTraining.last, QStringLiteral("9/1/2026"));
    EXPECT_EQ(inTraining.charts, QStringLiteral("AT"));
    EXPECT_TRUE(inTraining.record);
    EXPECT_EQ(inTraining.picture, QVariant(5068)); // adult library

    EXPECT_EQ(finished.plan, QStringLiteral("FINI\u00A0!"));
    EXPECT_EQ(finished.next, QStringLiteral("BRAVO\u00A0!"));
    EXPECT_EQ(finished.charts, QStringLiteral("ABCDEFT"));
    EXPECT_EQ(finished.picture, QVariant(5067));

    EXPECT_EQ(beginner.plan, QStringLiteral("1"));
    EXPECT_EQ(beginner.next, QStringLiteral("T"));
    EXPECT_EQ(beginner.time, QStringLiteral("0 min"));
    EXPECT_EQ(beginner.last, QStringLiteral("Début"));
    // A beginner at code 0 with no plan done is offered no chart.
    EXPECT_EQ(beginner.charts, QString());
}

TEST_F(PositionDialogTest, RecordOrDoubleClickEndsWithTheLearnerChosen)
{
    struct Case
    {
        const char *name;
        std::function<void(Visualisation_Inscrit *)> end;
    };
    // Both ways out must accept and leave ROUX's slot and level readable after exec returns.
    const Case cases[] = {
        {"Fiche", [](Visualisation_Inscrit *d) { child<QPushButton>(d, Visualisation_Inscrit::kRecord)->click(); }},
        {"double click",
         [](Visualisation_Inscrit *d) {
             auto *list = child<QListWidget>(d, Visualisation_Inscrit::kList);
             const QRect place = list->visualItemRect(list->item(2));
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Visualisation_Inscrit dialog(nullptr);
        whenShown<Visualisation_Inscrit>([&](Visualisation_Inscrit *d) {
            select(d, 2);
            c.end(d);
        });
        // Accepted only because a row was selected first; the dialog's accept ignores requests
        // without a learner.
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.Get_Ind(), roux);
        EXPECT_EQ(dialog.level(), 2);
    }
}

TEST_F(PositionDialogTest, AChartButtonOpensThatSeriesChartOfTheLearner)
{
    // Defaults are the opposite of what is expected, so any field the handler never sets fails its
    // check.
    struct Opened
    {
        bool seriesE = false;
        int learner = -1;
        bool official = true;
        bool freeChoice = true;
    } opened;
    Visualisation_Inscrit dialog(nullptr);
    whenShown<Visualisation_Inscrit>([&](Visualisation_Inscrit *d) {
        select(d, 1); // NOIR Max: every chart offered
        // Registered before the click, because the chart dialog is modal and the click does not
        // return until it closes.
        whenShown<TFormAncetre>([&](TFormAncetre *chart) {
            opened = {FormSerie_E != nullptr, chart->learner(), chart->official(), chart->freeChoice()};
            chart->reject();
        });
        child<QPushButton>(d, Visualisation_Inscrit::kChartE)->click();
        d->reject();
    });
    dialog.exec();

    EXPECT_TRUE(opened.seriesE);
    EXPECT_EQ(opened.learner, noir);
    EXPECT_FALSE(opened.official);
    EXPECT_FALSE(opened.freeChoice);
}

TEST_F(PositionDialogTest, ReportAndExportAreForTheLearnerSelected)
{
    // NOIR and ROUX both get a series B result, so the export must keep only the selected learner.
    Resultat().Set_Serie_B(noir, {66, 8, 240, 10, 200, 12, 160, 9000, 12500, 4, 0});
    Resultat().Set_Serie_B(roux, {33, 8, 240, 10, 200, 12, 160, 8000, 9500, 5, 0});
    const QString csv = temp.filePath(QStringLiteral("noir.csv"));
    // The save-file prompt answers with this path, so the export writes there without a real file
    // dialog.
    prompts.scriptSaveFile({csv, 0});
    bool enabledBefore = true, enabledAfter = false;
    Visualisation_Inscrit dialog(nullptr);
    whenShown<Visualisation_Inscrit>([&](Visualisation_Inscrit *d) {
        auto *exportResults = child<QPushButton>(d, QStringLiteral("export"));
        enabledBefore = exportResults->isEnabled() || child<QPushButton>(d, QStringLiteral("bilan"))->isEnabled();
        select(d, 1); // NOIR Max
        enabledAfter = exportResults->isEnabled() && child<QPushButton>(d, QStringLiteral("bilan"))->isEnabled();
        exportResults->click();
        d->reject();
    });
    dialog.exec();

    EXPECT_FALSE(enabledBefore);
    EXPECT_TRUE(enabledAfter);
    ASSERT_EQ(prompts.fileRequests().size(), 1);
    // The file name offered to the user carries NOIR's first and family names.
    EXPECT_TRUE(prompts.fileRequests()[0].directory.endsWith(QStringLiteral("/resultats-1-Max-NOIR.csv")));
    // Lines end with CRLF, and empty pieces are dropped so a final line break adds no line.
    const QStringList lines = QString::fromUtf8(readFile(csv)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2); // the heading and NOIR's one pass; nothing of ROUX
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1;NOIR;Max;B;1;"))) << lines[1].toStdString();
}

TEST_F(PositionDialogTest, ViewingLoopsThroughTheRecordUntilCancelled)
{
    int records = 0;
    int positions = 0;
    // Position -> Fiche -> the learner's record, cancelled -> Position -> Cancel.
    std::function<void(Visualisation_Inscrit *)> onPosition = [&](Visualisation_Inscrit *d) {
        ++positions;
        if (positions == 2) {
            d->reject();
            return;
        }
        select(d, 0);
        whenShown<Dia_Inscript>([&](Dia_Inscript *record) {
            ++records;
            // Registered again while the record is up, so the position view that viewLearners
            // opens next is caught as well.
            whenShown<Visualisation_Inscrit>(onPosition);
            record->reject();
        });
        child<QPushButton>(d, Visualisation_Inscrit::kRecord)->click();
    };
    whenShown<Visualisation_Inscrit>(onPosition);
    viewLearners(nullptr);

    EXPECT_EQ(positions, 2);
    EXPECT_EQ(records, 1);
}

TEST_F(FollowUpTest, PositionWithoutAnyLearnerSaysSoAndDoesNotOpen)
{
    Visualisation_Inscrit dialog(nullptr);
    // With nobody enrolled, exec returns kCancel at once after the warning, and no learner is
    // kept.
    EXPECT_EQ(dialog.exec(), Visualisation_Inscrit::kCancel);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Il n'y a pas encore d'inscrit\u00A0!!!")});
    EXPECT_EQ(dialog.Get_Ind(), -1);
}

} // namespace
} // namespace odra::testing
