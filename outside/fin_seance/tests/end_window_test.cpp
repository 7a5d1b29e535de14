/*
 * Tests of Affiche_Fenetre_Fin as a caller uses it. The fixture installs a FixedAddress whose code
 * each case sets, and enrolLea adds Léa Martin to the roster, optionally marked finished. show()
 * starts a zero-delay timer that fires inside the window's modal loop. It reads the title and
 * message labels, grabs an image, then closes the window with a key or the close button. Tests
 * compare the read texts with the constants of end_texts.h passed through displayText.
 */
#include "outside/fin_seance/end_texts.h"
#include "outside/fin_seance/end_window.h"
#include "outside/fin_seance/fin_seance.h"
#include "platform/main_program.h"
#include "platform/prompts.h"
#include "platform/testing/household_fixture.h"
#include "platform/texts.h"
#include "roster/gestion.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace odra::testing {
namespace {

// The main program's answer to the address-form query.
class FixedAddress final : public MainProgram
{
public:
    // Returns whatever code the test last set, for any learner.
    int addressForm(int) override { return code; }
    void postCommand(int, long, long) override {}
    int code = 0;
};

struct Shown
{
    QString title;
    QString text;
    QImage look;
};

class EndWindowTest : public HouseholdTest
{
protected:
    // Installed for the fixture's lifetime. The address member outlives every call to show().
    EndWindowTest() { env().setMainProgram(&address); }

    // Enrols Léa Martin; returns her learner number.
    int enrolLea(bool finished = false)
    {
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        Donnees_Nom record;
        record.inUse = true;
        record.familyName = "Martin";
        record.firstName = "Léa";
        record.birthYear = "2013";
        record.library = 1;
        record.enrolment = DateSlot::from(QDate(2026, 1, 2));
        // The returned number is what the tests pass as the learner.
        const int n = roster.Rentre_Nom(record, -1);
        if (finished) {
            record.finished = 1;
            // Sets the finished flag of the record just created, under its learner number.
            roster.Termine(record, n);
        }
        return n;
    }

    // Shows the end window and closes it with `closeKey` (or the button).
    Shown show(const QString &text, int learner, int closeKey = 0)
    {
        Shown shown;
        bool opened = false;
        QTimer timer;
        timer.setSingleShot(true);
        // Fires once the timer started below is due, which happens inside Affiche_Fenetre_Fin's
        // exec.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *window = qobject_cast<fin::EndWindow *>(QApplication::activeModalWidget());
            // With no end window up, opened stays false and the check after the call fails.
            if (!window)
                return;
            opened = true;
            shown.title = window->findChild<QLabel *>("titre")->text();
            shown.text = window->findChild<QLabel *>("message")->text();
            shown.look = window->grab().toImage();
            // A key such as Escape, or else a click on the close button.
            if (closeKey)
                QTest::keyClick(window, Qt::Key(closeKey));
            else
                QTest::mouseClick(window->findChild<QPushButton *>("fermer"), Qt::LeftButton);
            if (window->isVisible()) {
                ADD_FAILURE() << "the end window did not close";
                // reject() ends the modal loop so that the test can go on.
                window->reject();
            }
        });
        timer.start(0);
        // Library 1. The wording does not depend on it.
        Affiche_Fenetre_Fin(nullptr, text, learner, 1);
        EXPECT_TRUE(opened);
        return shown;
    }

    FixedAddress address;
};

TEST_F(EndWindowTest, EndOfTheRunSaysGoodbye)
{
    const Shown shown = show(QString(), -1, Qt::Key_Escape);
    EXPECT_EQ(shown.title, "À bientôt !");
    EXPECT_EQ(shown.text, displayText(texts::kEndRunText.toString()));

    // White, framed by the light bands of the program's windows.
    const QImage &look = shown.look;
    const int w = look.width(), h = look.height();
    // The same four band colours seven pixels in from each edge, and white at (20, 20).
    EXPECT_EQ(look.pixelColor(w / 2, 7), QColor(0, 0, 255));
    EXPECT_EQ(look.pixelColor(w - 7, h / 2), QColor(0, 255, 0));
    EXPECT_EQ(look.pixelColor(w / 2, h - 7), QColor(255, 0, 0));
    EXPECT_EQ(look.pixelColor(7, h / 2), QColor(255, 255, 0));
    EXPECT_EQ(look.pixelColor(20, 20), QColor(Qt::white));
}

TEST_F(EndWindowTest, LearnerIsGreetedByNameInTheirAddressForm)
{
    const int lea = enrolLea();
    ASSERT_GE(lea, 0);

    struct Case
    {
        QString text;
        int addressCode;
        QString title;
        QStringView words;
    };
    // Codes 0 and 1 give the full name and formal words, codes 2 and 3 the first name and familiar
    // words. "FININI" switches the title to congratulations.
    const Case cases[] = {
        {QString(), 0, "Bravo, Léa Martin !", texts::kEndPeriodFormal},
        {QString(), 1, "Bravo, Léa Martin !", texts::kEndPeriodFormal},
        {QString(), 2, "Bravo, Léa !", texts::kEndPeriodFamiliar},
        {QString(), 3, "Bravo, Léa !", texts::kEndPeriodFamiliar},
        {"FININI", 1, "Félicitations, Léa Martin !", texts::kTrainingDoneFormal},
        {"FININI", 2, "Félicitations, Léa !", texts::kTrainingDoneFamiliar},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.text).arg(c.addressCode).toStdString());
        address.code = c.addressCode;
        const Shown shown = show(c.text, lea);
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.text, displayText(c.words.toString()));
    }
}

TEST_F(EndWindowTest, FamiliarAndFormalWordsDifferOnlyInAddress)
{
    // Catches a familiar text left with a "vous" in it, or the reverse.
    for (QStringView familiar : {texts::kEndPeriodFamiliar, texts::kTrainingDoneFamiliar}) {
        EXPECT_FALSE(familiar.contains(u"vous", Qt::CaseInsensitive)) << familiar.toString().toStdString();
        EXPECT_FALSE(familiar.contains(u"votre", Qt::CaseInsensitive));
    }
    for (QStringView formal : {texts::kEndPeriodFormal, texts::kTrainingDoneFormal}) {
        // Spaces around the words match them whole rather than as letters inside longer words.
        EXPECT_FALSE(formal.contains(u" tu ", Qt::CaseInsensitive)) << formal.toString().toStdString();
        EXPECT_FALSE(formal.contains(u"ton ", Qt::CaseInsensitive));
        EXPECT_FALSE(formal.contains(u" ta ", Qt::CaseInsensitive));
    }
}

TEST_F(EndWindowTest, RosterDecidesWhenTheCallerCannot)
{
    // The roster marks the training finished: congratulations, even without
    // "FININI".
    const int lea = enrolLea(true);
    address.code = 2;
    // An empty text with a finished roster record still gives congratulations, greeting by first
    // name under code 2.
    EXPECT_EQ(show(QString(), lea).title, "Félicitations, Léa !");

    // A learner the roster does not know is thanked without a name.
    const Shown unknown = show(QString(), 6, Qt::Key_Escape);
    EXPECT_EQ(unknown.title, "Bravo !");
    EXPECT_EQ(unknown.text, displayText(texts::kEndPeriodFamiliar.toString()));
    // A missing learner shows no prompt.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

} // namespace
} // namespace odra::testing
