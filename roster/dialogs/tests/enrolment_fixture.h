/*
 * Builds roster records in memory, stores them through Gestion with no dialog, reads the roster
 * file back record by record, and types into widgets one key at a time. Tests set up state with
 * enrol or enrolMany, drive a dialog, then compare the result with storedAt or rosterBytes.
 */
#pragma once
// A household for the enrolment and identification dialogs: learners stored
// directly in the roster, and text typed key by key.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "roster/gestion.h"

#include <QTest>

namespace odra::testing {

class EnrolmentTest : public HouseholdTest
{
protected:
    // The birth year is fixed at 2010 and the enrolment date at 5/3/2019, so only the names and
    // the library vary between calls.
    static Donnees_Nom learner(const QString &family, const QString &first, int library = 1)
    {
        Donnees_Nom record;
        record.inUse = true;
        record.familyName = family;
        record.firstName = first;
        record.birthYear = QStringLiteral("2010");
        record.library = library;
        record.enrolment = DateSlot::from(QDate(2019, 3, 5));
        return record;
    }

    // Slot -1 asks Rentre_Nom for a new record. Tests expect the slot index back, 0 for the first
    // learner.
    static int enrol(const QString &family, const QString &first, int library = 1)
    {
        Donnees_Nom record = learner(family, first, library);
        std::int32_t status = 0;
        return Gestion(nullptr, status).Rentre_Nom(record, -1);
    }

    // Each family name carries its index, so no enrolment is refused as a duplicate of an earlier
    // one.
    static void enrolMany(int count)
    {
        for (int i = 0; i < count; ++i)
            enrol(QStringLiteral("Famille%1").arg(i), QStringLiteral("Enfant"));
    }

    static QByteArray rosterBytes() { return readFile(paths::roster()); }
    static Donnees_Nom storedAt(int slot)
    {
        // Records have a fixed size, so slot n starts at n × kSize in the file.
        return *Donnees_Nom::decode(rosterBytes().mid(slot * Donnees_Nom::kSize, Donnees_Nom::kSize));
    }

    // Types text key by key, accented letters included (QTest::keyClicks
    // knows only ASCII keys).
    static void typeInto(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(widget, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    QStringList titles() const
    {
        QStringList result;
        for (const Message &message : prompts.shown())
            result << message.title;
        return result;
    }
};

} // namespace odra::testing
