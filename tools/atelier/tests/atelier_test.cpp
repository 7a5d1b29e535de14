/*
 * Tests the atelier build from end to end: book sources written to a temporary sources folder are
 * compiled by build() into the data root, then read back through the program's own readers (the
 * free-choice catalogue reader, BMP loading and the cover reference reader). AtelierTest adds to
 * HouseholdTest a sources folder, source() to place a ".livre" file and book() to produce its
 * text. Several tests check that a failing compile or write leaves the data root as it was, by
 * comparing rootEntries() before and after. compileSources() is used where only the diagnostics or
 * the compiled tree matter, and the last tests read the repository's docs and data through
 * ODRA_SOURCE_DIR.
 */
#include "tools/atelier/atelier.h"
#include "tools/atelier/cover.h"

#include "platform/codec.h"
#include "platform/directories.h"
#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "roster/dialogs/free_choice_items.h"
#include "cover/book_reference.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

using choice::BookCatalogue;

QByteArray book(const char *library, const char *series, int text, const QByteArray &title,
                const QByteArray &extra = {})
{
    return QByteArray("bibliothèque : ") + library + "\nsérie : " + series + "\ntexte : " + QByteArray::number(text) +
           "\ntitre : " + title + "\nauteur : L'équipe de l'atelier ODRA\n" +
           "collection : Bibliothèque ODRA pour la famille\n" + extra;
}

class AtelierTest : public testing::HouseholdTest
{
protected:
    // Lives inside the fixture's temporary directory, so each test starts with no sources at all.
    QString sources() const { return temp.filePath(QStringLiteral("sources")); }
    QString root() const { return dirs::dataRoot(); }

    // `name` is relative to sources/livres and may include a subfolder such as "jeunesse/"; the
    // folder name is not what sets the library, the "bibliothèque" key is.
    void source(const QString &name, const QByteArray &bytes) const
    {
        writeFile(sources() + QStringLiteral("/livres/") + name, bytes);
    }

    // Every path under the data root, relative to it.
    QStringList rootEntries() const
    {
        QStringList entries;
        // Hidden entries are listed so that a leftover staging folder such as ".atelier" would
        // make the comparisons fail.
        QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(QDir(root()).relativeFilePath(it.next()));
        // Sorted so that two listings compare equal whatever order the iterator walks the disk in.
        entries.sort();
        return entries;
    }

    // A small collection: two youth Series B books, one with a two-line
    // title, and two adult Series T books with their first sentences.
    void smallCollection() const
    {
        source(QStringLiteral("jeunesse/b0.livre"), book("jeunesse", "B", 0, "Le jardin\\r\\nde Lila"));
        source(QStringLiteral("jeunesse/b1.livre"), book("jeunesse", "B", 1, "Noé et la comète"));
        // Adult Series T books must give "première phrase"; without it readBook reports an error
        // (see book_source_test).
        source(QStringLiteral("adulte/t0.livre"),
               book("adulte", "T", 0, "Œuvres d’un soir", "première phrase : Il pleuvait sur le port.\n"));
        source(QStringLiteral("adulte/t1.livre"),
               book("adulte", "T", 1, "Le phare de Kerbrat", "première phrase : La lampe tournait — lente.\n"));
    }
};

TEST_F(AtelierTest, CataloguesAreReadBackByTheFreeChoiceReader)
{
    smallCollection();
    // One book per source written by smallCollection(), so four.
    const Compilation result = build(sources(), root());
    // value(0) yields an empty diagnostic when there is none, so the message can be printed
    // without indexing an empty list.
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    EXPECT_EQ(result.books, 4);

    // A learner with no result yet: each tab offers text 0 with its reference.
    const choice::FreeChoiceLists youth = choice::prepareFreeChoice(0, 1);
    // A non-breaking space comes before each semicolon, in French spacing, and the two-line title
    // keeps its break inside the item.
    EXPECT_EQ(youth.items[1], QStringList{QStringLiteral("0\u00A0; Le jardin\nde Lila\u00A0; L'équipe de l'atelier ODRA")});
    const choice::FreeChoiceLists adult = choice::prepareFreeChoice(0, 2);
    EXPECT_EQ(adult.items[6], QStringList{QStringLiteral("0\u00A0; Œuvres d’un soir\u00A0; L'équipe de l'atelier ODRA")});

    // Further records: the 5-line adult Series T records must not shift.
    const auto second = [](int library, char series) {
        const int lines = library == 2 && series == 'T' ? 5 : 4;
        const BookCatalogue catalogue = BookCatalogue::load(paths::bookCatalogue(library, series), lines);
        return choice::itemText(1, catalogue.reference(1));
    };
    EXPECT_EQ(second(1, 'B'), QStringLiteral("1\u00A0; Noé et la comète\u00A0; L'équipe de l'atelier ODRA"));
    EXPECT_EQ(second(2, 'T'), QStringLiteral("1\u00A0; Le phare de Kerbrat\u00A0; L'équipe de l'atelier ODRA"));
    // Only texts 0 and 1 exist in youth Series B, so a third reference is absent.
    EXPECT_FALSE(BookCatalogue::load(paths::bookCatalogue(1, 'B'), 4).reference(2));

    // Windows-1252 on disk, one record after another, line feeds only.
    const QByteArray adultT = readFile(paths::bookCatalogue(2, 'T'));
    // Each record starts with "t<N>" and follows the previous one directly, with line feeds only;
    // accented letters and typographic punctuation are single Windows-1252 bytes.
    EXPECT_EQ(adultT, QByteArray("t0\n\x8C" "uvres d\x92un soir\nL'\xE9quipe de l'atelier ODRA\n"
                                 "Biblioth\xE8que ODRA pour la famille\nIl pleuvait sur le port.\n"
                                 "t1\nLe phare de Kerbrat\nL'\xE9quipe de l'atelier ODRA\n"
                                 "Biblioth\xE8que ODRA pour la famille\nLa lampe tournait \x97 lente.\n"));
}

TEST_F(AtelierTest, CoversLoadBackAsPicturesOfTheCoverSize)
{
    smallCollection();
    ASSERT_TRUE(build(sources(), root()).ok());
    const QStringList covers{QStringLiteral("jeunesse/couv/serie_b/b0.dib"), QStringLiteral("jeunesse/couv/serie_b/b1.dib"),
                             QStringLiteral("adulte/couv/serie_t/t0.dib"), QStringLiteral("adulte/couv/serie_t/t1.dib")};
    for (const QString &cover : covers) {
        SCOPED_TRACE(cover.toStdString());
        const QString path = QDir(root()).filePath(cover);
        // A BMP starts with "BM", even though the file is named ".dib".
        EXPECT_TRUE(readFile(path).startsWith("BM"));
        QImage image;
        ASSERT_TRUE(image.load(path, "BMP"));
        EXPECT_EQ(image.size(), kCoverSize);
    }
    // Not a blank picture: the title is drawn on its label.
    QImage image(QDir(root()).filePath(covers[0]), "BMP");
    // Collects distinct colours over a block of the picture; more than four can only come from
    // something drawn on it.
    QSet<QRgb> colours;
    for (int y = 40; y < 140; ++y)
        for (int x = 30; x < 150; ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 4);
}

TEST_F(AtelierTest, BothLibraryTreesAreLaidOut)
{
    // An empty livres folder still builds: every library folder is created under both "jeunesse"
    // and "adulte".
    QDir().mkpath(sources() + QStringLiteral("/livres"));
    ASSERT_TRUE(build(sources(), root()).ok());
    for (const QString &library : {QStringLiteral("jeunesse"), QStringLiteral("adulte")}) {
        for (const QString &folder : libraryFolders())
            EXPECT_TRUE(QDir(root()).exists(library + QLatin1Char('/') + folder)) << folder.toStdString();
    }
    // Library 1 resolves to the "jeunesse" tree and library 2 to "adulte".
    EXPECT_EQ(QDir(dirs::libraryDirectory(1)).absolutePath(), QDir(root()).filePath(QStringLiteral("jeunesse")));
    EXPECT_EQ(QDir(dirs::libraryDirectory(2)).absolutePath(), QDir(root()).filePath(QStringLiteral("adulte")));
}

TEST_F(AtelierTest, ErrorsAcrossBooksNameTheFileAndLine)
{
    source(QStringLiteral("a.livre"), book("jeunesse", "D", 0, "Premier"));
    source(QStringLiteral("b.livre"), book("jeunesse", "D", 0, "Second"));
    source(QStringLiteral("c.livre"), book("jeunesse", "D", 3, "Troisième"));
    // Compiles without writing anything, since only the diagnostics are checked.
    const Compilation result = compileSources(sources());
    ASSERT_EQ(result.diagnostics.size(), 2);
    const QString a = sources() + QStringLiteral("/livres/a.livre");
    // a.livre is read first, so the duplicate is reported on b.livre, naming a.livre and its line.
    // c.livre declares text 3 while only text 0 exists, which leaves texts 1 to 2 undeclared.
    EXPECT_EQ(result.diagnostics[0].file, sources() + QStringLiteral("/livres/b.livre"));
    EXPECT_EQ(result.diagnostics[0].line, 3);
    EXPECT_EQ(result.diagnostics[0].message,
              QStringLiteral("le texte 0 de la série D (jeunesse) est déjà déclaré dans %1, ligne 3").arg(a));
    EXPECT_EQ(result.diagnostics[1].file, sources() + QStringLiteral("/livres/c.livre"));
    EXPECT_TRUE(result.diagnostics[1].message.endsWith(QStringLiteral("aucun livre ne déclare le texte 1 à 2")));
}

TEST_F(AtelierTest, AFaultySourceWritesNothingAndKeepsThePreviousTrees)
{
    smallCollection();
    source(QStringLiteral("jeunesse/b2.livre"), book("jeunesse", "B", 2, "Sans fin").replace("texte : 2", "texte 2"));
    Compilation result = build(sources(), root());
    ASSERT_EQ(result.diagnostics.size(), 1);
    EXPECT_EQ(result.diagnostics[0].line, 3);
    EXPECT_TRUE(rootEntries().isEmpty()) << rootEntries().join(u' ').toStdString();

    QFile::remove(sources() + QStringLiteral("/livres/jeunesse/b2.livre"));
    ASSERT_TRUE(build(sources(), root()).ok());
    const QStringList before = rootEntries();
    const QByteArray catalogue = readFile(paths::bookCatalogue(1, 'B'));
    // Overwrites t1.livre with a single key, so it lacks every other key and the build fails after
    // a good one.
    source(QStringLiteral("adulte/t1.livre"), "titre : Sans le reste\n");
    EXPECT_FALSE(build(sources(), root()).ok());
    EXPECT_EQ(rootEntries(), before); // no staging folder left, nothing changed
    EXPECT_EQ(readFile(paths::bookCatalogue(1, 'B')), catalogue);
}

TEST_F(AtelierTest, ARebuildReplacesTheTreesWhole)
{
    smallCollection();
    ASSERT_TRUE(build(sources(), root()).ok());
    QFile::remove(sources() + QStringLiteral("/livres/jeunesse/b1.livre"));
    // A file outside the atelier's trees, which a rebuild must not touch.
    writeFile(QDir(root()).filePath(QStringLiteral("aides/odra.hlp")), "<p>aide</p>"); // not the atelier's
    ASSERT_TRUE(build(sources(), root()).ok());
    // The trees are replaced whole, so the cover and catalogue entry of the removed book disappear
    // instead of lingering.
    EXPECT_FALSE(QFile::exists(QDir(root()).filePath(QStringLiteral("jeunesse/couv/serie_b/b1.dib"))));
    EXPECT_TRUE(QFile::exists(QDir(root()).filePath(QStringLiteral("aides/odra.hlp"))));
    EXPECT_FALSE(BookCatalogue::load(paths::bookCatalogue(1, 'B'), 4).reference(1));
    EXPECT_FALSE(rootEntries().join(u' ').contains(QStringLiteral(".atelier")));
}

TEST_F(AtelierTest, AWriteFailureLeavesNothingBehind)
{
    smallCollection();
    // A file where the data root should be means no folder can be created there; the single
    // diagnostic names the root, and the file's content is left untouched.
    writeFile(root(), "pas un dossier"); // the data root cannot hold folders
    const Compilation result = build(sources(), root());
    ASSERT_EQ(result.diagnostics.size(), 1);
    EXPECT_EQ(result.diagnostics[0].file, root());
    EXPECT_TRUE(result.diagnostics[0].message.startsWith(QStringLiteral("impossible de créer")));
    EXPECT_EQ(readFile(root()), QByteArray("pas un dossier"));
}

TEST_F(AtelierTest, AFailureHalfwayThroughWritingKeepsThePreviousTree)
{
    smallCollection();
    ASSERT_TRUE(build(sources(), root()).ok());
    const QStringList before = rootEntries();

    // OutputTree is driven directly: "jeunesse/a" is written as a file and then used as a folder,
    // so commit fails partway through. The error names the path, and the tree committed before
    // stays as it was.
    OutputTree tree;
    tree.addFile(QStringLiteral("jeunesse/a"), "un fichier");
    tree.addFile(QStringLiteral("jeunesse/a/b"), "ne peut pas être sous un fichier");
    QString error;
    EXPECT_FALSE(tree.commit(root(), error));
    EXPECT_TRUE(error.contains(QStringLiteral("jeunesse/a"))) << error.toStdString();
    EXPECT_EQ(rootEntries(), before);
}

// The examples of docs/atelier.md, as a teacher would copy them.
TEST_F(AtelierTest, TheGuideExamplesCompile)
{
    QFile guide(QStringLiteral(ODRA_SOURCE_DIR "/docs/atelier.md"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(guide.readAll());
    // Matches fenced blocks tagged "livre"; the lazy ".*?" stops each match at its own closing
    // fence, and DotMatchesEverythingOption lets "." cross lines.
    static const QRegularExpression block(QStringLiteral("```livre\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList titles;
    int count = 0;
    for (const QRegularExpressionMatch &match : block.globalMatch(text)) {
        const QString example = match.captured(1);
        source(QStringLiteral("exemple%1.livre").arg(count++), example.toUtf8());
        // MultilineOption makes ^ and $ match at each line, so the first "titre" line of an
        // example is found anywhere in it.
        static const QRegularExpression title(QStringLiteral("^titre\\s*:\\s*(.*)$"),
                                              QRegularExpression::MultilineOption);
        titles.append(title.match(example).captured(1).trimmed());
    }
    // At least two examples, so a guide whose fences stopped matching cannot pass with nothing
    // compiled.
    ASSERT_GE(count, 2);
    const Compilation result = build(sources(), root());
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    EXPECT_EQ(result.books, count);
    QByteArray catalogues;
    // Catalogues are the ".txt" files of the compiled tree; they are joined and decoded from
    // Windows-1252 so that each title can be searched for as typed.
    for (const QString &path : result.tree.files().keys())
        catalogues += path.endsWith(QStringLiteral(".txt")) ? result.tree.files().value(path) : QByteArray();
    for (const QString &title : titles)
        EXPECT_TRUE(fromWin1252(catalogues).contains(title)) << title.toStdString();
}

TEST_F(AtelierTest, TheBundledCollectionCompiles)
{
    const Compilation result = compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    EXPECT_GT(result.books, 0);
}

TEST_F(AtelierTest, TheBundledCataloguesReadBackInTheCoverWindow)
{
    const Compilation result = build(QStringLiteral(ODRA_SOURCE_DIR "/data"), root());
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    int references = 0;
    for (int level : {1, 2}) {
        for (char series : {'B', 'D', 'E', 'F', 'T'}) {
            // Levels and series without a catalogue are skipped.
            const std::optional<QByteArray> bytes = files.readAll(paths::bookCatalogue(level, series));
            if (!bytes)
                continue;
            const QString catalogue = fromWin1252(*bytes);
            // Only the adult Series T catalogue is read in first-sentence mode, matching its
            // five-line records.
            const long mode = level == 2 && series == 'T' ? cover::kModeFirstSentence : cover::kModeOrdinary;
            for (int text = 0; files.exists(paths::bookCover(level, series, text)); ++text) {
                const cover::BookReference reference = cover::readReference(catalogue, text, mode);
                SCOPED_TRACE(QStringLiteral("%1 %2%3").arg(level).arg(QChar::fromLatin1(series)).arg(text).toStdString());
                EXPECT_TRUE(reference.complete);
                EXPECT_FALSE(reference.title.isEmpty() || reference.author.isEmpty() || reference.publisher.isEmpty());
                EXPECT_EQ(mode == cover::kModeFirstSentence, !reference.firstSentence.isEmpty());
                ++references;
            }
        }
    }
    EXPECT_EQ(references, result.books);
}

} // namespace
} // namespace odra::atelier
