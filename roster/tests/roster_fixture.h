/*
 * Builds on HouseholdTest with a Gestion store on the household's roster, plus helpers that enrol
 * learners through Rentre_Nom and read the roster file back directly. The file is read as fixed
 * records of Donnees_Nom::kSize bytes, so a test can enrol through the store and then check the
 * bytes on disk with rosterBytes, rosterSlots and storedAt.
 */
#pragma once
// A household with a roster store, and learners built the way the enrolment
// dialog builds them.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "roster/gestion.h"

#include <QFile>

namespace odra::testing {

class RosterTest : public HouseholdTest
{
protected:
    static Donnees_Nom learner(const QString &family, const QString &first)
    {
        Donnees_Nom record;
        record.inUse = true;
        record.familyName = family;
        record.firstName = first;
        record.birthYear = QStringLiteral("2012");
        record.library = 1;
        record.advice = 1;
        record.enrolment = DateSlot::from(QDate(2026, 1, 2));
        return record;
    }

    int enrol(const QString &family, const QString &first)
    {
        Donnees_Nom record = learner(family, first);
        return store.Rentre_Nom(record, -1);
    }

    static QByteArray rosterBytes() { return readFile(paths::roster()); }
    // Integer division, so a partial record left at the end of the file is not counted as a slot.
    static qsizetype rosterSlots() { return rosterBytes().size() / Donnees_Nom::kSize; }
    static Donnees_Nom storedAt(int slot)
    {
        // Slot n starts at n × kSize, so slot 2 begins at 2 × kSize. The decoded result is
        // dereferenced, so the slot must lie inside the file.
        return *Donnees_Nom::decode(rosterBytes().mid(slot * Donnees_Nom::kSize, Donnees_Nom::kSize));
    }

    // Declared before store on purpose: members are initialised in declaration order, so status
    // exists before the store's constructor receives it.
    std::int32_t status = -1;
    Gestion store{nullptr, status};
};

} // namespace odra::testing
