/*
 * Tests the learner dialog Dia_Inscript and the enrolNewLearner command end to end. Each test
 * seeds the roster through the fixture, runs the dialog modally while a callback fills its fields
 * by object name and presses OK, then checks exec()'s result, the prompts shown and the bytes
 * written. Slot -1 opens an empty form for a new learner, and a slot index opens that learner for
 * editing. Field names follow fill: 5512 is the family name, 5506 the first name, 5507 the year,
 * 5020 and 5021 the sex, 5018 the familiar address, and 31024 and 31025 the youth and adult
 * library.
 */
#include "roster/dialogs/tests/enrolment_fixture.h"

#include "platform/texts.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dia_inscript.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/dialogs/enrolment.h"
#include "roster/roster_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtEndian>

namespace odra::testing {
namespace {

struct Typed
{
    QString family;
    QString first;
    QString year;
    char sex; // 'M', 'F', or 0 for none
};

class DiaInscriptTest : public EnrolmentTest
{
protected:
    // Selecting all and pressing Backspace empties the field first, so typing replaces an earlier
    // value, such as a year that has already chosen the defaults.
    static void type(QDialog &dialog, const char *field, const QString &text)
    {
        QLineEdit *edit = child<QLineEdit>(dialog, field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeInto(edit, text);
    }

    // A sex of 0 clicks neither radio button, so the form is left without one.
    static void fill(QDialog &dialog, const Typed &typed)
    {
        type(dialog, "5512", typed.family);
        type(dialog, "5506", typed.first);
        type(dialog, "5507", typed.year);
        if (typed.sex == 'M')
            child<QRadioButton>(dialog, "5020")->click();
        if (typed.sex == 'F')
            child<QRadioButton>(dialog, "5021")->click();
    }

    static void clickOk(QDialog &dialog) { QTest::mouseClick(child<QPushButton>(dialog, "1"), Qt::LeftButton); }

    // Fills a new-learner dialog, presses OK and returns what exec() gave.
    int enrolThroughDialog(const Typed &typed)
    {
        Dia_Inscript dialog(nullptr, -1);
        return runModal(dialog, [&] {
            fill(dialog, typed);
            clickOk(dialog);
        });
    }

    // Reads four bytes at the offset as a little-endian signed integer, with no alignment needed.
    static qint32 int32At(const QByteArray &record, qsizetype offset)
    {
        return qFromLittleEndian<qint32>(record.constData() + offset);
    }
};

TEST_F(DiaInscriptTest, NewLearnerIsStoredWithTheBytesOfTheForm)
{
    // The clock is set to 1 June 2020, so the default enrolment date reads 1/6/2020 and the 2006
    // birth year gives age 14.
    clock.setDate(QDate(2020, 6, 1));
    // One learner is already at slot 0, so the dialog stores at slot 1.
    ASSERT_EQ(enrol(QStringLiteral("Martin"), QStringLiteral("Paul")), 0);

    Dia_Inscript dialog(nullptr, -1);
    const int result = runModal(dialog, [&] {
        EXPECT_EQ(child<QLineEdit>(dialog, "5025")->text(), QStringLiteral("1/6/2020"));
        // A name longer than the roster keeps is cut to its first 15 characters.
        fill(dialog, {QStringLiteral("DELAPORTE-MARTINEZ"), QStringLiteral("Zoé"), QStringLiteral("2006"), 'F'});
        clickOk(dialog);
    });

    // exec() returns kStored plus the slot used: here slot 1, so kStored + 1.
    EXPECT_EQ(result, Dia_Inscript::kStored + 1);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(u'|').toStdString();
    const QByteArray roster = rosterBytes();
    // Two fixed-size records: the first comes from enrol, the second from the dialog.
    ASSERT_EQ(roster.size(), 2 * Donnees_Nom::kSize);
    const QByteArray record = roster.mid(Donnees_Nom::kSize);
    EXPECT_EQ(record[0], 1);
    // 18 letters are typed and 15 kept, followed by a terminating zero that fills the 16-byte
    // field.
    EXPECT_EQ(record.mid(1, 16), QByteArray("DELAPORTE-MARTI\0", 16));
    // The accented letter takes one byte, so "Zoé" is three bytes followed by a zero.
    EXPECT_EQ(record.mid(17, 4), QByteArray("Zo\xE9\0", 4));
    EXPECT_EQ(record.mid(33, 5), QByteArray("2006\0", 5));
    EXPECT_EQ(record[38], 1); // 14 years old: "tu"
    EXPECT_EQ(record[40], 0);
    EXPECT_EQ(int32At(record, 45), 1);
    EXPECT_EQ(int32At(record, 53), 1);
    EXPECT_EQ(int32At(record, 61), 0);
    // This is the enrolment date taken from the clock: year 2020 as a 32-bit integer at 65, then
    // day 1 and month 6 as single bytes at 69 and 70.
    EXPECT_EQ(int32At(record, 65), 2020);
    EXPECT_EQ(record[69], 1);
    EXPECT_EQ(record[70], 6);
    EXPECT_EQ(int32At(record, 1541), 1);
    // The new learner has a free busy flag of his or her own.
    const QByteArray flags = readFile(paths::busyFlags());
    // Byte 1 belongs to slot 1, the new learner.
    ASSERT_GE(flags.size(), 2);
    EXPECT_EQ(flags[1], 0);
}

TEST_F(DiaInscriptTest, FormIsCheckedInOrderAndTheFocusGoesToTheFault)
{
    const QString incomplete = texts::kDataIncomplete.toString();
    const QString tooEarly = texts::kBirthYearTooEarly.toString();
    struct Case
    {
        Typed typed;
        QString message;
        const char *focus;
    };
    // Cases run from the first field to the last, and the focus shows which check fired first.
    // "19" is wrong, but the missing first name is reported before it. "190" has only three digits
    // and counts as incomplete, 1904 is too early, a missing sex puts the focus on the first sex
    // button, and blanks alone count as an empty family name.
    const Case cases[] = {
        {{"", "", "", 0}, incomplete, "5512"},
        {{"Dupont", "", "19", 0}, incomplete, "5506"},
        {{"Dupont", "Marie", "", 'F'}, incomplete, "5507"},
        {{"Dupont", "Marie", "190", 'F'}, incomplete, "5507"},
        {{"Dupont", "Marie", "1904", 0}, tooEarly, "5507"},
        {{"Dupont", "Marie", "1950", 0}, incomplete, "5020"},
        {{"   ", "Marie", "1950", 'F'}, incomplete, "5512"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.family.toStdString() + "/" + c.typed.first.toStdString() + "/"
                     + c.typed.year.toStdString());
        prompts.clear();
        Dia_Inscript dialog(nullptr, -1);
        QString focused;
        bool stayedOpen = false;
        const int result = runModal(dialog, [&] {
            // Waiting for activation makes the focus read after OK belong to the dialog, not to
            // another window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            fill(dialog, c.typed);
            clickOk(dialog);
            // A refused form leaves the dialog open, so its state is read here before reject()
            // closes it.
            stayedOpen = dialog.isVisible();
            if (QWidget *focus = QApplication::focusWidget())
                focused = focus->objectName();
            dialog.reject();
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(result, Dia_Inscript::kCancelled);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, c.message);
        EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("ATTENTION..."));
        EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);
        EXPECT_EQ(focused, QString::fromLatin1(c.focus));
    }
    // None of the refused forms wrote a record.
    EXPECT_TRUE(rosterBytes().isEmpty());

    // The first year accepted.
    prompts.clear();
    // 1905 is the earliest year that passes the too-early check. It is stored at slot 0 because
    // the roster is empty.
    EXPECT_EQ(enrolThroughDialog({"Dupont", "Marie", "1905", 'F'}), Dia_Inscript::kStored);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(storedAt(0).birthYear, QStringLiteral("1905"));
}

TEST_F(DiaInscriptTest, YearOfBirthSetsTheAddressAndTheLibrary)
{
    // With the clock at 10 May 2020, 2004 gives 16 years and 2003 gives 17.
    clock.setDate(QDate(2020, 5, 10));
    struct Case
    {
        const char *year;
        bool familiar;
        bool youth;
    };
    // 2004 is exactly 16 years before: still "tu" and the children's library.
    for (const Case c : {Case{"2000", false, false}, Case{"2006", true, true}, Case{"2004", true, true},
                         Case{"2003", false, false}}) {
        SCOPED_TRACE(c.year);
        Dia_Inscript dialog(nullptr, -1);
        runModal(dialog, [&] {
            // The opposite defaults first, to see the year change them.
            type(dialog, "5507", c.familiar ? QStringLiteral("1950") : QStringLiteral("2015"));
            type(dialog, "5507", QString::fromLatin1(c.year));
            EXPECT_EQ(child<QCheckBox>(dialog, "5018")->isChecked(), c.familiar);
            EXPECT_EQ(child<QRadioButton>(dialog, "31024")->isChecked(), c.youth);
            EXPECT_EQ(child<QRadioButton>(dialog, "31025")->isChecked(), !c.youth);
            dialog.reject();
        });
    }

    // The user may still choose otherwise; the record follows the form.
    Dia_Inscript dialog(nullptr, -1);
    const int result = runModal(dialog, [&] {
        fill(dialog, {"Petit", "Léo", "2012", 'M'});
        // Unticking familiar and choosing adult after the year overrides what the year chose, and
        // the record keeps the user's choice, library 2.
        child<QCheckBox>(dialog, "5018")->click();
        child<QRadioButton>(dialog, "31025")->click();
        clickOk(dialog);
    });
    ASSERT_EQ(result, Dia_Inscript::kStored);
    EXPECT_FALSE(storedAt(0).familiar);
    EXPECT_TRUE(storedAt(0).male);
    EXPECT_EQ(storedAt(0).library, 2);
}

TEST_F(DiaInscriptTest, YearFieldTakesFourDigitsOnly)
{
    Dia_Inscript dialog(nullptr, -1);
    runModal(dialog, [&] {
        // Letters are dropped and digits kept up to four: 2, 0, 1 and 0 are taken and the final 5
        // is refused, giving 2010.
        type(dialog, "5507", QStringLiteral("2a0b1x05"));
        EXPECT_EQ(child<QLineEdit>(dialog, "5507")->text(), QStringLiteral("2010"));
        dialog.reject();
    });
}

TEST_F(DiaInscriptTest, DuplicateOrFullDiskStoresNothingAndCloses)
{
    ASSERT_EQ(enrol(QStringLiteral("Dupont"), QStringLiteral("Marie")), 0);
    const QByteArray before = rosterBytes();

    // "MARIE" still matches "Marie", so the duplicate check ignores case. The refusal writes
    // nothing and creates no busy flags file.
    EXPECT_EQ(enrolThroughDialog({"Dupont", "MARIE", "2006", 'F'}), Dia_Inscript::kCancelled);
    EXPECT_EQ(prompts.texts(), QStringList{texts::kAlreadyEnrolled.toString()});
    EXPECT_EQ(rosterBytes(), before);
    EXPECT_FALSE(QFile::exists(paths::busyFlags()));

    prompts.clear();
    // With 100 free bytes the store is refused and the roster stays as it was. The message carries
    // a CR LF line break.
    files.setFreeBytes(100);
    EXPECT_EQ(enrolThroughDialog({"Durand", "Luc", "2006", 'M'}), Dia_Inscript::kCancelled);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Inscription Impossible : \r\nPlus assez de place sur le disque."));
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);
    EXPECT_EQ(rosterBytes(), before);
    EXPECT_FALSE(QFile::exists(paths::busyFlags()));
}

TEST_F(DiaInscriptTest, EditChangesTheIdentityAndKeepsTheTraining)
{
    // Slot 0 is taken by Martin, so the edited learner sits at slot 1. Termine rewrites slot 1
    // with training progress that the dialog must not touch.
    ASSERT_EQ(enrol(QStringLiteral("Martin"), QStringLiteral("Paul")), 0);
    Donnees_Nom stored = learner(QStringLiteral("Durand"), QStringLiteral("Jean"), 2);
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    ASSERT_EQ(roster.Rentre_Nom(stored, -1), 1);
    stored.birthYear = QStringLiteral("1980");
    stored.male = true;
    stored.completedPlans = 3;
    stored.nextSeries = 4;
    stored.advice = 7;
    stored.trainingSeconds = 3600.0;
    stored.dates[0] = DateSlot::from(QDate(2019, 4, 1));
    stored.setTextUsed(2, 5);
    roster.Termine(stored, 1);

    // Slot 1 opens the dialog on the stored learner, prefilled from the record.
    Dia_Inscript dialog(nullptr, 1);
    const int result = runModal(dialog, [&] {
        EXPECT_EQ(child<QLineEdit>(dialog, "5512")->text(), QStringLiteral("Durand"));
        EXPECT_EQ(child<QLineEdit>(dialog, "5506")->text(), QStringLiteral("Jean"));
        EXPECT_EQ(child<QLineEdit>(dialog, "5507")->text(), QStringLiteral("1980"));
        EXPECT_FALSE(child<QCheckBox>(dialog, "5018")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(dialog, "5020")->isChecked());
        EXPECT_EQ(child<QLineEdit>(dialog, "5025")->text(), QStringLiteral("5/3/2019"));
        QRadioButton *adult = child<QRadioButton>(dialog, "31025");
        EXPECT_TRUE(adult->isChecked());
        // When editing, both library buttons are hidden, so the year typed later cannot change the
        // library.
        EXPECT_FALSE(adult->isVisibleTo(&dialog));
        EXPECT_FALSE(child<QRadioButton>(dialog, "31024")->isVisibleTo(&dialog));

        type(dialog, "5506", QStringLiteral("Jeanne"));
        type(dialog, "5507", QStringLiteral("2012")); // a child now: "tu", but the level stays
        child<QRadioButton>(dialog, "5021")->click();
        // A 2012 birth year ticks the familiar box even when editing.
        EXPECT_TRUE(child<QCheckBox>(dialog, "5018")->isChecked());
        EXPECT_TRUE(adult->isChecked());
        clickOk(dialog);
    });

    EXPECT_EQ(result, Dia_Inscript::kStored);
    EXPECT_TRUE(prompts.shown().isEmpty());
    ASSERT_EQ(rosterBytes().size(), 2 * Donnees_Nom::kSize);
    // The edited record is rewritten in place at slot 1, and slot 0 is left untouched.
    const Donnees_Nom edited = storedAt(1);
    EXPECT_EQ(edited.firstName, QStringLiteral("Jeanne"));
    EXPECT_EQ(edited.birthYear, QStringLiteral("2012"));
    EXPECT_TRUE(edited.familiar);
    EXPECT_FALSE(edited.male);
    EXPECT_TRUE(edited.inUse);
    EXPECT_EQ(edited.learner, 1);
    EXPECT_EQ(edited.library, 2);
    // The training fields come back unchanged: plans, series, enrolment date, advice, seconds,
    // dates and used texts.
    EXPECT_EQ(edited.completedPlans, 3);
    EXPECT_EQ(edited.nextSeries, 4);
    EXPECT_EQ(edited.enrolment, DateSlot::from(QDate(2019, 3, 5)));
    EXPECT_EQ(edited.advice, 7);
    EXPECT_EQ(edited.trainingSeconds, 3600.0);
    EXPECT_EQ(edited.lastDate(), QDate(2019, 4, 1));
    EXPECT_TRUE(edited.isTextUsed(2, 5));
    EXPECT_EQ(storedAt(0).firstName, QStringLiteral("Paul"));
}

TEST_F(DiaInscriptTest, EditIntoAnotherLearnersIdentityWritesNothing)
{
    ASSERT_EQ(enrol(QStringLiteral("Martin"), QStringLiteral("Paul")), 0);
    ASSERT_EQ(enrol(QStringLiteral("Durand"), QStringLiteral("Jean")), 1);
    const QByteArray before = rosterBytes();

    Dia_Inscript dialog(nullptr, 1);
    const int result = runModal(dialog, [&] {
        // Renaming slot 1 to Martin paul collides with slot 0 despite the case, so the dialog
        // refuses and the file stays the same byte for byte.
        type(dialog, "5512", QStringLiteral("Martin"));
        type(dialog, "5506", QStringLiteral("paul"));
        child<QRadioButton>(dialog, "5020")->click();
        clickOk(dialog);
    });
    EXPECT_EQ(result, Dia_Inscript::kCancelled);
    EXPECT_EQ(prompts.texts(), QStringList{texts::kAlreadyEnrolled.toString()});
    EXPECT_EQ(rosterBytes(), before);
}

TEST_F(DiaInscriptTest, EditOfALearnerNoLongerEnrolledIsReported)
{
    ASSERT_EQ(enrol(QStringLiteral("Martin"), QStringLiteral("Paul")), 0);
    std::int32_t status = 0;
    // Slot 0 is deleted and slot 5 was never used.
    ASSERT_TRUE(Gestion(nullptr, status).Supprime_Individu(0));
    prompts.clear();

    for (int slot : {0, 5}) {
        Dia_Inscript dialog(nullptr, slot);
        // exec() is called directly: for a missing learner the dialog returns kCancelled without
        // waiting for input, or this loop would block.
        EXPECT_EQ(dialog.exec(), Dia_Inscript::kCancelled);
    }
    // One kLearnerGone message is shown for each slot.
    EXPECT_EQ(prompts.texts(), QStringList(2, texts::kLearnerGone.toString()));
}

TEST_F(DiaInscriptTest, HelpOpensTheManagementPageOrSaysWhyNot)
{
    Dia_Inscript dialog(nullptr, -1);
    runModal(dialog, [&] {
        QPushButton *help = child<QPushButton>(dialog, "998");
        QTest::mouseClick(help, Qt::LeftButton);
        // The second click is made with the launcher set to fail. Both requests are recorded, and
        // the dialog neither closes nor shows a prompt.
        launcher.succeed = false;
        QTest::mouseClick(help, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    const QString page = paths::helpFile(QStringLiteral("gestion"));
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened[0].path, page);
    // The page is the management help file, opened at anchor "1".
    EXPECT_EQ(launcher.opened[0].anchor, QStringLiteral("1"));
    EXPECT_TRUE(prompts.shown().isEmpty()) << "a page that cannot be shown is reported by the help viewer";
}

// The household's limit, in the command and in the dialog itself.
using HouseholdLimitTest = DiaInscriptTest;

TEST_F(HouseholdLimitTest, EighthLearnerIsRefusedBeforeTheDialogOpens)
{
    enrolMany(kMaxLearners);
    bool opened = false;
    // Posted before the call: if enrolNewLearner opened a modal dialog, this would find and reject
    // it. So opened tells whether a dialog appeared, without the test hanging.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    // -1 means no learner was enrolled.
    EXPECT_EQ(enrolNewLearner(nullptr), -1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, texts::text(texts::Id::HouseholdFull));
    EXPECT_EQ(prompts.shown()[0].icon, Icon::Stop);
    EXPECT_EQ(Compte_Inscription(), kMaxLearners);

    // The dialog keeps its own guard, for callers that open it directly.
    prompts.clear();
    // Opening Dia_Inscript directly still refuses with the same message and stores nothing.
    EXPECT_EQ(enrolThroughDialog({"Dupont", "Marie", "2006", 'F'}), Dia_Inscript::kCancelled);
    EXPECT_EQ(prompts.texts(), QStringList{texts::text(texts::Id::HouseholdFull)});
    EXPECT_EQ(Compte_Inscription(), kMaxLearners);
}

TEST_F(HouseholdLimitTest, SeventhLearnerIsEnrolledWithResultFiles)
{
    // This leaves exactly one slot free, the last one.
    enrolMany(kMaxLearners - 1);
    // The callback fills the dialog once it shows. done(-100) closes it if OK was refused, so the
    // test cannot hang.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        fill(*dialog, {"Dupont", "Marie", "2006", 'F'});
        clickOk(*dialog);
        if (dialog->isVisible())
            dialog->done(-100);
    });
    // The command returns the new slot, kMaxLearners - 1, and creates that learner's results and
    // training history files.
    EXPECT_EQ(enrolNewLearner(nullptr), kMaxLearners - 1);
    EXPECT_TRUE(QFile::exists(paths::learnerResults(kMaxLearners - 1)));
    EXPECT_TRUE(QFile::exists(paths::seriesResults('B', kMaxLearners - 1, paths::HistoryKind::Training)));
    EXPECT_EQ(Compte_Inscription(), kMaxLearners);

    // Cancelled: nobody and no files.
    std::int32_t status = 0;
    // Freeing slot 0 lets the command open its dialog again.
    ASSERT_TRUE(Gestion(nullptr, status).Supprime_Individu(0));
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            QTest::mouseClick(child<QPushButton>(*dialog, "2"), Qt::LeftButton);
    });
    EXPECT_EQ(enrolNewLearner(nullptr), -1);
    EXPECT_FALSE(QFile::exists(paths::learnerResults(0)));
}

} // namespace
} // namespace odra::testing
