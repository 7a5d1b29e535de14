/*
 * Exercises the dialog that deletes learners: its list of enrolled names, the question asked for
 * each chosen learner, the progress window and help. SetUp enrols four learners and deletes the
 * fourth directly through Gestion. It also keeps a copy of the roster file, so a test can show
 * that nothing was written. run hands the steps to whenShown before exec, so they act on the open
 * dialog. Steps that expect a question register their own whenShown handler before clicking OK,
 * and results are then read back from the roster by slot.
 */
#include "platform/texts.h"
#include "roster/dialogs/nom_suppression.h"
#include "roster/dialogs/tests/follow_up_fixture.h"
#include "roster/roster_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace odra::testing {
namespace {

class DeletionDialogTest : public FollowUpTest
{
protected:
    void SetUp() override
    {
        enrol({QStringLiteral("PETIT"), QStringLiteral("Jules")});
        // Léa's third field is false. Her question later reads "supprimée" where the others read
        // "supprimé".
        enrol({QStringLiteral("MARTIN"), QStringLiteral("Léa"), false});
        enrol({QStringLiteral("ÉTIENNE"), QStringLiteral("Marc")});
        enrol({QStringLiteral("DURAND"), QStringLiteral("Paul")});
        std::int32_t status = 0;
        // DURAND, slot 3, is deleted here directly. The list must then leave out a deleted record
        // that is still in the file.
        Gestion(nullptr, status).Supprime_Individu(3);
        rosterBefore = readFile(paths::roster());
    }

    static QListWidget *list(Nom_Suppression *dialog) { return child<QListWidget>(dialog, Nom_Suppression::kList); }

    // Clicks the rows, as a user picks learners in the list.
    static void pick(Nom_Suppression *dialog, std::initializer_list<int> rows)
    {
        QListWidget *names = list(dialog);
        for (int row : rows) {
            // The click lands on the row's centre, the way a user would pick it.
            const QRect place = names->visualItemRect(names->item(row));
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, place.center());
        }
    }

    static void click(QWidget *dialog, int id) { child<QPushButton>(dialog, id)->click(); }

    struct Asked
    {
        QString name;
        QString text;
    };
    static Asked asked(Question_Suppression *question)
    {
        return {child<QLineEdit>(question, Question_Suppression::kName)->text(),
                child<QLabel>(question, Question_Suppression::kWillBeDeleted)->text()};
    }

    static bool enrolled(int slot) { return stored(slot).inUse; }

    int run(std::function<void(Nom_Suppression *)> steps)
    {
        Nom_Suppression dialog(nullptr, -1, 3, -1, false, false);
        whenShown<Nom_Suppression>(std::move(steps));
        return dialog.exec();
    }

    QByteArray rosterBefore;
};

TEST_F(DeletionDialogTest, ListsTheEnrolledLearnersByNameWithNothingSelected)
{
    QStringList names;
    QList<int> learnerNumbers;
    bool anySelected = true;
    const int result = run([&](Nom_Suppression *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Suppression d'inscrit(s)"));
        QListWidget *learners = list(dialog);
        for (int row = 0; row < learners->count(); ++row) {
            names << learners->item(row)->text();
            learnerNumbers << learners->item(row)->data(Qt::UserRole).toInt();
        }
        anySelected = !learners->selectedItems().isEmpty();
        click(dialog, Nom_Suppression::kOk); // nobody chosen: closes, nothing asked
    });

    // French order: É with the E's; the deleted learner is not offered.
    EXPECT_EQ(names, (QStringList{QStringLiteral("ÉTIENNE Marc"), QStringLiteral("MARTIN Léa"),
                                  QStringLiteral("PETIT Jules")}));
    // Each row's Qt::UserRole data is the learner's slot. In sorted order that is ÉTIENNE 2,
    // MARTIN 1, PETIT 0.
    EXPECT_EQ(learnerNumbers, (QList<int>{2, 1, 0}));
    EXPECT_FALSE(anySelected);
    EXPECT_EQ(result, Nom_Suppression::kOk);
    EXPECT_EQ(readFile(paths::roster()), rosterBefore);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(DeletionDialogTest, NoForTheFirstAndYesForTheSecondDeletesOnlyTheSecond)
{
    QList<Asked> questions;
    const int result = run([&](Nom_Suppression *dialog) {
        pick(dialog, {1, 2}); // MARTIN Léa, PETIT Jules
        whenShown<Question_Suppression>([&](Question_Suppression *question) {
            questions << asked(question);
            // One question comes per chosen learner, in list order. No spares Léa, and Yes then
            // deletes Jules.
            click(question, Question_Suppression::kNo);
            questions << asked(question);
            click(question, Question_Suppression::kYes);
            EXPECT_FALSE(question->isVisible()) << "the last answer ends the questions";
        });
        click(dialog, Nom_Suppression::kOk);
    });

    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0].name, QStringLiteral("MARTIN Léa"));
    EXPECT_EQ(questions[0].text, QStringLiteral("va être supprimée..."));
    EXPECT_EQ(questions[1].name, QStringLiteral("PETIT Jules"));
    EXPECT_EQ(questions[1].text, QStringLiteral("va être supprimé..."));
    EXPECT_EQ(result, Nom_Suppression::kOk);
    EXPECT_TRUE(enrolled(1));
    EXPECT_FALSE(enrolled(0));
    EXPECT_TRUE(enrolled(2));

    // The freed slot goes to the next learner enrolled; the file does not grow.
    Donnees_Nom newcomer = stored(1);
    newcomer.familyName = QStringLiteral("NOUVEAU");
    std::int32_t status = 0;
    // Jules's freed slot 0 is reused. The roster still holds four records, DURAND's deleted one
    // included.
    EXPECT_EQ(Gestion(nullptr, status).Rentre_Nom(newcomer, -1), 0);
    EXPECT_EQ(readFile(paths::roster()).size(), 4 * Donnees_Nom::kSize);
}

TEST_F(DeletionDialogTest, AllOnTheFirstQuestionDeletesEveryLearnerChosen)
{
    QList<Asked> questions;
    const int result = run([&](Nom_Suppression *dialog) {
        pick(dialog, {0, 1, 2});
        whenShown<Question_Suppression>([&](Question_Suppression *question) {
            questions << asked(question);
            // All answers for every learner still to be asked, so only one question appears.
            click(question, Question_Suppression::kAll);
            EXPECT_FALSE(question->isVisible()) << "no further question";
        });
        click(dialog, Nom_Suppression::kOk);
    });

    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].name, QStringLiteral("ÉTIENNE Marc"));
    EXPECT_EQ(result, Nom_Suppression::kOk);
    for (int slot : {0, 1, 2})
        EXPECT_FALSE(enrolled(slot)) << slot;
    // The count is 0 because DURAND was already deleted in SetUp.
    EXPECT_EQ(Compte_Inscription(), 0);
}

TEST_F(DeletionDialogTest, CancelOnAQuestionDeletesNobodyAndLeavesTheChoiceOpen)
{
    bool stillOpen = false;
    const int result = run([&](Nom_Suppression *dialog) {
        pick(dialog, {0, 2});
        whenShown<Question_Suppression>([&](Question_Suppression *question) {
            click(question, Question_Suppression::kYes); // the first would go...
            click(question, Question_Suppression::kCancel); // ...but cancel spares everyone
        });
        click(dialog, Nom_Suppression::kOk);
        // Cancel on a question returns to the list instead of closing the deletion dialog.
        stillOpen = dialog->isVisible();
        click(dialog, Nom_Suppression::kCancel);
    });

    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, Nom_Suppression::kCancel);
    EXPECT_EQ(readFile(paths::roster()), rosterBefore);
}

TEST_F(DeletionDialogTest, AFailedDeletionIsToldWhileInProgressAndTheOthersStillGo)
{
    // The first deletion cannot write its backup copy.
    files.failOn(FileOp::Save, QStringLiteral("SAUVE.GES"), 1);
    QString progressShown;
    // The failure prompt appears while the progress window is still up. This captures the progress
    // label at that moment.
    prompts.onShow([&](const Message &) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<Etat_Suppression *>(window) && window->isVisible())
                progressShown = window->findChild<QLabel *>()->text();
        }
    });
    const int result = run([&](Nom_Suppression *dialog) {
        pick(dialog, {0, 1}); // ÉTIENNE Marc (slot 2), MARTIN Léa (slot 1)
        whenShown<Question_Suppression>(
            [&](Question_Suppression *question) { click(question, Question_Suppression::kAll); });
        click(dialog, Nom_Suppression::kOk);
    });

    // The message ends with the failed learner's slot, 2 for ÉTIENNE Marc. MARTIN Léa after him is
    // still deleted.
    EXPECT_EQ(prompts.texts(), QStringList{texts::kDeleteLearnersFailed.toString() + QLatin1Char('2')});
    EXPECT_EQ(progressShown, QStringLiteral("Suppression en cours..."));
    EXPECT_EQ(result, Nom_Suppression::kOk);
    EXPECT_TRUE(enrolled(2));
    EXPECT_FALSE(enrolled(1));
    EXPECT_TRUE(enrolled(0));
}

TEST_F(DeletionDialogTest, HelpOpensThePageOnDeletionOrSaysWhyNot)
{
    // With the launcher failing, the dialog still shows no prompt of its own.
    launcher.succeed = false;
    run([&](Nom_Suppression *dialog) {
        click(dialog, Nom_Suppression::kHelp);
        click(dialog, Nom_Suppression::kCancel);
    });

    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened[0].path, paths::helpFile(QStringLiteral("gestion")));
    // The anchor selects the deletion section of the roster help page.
    EXPECT_EQ(launcher.opened[0].anchor, QStringLiteral("suppression"));
    EXPECT_TRUE(prompts.shown().isEmpty()) << "a page that cannot be shown is reported by the help viewer";
}

TEST_F(FollowUpTest, DeletionWithoutAnyLearnerSaysSoAndDoesNotOpen)
{
    // Runs twice, once with no roster file and once with a roster whose only learner is deleted.
    // Both count as having no learner.
    for (const bool rosterExists : {false, true}) {
        SCOPED_TRACE(rosterExists ? "every learner deleted" : "no roster");
        if (rosterExists) {
            enrol({QStringLiteral("SEUL"), QStringLiteral("Max")});
            std::int32_t status = 0;
            Gestion(nullptr, status).Supprime_Individu(0);
        }
        prompts.clear();
        Nom_Suppression dialog(nullptr, -1, 3, -1, false, false);
        // exec returns kCancel without the dialog staying open, after exactly one warning.
        EXPECT_EQ(dialog.exec(), Nom_Suppression::kCancel);
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Il n'y a pas encore d'inscrit !!!"));
        EXPECT_EQ(prompts.shown()[0].icon, Icon::Warning);
        // Opening the dialog only reads the roster. It never creates the file when it is missing.
        EXPECT_EQ(QFile::exists(paths::roster()), rosterExists) << "looking creates no roster";
    }
}

} // namespace
} // namespace odra::testing
