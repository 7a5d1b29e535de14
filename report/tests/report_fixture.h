/*
 * Writes a roster file with both learners' encoded records and fills a results store through the
 * Resultat setters, keyed by each learner's slot. This happens once per test, in the constructor.
 * Tests reach the records through `learners`, in roster order. The numbers chosen here are the
 * ones the report and export tests expect back: rising readings, rising A and F scores, and dates
 * one day apart.
 */
#pragma once
// A household of two learners with stored results: Élodie MARTIN, adult,
// four plans done and the reading test of the fifth, every series stored
// and dated; Jean PETIT, young, one reading still waiting for its questions.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "results_store/resultat.h"

namespace odra::testing {

class ReportHouseholdTest : public HouseholdTest
{
protected:
    static constexpr int kElodie = 0;
    static constexpr int kJean = 1;
    // Five readings, so the report's reading sentence runs from 6 200 to 9 100 over 5 passes.
    static inline const QList<int> kReadingSpeeds{6200, 7000, 8000, 8500, 9100};

    ReportHouseholdTest()
    {
        Donnees_Nom elodie = record(kElodie, QStringLiteral("MARTIN"), QStringLiteral("Élodie"), 2);
        elodie.completedPlans = 4;
        // Index 1 of the cycle T, A, D, E, B, C, F, shown as "prochaine série : A".
        elodie.nextSeries = 1;
        // 3 700 s is 1 h 1 min 40 s, which the report shows as "1 h 1 min".
        elodie.trainingSeconds = 3700;
        // 29 slots: four full cycles of seven (28) plus the T of plan 5. They hold 1 to 29
        // September 2026, so the last training day and the fifth reading's date are both
        // 29/09/2026.
        for (int slot = 0; slot < 29; ++slot)
            elodie.dates[std::size_t(slot)] = DateSlot::from(QDate(2026, 9, 1).addDays(slot));
        Donnees_Nom jean = record(kJean, QStringLiteral("PETIT"), QStringLiteral("Jean"), 1);
        jean.male = true;
        writeFile(paths::roster(), elodie.encode() + jean.encode());
        learners = {elodie, jean};

        Resultat store;
        // Each reading is followed by its questions, so all five of Élodie's readings are
        // complete.
        for (int i = 0; i < kReadingSpeeds.size(); ++i) {
            Resultat_T reading;
            reading.readingSpeed = kReadingSpeeds[i];
            reading.text = 10 + i;
            store.Set_Serie_T_Vitesse(kElodie, reading);
            store.Set_Serie_T_Question(kElodie, 8, 9, 5000, 70);
        }
        // Four passes per other series, one per finished plan. A's last field runs 2 to 5, D's
        // performance starts at 42.5, E's total starts at 180, and F's first field runs 55 to 70.
        for (int i = 0; i < 4; ++i) {
            store.Set_Serie_A(kElodie, {8, 200, 12 + i, 150 - 10 * i, 2 + i});
            store.Set_Serie_D(kElodie, {600, 900, 500, 6 + i, 40, 42.5 + 5 * i, 3, 20 + i});
            Resultat_E e;
            e.text = 30 + i;
            e.total = 180 + 20 * i;
            // -1 marks a category with no value. The export leaves those cells empty; only the
            // first category, "Noms", holds 12.
            e.categories.fill(-1);
            e.categories[0] = 12;
            store.Set_Serie_E(kElodie, e);
            store.Set_Serie_B(kElodie, {66, 8, 240, 10, 200, 12, 160, 9000 + 500 * i, 12000 + 1000 * i, 40 + i, 0});
            store.Set_Serie_C(kElodie, {16, 6, 10, 6, 3 + i, 10, 2, 20, 1});
            store.Set_Serie_F(kElodie, {55 + 5 * i, 20, 15, 20, 3, 50 + i, 9100});
        }
        // No Set_Serie_T_Question follows for Jean, so this reading stays waiting for its
        // questions: undated, with "non" and no final mark in the export.
        Resultat_T waiting;
        waiting.readingSpeed = 12000;
        waiting.text = 2;
        store.Set_Serie_T_Vitesse(kJean, waiting);
    }

    static Donnees_Nom record(int slot, const QString &family, const QString &first, int library)
    {
        Donnees_Nom r;
        r.inUse = true;
        r.learner = slot;
        r.familyName = family;
        r.firstName = first;
        r.birthYear = QStringLiteral("1990");
        r.library = library;
        // Shown in the report as "Inscription le 30/08/2026".
        r.enrolment = DateSlot::from(QDate(2026, 8, 30));
        return r;
    }

    QList<Donnees_Nom> learners;
};

} // namespace odra::testing
