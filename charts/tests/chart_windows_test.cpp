/*
 * Drives the result windows of every series through their widgets, with files written into a
 * household fixture before each form is built, since the forms read them while they are
 * constructed. The tests cover tabs, titles, axes and colours; which passes are plotted and which
 * one is highlighted; display styles; Series E categories and word lists; saving in four file
 * types; and printing to PDF. Series are found by objectName, which is a kind such as "ligne" or
 * "point" followed by the quantity's index. readPdf inflates PDF content streams and counts the
 * line segments drawn, so a blank page can be told from a drawn one.
 */
#include "charts/chart_output.h"
#include "charts/chart_texts.h"
#include "charts/resultat_odra.h"

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/pdf_print_setup.h"
#include "platform/texts.h"
#include "records/histories.h"
#include "records/results.h"
#include "records/roster_records.h"
#include "records/series_e_help.h"
#include "results_store/resultat.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QValueAxis>

#include <functional>
#include <memory>

namespace odra::testing {
namespace {

using charts::ResultChart;
using paths::HistoryKind;

// The learner slot that every fixture file and every opened form uses.
constexpr int kLearner = 2;
// Plot area colour expected on every chart, including after 3D is turned off again.
const QColor kSilver(192, 192, 192);

// Returns the first series with that objectName, or nullptr when there is none or it is not an XY
// series.
QXYSeries *curve(ResultChart *chart, const QString &name)
{
    for (QAbstractSeries *series : chart->chart()->series()) {
        if (series->objectName() == name)
            return qobject_cast<QXYSeries *>(series);
    }
    return nullptr;
}

// Same search without a cast, for the area series that QXYSeries does not cover.
QAbstractSeries *anySeries(ResultChart *chart, const QString &name)
{
    for (QAbstractSeries *series : chart->chart()->series()) {
        if (series->objectName() == name)
            return series;
    }
    return nullptr;
}

QString plainTitle(ResultChart *chart)
{
    // Chart titles are HTML, so they are reduced to plain text before they are compared with the
    // specs.
    return QTextDocumentFragment::fromHtml(chart->chart()->title()).toPlainText();
}

QValueAxis *axis(ResultChart *chart, Qt::Orientation orientation)
{
    // Takes the first axis of that orientation; value(0) on an empty list gives nullptr, as does a
    // cast from another axis type.
    return qobject_cast<QValueAxis *>(chart->chart()->axes(orientation).value(0));
}

template <typename T>
T *child(QWidget *form, const QString &name)
{
    // A missing child records a failure but still returns nullptr.
    T *found = form->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

void click(QWidget *form, const QString &name)
{
    QAbstractButton *button = child<QAbstractButton>(form, name);
    // A real mouse click, so the button's own signal runs as it would for a user; a missing button
    // is skipped after child has reported it.
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Series T pass i: general performance 10 + i, comprehension 20 + i,
// weighted 30 + i, speeds 1000 i (text) and 900 i (text and questions).
Resultat_T passT(int i)
{
    Resultat_T r;
    r.finalMark = 10 + i;
    r.questionScore = 20 + i;
    r.comprehension = 30 + i;
    r.readingSpeed = 1000 * i;
    r.overallSpeed = 900 * i;
    r.text = i;
    return r;
}

class ChartWindows : public HouseholdTest
{
protected:
    // Writes one encoded record for every slot from 0 to learner, so the learner's record sits at
    // its own index; only that last record is in use and carries the names.
    void enrol(int learner, const QString &firstName, const QString &lastName)
    {
        QByteArray roster;
        for (int slot = 0; slot <= learner; ++slot) {
            Donnees_Nom record;
            record.learner = slot;
            record.inUse = slot == learner;
            if (slot == learner) {
                record.firstName = firstName;
                record.familyName = lastName;
            }
            roster += record.encode();
        }
        writeFile(paths::roster(), roster);
    }

    // Replaces the learner's results file with passes 1 to count in order; a count of 0 writes an
    // empty file.
    void storeT(int count)
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += passT(i).encode();
        writeFile(paths::learnerResults(kLearner), bytes);
    }

    // Series E takes an extra argument, 1, before the two flags; any letter other than A to F
    // opens a Series T window.
    static std::unique_ptr<TFormAncetre> open(char series, bool official = false, bool freeChoice = false)
    {
        switch (series) {
        case 'A':
            return std::make_unique<TFormSerie_A>(kLearner, official, freeChoice);
        case 'B':
            return std::make_unique<TFormSerie_B>(kLearner, official, freeChoice);
        case 'C':
            return std::make_unique<TFormSerie_C>(kLearner, official, freeChoice);
        case 'D':
            return std::make_unique<TFormSerie_D>(kLearner, official, freeChoice);
        case 'E':
            return std::make_unique<TFormSerie_E>(kLearner, 1, official, freeChoice);
        case 'F':
            return std::make_unique<TFormSerie_F>(kLearner, official, freeChoice);
        default:
            return std::make_unique<TFormSerie_T>(kLearner, official, freeChoice);
        }
    }

    static void show(QWidget &form)
    {
        // Waits until the window is exposed, which the size and click checks of the style and
        // saving tests need.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

// ---- What every window shows ----

TEST_F(ChartWindows, EveryWindowShowsItsTabsTitlesAxesAndColoursEvenWithoutResults)
{
    // No results are stored here, so each window is checked in its empty state.
    for (char series : {'A', 'B', 'C', 'D', 'E', 'F', 'T'}) {
        SCOPED_TRACE(series);
        const charts::WindowSpec &spec = charts::windowSpec(series);
        const std::unique_ptr<TFormAncetre> form = open(series);
        EXPECT_EQ(form->windowTitle(), spec.caption);
        // Every window opens maximised.
        EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
        auto *tabs = child<QTabWidget>(form.get(), QStringLiteral("Onglets"));
        ASSERT_EQ(tabs->count(), spec.charts.size());
        ASSERT_EQ(form->charts().size(), spec.charts.size());
        for (int i = 0; i < spec.charts.size(); ++i) {
            const charts::ChartSpec &c = spec.charts[i];
            ResultChart *chart = form->charts()[i];
            EXPECT_EQ(tabs->tabText(i), c.tabName);
            EXPECT_TRUE(tabs->widget(i)->isAncestorOf(chart));
            EXPECT_EQ(plainTitle(chart), c.title);
            EXPECT_FALSE(chart->chart()->legend()->isVisible());
            EXPECT_EQ(chart->chart()->backgroundBrush().color(), QColor(Qt::white));
            EXPECT_EQ(chart->chart()->plotAreaBackgroundBrush().color(), kSilver);

            QValueAxis *x = axis(chart, Qt::Horizontal);
            QValueAxis *y = axis(chart, Qt::Vertical);
            ASSERT_TRUE(x && y);
            EXPECT_EQ(x->titleText(), QStringLiteral("Passage"));
            // With nothing stored, the axes stand at the spec's own bounds, from pass 1 to xMax.
            EXPECT_EQ(x->min(), 1);
            EXPECT_EQ(x->max(), c.xMax);
            EXPECT_EQ(x->tickInterval(), 1);
            EXPECT_EQ(y->titleText(), c.yTitle);
            EXPECT_EQ(y->min(), c.y.min);
            EXPECT_EQ(y->max(), c.y.max);
            // A spec step of 0 means no step is given, and the interval is then left unchecked.
            if (c.y.step > 0) {
                EXPECT_EQ(y->tickInterval(), c.y.step);
            }

            for (int q = 0; q < c.quantities.size(); ++q) {
                const QString n = QString::number(q);
                QXYSeries *line = curve(chart, QStringLiteral("ligne") + n);
                QXYSeries *point = curve(chart, QStringLiteral("point") + n);
                ASSERT_TRUE(line && point);
                EXPECT_EQ(line->color(), charts::colourOf(c.quantities[q].colour));
                EXPECT_EQ(point->color(), charts::colourOf(c.quantities[q].highlightColour));
                // Nothing stored: empty curves, and the window opens all the same.
                EXPECT_EQ(line->count(), 0);
                EXPECT_EQ(point->count(), 0);
            }
        }
    }
    // The texts easiest to get wrong, as a user reads them.
    EXPECT_EQ(open('F')->findChild<QTabWidget *>()->tabText(1), QStringLiteral("Titres, Mots-clés && résumés"));
    // The double space in this title is expected to stay as it is.
    EXPECT_EQ(plainTitle(open('T')->charts()[3]), QStringLiteral("Évolution de la vitesse de  lecture"));
    EXPECT_EQ(curve(open('B')->charts()[0], QStringLiteral("point1"))->color(), QColor(255, 0, 0));
    EXPECT_EQ(axis(open('T')->charts()[3], Qt::Vertical)->tickInterval(), 2000);
}

TEST_F(ChartWindows, TheNameStandsOnTheRedPanelAndPrintingIsLeftToTheRosterAfterTraining)
{
    enrol(kLearner, QStringLiteral("Camille"), QStringLiteral("DURAND"));
    // An official window hides the three output buttons and shows the note telling the user to
    // print from the roster instead; Fermer stays in both cases.
    for (bool official : {false, true}) {
        SCOPED_TRACE(official);
        const std::unique_ptr<TFormAncetre> form = open('C', official);
        for (const char *name : {"Sauver", "Imprimer", "ToutImprimer"})
            EXPECT_EQ(child<QPushButton>(form.get(), name)->isHidden(), official) << name;
        auto *note = child<QLabel>(form.get(), QStringLiteral("NotePanel"));
        EXPECT_EQ(note->isHidden(), !official);
        EXPECT_EQ(note->text(), texts::kPrintFromRoster);
        EXPECT_FALSE(child<QPushButton>(form.get(), QStringLiteral("Fermer"))->isHidden());

        auto *name = child<QLabel>(form.get(), QStringLiteral("NomPanel"));
        // The panel shows the first name, then the family name as stored.
        EXPECT_EQ(name->text(), QStringLiteral("Camille DURAND"));
        EXPECT_EQ(name->palette().color(QPalette::Window), QColor(255, 0, 0));
        EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_TRUE(name->font().bold());
    }
    // A learner the roster does not know: no name, but the window opens.
    auto form = std::make_unique<TFormSerie_C>(kLearner + 5, false, false);
    EXPECT_TRUE(child<QLabel>(form.get(), QStringLiteral("NomPanel"))->text().trimmed().isEmpty());
}

TEST_F(ChartWindows, EachEntryPointShowsItsWindowModallyUntilItIsClosed)
{
    // Series E's entry point takes the same extra 1 as its window constructor.
    const std::pair<char, std::function<void()>> entries[] = {
        {'A', [] { Lance_Resultat_Serie_A(kLearner, false, false); }},
        {'B', [] { Lance_Resultat_Serie_B(kLearner, false, false); }},
        {'C', [] { Lance_Resultat_Serie_C(kLearner, false, false); }},
        {'D', [] { Lance_Resultat_Serie_D(kLearner, false, false); }},
        {'E', [] { Lance_Resultat_Serie_E(kLearner, 1, false, false); }},
        {'F', [] { Lance_Resultat_Serie_F(kLearner, false, false); }},
        {'T', [] { Lance_Resultat_Serie_T(kLearner, false, false); }},
    };
    for (const auto &[series, launch] : entries) {
        SCOPED_TRACE(series);
        QString caption;
        bool published = false;
        // A zero-delay timer fires inside the modal loop that launch() enters, so it sees the
        // active modal window and closes it with Fermer; without it, launch() would not return.
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            caption = modal->windowTitle();
            // While the window is shown, the global FormAncetre points to it; after it closes,
            // both FormAncetre and FormSerie_T are back to nullptr.
            published = modal == FormAncetre;
            click(modal, QStringLiteral("Fermer"));
        });
        launch();
        EXPECT_EQ(caption, charts::windowSpec(series).caption);
        EXPECT_TRUE(published);
        EXPECT_EQ(FormAncetre, nullptr);
    }
    EXPECT_EQ(FormSerie_T, nullptr);
}

// ---- Filling: ordinary passes and the highlighted one ----

struct PassCase
{
    // Number of passes written to the results file before the window opens.
    int stored;
    // Whether a free-choice history holding pass 50 is written and the window is opened in
    // free-choice mode.
    bool freeChoice;
    int ordinary;   // points on the curves
    // The pass number of the highlighted point; in free-choice mode it is stored + 1.
    int highlightX; // 0: none
    // In the listed cases this is true exactly when a single ordinary point remains, and then only
    // the Triangles style can be chosen.
    bool pointsOnly;
};

// Lets gtest print a case readably in failure messages.
void PrintTo(const PassCase &c, std::ostream *os)
{
    *os << c.stored << " stored" << (c.freeChoice ? " and a free choice" : "");
}

class SeriesTPasses : public ChartWindows, public ::testing::WithParamInterface<PassCase>
{
};

TEST_P(SeriesTPasses, TheLatestPassOrTheFreeChoiceStandsApart)
{
    const PassCase c = GetParam();
    storeT(c.stored);
    const QString freeChoiceFile = paths::history('T', kLearner, HistoryKind::FreeChoice);
    if (c.freeChoice)
        writeFile(freeChoiceFile, passT(50).encode());

    TFormSerie_T form(kLearner, false, c.freeChoice);

    // General performance (10 + i) and the blue speed of the last tab (900 i).
    const struct
    {
        int chart;
        int quantity;
        std::function<double(int)> value;
    } checks[] = {{0, 0, [](int i) { return 10.0 + i; }}, {3, 1, [](int i) { return 900.0 * i; }}};
    for (const auto &check : checks) {
        ResultChart *chart = form.charts()[check.chart];
        QXYSeries *line = curve(chart, QStringLiteral("ligne%1").arg(check.quantity));
        QXYSeries *point = curve(chart, QStringLiteral("point%1").arg(check.quantity));
        ASSERT_TRUE(line && point);
        // Without a free choice, the latest stored pass leaves the curve: 15 stored give 14
        // ordinary points and a highlight at 15.
        ASSERT_EQ(line->count(), c.ordinary);
        for (int i = 1; i <= c.ordinary; ++i)
            EXPECT_EQ(line->at(i - 1), QPointF(i, check.value(i)));
        // The triangle series holds the same points as the line.
        EXPECT_EQ(curve(chart, QStringLiteral("triangles%1").arg(check.quantity))->points(), line->points());
        ASSERT_EQ(point->count(), c.highlightX ? 1 : 0);
        if (c.highlightX) {
            EXPECT_EQ(point->at(0).x(), c.highlightX);
            // With a free choice, the highlight takes pass 50's value at stored + 1; otherwise it
            // takes the latest stored pass's value.
            EXPECT_EQ(point->at(0).y(), check.value(c.freeChoice ? 50 : c.stored));
            EXPECT_TRUE(point->pointLabelsVisible());
        }
    }
    // The form deletes the free-choice file once it has read it.
    EXPECT_FALSE(files.exists(freeChoiceFile));

    // With a single ordinary point, Lignes, Triangles and Aires are disabled, Triangles is checked
    // and triangles0 is shown on every chart.
    for (const char *name : {"Lignes", "Triangles", "Aires"})
        EXPECT_EQ(child<QRadioButton>(&form, name)->isEnabled(), !c.pointsOnly) << name;
    EXPECT_EQ(child<QRadioButton>(&form, QStringLiteral("Triangles"))->isChecked(), c.pointsOnly);
    for (ResultChart *chart : form.charts())
        EXPECT_EQ(curve(chart, QStringLiteral("triangles0"))->isVisible(), c.pointsOnly);
}

// Test names come from the parameters, for example Stored15AndFreeChoice.
INSTANTIATE_TEST_SUITE_P(Counts, SeriesTPasses,
                         ::testing::Values(PassCase{0, false, 0, 0, false}, PassCase{1, false, 0, 1, false},
                                           PassCase{2, false, 1, 2, true}, PassCase{15, false, 14, 15, false},
                                           PassCase{1, true, 1, 2, true}, PassCase{15, true, 15, 16, false}),
                         [](const ::testing::TestParamInfo<PassCase> &info) {
                             return "Stored" + std::to_string(info.param.stored) +
                                    (info.param.freeChoice ? "AndFreeChoice" : "");
                         });

TEST_F(ChartWindows, AFreeChoiceExerciseIsShownOnlyOnce)
{
    storeT(4);
    writeFile(paths::history('T', kLearner, HistoryKind::FreeChoice), passT(50).encode());
    const auto highlight = [] {
        TFormSerie_T form(kLearner, false, true);
        return curve(form.charts()[0], QStringLiteral("point0"))->at(0);
    };
    // The first window shows the free choice at pass 5 with 10 + 50 = 60.
    EXPECT_EQ(highlight(), QPointF(5, 60));
    // The second window is also opened in free-choice mode, but with the file deleted it
    // highlights pass 4 with 10 + 4 = 14.
    EXPECT_EQ(highlight(), QPointF(4, 14)); // file gone: the latest stored pass
}

// ---- Display style ----

TEST_F(ChartWindows, TheStyleChoiceShowsOneKindOfCurveOnEveryChartAnd3DAddsDepth)
{
    // Six passes give five ordinary points and a highlight at pass 6.
    storeT(6);
    TFormSerie_T form(kLearner, false, false);
    show(form);
    EXPECT_TRUE(child<QRadioButton>(&form, QStringLiteral("Lignes"))->isChecked());

    struct StyleCase
    {
        const char *choice;
        QStringList shown;
        QStringList depth; // shown besides in 3D
    };
    // Every kind of series a quantity may have; the second row holds the 3D depth kinds.
    const QStringList all{"ligne", "losanges", "triangles", "aire", "point",
                          "ruban", "ombre_triangles", "fond_aire", "ombre_point"};
    // Lignes comes last, so the second round starts again from the line style after 3D is clicked.
    const StyleCase cases[] = {
        {"Triangles", {"triangles", "point"}, {"ombre_triangles", "ombre_point"}},
        {"Aires", {"aire", "point"}, {"fond_aire", "ombre_point"}},
        {"Lignes", {"ligne", "losanges", "point"}, {"ruban", "ombre_point"}},
    };
    for (bool threeD : {false, true}) {
        // 3D is a toggle: it is clicked once here and once more at the end to turn it off.
        if (threeD)
            click(&form, QStringLiteral("3D"));
        for (const StyleCase &c : cases) {
            click(&form, c.choice);
            for (ResultChart *chart : form.charts()) {
                for (int q = 0; q < chart->spec().quantities.size(); ++q) {
                    for (const QString &kind : all) {
                        // A kind is visible when it belongs to the chosen style, or to that
                        // style's depth while 3D is on.
                        const bool expected = c.shown.contains(kind) || (threeD && c.depth.contains(kind));
                        QAbstractSeries *series = anySeries(chart, kind + QString::number(q));
                        // The depth is only made once 3D is asked for.
                        EXPECT_EQ(series && series->isVisible(), expected)
                            << c.choice << " 3D " << threeD << " " << kind.toStdString();
                    }
                }
            }
        }
    }
    // The depth follows the curve, behind it, up and to the right.
    ResultChart *general = form.charts()[0];
    const QList<QAbstractSeries *> stacked = general->chart()->series();
    // Coming earlier in the chart's series list puts the ribbon behind the line.
    EXPECT_LT(stacked.indexOf(anySeries(general, QStringLiteral("ruban0"))),
              stacked.indexOf(anySeries(general, QStringLiteral("ligne0"))));
    const QList<QPointF> ribbon =
        qobject_cast<QAreaSeries *>(anySeries(general, QStringLiteral("ruban0")))->upperSeries()->points();
    // One ribbon point for each of the five ordinary points; the first ordinary point is (1, 11),
    // and the ribbon's first point is shifted up and to the right of it.
    ASSERT_EQ(ribbon.size(), 5);
    EXPECT_GT(ribbon[0].x(), 1);
    EXPECT_GT(ribbon[0].y(), 11);

    click(&form, QStringLiteral("3D"));
    EXPECT_FALSE(anySeries(general, QStringLiteral("ruban0"))->isVisible());
    EXPECT_EQ(general->chart()->plotAreaBackgroundBrush().color(), kSilver);
}

// ---- Series E: grammatical categories ----

class SeriesEWindow : public ChartWindows
{
protected:
    // The text number written into each hole and each result, and used in the word list's path.
    static constexpr int kText = 4;

    // Hole i scored `first` - i (or `all` for every hole).
    static Historique_E exercise(int first, int step = 1)
    {
        Historique_E run;
        for (int i = 0; i < Historique_E::kHoles; ++i) {
            // Each hole starts from a fresh record for kText before its score is set; with a step
            // of 0, every hole gets first.
            run.holes[std::size_t(i)] = Historique_E_Trou::fresh(kText);
            run.holes[std::size_t(i)].score = first - step * i;
        }
        return run;
    }

    // Holes 0, 4 and 8 are nouns (category 0), the others verbs (1).
    void writeWordList()
    {
        // A zero-filled buffer of the full size; only each hole's word and category byte are
        // filled in.
        QByteArray aid(Aide_E::kSize, '\0');
        for (int i = 0; i < Aide_E::kHoles; ++i) {
            // Each hole's record starts after the header at a fixed stride.
            const qsizetype at = Aide_E::kHeaderSize + i * Aide_E_Trou::kSize;
            const QByteArray word = QStringLiteral("mot%1").arg(i).toLatin1();
            aid.replace(at, word.size(), word);
            aid[at + Aide_E_Trou::Category] = char(i % 4 == 0 ? 0 : 1);
        }
        writeFile(paths::seriesText(1, 'E', kText, QStringLiteral("aid")), aid);
    }

    // Pass p: total 100 + p, nouns p, verbs p + 1.
    static void storeE(int count)
    {
        Resultat store;
        for (int p = 1; p <= count; ++p) {
            Resultat_E r;
            r.text = kText;
            r.total = 100 + p;
            // Categories without a stored value stay at -1; only nouns and verbs get values.
            r.categories.fill(-1);
            r.categories[0] = p;
            r.categories[1] = p + 1;
            // Each call adds one pass for the learner, so passes are numbered 1 to count in the
            // order they are set.
            store.Set_Serie_E(kLearner, r);
        }
    }

    static QString memoOf(const QStringList &lines)
    {
        // The expected memo is a header line, a rule of fourteen em dashes and one "word, two
        // tabs, score" line per word.
        return (QStringList{QStringLiteral("Mot...\t\tpoints"), QString(14, QChar(0x2014))} + lines)
            .join(QLatin1Char('\n'));
    }
};

TEST_F(SeriesEWindow, EachCategoryButtonShowsTheChartAndTheWordsOfItsCategory)
{
    writeWordList();
    writeFile(paths::history('E', kLearner, HistoryKind::Training), exercise(12).encode());
    storeE(3);
    // An official window with no free choice; the nouns' category is selected when it opens.
    TFormSerie_E form(kLearner, 1, true, false);
    show(form);

    for (int k = 0; k < charts::kCategories; ++k)
        EXPECT_EQ(child<QPushButton>(&form, QStringLiteral("Categorie%1").arg(k))->text(), charts::categoryCaption(k));
    EXPECT_EQ(child<QPushButton>(&form, QStringLiteral("Categorie0"))->text(), QStringLiteral("&Noms"));
    auto *memo = child<QPlainTextEdit>(&form, QStringLiteral("Memo"));
    EXPECT_TRUE(memo->isReadOnly());
    // The second tab holds the category chart that the buttons switch between.
    ResultChart *chart = form.charts()[1];

    struct CategoryCase
    {
        int category;
        QString memo;
        QList<QPointF> points;
        std::optional<QPointF> highlight;
    };
    // The highlight sits at pass 3, the latest stored one, at the mean score of the category's
    // holes in the training history: nouns 12, 8, 4 average 8, and the nine verbs scoring 11 down
    // to 1 average 6. Ordinary points come from the stored passes, p for nouns and p + 1 for
    // verbs. Category 9 has no words and only -1 values, so its memo is empty and it shows no
    // points.
    const CategoryCase cases[] = {
        // Shown at opening: nouns scored 12, 8 and 4.
        {0, memoOf({"mot0\t\t12", "mot4\t\t8", "mot8\t\t4"}), {{1, 1}, {2, 2}}, QPointF(3, 8)},
        {1,
         memoOf({"mot1\t\t11", "mot2\t\t10", "mot3\t\t9", "mot5\t\t7", "mot6\t\t6", "mot7\t\t5", "mot9\t\t3",
                 "mot10\t\t2", "mot11\t\t1"}),
         {{1, 2}, {2, 3}},
         QPointF(3, 6)},
        {9, memoOf({}), {}, std::nullopt},
    };
    for (const CategoryCase &c : cases) {
        SCOPED_TRACE(c.category);
        if (c.category != 0)
            click(&form, QStringLiteral("Categorie%1").arg(c.category));
        EXPECT_EQ(form.category(), c.category);
        EXPECT_EQ(memo->toPlainText(), c.memo);
        EXPECT_EQ(curve(chart, QStringLiteral("ligne0"))->points(), c.points);
        QXYSeries *point = curve(chart, QStringLiteral("point0"));
        ASSERT_EQ(point->count(), c.highlight ? 1 : 0);
        if (c.highlight) {
            EXPECT_EQ(point->at(0), *c.highlight);
            EXPECT_EQ(point->color(), charts::colourOf(charts::Colour::Green));
        }
    }
    // With the word list present, no message is shown.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(SeriesEWindow, AFreeChoiceExerciseGivesTheWordsAndStandsApartInPurple)
{
    writeWordList();
    writeFile(paths::history('E', kLearner, HistoryKind::Training), exercise(12).encode());
    const QString freeChoiceFile = paths::history('E', kLearner, HistoryKind::FreeChoice);
    // With a step of 0, all twelve holes score 5.
    writeFile(freeChoiceFile, exercise(5, 0).encode());
    storeE(2);

    TFormSerie_E form(kLearner, 1, false, true);
    EXPECT_FALSE(files.exists(freeChoiceFile));
    // The free choice stands at pass 3 after the two stored ones; on the first tab it shows 60,
    // twelve holes of 5.
    EXPECT_EQ(curve(form.charts()[0], QStringLiteral("point0"))->at(0), QPointF(3, 60));
    QXYSeries *point = curve(form.charts()[1], QStringLiteral("point0"));
    ASSERT_EQ(point->count(), 1);
    EXPECT_EQ(point->at(0), QPointF(3, 5));
    // The category chart's highlight is purple here, where a training highlight is green.
    EXPECT_EQ(point->color(), charts::colourOf(charts::Colour::Purple));
    EXPECT_EQ(child<QPlainTextEdit>(&form, QStringLiteral("Memo"))->toPlainText(),
              memoOf({"mot0\t\t5", "mot4\t\t5", "mot8\t\t5"}));
}

TEST_F(SeriesEWindow, AMissingWordListIsReportedAndTheWindowStillOpens)
{
    writeFile(paths::history('E', kLearner, HistoryKind::Training), exercise(12).encode());
    storeE(1);
    TFormSerie_E form(kLearner, 1, false, false);
    // A missing word list brings exactly one Stop message, and the window still builds.
    ASSERT_EQ(prompts.shown().size(), 1);
    const Message &shown = prompts.shown().front();
    EXPECT_EQ(shown.title, QStringLiteral("Erreur"));
    EXPECT_EQ(shown.text, QStringLiteral("Le fichier qui contient les questions ne peut pas être ouvert..."));
    EXPECT_EQ(shown.icon, Icon::Stop);
    // Without words, the memo keeps only its header, and the category chart gets no highlight.
    EXPECT_EQ(child<QPlainTextEdit>(&form, QStringLiteral("Memo"))->toPlainText(), memoOf({}));
    EXPECT_EQ(curve(form.charts()[1], QStringLiteral("point0"))->count(), 0);
    // The first tab still highlights the only stored pass, with total 101.
    EXPECT_EQ(curve(form.charts()[0], QStringLiteral("point0"))->at(0), QPointF(1, 101));
}

// ---- Saving ----

class SavingCharts : public ChartWindows
{
protected:
    SavingCharts()
    {
        // Every saving and printing test starts from the same shown T window with five passes and
        // the learner's name.
        enrol(kLearner, QStringLiteral("Camille"), QStringLiteral("DURAND"));
        storeT(5);
        form = std::make_unique<TFormSerie_T>(kLearner, false, false);
        show(*form);
    }

    // Output goes to a subfolder of the temporary directory that the fixture does not create, so
    // the failure test can check that nothing was written.
    QString outFile(const QString &name) const { return temp.filePath(QStringLiteral("sorties/") + name); }

    std::unique_ptr<TFormSerie_T> form;
};

TEST_F(SavingCharts, EachFileTypeWritesAReadablePictureOfTheCurrentTabWithTheLearnersName)
{
    // The folder is created so that each file type can be written.
    QDir().mkpath(outFile(QString()));
    const QString speedTitle = plainTitle(form->charts()[3]);
    child<QTabWidget>(form.get(), QStringLiteral("Onglets"))->setCurrentIndex(3);
    // Bitmap files must have the pixel size of the chart as shown.
    const QSize shown = form->currentChart()->size();

    const QStringList extensions{".bmp", ".png", ".svg", ".pdf"};
    for (int type = 0; type < extensions.size(); ++type) {
        SCOPED_TRACE(type);
        // The dialog returns a name without extension and the index of the chosen filter; saving
        // appends that filter's extension.
        prompts.scriptSaveFile({outFile(QStringLiteral("vitesse")), type});
        click(form.get(), QStringLiteral("Sauver"));
        const QString written = outFile(QStringLiteral("vitesse") + extensions[type]);
        const QByteArray bytes = readFile(written);
        ASSERT_FALSE(bytes.isEmpty()) << written.toStdString();
        switch (type) {
        case 0:
        case 1: {
            QImageReader reader(written);
            EXPECT_EQ(reader.format(), extensions[type].mid(1).toLatin1());
            const QImage image = reader.read();
            EXPECT_EQ(image.size(), shown);
            break;
        }
        case 2: {
            EXPECT_TRUE(QSvgRenderer(written).isValid());
            const QString svg = QString::fromUtf8(bytes);
            EXPECT_TRUE(svg.contains(QStringLiteral("de Camille DURAND")));
            EXPECT_TRUE(svg.contains(QStringLiteral("Vitesse de lecture en mots par heure")));
            // The SVG holds the learner's name line and the speed chart's text, but not the
            // general chart's, so only the current tab is saved.
            EXPECT_FALSE(svg.contains(QStringLiteral("Performance en lecture")));
            break;
        }
        default:
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        }
        // The name line is added to the title only while saving.
        EXPECT_EQ(plainTitle(form->currentChart()), speedTitle); // the name line is gone again
    }
    ASSERT_EQ(prompts.fileRequests().size(), 4);
    // The filter order matches the type index used above.
    EXPECT_EQ(prompts.fileRequests().front().filters,
              (QStringList{"Bitmaps (*.bmp)", "Images PNG (*.png)", "Images vectorielles (*.svg)",
                           "Documents PDF (*.pdf)"}));
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A name already ending with the type's extension keeps it once.
    prompts.scriptSaveFile({outFile(QStringLiteral("deja.PNG")), 1});
    click(form.get(), QStringLiteral("Sauver"));
    EXPECT_TRUE(QFileInfo::exists(outFile(QStringLiteral("deja.PNG"))));
    EXPECT_FALSE(QFileInfo::exists(outFile(QStringLiteral("deja.PNG.png"))));
}

TEST_F(SavingCharts, WithoutAKnownFileTypeOrWithAnUnwritableFileTheUserIsToldAndNothingBreaks)
{
    // A type index of -1 names no known file type.
    prompts.scriptSaveFile({outFile(QStringLiteral("sans_type")), -1});
    click(form.get(), QStringLiteral("Sauver"));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Erreur"));
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Pas de type de fichiers !!!"));
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Warning);
    // Nothing is written, not even the folder.
    EXPECT_FALSE(QDir(outFile(QString())).exists());

    // With no script left, the dialog counts as cancelled.
    click(form.get(), QStringLiteral("Sauver")); // cancelled: nothing said
    EXPECT_EQ(prompts.shown().size(), 1);

    // The folder "absent" does not exist, so the write fails.
    prompts.scriptSaveFile({outFile(QStringLiteral("absent/graphique")), 1});
    click(form.get(), QStringLiteral("Sauver"));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[1].title, texts::kFileProblemTitle);
    EXPECT_TRUE(prompts.shown()[1].text.startsWith(texts::kChartNotSaved));
    // The message names the file with the extension already appended.
    EXPECT_TRUE(prompts.shown()[1].text.endsWith(QStringLiteral("graphique.png")));
    // After a failed save, the title is back to the first tab's plain title.
    EXPECT_EQ(plainTitle(form->currentChart()), charts::windowSpec('T').charts[0].title);
}

// ---- Printing ----

// What a PDF file says of its pages.
struct PdfPages
{
    // Number of page objects, not counting the page tree node.
    int count = 0;
    // Size of the first MediaBox found, in PDF units; it stays empty when there is none.
    QSizeF firstPage;
    int lineSegments = 0; // drawn in every content stream, to tell a blank page
};

PdfPages readPdf(const QByteArray &pdf)
{
    PdfPages pages;
    // The lookahead keeps /Type /Pages, the page tree node, out of the count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    const QString text = QString::fromLatin1(pdf);
    pages.count = int(text.count(page));
    const QRegularExpressionMatch m = box.match(text);
    if (m.hasMatch())
        pages.firstPage = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    // Content streams are deflated; qUncompress wants the size first.
    static const QRegularExpression segment(QStringLiteral("[\\d.-]+ [\\d.-]+ l\\n"));
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        // Steps past the seven characters of "stream\n".
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0)
            break;
        QByteArray packed = pdf.mid(at, end - at);
        // A zlib stream starts with the byte 0x78; any other stream is skipped whole.
        if (!packed.startsWith('\x78')) { // not deflated (font tables, maps)
            at = end;
            continue;
        }
        // qUncompress expects the data to start with a four-byte, most-significant-first
        // uncompressed size, so an estimate is prepended in that order.
        const quint32 guess = quint32(packed.size()) * 40 + 1024;
        packed.prepend(char(guess & 0xff)).prepend(char((guess >> 8) & 0xff))
            .prepend(char((guess >> 16) & 0xff)).prepend(char((guess >> 24) & 0xff));
        const QByteArray content = qUncompress(packed);
        // Streams that fail to inflate give an empty result and add no segments.
        pages.lineSegments += int(QString::fromLatin1(content).count(segment));
        at = end;
    }
    return pages;
}

class PrintingCharts : public SavingCharts
{
protected:
    // Creates the output folder, so printing to a file can succeed.
    PrintingCharts() { QDir().mkpath(outFile(QString())); }
};

TEST_F(PrintingCharts, PrintAllPutsEveryTabOnOneLandscapePageAndPutsThePrinterBack)
{
    const QString path = outFile(QStringLiteral("tout.pdf"));
    PdfPrintSetup setup(path);
    // The printer is set to portrait first, to check that print-all puts it back afterwards.
    form->printer().setPageOrientation(QPageLayout::Portrait);

    click(form.get(), QStringLiteral("ToutImprimer"));
    // Print-all uses the default setup once and never asks the user.
    EXPECT_EQ(setup.defaults, 1);
    EXPECT_EQ(setup.asked, 0);
    const QByteArray pdf = readFile(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const PdfPages pages = readPdf(pdf);
    EXPECT_EQ(pages.count, 1);
    ASSERT_GT(pages.firstPage.height(), 0);
    // A width more than 1.3 times the height shows a landscape page.
    EXPECT_GT(pages.firstPage.width() / pages.firstPage.height(), 1.3);
    // Four charts with their grids: hundreds of segments, not a blank page.
    EXPECT_GT(pages.lineSegments, 200);
    EXPECT_EQ(form->printer().docName(), QStringLiteral("Impression Graphique ODRA"));
    EXPECT_EQ(form->printer().pageLayout().orientation(), QPageLayout::Portrait);
    // No busy cursor is left on the cursor stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(PrintingCharts, PrintOnePrintsTheCurrentTabInThePrintersOrientationUnlessCancelled)
{
    const QString path = outFile(QStringLiteral("un.pdf"));
    PdfPrintSetup setup(path);
    // The print dialog is answered with a cancel, so no file may appear.
    setup.accept = false;
    click(form.get(), QStringLiteral("Imprimer"));
    EXPECT_EQ(setup.asked, 1);
    EXPECT_FALSE(QFileInfo::exists(path));

    setup.accept = true;
    form->printer().setPageOrientation(QPageLayout::Portrait);
    click(form.get(), QStringLiteral("Imprimer"));
    const PdfPages pages = readPdf(readFile(path));
    EXPECT_EQ(pages.count, 1);
    // Printing one tab keeps the printer's portrait orientation.
    EXPECT_LT(pages.firstPage.width(), pages.firstPage.height());
    EXPECT_GT(pages.lineSegments, 40);
    // The name line added for printing is gone again.
    EXPECT_EQ(plainTitle(form->currentChart()), charts::windowSpec('T').charts[0].title);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(PrintingCharts, APrintingFailureAbortsTheJobAndPutsThePrinterAndCursorBack)
{
    // The folder "absent" does not exist, so the printer cannot write the file.
    PdfPrintSetup setup(outFile(QStringLiteral("absent/tout.pdf")));
    form->printer().setPageOrientation(QPageLayout::Portrait);
    click(form.get(), QStringLiteral("ToutImprimer"));
    ASSERT_EQ(prompts.shown().size(), 1);
    // Exactly one message is shown, and the orientation and cursor are restored as after a
    // successful print.
    EXPECT_EQ(prompts.shown()[0].text, texts::kChartNotPrinted);
    EXPECT_EQ(form->printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(outFile(QStringLiteral("absent/tout.pdf"))));
}

TEST(PageGrid, MarginsAreFivePercentRoundedUpAndTheRestIsSplitInFour)
{
    // Margins are 5 % of each side rounded up: 1001 gives 50.05 and so 51, 703 gives 35.15 and so
    // 36. Each cell takes half of what is left, truncated: (1001 − 102) / 2 = 449.5 gives 449 and
    // (703 − 72) / 2 = 315.5 gives 315.
    const charts::PageGrid grid = charts::pageGrid(QSize(1001, 703));
    EXPECT_EQ(grid.mx, 51); // 50.05 rounded up
    EXPECT_EQ(grid.my, 36); // 35.15
    EXPECT_EQ(grid.w, 449);
    EXPECT_EQ(grid.h, 315);
    EXPECT_EQ(grid.cell(0), QRect(51, 36, 449, 315));
    // Cells go two by two; the second column starts at 51 + 449 = 500 and the second row at 36 +
    // 315 = 351.
    EXPECT_EQ(grid.cell(1), QRect(500, 36, 449, 315));
    EXPECT_EQ(grid.cell(2), QRect(51, 351, 449, 315));
    EXPECT_EQ(grid.cell(3), QRect(500, 351, 449, 315));
    EXPECT_EQ(charts::pageGrid(QSize(1000, 700)).mx, 50); // exactly 5 %: no rounding
}

} // namespace
} // namespace odra::testing
