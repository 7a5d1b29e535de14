// The free choice of an exercise: the seven tabs' items made from the stored
// results and the books' catalogues, and the choice the dialog hands back.

#include "choice_fixture.h"
#include "platform/texts.h"
#include "roster/dialogs/choix_liste.h"
#include "roster/dialogs/dialog_texts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace odra::testing {
namespace {

constexpr int kYouth = 0;  // learner in the children's library
constexpr int kAdult = 1;  // learner in the adults' library

class ChoiceListTest : public ChoiceTest
{
protected:
    void SetUp() override
    {
        // SetUp asserts the slot numbers so that kYouth and kAdult match the stored learners. The
        // last argument is the library: 1 for this learner, 2 for the adult.
        ASSERT_EQ(enrol(QStringLiteral("Dupont"), QStringLiteral("Marie"), 1), kYouth);
        ASSERT_EQ(enrol(QStringLiteral("Lefèvre"), QStringLiteral("Léo"), 2), kAdult);
    }

    // What the list shows for a tab, selected as the learner would.
    static QStringList shownItems(Choix_Liste &dialog, int tab)
    {
        // A single list, 5054, serves every tab. Setting the index refills it, so the items are
        // read right after switching.
        child<QTabBar>(dialog, "5051")->setCurrentIndex(tab);
        auto *list = child<QListWidget>(dialog, "5054");
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items.append(list->item(row)->text());
        return items;
    }

    // An inclusive range as strings: numbers(0, 2) is {"0", "1", "2"}. This is how Series C items
    // look, and how any item looks whose book is missing.
    static QStringList numbers(int from, int to)
    {
        QStringList list;
        for (int n = from; n <= to; ++n)
            list.append(QString::number(n));
        return list;
    }
};

TEST_F(ChoiceListTest, OpensOnSeriesAWithTheLearnersName)
{
    writeAllCatalogues(1);
    Choix_Liste dialog(nullptr, kYouth, 1);

    // The name appears first name first, in a field the learner cannot edit.
    EXPECT_EQ(child<QLineEdit>(dialog, "5052")->text(), QStringLiteral("Marie Dupont"));
    EXPECT_TRUE(child<QLineEdit>(dialog, "5052")->isReadOnly());
    auto *tabs = child<QTabBar>(dialog, "5051");
    ASSERT_EQ(tabs->count(), 7);
    const QStringList names{QStringLiteral("Série A"), QStringLiteral("Série B"), QStringLiteral("Série C"),
                            QStringLiteral("Série D"), QStringLiteral("Série E"), QStringLiteral("Série F"),
                            QStringLiteral("Série T")};
    for (int tab = 0; tab < 7; ++tab)
        EXPECT_EQ(tabs->tabText(tab), names[tab]);
    EXPECT_EQ(tabs->currentIndex(), 0);

    auto *list = child<QListWidget>(dialog, "5054");
    // Series A has no stored-result items. Its one item offers to do a series and is already
    // selected, so OK works at once.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Faire une série A"));
    EXPECT_TRUE(list->item(0)->isSelected());

    // Only the selected tab's picture is shown.
    auto shownPictures = [&] {
        QList<int> shown;
        // Pictures 13002 to 13008 belong to tabs 0 to 6 in order.
        for (int id = 13002; id <= 13008; ++id) {
            if (!child<QLabel>(dialog, QByteArray::number(id).constData())->isHidden())
                shown.append(id);
        }
        return shown;
    };
    EXPECT_EQ(shownPictures(), QList<int>{13002});
    tabs->setCurrentIndex(3);
    EXPECT_EQ(shownPictures(), QList<int>{13005});
    // After a tab change the current row is back on the first item.
    EXPECT_EQ(list->currentRow(), 0);
    tabs->setCurrentIndex(6);
    EXPECT_EQ(shownPictures(), QList<int>{13008});

    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ChoiceListTest, EachTabListsTheStoredResultsWithTheirBooks)
{
    writeAllCatalogues(1);
    // Book 3 of Series B has typed line breaks: three of them become real ones.
    writeCatalogue(1, 'B', 20, 4, QStringLiteral("\n"), [](int t) {
        return t == 3 ? QStringList{QStringLiteral("b3.dib"), QStringLiteral("Le Petit\\r\\nChaperon"),
                                    QStringLiteral("A\\r\\nB\\r\\nC\\r\\nD\\r\\nE"), QStringLiteral("Éd.")}
                      : QStringList();
    });
    // Texts 3 and then 1 are shown in that order after text 0, so items follow the order of
    // storage, not the text number.
    storeB(kYouth, 3);
    storeB(kYouth, 1);
    storeC(kYouth);
    storeC(kYouth);
    storeD(kYouth, 5);
    storeE(kYouth, 2);
    storeE(kYouth, 2);
    storeT(kYouth, 12);
    // Another learner's results are not offered.
    storeF(kAdult, 4);
    storeB(kAdult, 9);

    Choix_Liste dialog(nullptr, kYouth, 1);
    EXPECT_EQ(shownItems(dialog, 0), QStringList{QStringLiteral("Faire une série A")});
    // Every tab except A starts with the item for text 0, ahead of the stored results.
    EXPECT_EQ(shownItems(dialog, 1),
              (QStringList{item('B', 0), QStringLiteral("3 ; Le Petit\nChaperon ; A\nB\nC\nD\\r\\nE"), item('B', 1)}));
    // Two stored Series C results give three items, numbered by position from 0.
    EXPECT_EQ(shownItems(dialog, 2), numbers(0, 2));
    // Tabs after a series with few results still show theirs.
    EXPECT_EQ(shownItems(dialog, 3), (QStringList{item('D', 0), item('D', 5)}));
    // A result stored twice is listed twice.
    EXPECT_EQ(shownItems(dialog, 4), (QStringList{item('E', 0), item('E', 2), item('E', 2)}));
    // The only Series F result belongs to the adult, so this learner sees item 0 alone.
    EXPECT_EQ(shownItems(dialog, 5), QStringList{item('F', 0)});
    EXPECT_EQ(shownItems(dialog, 6), (QStringList{item('T', 0), item('T', 12)}));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ChoiceListTest, AdultLibraryCataloguesAndFiveLineSeriesTRecords)
{
    // The adults' books; the children's catalogues say something else.
    writeAllCatalogues(2);
    // Series E uses "\r\n" line ends here, yet its items match those read from "\n" catalogues.
    writeCatalogue(2, 'E', 20, 4, QStringLiteral("\r\n"));
    // The children's T catalogue holds other text. Matching T items therefore show that the
    // level-2, five-line catalogue is the one read.
    writeCatalogue(1, 'T', 20, 4, QStringLiteral("\n"),
                   [](int) { return QStringList{"x", "jeunesse", "jeunesse", "x"}; });
    storeT(kAdult, 2);
    storeT(kAdult, 7);
    storeB(kAdult, 2);
    storeE(kAdult, 6);

    Choix_Liste dialog(nullptr, kAdult, 2);
    EXPECT_EQ(child<QLineEdit>(dialog, "5052")->text(), QStringLiteral("Léo Lefèvre"));
    EXPECT_EQ(shownItems(dialog, 6), (QStringList{item('T', 0), item('T', 2), item('T', 7)}));
    EXPECT_EQ(shownItems(dialog, 1), (QStringList{item('B', 0), item('B', 2)}));
    EXPECT_EQ(shownItems(dialog, 4), (QStringList{item('E', 0), item('E', 6)}));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ChoiceListTest, FifteenResultsAtMostAndAnEmptyRecordEndsTheList)
{
    writeAllCatalogues(1, 30);
    // There are 17 results for each of B and C, but only 15 are listed after the leading item 0.
    // That gives 16 items, ending at text 15 for B and at "15" for C.
    for (int t = 0; t < 17; ++t) {
        storeB(kYouth, t + 1);
        storeC(kYouth);
    }
    storeD(kYouth, 7);
    // A default-built Resultat_D between two real results ends the D list, so text 8 after it
    // never appears.
    ASSERT_TRUE(Resultat().Set_Serie_D(kYouth, Resultat_D{}));
    storeD(kYouth, 8);

    Choix_Liste dialog(nullptr, kYouth, 1);
    const QStringList b = shownItems(dialog, 1);
    ASSERT_EQ(b.size(), 16);
    EXPECT_EQ(b.first(), item('B', 0));
    EXPECT_EQ(b.last(), item('B', 15));
    EXPECT_EQ(shownItems(dialog, 2), numbers(0, 15));
    EXPECT_EQ(shownItems(dialog, 3), (QStringList{item('D', 0), item('D', 7)}));
}

TEST_F(ChoiceListTest, MissingOrShortCataloguesLeaveTheNumbersAndOneMessage)
{
    writeAllCatalogues(1);
    QFile::remove(paths::bookCatalogue(1, 'E'));
    writeCatalogue(1, 'F', 3);
    // A catalogue cut in the middle of a record: its title is there, not its
    // author.
    writeFile(paths::bookCatalogue(1, 'D'), toWin1252(QStringLiteral("d0.dib\nTitre\nAuteur\nÉd.\nd1.dib\nTitre 1")));
    storeE(kYouth, 4);
    storeF(kYouth, 2);
    storeF(kYouth, 6);
    storeF(kYouth, 40);
    storeD(kYouth, 1);

    Choix_Liste dialog(nullptr, kYouth, 1);
    // With no E catalogue, every item falls back to its bare number, with no message per item.
    EXPECT_EQ(shownItems(dialog, 4), (QStringList{"0", "4"}));
    // F's catalogue holds texts 0 to 2. Text 2 gets its title and author, while 6 and 40 are past
    // the end and are listed by number.
    EXPECT_EQ(shownItems(dialog, 5), (QStringList{item('F', 0), item('F', 2), "6", "40"}));
    // Record 0 is complete. Record 1 lacks its author, so text 1 is listed as a number.
    EXPECT_EQ(shownItems(dialog, 3), (QStringList{QStringLiteral("0 ; Titre ; Auteur"), "1"}));
    EXPECT_EQ(shownItems(dialog, 1), QStringList{item('B', 0)});

    // All three problems come in one message after the standard opening. Its first two "\r\n"
    // lines are skipped, and each remaining line names one file, in series order D, E, F.
    ASSERT_EQ(prompts.shown().size(), 1);
    const Message &message = prompts.shown().first();
    EXPECT_EQ(message.title, QStringLiteral("Pb de fichiers"));
    EXPECT_TRUE(message.text.startsWith(texts::kCataloguesIncomplete.toString()));
    const QStringList lines = message.text.split(QStringLiteral("\r\n")).mid(2);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Fichier incomplet (textes 1) : ") + paths::bookCatalogue(1, 'D'),
                                  QStringLiteral("Fichier introuvable ou illisible : ") + paths::bookCatalogue(1, 'E'),
                                  QStringLiteral("Fichier incomplet (textes 6, 40) : ") + paths::bookCatalogue(1, 'F')}));

    // The choice still works.
    int tab = 0, exercise = 0;
    runModal(dialog, [&] {
        shownItems(dialog, 5);
        // Row 3 of tab 5 is text 40, so Reponse reports tab 5 and exercise 40.
        child<QListWidget>(dialog, "5054")->setCurrentRow(3);
        child<QPushButton>(dialog, "1")->click();
    });
    dialog.Reponse(tab, exercise);
    EXPECT_EQ(tab, 5);
    EXPECT_EQ(exercise, 40);
}

TEST_F(ChoiceListTest, LearnerWithoutAnyResultOrCatalogue)
{
    // A fresh household: no results file, no installation data.
    Choix_Liste dialog(nullptr, kYouth, 1);
    EXPECT_EQ(shownItems(dialog, 0), QStringList{QStringLiteral("Faire une série A")});
    EXPECT_EQ(shownItems(dialog, 2), QStringList{"0"});
    for (int tab : {1, 3, 4, 5, 6})
        EXPECT_EQ(shownItems(dialog, tab), QStringList{"0"}) << tab;
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text.count(QStringLiteral("introuvable")), 5);
}

TEST_F(ChoiceListTest, ReponseGivesTheTabAndTheNumberTheItemStartsWith)
{
    writeAllCatalogues(1);
    storeB(kYouth, 3);
    storeC(kYouth);
    storeC(kYouth);
    storeT(kYouth, 12);

    // A normal click selects the row first. The double-click event is then sent straight to the
    // list's viewport.
    auto doubleClick = [](QListWidget *list, int row) {
        // The list lays its items out when events are next processed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->visualItemRect(list->item(row)).isValid(); }));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &second);
    };
    struct Case
    {
        const char *what;
        std::function<void(Choix_Liste &)> act;
        int result, tab, exercise;
    };
    // Each case gives what the user does, the code exec returns (1 for accepted, 2 for cancelled),
    // and the tab and exercise Reponse then reports; a cancel reports -1 for both.
    const Case cases[] = {
        {"A with OK", [](Choix_Liste &d) { child<QPushButton>(d, "1")->click(); }, 1, 0, 0},
        {"B, second item, OK",
         [](Choix_Liste &d) {
             shownItems(d, 1);
             child<QListWidget>(d, "5054")->setCurrentRow(1);
             QTest::mouseClick(child<QPushButton>(d, "1"), Qt::LeftButton);
         },
         1, 1, 3},
        {"C, double click",
         [&](Choix_Liste &d) {
             shownItems(d, 2);
             doubleClick(child<QListWidget>(d, "5054"), 2);
         },
         1, 2, 2},
        {"T, two-digit text, Enter",
         [](Choix_Liste &d) {
             shownItems(d, 6);
             child<QListWidget>(d, "5054")->setCurrentRow(1);
             QTest::keyClick(child<QListWidget>(d, "5054"), Qt::Key_Return);
         },
         1, 6, 12},
        {"B, first item", [](Choix_Liste &d) { shownItems(d, 1); child<QPushButton>(d, "1")->click(); }, 1, 1, 0},
        {"cancel after choosing",
         [](Choix_Liste &d) {
             shownItems(d, 1);
             child<QListWidget>(d, "5054")->setCurrentRow(1);
             child<QPushButton>(d, "2")->click();
         },
         2, -1, -1},
        {"escape", [](Choix_Liste &d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2, -1, -1},
        {"OK with nothing selected",
         [](Choix_Liste &d) {
             child<QListWidget>(d, "5054")->clearSelection();
             child<QPushButton>(d, "1")->click();
         },
         2, -1, -1},
    };
    for (const Case &c : cases) {
        Choix_Liste dialog(nullptr, kYouth, 1);
        int tab = 99, exercise = 99;
        // Before exec, Reponse reports -1 for both values, overwriting whatever the caller held.
        dialog.Reponse(tab, exercise);
        EXPECT_EQ(tab, -1) << c.what;
        EXPECT_EQ(exercise, -1) << c.what;

        EXPECT_EQ(runModal(dialog, [&] { c.act(dialog); }), c.result) << c.what;
        dialog.Reponse(tab, exercise);
        EXPECT_EQ(tab, c.tab) << c.what;
        EXPECT_EQ(exercise, c.exercise) << c.what;
    }
}

TEST_F(ChoiceListTest, HelpOpensTheProgramsHelpAndSaysWhenItCannot)
{
    writeAllCatalogues(1);
    Choix_Liste dialog(nullptr, kYouth, 1);
    bool stillOpen = false;
    runModal(dialog, [&] {
        // The first click succeeds. The second is made after the launcher is told to fail, and the
        // dialog must stay open with no prompt.
        child<QPushButton>(dialog, "998")->click();
        launcher.succeed = false;
        child<QPushButton>(dialog, "998")->click();
        stillOpen = dialog.isVisible();
        dialog.reject();
    });
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(launcher.opened.size(), 2);
    // The help file is the program's own, found under the "aides" directory.
    EXPECT_EQ(launcher.opened[0].path, paths::helpFile(QStringLiteral("odra")));
    EXPECT_TRUE(launcher.opened[0].path.endsWith(QStringLiteral("/aides/odra.hlp")));
    EXPECT_TRUE(prompts.shown().isEmpty()) << "a page that cannot be shown is reported by the help viewer";
}

TEST_F(ChoiceListTest, OpensCentredInTheWorkingArea)
{
    writeAllCatalogues(1);
    Choix_Liste dialog(nullptr, kYouth, 1);
    EXPECT_LE(distanceFromWorkingAreaCentre(dialog), 4);
}

} // namespace
} // namespace odra::testing
