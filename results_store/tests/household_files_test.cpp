// Busy flags, backup schedule, the learner's files, the roster record, the
// directories and history files.

#include "platform/directories.h"
#include "platform/texts.h"
#include "series_traits.h"
#include "store_fixture.h"

namespace odra::testing {
namespace {

using StoreFiles = StoreTest;

// The busy-flag file has one byte per learner slot. Ajoute_Travail on a slot past the end extends
// the file with zero bytes, and Rentre_Travail sets or clears a single byte, growing the file when
// it has to.
TEST_F(StoreFiles, BusyFlagsAreOneBytePerSlot)
{
    Resultat().Ajoute_Travail(2);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(3, '\0')) << "grown to cover slot 2";

    Resultat().Rentre_Travail(1, true);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray("\0\1\0", 3));
    EXPECT_NE(Resultat().Verification_Travail(1), 0);
    EXPECT_EQ(Resultat().Verification_Travail(0), 0);
    EXPECT_EQ(Resultat().Verification_Travail(9), 0) << "past the end is free";

    Resultat().Rentre_Travail(5, true);
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray("\0\1\0\0\0\1", 6)) << "other slots untouched";

    Resultat().Rentre_Travail(1, false);
    Resultat().Ajoute_Travail(5); // a slot taken again by a new learner starts free
    EXPECT_EQ(readFile(paths::busyFlags()), QByteArray(6, '\0'));
}

// The failure is armed only after the flag has been set, so the clearing save fails. The flag
// stays set, and one not-saved message names the file.
TEST_F(StoreFiles, BusyFlagThatCannotBeSavedIsReported)
{
    Resultat().Rentre_Travail(0, true);
    files.failOn(FileOp::Save, QStringLiteral("OUVRE.TUL"), 1);
    Resultat().Rentre_Travail(0, false);
    EXPECT_EQ(prompts.texts(), QStringList{texts::kResultsNotSaved.toString() + paths::busyFlags()});
    EXPECT_NE(Resultat().Verification_Travail(0), 0);
}

// A missing schedule file reads as a default-constructed schedule and overwrites the values passed
// in; a file shorter than kSize reads with period 0.
TEST_F(StoreFiles, MissingScheduleReadsAsNeverSet)
{
    delai_sauvegarde schedule{3, 4, 2025, 9};
    Resultat().Lit_Delai(schedule);
    EXPECT_EQ(schedule, delai_sauvegarde{});
    EXPECT_EQ(schedule.period, 0);

    writeFile(paths::backupSchedule(), QByteArray(10, '\x07')); // cut short
    Resultat().Lit_Delai(schedule);
    EXPECT_EQ(schedule.period, 0);
}

// A saved schedule takes exactly kSize bytes and decodes back equal. A failed save returns false
// and leaves the earlier schedule readable.
TEST_F(StoreFiles, ScheduleRoundTrip)
{
    const delai_sauvegarde written{23, 1, 2026, 8};
    ASSERT_TRUE(Resultat().Ecrit_Delai(written));
    EXPECT_EQ(readFile(paths::backupSchedule()).size(), delai_sauvegarde::kSize);
    delai_sauvegarde read;
    Resultat().Lit_Delai(read);
    EXPECT_EQ(read, written);

    files.failOn(FileOp::Save, QStringLiteral("DELAI.SAV"), 1);
    EXPECT_FALSE(Resultat().Ecrit_Delai({1, 2, 2027, 21}));
    Resultat().Lit_Delai(read);
    EXPECT_EQ(read, written);
}

// Cree_Individu creates the learner's results file and one training file for each of series A to
// F. A file that already exists keeps its content, so a second call succeeds and changes nothing.
TEST_F(StoreFiles, NewLearnerGetsEveryResultFileAndNoneIsTruncated)
{
    const QStringList expected{
        paths::learnerResults(4),
        paths::seriesResults('A', 4, paths::HistoryKind::Training),
        paths::seriesResults('B', 4, paths::HistoryKind::Training),
        paths::seriesResults('C', 4, paths::HistoryKind::Training),
        paths::seriesResults('D', 4, paths::HistoryKind::Training),
        paths::seriesResults('E', 4, paths::HistoryKind::Training),
        paths::seriesResults('F', 4, paths::HistoryKind::Training),
    };
    // Seeding the Series B file with one record shows that creation does not truncate it.
    const QByteArray kept = SeriesB::make(1).encode();
    writeFile(expected[2], kept);

    ASSERT_TRUE(Resultat().Cree_Individu(4));
    for (const QString &file : expected)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(readFile(expected[2]), kept);
    EXPECT_EQ(readFile(expected[0]), QByteArray());
    EXPECT_TRUE(Resultat().Cree_Individu(4)) << "again: nothing to do";
    EXPECT_EQ(readFile(expected[2]), kept);
}

// Recuperer_Nom fills the record only for a slot the roster holds whole. For a missing or negative
// slot it returns false and leaves the argument as it was.
TEST_F(StoreFiles, RosterRecordOfALearner)
{
    writeRoster({{1, {}}, {2, {}}});
    Donnees_Nom record;
    ASSERT_TRUE(Resultat().Recuperer_Nom(1, record));
    EXPECT_EQ(record.familyName, QStringLiteral("MARTIN1"));
    EXPECT_EQ(record.firstName, QStringLiteral("Léa"));
    EXPECT_EQ(record.library, 2);

    Donnees_Nom untouched;
    untouched.familyName = QStringLiteral("INCHANGÉ");
    EXPECT_FALSE(Resultat().Recuperer_Nom(2, untouched));
    EXPECT_FALSE(Resultat().Recuperer_Nom(-1, untouched));
    EXPECT_EQ(untouched.familyName, QStringLiteral("INCHANGÉ"));

    // A roster cut inside slot 1.
    writeFile(paths::roster(), readFile(paths::roster()).left(Donnees_Nom::kSize + 100));
    EXPECT_FALSE(Resultat().Recuperer_Nom(1, untouched));
    EXPECT_TRUE(Resultat().Recuperer_Nom(0, record));
}

// Get_Rep_Dep(0) is the start directory and higher numbers are library directories. Set_Rep_Dep
// moves the start directory, its trailing slash is dropped, and paths built afterwards follow it.
TEST_F(StoreFiles, Directories)
{
    EXPECT_EQ(Resultat().Get_Rep_Dep(0), start());
    EXPECT_EQ(Resultat().Get_Rep_Dep(1), library(1));
    EXPECT_EQ(Resultat().Get_Rep_Dep(2), library(2));
    EXPECT_NE(library(1), library(2));

    const QString elsewhere = temp.filePath(QStringLiteral("partage"));
    Resultat().Set_Rep_Dep(elsewhere + QLatin1Char('/'));
    EXPECT_EQ(Resultat().Get_Rep_Dep(0), elsewhere);
    EXPECT_EQ(paths::busyFlags(), elsewhere + QStringLiteral("/RESULTAT/OUVRE.TUL"));
}

class HistoryFiles : public StoreTest
{
protected:
    QString path() const { return paths::history('D', 2, paths::HistoryKind::Training); }
};

// Written history stays out of the file until the Resultat holding it is destroyed. Until the
// block ends, readers still see the old content.
TEST_F(HistoryFiles, WrittenWholeWhenTheObjectCloses)
{
    writeFile(path(), "ancien");
    {
        Resultat store;
        ASSERT_TRUE(store.Ouvre_Historique_Ecriture(path()));
        ASSERT_NE(store.Historique(), nullptr);
        store.Historique()->write("nouvel historique");
        EXPECT_EQ(readFile(path()), QByteArray("ancien")) << "nothing replaced before the end";
    }
    EXPECT_EQ(readFile(path()), QByteArray("nouvel historique"));

    Resultat reader;
    ASSERT_TRUE(reader.Ouvre_Historique_Lecture(path()));
    EXPECT_EQ(reader.Historique()->readAll(), QByteArray("nouvel historique"));
}

// Ferme_Historique saves explicitly. When the save fails it returns false, reports the path once,
// keeps the old file and still releases the history object.
TEST_F(HistoryFiles, FailedSaveKeepsThePreviousHistory)
{
    writeFile(path(), "ancien");
    files.failOn(FileOp::Save, QStringLiteral("res2.his"), 1);
    Resultat store;
    store.Ouvre_Historique_Ecriture(path());
    store.Historique()->write("nouveau");
    EXPECT_FALSE(store.Ferme_Historique());
    EXPECT_EQ(readFile(path()), QByteArray("ancien"));
    EXPECT_EQ(prompts.texts(), QStringList{texts::kResultsNotSaved.toString() + path()});
    EXPECT_EQ(store.Historique(), nullptr);
}

// Opening a missing history for reading fails and leaves no history object.
TEST_F(HistoryFiles, MissingHistoryCannotBeRead)
{
    Resultat store;
    EXPECT_FALSE(store.Ouvre_Historique_Lecture(path()));
    EXPECT_EQ(store.Historique(), nullptr);
}

// Writing creates the series D history directory, and all 278 bytes come back.
TEST_F(HistoryFiles, FolderIsCreatedOnWrite)
{
    ASSERT_FALSE(QFileInfo::exists(paths::historyDirectory('D')));
    Resultat store;
    store.Ouvre_Historique_Ecriture(path());
    store.Historique()->write(QByteArray(278, '\1'));
    EXPECT_TRUE(store.Ferme_Historique());
    EXPECT_EQ(readFile(path()).size(), 278);
}

} // namespace
} // namespace odra::testing
