// The Series C list format: the guide's example compiles into the list file
// the exercise reads back, faults are named at their line, and the bundled
// lists of both libraries compile.

#include "tools/atelier/atelier.h"
#include "tools/atelier/series_c_source.h"
#include "tools/atelier/tests/source_tree_fixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

// The folder names the library (jeunesse, read back as 1), and the name c6_3 gives a = 6 and b =
// 3. The fault messages below give their meaning: a is the signal length, b the number of
// look-alikes in each block.
const QString kYouthFile = QStringLiteral("listes/jeunesse/serie_c/c6_3.liste");

TEST(SeriesCSource, TheGuideExampleIsTheBundledListAndReadsBack)
{
    const QByteArray example = guideExample(QStringLiteral("liste série C")).toUtf8();
    ASSERT_FALSE(example.isEmpty());
    QFile bundled(QStringLiteral(ODRA_SOURCE_DIR "/data/") + kYouthFile);
    ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
    // The guide example must equal the bundled file byte for byte, so the two cannot drift apart.
    EXPECT_EQ(example, bundled.readAll());

    Diagnostics diagnostics;
    // On success it returns the parsed blocks together with the compiled bytes; on failure it
    // returns nullopt and fills diagnostics.
    const std::optional<SeriesCList> list = compileSeriesCList(kYouthFile, example, diagnostics);
    ASSERT_TRUE(list.has_value()) << diagnostics.value(0).text().toStdString();
    EXPECT_EQ(list->library, 1);
    EXPECT_EQ(list->a, 6);
    EXPECT_EQ(list->b, 3);
    const std::optional<series_c_lists::Blocks> read = series_c_lists::decode(list->compiled);
    ASSERT_TRUE(read.has_value());
    // Round trip: decoding the compiled bytes must give back exactly the blocks the compiler
    // built.
    EXPECT_EQ(*read, list->blocks);
    EXPECT_EQ(read->at(0).signal(), QStringLiteral("vite"));
    EXPECT_EQ(read->at(0).items[15].text, QStringLiteral("à toute allure"));
    // Item 15 of block 0 is written « S à toute allure » in the source, and the decoder maps its
    // letter back to Synonym.
    EXPECT_EQ(series_c_lists::roleOf(read->at(0).items[15].letter), Liste_C::Synonym);
    EXPECT_EQ(read->at(2).signal(), QStringLiteral("maison"));
    // Windows-1252, lines ended by CR LF.
    EXPECT_TRUE(list->compiled.startsWith("la plage D\r\nvite B\r\nvitre F\r\n"));
    // In Windows-1252 the « à » is the single byte E0.
    EXPECT_TRUE(list->compiled.contains("\xE0 toute allure S\r\n"));
    // Three blocks of 20 lines each give 60 CR LF endings.
    EXPECT_EQ(list->compiled.count("\r\n"), 60);
}

TEST(SeriesCSource, TheBundledListsCompileWithTheFirstExercisesPairs)
{
    // compileSources keeps its output in result.tree, keyed by relative path, instead of writing
    // to disk.
    const Compilation result = compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    for (const char *library : {"jeunesse", "adulte"}) {
        // The output keys use library/serie_c/c<a>_<b>.txt, not the .liste names of the sources.
        for (const char *name : {"c10_6.txt", "c16_6.txt"}) {
            const QString path = QStringLiteral("%1/serie_c/%2").arg(QLatin1String(library), QLatin1String(name));
            ASSERT_TRUE(result.tree.files().contains(path)) << path.toStdString();
            EXPECT_TRUE(series_c_lists::decode(result.tree.files().value(path)).has_value()) << path.toStdString();
        }
    }
}

TEST(SeriesCSource, FaultsAreNamedByTheirLine)
{
    const QByteArray good = guideExample(QStringLiteral("liste série C")).toUtf8();
    // Copies the good bytes and replaces every occurrence. The « no synonym » case chains further
    // replace calls on that copy to remove all three S lines.
    auto replaced = [&](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
    // Line numbers in the example: [bloc 1] is line 4, its items lines 5 to 24.
    struct Case
    {
        const char *name;
        QString file;
        QByteArray source;
        int line;
        const char *message;
    };
    const Case cases[] = {
        {"unknown role", kYouthFile, replaced("D la plage\n", "X la plage\n"), 5,
         "«\u00A0X la plage\u00A0» doit s'écrire avec une lettre de rôle (B, S, D, F ou M), une espace, puis le mot ou le groupe de mots"},
        {"a second signal", kYouthFile, replaced("D la cour\n", "B la cour\n"), 19,
         "le bloc 1 a déjà le signal «\u00A0vite\u00A0» (ligne 6)\u00A0; un bloc n'a qu'un signal"},
        {"the signal without B", kYouthFile, replaced("D la cour\n", "D Vite\n"), 19,
         "«\u00A0Vite\u00A0» est le signal lui-même\u00A0: sa lettre doit être B"},
        {"nineteen lines", kYouthFile, replaced("D la cour\n", ""), 4, "le bloc 1 a 19 lignes au lieu de 20"},
        {"look-alikes short", kYouthFile, replaced("F vitre\n", "D vitre\n"), 4,
         "le bloc 1 a 2 ressemblant(s) (lettre F)\u00A0; dans c6_3 il en faut 3"},
        {"no synonym", kYouthFile, replaced("S rapidement\n", "D rapidement\n").replace("S en vitesse\n", "D en vitesse\n")
                                       .replace("S à toute allure\n", "D à toute allure\n"),
         4, "le bloc 1 n'a pas de synonyme (lettre S)"},
        {"signal too long", kYouthFile, QByteArray(good).replace("B vite\n", "B la vitesse\n"), 6,
         "le signal «\u00A0la vitesse\u00A0» a 10 caractères\u00A0; dans c6_3 il en faut de 3 à 6"},
        {"last line a synonym", kYouthFile, replaced("M doucement\n", "S doucement\n"), 24,
         "la dernière ligne d'un bloc ne peut pas être le signal ni un synonyme\u00A0: personne n'a le temps d'y répondre"},
        {"blocks out of order", kYouthFile, replaced("[bloc 2]", "[bloc 3]"), 26, "on attend [bloc 2] ici"},
        {"a missing block", kYouthFile, good.first(good.indexOf("[bloc 3]")), 0, "il manque le bloc 3 (un fichier a trois blocs)"},
        {"outside the code page", kYouthFile, replaced("D un crayon\n", "D un crayon \xe2\x82\xbd\n"), 9,
         "«\u00A0un crayon ₽\u00A0» contient un caractère que le programme ne peut pas garder"},
        {"no library", QStringLiteral("listes/serie_c/c6_3.liste"), good, 0,
         "le fichier doit être dans un dossier «\u00A0jeunesse/serie_c\u00A0» ou «\u00A0adulte/serie_c\u00A0»"},
        {"a bad name", QStringLiteral("listes/adulte/serie_c/c6.liste"), good, 0,
         "le nom du fichier doit être c<a>_<b>.liste, a de 2 à 30 (la longueur du signal), b de 0 à 16 (les ressemblants de chaque bloc)"},
    };
    for (const Case &c : cases) {
        Diagnostics diagnostics;
        EXPECT_FALSE(compileSeriesCList(c.file, c.source, diagnostics).has_value()) << c.name;
        ASSERT_GE(diagnostics.size(), 1) << c.name;
        // Both the line and the whole message must match exactly, not just a fragment.
        EXPECT_EQ(diagnostics.at(0).line, c.line) << c.name;
        EXPECT_EQ(diagnostics.at(0).message, QString::fromUtf8(c.message)) << c.name;
    }
}

} // namespace
} // namespace odra::atelier
