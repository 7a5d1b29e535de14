/*
 * Tests the Consigne_B dialog through its widgets. It checks the value exec() returns for each way
 * out, the labels compared with instructionWords for the same series and form, the replay-only
 * labels, the Series T library lookup and the dialog's position on screen. Labels are found by
 * object name, so renaming one in the dialog breaks these checks. enrol writes learners of a
 * chosen library through the roster.
 */
#include "outside/consignes/consigne_b.h"
#include "outside/consignes/instruction_words.h"
#include "platform/prompts.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "roster/gestion.h"

#include <QLabel>
#include <QPushButton>

namespace odra::testing {
namespace {

class ConsigneTest : public HouseholdTest
{
protected:
    // Enrols a learner of that library; returns the learner number.
    int enrol(const QString &firstName, int library)
    {
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        Donnees_Nom record;
        record.inUse = true;
        record.familyName = QStringLiteral("Martin");
        record.firstName = firstName;
        record.birthYear = QStringLiteral("1980");
        // This is the field the Series T dialog reads back; 2 selects the adult words.
        record.library = library;
        record.enrolment = DateSlot::from(QDate(2026, 1, 2));
        // The Series T test asserts the returned number is not negative before using it as a
        // learner.
        return roster.Rentre_Nom(record, -1);
    }

    // Yields an empty string when no label has that name, so a missing label would pass an
    // expectation of empty text; the absence checks therefore call findChild directly.
    static QString labelText(const QDialog &dialog, const char *name)
    {
        auto *label = child<QLabel>(dialog, QString::fromLatin1(name));
        return label ? label->text() : QString();
    }
};

TEST_F(ConsigneTest, StartGivesOneAndBackOrEscapeGiveZero)
{
    struct Case
    {
        const char *button; // nullptr: Escape
        int result;
    };
    // Escape goes through QDialog's own reject handling, so it returns 0 just as the back button
    // does.
    for (const Case c : {Case{"commencer", 1}, Case{"retour", 0}, Case{nullptr, 0}}) {
        SCOPED_TRACE(c.button ? c.button : "Escape");
        Consigne_B dialog(nullptr, 3, 0, 0, false);
        const int result = runModal(dialog, [&] {
            if (c.button)
                QTest::mouseClick(child<QPushButton>(dialog, QString::fromLatin1(c.button)), Qt::LeftButton);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(result, c.result);
    }
    // Enter starts: the start button is the default one.
    Consigne_B dialog(nullptr, 0, 2, 0, false);
    // Address code 2 and series A widen the coverage to the familiar form; Return triggers a
    // QDialog's default button.
    EXPECT_EQ(runModal(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Return); }), 1);
}

TEST_F(ConsigneTest, ShowsTheSeriesWordsInTheLearnersForm)
{
    for (int code : {0, 1, 2, 3}) {
        SCOPED_TRACE(code);
        // Codes 0 and 1 are formal, 2 and 3 familiar; each is compared with the words computed for
        // that form.
        const bool formal = code < 2;
        Consigne_B dialog(nullptr, 1, code, 0, false);
        // Library 1 is passed because only Series T depends on it.
        const consignes::InstructionWords words = consignes::instructionWords(1, formal, false, 1);
        // The caption does not change with the form of address, so one literal fits all four
        // codes.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Consignes — Série B"));
        EXPECT_EQ(labelText(dialog, "titre"), QStringLiteral("Série B"));
        EXPECT_EQ(labelText(dialog, "sous_titre"), words.subtitle);
        // Compared after simplified(), so differences in whitespace and in line breaks between
        // paragraphs do not count; the closing words below are compared exactly.
        EXPECT_EQ(labelText(dialog, "consigne").simplified(), displayText(words.steps).simplified());
        EXPECT_EQ(labelText(dialog, "duree"), words.duration);
        EXPECT_EQ(labelText(dialog, "a_la_fin"), displayText(words.atTheEnd));
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("historique")), nullptr);
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("rappel")), nullptr);
    }
}

TEST_F(ConsigneTest, HistoryVariantIsMarkedAndSaysItReplays)
{
    // Series E in the familiar form (code 2), as a replay.
    Consigne_B dialog(nullptr, 4, 2, 0, true);
    const consignes::InstructionWords words = consignes::instructionWords(4, false, true, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Historique — Série E"));
    EXPECT_EQ(labelText(dialog, "historique"), QStringLiteral("Historique"));
    EXPECT_EQ(labelText(dialog, "rappel"), displayText(words.lead));
    EXPECT_EQ(labelText(dialog, "consigne").simplified(), displayText(words.steps).simplified());
    EXPECT_EQ(labelText(dialog, "a_la_fin"), displayText(words.atTheEnd));
    EXPECT_EQ(runModal(dialog, [&] {
                  QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("commencer")), Qt::LeftButton);
              }),
              1);
}

TEST_F(ConsigneTest, SeriesTReadsTheLearnersLibrary)
{
    const int youth = enrol(QStringLiteral("Léa"), 1);
    const int adult = enrol(QStringLiteral("Paul"), 2);
    ASSERT_GE(youth, 0);
    ASSERT_GE(adult, 0);

    Consigne_B forYouth(nullptr, 6, 0, youth, false);
    Consigne_B forAdult(nullptr, 6, 0, adult, false);
    // Learner 5 was never enrolled; the next checks expect the youth words for that learner.
    Consigne_B forNobody(nullptr, 6, 0, 5, false); // no such learner
    EXPECT_EQ(labelText(forYouth, "sous_titre"), consignes::instructionWords(6, true, false, 1).subtitle);
    EXPECT_EQ(labelText(forAdult, "sous_titre"), consignes::instructionWords(6, true, false, 2).subtitle);
    EXPECT_EQ(labelText(forNobody, "sous_titre"), labelText(forYouth, "sous_titre"));
    // Expects no prompt to have been recorded, so the missing learner is handled without telling
    // the user.
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ConsigneTest, OpensCentredInTheWorkingArea)
{
    Consigne_B dialog(nullptr, 5, 0, 0, false);
    // 4 is the slack the check allows between the dialog's centre and the centre of the working
    // area.
    EXPECT_LE(distanceFromWorkingAreaCentre(dialog), 4);
}

} // namespace
} // namespace odra::testing
