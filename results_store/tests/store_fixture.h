#pragma once
// A household for results-store tests, with helpers to enrol learners and to
// put texts into the libraries.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "records/roster_records.h"
#include "results_store/resultat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace odra::testing {

class StoreTest : public HouseholdTest
{
protected:
    struct Learner
    {
        int level = 1;
        QList<std::pair<int, int>> usedTexts; // (series block, text) marked in the roster
    };

    // Writes the roster with one in-use record per entry, slot = index.
    void writeRoster(const QList<Learner> &learners)
    {
        QByteArray roster;
        for (int slot = 0; slot < learners.size(); ++slot) {
            Donnees_Nom record;
            record.inUse = true;
            record.learner = slot;
            record.library = learners[slot].level;
            record.familyName = QStringLiteral("MARTIN%1").arg(slot);
            record.firstName = QStringLiteral("Léa");
            for (const auto &[block, text] : learners[slot].usedTexts)
                record.setTextUsed(block, text);
            roster += record.encode();
        }
        writeFile(paths::roster(), roster);
    }

    // Text files of a series in a library; `body` is their content.
    void addTexts(int level, char series, const QList<int> &texts, const QByteArray &body = "texte")
    {
        for (int text : texts)
            writeFile(paths::seriesText(level, series, text, QStringLiteral("tul")), body);
    }
};

} // namespace odra::testing
