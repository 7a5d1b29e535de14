/*
 * Drives the learner identification dialog through its real widgets. Each test enrols learners,
 * builds an Iden_Nom in one mode, and scripts clicks and typing inside runModal. It then checks
 * the value exec returns, the prompts shown and the busy flags left behind. The helper class finds
 * the list, the name field and the OK button by their object names, so every check goes through
 * what a user would see. Results are compared as kCancelled, kRefused or kChosen plus the
 * learner's roster slot, and the drive kind set through files decides how a learner already at
 * work is handled.
 */
#include "roster/dialogs/tests/enrolment_fixture.h"

#include "platform/texts.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/dialogs/iden_nom.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace odra::testing {
namespace {

// Shared helpers; each one looks its widget up again by object name, so it works on any dialog
// built in a test.
class IdenNomTest : public EnrolmentTest
{
protected:
    // Slots: 0 Martin Paul, 1 dupont Zoé, 2 Dupont Alice, 3 Élie Jean.
    void enrolFour()
    {
        // Each enrol must return the next slot, so a slot number used in a later check can be read
        // straight from this list.
        ASSERT_EQ(enrol(QStringLiteral("Martin"), QStringLiteral("Paul")), 0);
        ASSERT_EQ(enrol(QStringLiteral("dupont"), QStringLiteral("Zoé")), 1);
        ASSERT_EQ(enrol(QStringLiteral("Dupont"), QStringLiteral("Alice")), 2);
        ASSERT_EQ(enrol(QStringLiteral("Élie"), QStringLiteral("Jean")), 3);
    }

    static QStringList listed(QDialog &dialog)
    {
        QStringList texts;
        QListWidget *list = child<QListWidget>(dialog, "5016");
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    static QString selected(QDialog &dialog)
    {
        const QList<QListWidgetItem *> items = child<QListWidget>(dialog, "5016")->selectedItems();
        // An empty string stands for no selection, so tests can check isEmpty whatever the list
        // holds.
        return items.isEmpty() ? QString() : items.first()->text();
    }

    static void clickItem(QDialog &dialog, const QString &text)
    {
        QListWidget *list = child<QListWidget>(dialog, "5016");
        // Matching is exact and case-sensitive, and the count must be one, so a duplicate display
        // name stops the test here instead of clicking the wrong row.
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // Clicks the centre of the item's rectangle on the viewport, which is the widget that
        // receives mouse events in a list view.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    static void typeName(QDialog &dialog, const QString &text)
    {
        QLineEdit *edit = child<QLineEdit>(dialog, "5017");
        // Clearing first makes each call replace the field's text instead of adding to it, so each
        // search starts fresh.
        edit->clear();
        typeInto(edit, text);
    }

    static void clickOk(QDialog &dialog) { QTest::mouseClick(child<QPushButton>(dialog, "1"), Qt::LeftButton); }
    static void markBusy(int learner) { Resultat().Rentre_Travail(learner, true); }
    // Any non-zero value from the store counts as busy.
    static bool busy(int learner) { return Resultat().Verification_Travail(learner) != 0; }
};

TEST_F(IdenNomTest, ListIsSortedAndTypingSelectsTheFirstMatch)
{
    enrolFour();
    // Another learner: family names differ by their case.
    ASSERT_EQ(enrol(QStringLiteral("MARTIN"), QStringLiteral("paul")), 4);
    Iden_Nom dialog(nullptr, Iden_Nom::kTraining);
    const int result = runModal(dialog, [&] {
        // Letter case ignored, equal names in slot order, É with the E.
        EXPECT_EQ(listed(dialog),
                  (QStringList{"Dupont Alice", "dupont Zoé", "Élie Jean", "Martin Paul", "MARTIN paul"}));
        // Each item keeps its roster slot under Qt::UserRole. Row 1 (dupont Zoé) is slot 1, row 3
        // (Martin Paul) is slot 0 and row 4 (MARTIN paul) is slot 4, so rows are not in slot
        // order.
        QListWidget *list = child<QListWidget>(dialog, "5016");
        EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), 1);
        EXPECT_EQ(list->item(3)->data(Qt::UserRole).toInt(), 0);
        EXPECT_EQ(list->item(4)->data(Qt::UserRole).toInt(), 4);
        EXPECT_TRUE(selected(dialog).isEmpty());

        // Matching ignores letter case and runs over the whole shown name, family name then first
        // name, so "DUPONT z" passes Dupont Alice by and stops at dupont Zoé.
        typeName(dialog, QStringLiteral("DUPONT z"));
        EXPECT_EQ(selected(dialog), QStringLiteral("dupont Zoé"));
        typeName(dialog, QStringLiteral("du"));
        EXPECT_EQ(selected(dialog), QStringLiteral("Dupont Alice"));
        EXPECT_EQ(child<QLineEdit>(dialog, "5017")->text(), QStringLiteral("du")); // what was typed stays
        // A text that matches no name leaves nothing selected instead of keeping the previous
        // choice.
        typeName(dialog, QStringLiteral("x"));
        EXPECT_TRUE(selected(dialog).isEmpty());
        typeName(dialog, QStringLiteral("élie"));
        EXPECT_EQ(selected(dialog), QStringLiteral("Élie Jean"));

        // Choosing from the list shows the whole name, and the name shown
        // does not send the selection to an earlier look-alike.
        clickItem(dialog, QStringLiteral("MARTIN paul"));
        EXPECT_EQ(child<QLineEdit>(dialog, "5017")->text(), QStringLiteral("MARTIN paul"));
        EXPECT_EQ(selected(dialog), QStringLiteral("MARTIN paul"));
        clickOk(dialog);
    });
    // kChosen plus 4: the result carries the slot kept under UserRole, not the row number.
    EXPECT_EQ(result, Iden_Nom::kChosen + 4);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(IdenNomTest, ResultsOfTheWaysOut)
{
    enrolFour();
    // Each case runs on a new dialog, so no selection or typed text carries over from the case
    // before.
    struct Case
    {
        const char *name;
        std::function<void(QDialog &)> act;
        int expected;
    };
    const Case cases[] = {
        {"cancel", [](QDialog &d) { QTest::mouseClick(child<QPushButton>(d, "2"), Qt::LeftButton); },
         Iden_Nom::kCancelled},
        {"escape", [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }, Iden_Nom::kCancelled},
        {"ok without a selection", [](QDialog &d) { clickOk(d); }, Iden_Nom::kCancelled},
        {"ok after typing nothing found",
         [](QDialog &d) {
             typeName(d, QStringLiteral("Zz"));
             clickOk(d);
         },
         Iden_Nom::kCancelled},
        {"double click",
         [](QDialog &d) {
             QListWidget *list = child<QListWidget>(d, "5016");
             // Row 2 is Élie Jean, which the sort puts after the two Dupont rows; its slot is 3,
             // hence kChosen + 3.
             const QPoint at = list->visualItemRect(list->item(2)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); // a double click's first press
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
         },
         Iden_Nom::kChosen + 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Iden_Nom dialog(nullptr, Iden_Nom::kHistory);
        EXPECT_EQ(runModal(dialog, [&] { c.act(dialog); }), c.expected);
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(IdenNomTest, EachModeShowsItsOwnTitlePicture)
{
    enrolFour();
    for (int mode : {Iden_Nom::kTraining, Iden_Nom::kHistory, Iden_Nom::kFreeChoice}) {
        Iden_Nom dialog(nullptr, mode);
        // Exactly one of the three labels must exist for a mode: the one whose number is 13010
        // plus the mode value.
        for (int picture = 13010; picture <= 13012; ++picture) {
            auto *label = dialog.findChild<QLabel *>(QString::number(picture));
            EXPECT_EQ(label != nullptr, picture == 13010 + mode) << mode << " " << picture;
        }
    }
}

TEST_F(IdenNomTest, BusyLearnerOnANetworkDriveIsRefused)
{
    enrolFour();
    markBusy(0);
    // On a remote drive, a learner marked busy is refused as soon as the name is clicked.
    files.setDriveKind(DriveKind::Remote);
    Iden_Nom dialog(nullptr, Iden_Nom::kTraining);
    const int result = runModal(dialog, [&] {
        clickItem(dialog, QStringLiteral("Martin Paul"));
        // Clicking a refused learner leaves neither the name in the field nor a selection in the
        // list.
        EXPECT_TRUE(child<QLineEdit>(dialog, "5017")->text().isEmpty());
        EXPECT_TRUE(selected(dialog).isEmpty());
        clickOk(dialog);
    });
    EXPECT_EQ(result, Iden_Nom::kCancelled);
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[0].text, texts::kLearnerBusyOnNetwork.toString());
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);
    EXPECT_EQ(prompts.shown()[1].text,
              QStringLiteral("Lancez la réparation des inscrits, par la commande [GESTION + RÉPARATION]"));
    EXPECT_EQ(prompts.shown()[1].icon, Icon::Information);
    // Both prompts carry the learner's name as their title.
    EXPECT_EQ(titles(), QStringList(2, QStringLiteral("Martin Paul")));
    EXPECT_TRUE(busy(0)); // only a person may decide that nobody is at work

    // Typed rather than clicked, the name is refused at OK.
    prompts.clear();
    Iden_Nom typed(nullptr, Iden_Nom::kTraining);
    const int typedResult = runModal(typed, [&] {
        // "mart" selects Martin Paul by prefix, the only match among the four. Here the check
        // comes only at OK, which gives kRefused instead of kCancelled and a single prompt.
        typeName(typed, QStringLiteral("mart"));
        clickOk(typed);
    });
    EXPECT_EQ(typedResult, Iden_Nom::kRefused);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Cet personne est déjà en train de faire une série")});
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Martin Paul")});
}

TEST_F(IdenNomTest, BusyLearnerOnALocalDiskIsFreedByTheRepair)
{
    enrolFour();
    markBusy(1);
    markBusy(3);
    // On a fixed disk, clicking a busy learner rebuilds the busy flags with everyone freed, so
    // dupont Zoé is chosen even though slots 1 and 3 were marked.
    files.setDriveKind(DriveKind::Fixed);
    Iden_Nom dialog(nullptr, Iden_Nom::kFreeChoice);
    const int result = runModal(dialog, [&] {
        clickItem(dialog, QStringLiteral("dupont Zoé"));
        EXPECT_EQ(child<QLineEdit>(dialog, "5017")->text(), QStringLiteral("dupont Zoé"));
        clickOk(dialog);
    });
    EXPECT_EQ(result, Iden_Nom::kChosen + 1);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(u'|').toStdString();
    // Every learner is freed: one zero byte per roster slot.
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(4, '\0'));
}

TEST_F(IdenNomTest, BusyFlagsThatCannotBeRebuiltAreReported)
{
    enrolFour();
    markBusy(2);
    files.setDriveKind(DriveKind::Fixed);
    // Saving the file named here fails, so the flags cannot be rebuilt and the learner stays
    // refused.
    files.failOn(FileOp::Save, QStringLiteral("OUVRE.TUL"));
    Iden_Nom dialog(nullptr, Iden_Nom::kTraining);
    runModal(dialog, [&] {
        clickItem(dialog, QStringLiteral("Dupont Alice"));
        EXPECT_TRUE(child<QLineEdit>(dialog, "5017")->text().isEmpty());
        // reject closes the dialog directly; this case only checks the prompt and the empty field.
        dialog.reject();
    });
    EXPECT_EQ(prompts.texts(), QStringList{texts::kLearnerBusy.toString()});
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Dupont Alice")});
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);
}

TEST_F(IdenNomTest, BusyLearnerOnARemovableDriveIsOnlyRefusedAtOk)
{
    enrolFour();
    markBusy(0);
    // On a removable drive the click is accepted silently and the name filled in; the refusal
    // comes only at OK, and the busy flag stays set.
    files.setDriveKind(DriveKind::Removable);
    Iden_Nom dialog(nullptr, Iden_Nom::kTraining);
    const int result = runModal(dialog, [&] {
        clickItem(dialog, QStringLiteral("Martin Paul"));
        EXPECT_EQ(child<QLineEdit>(dialog, "5017")->text(), QStringLiteral("Martin Paul"));
        EXPECT_TRUE(prompts.shown().isEmpty());
        clickOk(dialog);
    });
    EXPECT_EQ(result, Iden_Nom::kRefused);
    EXPECT_EQ(prompts.texts(), QStringList{texts::kLearnerAlreadyTraining.toString()});
    EXPECT_TRUE(busy(0));
}

TEST_F(IdenNomTest, WithoutRosterOrLearnerNobodyIsIdentified)
{
    const QString noLearner = QStringLiteral("Il n'y a pas encore d'inscrit !!!");
    {
        // No roster exists yet, so exec returns kRefused without showing the dialog, and the check
        // below shows the call creates no roster file.
        Iden_Nom dialog(nullptr, Iden_Nom::kTraining);
        EXPECT_EQ(dialog.exec(), Iden_Nom::kRefused);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_FALSE(QFile::exists(paths::roster()));

    enrolFour();
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    // Deleting every learner leaves a roster file with nobody in it, which differs from having no
    // roster file at all.
    for (int slot = 0; slot < 4; ++slot)
        ASSERT_TRUE(roster.Supprime_Individu(slot));
    {
        Iden_Nom dialog(nullptr, Iden_Nom::kHistory);
        // With an empty roster the result is kCancelled, unlike the kRefused given when the file
        // is missing.
        EXPECT_EQ(dialog.exec(), Iden_Nom::kCancelled);
    }
    // Counted over both dialogs together: two warnings, each with the same text and icon.
    ASSERT_EQ(prompts.shown().size(), 2);
    for (const Message &message : prompts.shown()) {
        EXPECT_EQ(message.text, noLearner);
        EXPECT_EQ(message.icon, Icon::Warning);
    }
}

} // namespace
} // namespace odra::testing
