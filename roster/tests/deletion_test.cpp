/*
 * Tests deleting a learner or a group through the store. A success clears a single flag, keeps the
 * old roster as the backup and removes that learner's files only. A fault injected at each step
 * must leave the roster as it was and show the step code, then the restore notices and the exit
 * code where they apply. The setup enrols three learners and gives learners 1 and 2 a full set of
 * files, so deleting 1 can be checked against 2.
 */
#include "platform/texts.h"
#include "roster/roster_texts.h"
#include "roster/tests/roster_fixture.h"

#include <string_view>
#include <vector>

namespace odra::testing {
namespace {

using paths::HistoryKind;

constexpr qsizetype kRecord = Donnees_Nom::kSize;

// What the household keeps for learner n outside the roster.
QStringList learnerFiles(int n)
{
    // The general results file, free-choice results for series T, both result kinds for A to F and
    // both history kinds for A to T: 2 + 12 + 14 = 28 paths.
    QStringList all{paths::learnerResults(n), paths::seriesResults('T', n, HistoryKind::FreeChoice)};
    for (const char series : std::string_view("ABCDEF")) {
        all << paths::seriesResults(series, n, HistoryKind::Training)
            << paths::seriesResults(series, n, HistoryKind::FreeChoice);
    }
    for (const char series : std::string_view("ABCDEFT")) {
        all << paths::history(series, n, HistoryKind::Training)
            << paths::history(series, n, HistoryKind::FreeChoice);
    }
    return all;
}

// Code 5, for instance, gives the prefix followed by "5".
QString learnersFailed(int code) { return texts::kDeleteLearnersFailed.toString() + QString::number(code); }

class DeletionTest : public RosterTest
{
protected:
    void SetUp() override
    {
        for (const char *name : {"Martin", "Petit", "Durand"})
            enrol(QString::fromLatin1(name), QStringLiteral("x"));
        // The roster as the three enrolments left it; every check after a deletion compares
        // against it.
        before = rosterBytes();
        // Learner 0 gets no files, and learner 2's must survive the deletion of learner 1.
        for (int n : {1, 2}) {
            for (const QString &path : learnerFiles(n))
                writeFile(path, "resultats");
        }
    }

    QByteArray before;
};

TEST_F(DeletionTest, ClearsTheFlagAndRemovesThatLearnersFilesOnly)
{
    ASSERT_TRUE(store.Supprime_Individu(1));

    // A successful deletion changes one byte, slot 1's InUse flag; the record itself stays in the
    // file.
    QByteArray expected = before;
    expected[kRecord + Donnees_Nom::InUse] = '\0';
    EXPECT_EQ(rosterBytes(), expected);
    // The backup holds the roster from before the deletion, and no provisional file is left
    // behind.
    EXPECT_EQ(readFile(paths::rosterBackup()), before);
    EXPECT_FALSE(QFile::exists(paths::rosterProvisional()));
    for (const QString &path : learnerFiles(1))
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString &path : learnerFiles(2))
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(DeletionTest, FailureAtEachStepLeavesTheRosterAsItWas)
{
    struct Fault
    {
        FileOp op;
        const char *suffix;
    };
    struct Case
    {
        const char *name;
        std::vector<Fault> faults;
        QStringList texts;
        int exitCode; // -1: the program goes on
    };
    const QString roster = paths::roster();
    const QString restored[] = {texts::kRestoredAfterFailure.toString(),
                                texts::kRestoredWhereData.toString(), texts::kCallForHelp.toString()};
    const QString lost[] = {texts::kRestoreImpossible1.toString(), texts::kRestoreImpossible2.toString(),
                            texts::kCallForHelp.toString()};
    // Each fault makes an operation fail on paths ending with its suffix. The codes follow the
    // steps in order: 1 reading the roster, 2 saving the backup, 3 opening the provisional file, 4
    // opening the roster (after the lock-refusal text), 5 saving the provisional file, 7 renaming
    // it. A failed rename shows the roster path, with the system's error text as title, before the
    // restore notices.
    const std::vector<Case> cases = {
        {"roster unreadable for the backup", {{FileOp::Read, "LES_NOMS.GES"}}, {learnersFailed(1)}, -1},
        {"backup not written", {{FileOp::Save, "SAUVE.GES"}}, {learnersFailed(2)}, -1},
        {"provisional not created", {{FileOp::Open, "PROVIS.GES"}}, {learnersFailed(3)}, -1},
        {"roster not opened",
         {{FileOp::Open, "LES_NOMS.GES"}},
         {texts::kRosterLockedRead.toString(), learnersFailed(4)},
         -1},
        {"provisional not written", {{FileOp::Save, "PROVIS.GES"}}, {learnersFailed(5)}, -1},
        {"rename failed, backup restored",
         {{FileOp::Rename, "PROVIS.GES"}},
         {learnersFailed(7), roster, restored[0], restored[1], restored[2]},
         -1},
        {"rename failed, restore failed",
         {{FileOp::Rename, "PROVIS.GES"}, {FileOp::Copy, "SAUVE.GES"}},
         {learnersFailed(7), roster, lost[0], lost[1], lost[2]},
         1},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and one roster, so the prompts, the faults and the exit code
        // are reset before each one.
        prompts.clear();
        files.clearFaults();
        terminatedWith = -1;
        for (const Fault &fault : c.faults)
            files.failOn(fault.op, QString::fromLatin1(fault.suffix));

        EXPECT_FALSE(store.Supprime_Individu(1));

        EXPECT_EQ(prompts.texts(), c.texts);
        for (const odra::Message &shown : prompts.shown()) {
            EXPECT_EQ(shown.icon, Icon::Stop);
            EXPECT_EQ(shown.owner, nullptr);
            if (shown.text == roster)
                EXPECT_EQ(shown.title, QStringLiteral("Échec simulé")); // the system's error text
            else if (shown.text == texts::kRosterLockedRead)
                EXPECT_EQ(shown.title, roster);
            else
                EXPECT_EQ(shown.title, texts::kFileProblemTitle.toString());
        }
        EXPECT_EQ(terminatedWith, c.exitCode);
        // Whatever step failed, the roster is still the one from SetUp and learner 1 keeps its
        // results.
        EXPECT_EQ(rosterBytes(), before);
        EXPECT_TRUE(QFile::exists(paths::learnerResults(1)));
    }
    files.clearFaults();
    // With the faults cleared, all three learners still count as enrolled.
    EXPECT_EQ(Compte_Inscription(), 3);
}

// Two groups are entered so that group 1 can be deleted while group 0 stays in use.
TEST_F(DeletionTest, GroupsGoThroughTheSameStepsWithTheirOwnFiles)
{
    Donnees_Groupe group;
    group.name = QStringLiteral("CM2");
    group.inUse = true;
    store.Rentre_Groupe(group);
    store.Rentre_Groupe(group);
    const QByteArray groupsBefore = readFile(paths::groups());

    // A failing save of the provisional group file gives step 5 under the group prefix, and the
    // group file stays as it was.
    files.failOn(FileOp::Save, QStringLiteral("PROV_GR.GES"));
    EXPECT_FALSE(store.Supprime_Groupe(1));
    EXPECT_EQ(prompts.texts(), QStringList{texts::kDeleteGroupsFailed.toString() + QStringLiteral("5")});
    EXPECT_EQ(readFile(paths::groups()), groupsBefore);

    files.clearFaults();
    // The group deletion keeps its own backup and touches neither the roster nor any learner's
    // file.
    EXPECT_TRUE(store.Supprime_Groupe(1));
    EXPECT_FALSE(store.Action_Groupe(1, true)->inUse);
    EXPECT_TRUE(store.Action_Groupe(0, true)->inUse);
    EXPECT_EQ(readFile(paths::groupsBackup()), groupsBefore);
    EXPECT_EQ(rosterBytes(), before);
    EXPECT_TRUE(QFile::exists(paths::learnerResults(1)));
}

} // namespace
} // namespace odra::testing
