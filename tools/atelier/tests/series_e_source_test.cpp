// The Series E source format: the guide's example compiles into the files
// the exercise reads back, and faults are named at their line.

#include "tools/atelier/atelier.h"
#include "tools/atelier/tests/source_tree_fixture.h"
#include "tools/atelier/series_e_source.h"

#include "platform/directories.h"
#include "platform/paths.h"
#include "records/series_e.h"
#include "records/series_e_help.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

// Fixture that compiles one Series E text with a fixed book header. The header names library
// adulte, so the files are read from library 2.
class SeriesESourceTest : public SourceTreeTest
{
protected:
    Compilation compile(const QString &text)
    {
        return compileOne(QStringLiteral("e0.livre"),
                          "bibliothèque : adulte\nsérie : E\ntexte : 0\ntitre : Le marché\nauteur : L'atelier ODRA\n"
                          "collection : Bibliothèque ODRA pour la famille\n",
                          QStringLiteral("e0.texte"), text);
    }
};

TEST_F(SeriesESourceTest, TheGuideExampleCompilesAndReadsBack)
{
    const QString example = guideExample(QStringLiteral("texte série E"));
    ASSERT_FALSE(example.isEmpty());
    const Compilation result = compile(example);
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    EXPECT_EQ(result.texts, 1);

    const QByteArray tulBytes = readFile(paths::seriesText(2, 'E', 0, QStringLiteral("tul")));
    // The file must be 1036 bytes followed by whole 47-byte records; for example 1036 + 2 × 47 =
    // 1130 passes.
    EXPECT_EQ((tulBytes.size() - 1036) % 47, 0);
    const std::optional<TexteSerieE> text = TexteSerieE::decode(tulBytes);
    ASSERT_TRUE(text);
    const QByteArray aidBytes = readFile(paths::seriesText(2, 'E', 0, QStringLiteral("aid")));
    // Two bytes followed by 12 records of 1552 bytes, one per hole: 18626 bytes in all.
    EXPECT_EQ(aidBytes.size(), 2 + 12 * 1552);
    const std::optional<Aide_E> help = Aide_E::decode(aidBytes);
    ASSERT_TRUE(help);

    // The title, then the holes at their words with their punctuation.
    EXPECT_EQ(text->words[0].style, Mot_E::Title);
    EXPECT_EQ(text->words[0].text, QStringLiteral("Le "));
    // The words of the 12 holes, in the order they appear in the text and in the help file.
    const QStringList expected{"marchands", "heures", "boulanger", "bouquets", "panier", "discutent",
                               "rare", "chargent", "vides", "alors", "redevient", "suivant"};
    for (int h = 0; h < 12; ++h) {
        EXPECT_EQ(help->holes[std::size_t(h)].expected, expected.at(h));
        // holes[h] is an index into words. The word only starts with the expected text because its
        // punctuation and trailing space stay attached.
        EXPECT_TRUE(text->words[text->holes[std::size_t(h)]].text.startsWith(expected.at(h))) << h;
    }
    EXPECT_EQ(text->words[text->holes[0]].text, QStringLiteral("marchands. "));

    const Aide_E_Trou &first = help->holes[0];
    // The source lists « commerçants / comm*rçants » and « voitures, enfants, musiciens ». The
    // compiled help stores them with no spaces around « / » and after each comma.
    EXPECT_EQ(first.pattern, QStringLiteral("march*nds"));
    EXPECT_TRUE(first.related);
    EXPECT_EQ(first.wrong, QStringLiteral("voitures,enfants,musiciens"));
    EXPECT_EQ(first.synonyms[0], QStringLiteral("commerçants/comm*rçants"));
    EXPECT_EQ(first.synonyms[1], QStringLiteral("vendeurs"));
    EXPECT_EQ(first.otherGender[0], QStringLiteral("marchandes"));
    EXPECT_EQ(first.otherNumber[0], QStringLiteral("marchand"));
    EXPECT_EQ(first.possible[0], QStringLiteral("exposants"));
    // The source line « catégorie : nom » compiles to category 0.
    EXPECT_EQ(first.category, 0);
    EXPECT_EQ(help->holes[5].modeTense[2], QStringLiteral("discuter"));
    EXPECT_EQ(help->holes[6].category, 3);
    EXPECT_EQ(help->holes[9].category, 2);
    EXPECT_FALSE(help->holes[1].related);
    // French typography in the help texts.
    EXPECT_EQ(help->holes[6].presence, QStringLiteral("Ce que devient la foule\u00A0: il y a moins de monde."));

    // The related words: every "samedi" of the text for the last hole, title included.
    QStringList related;
    // related[11] is a list of word indexes ended by the first negative value.
    for (std::int16_t i : text->related[11]) {
        if (i < 0)
            break;
        related << text->words[i].text;
    }
    EXPECT_EQ(related, (QStringList{"samedi", "samedi, ", "samedi "}));
}

TEST_F(SeriesESourceTest, FaultsAreNamedAtTheirLine)
{
    const QString example = guideExample(QStringLiteral("texte série E"));
    // Each case changes the first occurrence of from and names a fragment that must appear in some
    // diagnostic. Unmarking « [marchands] » leaves fewer than 12 holes. Giving two propositions
    // leaves fewer than three. Too many stars, or letters in place of the star, stop the pattern
    // from matching.
    const struct { QString from, to, message; } cases[] = {
        {"[marchands]", "marchands", "12 trous"},
        {"[marchands]", "[les marchands]", "un seul mot"},
        {"[marchands]", "[marchands", "crochet"},
        {"@trou 12\n", "@trou 13\n", "partie inconnue"},
        {"propositions : voitures, enfants, musiciens", "propositions : voitures, enfants", "trois propositions"},
        {"propositions : voitures, enfants, musiciens", "propositions : voitures, marchands, musiciens", "ne peut pas être"},
        {"orthographe : march*nds", "orthographe : march*****nds", "ne reconnaît pas"},
        {"orthographe : march*nds", "orthographe : marchxxxxnds", "ne reconnaît pas"},
        {"commerçants / comm*rçants", "commerçants / co*s", "ne reconnaît pas"},
        {"réseau : étals, fromager", "réseau : étals, poissonnier", "poissonnier"},
        {"catégorie : nom\n\n@trou 2", "catégorie : 12\n\n@trou 2", "catégorie"},
        {"autre nombre : marchand\n", "autre nombre : marchand, marchands, marchandes\n", "2 éléments au plus"},
        {"nature : Nom commun.\ngenre et nombre : Masculin pluriel.\npropositions : voitures",
         "nature : Nom commun.\ngenre et nombre : Masculin pluriel et aussi bien d'autres choses encore que rien ne retient.\npropositions : voitures",
         "60 au plus"},
        {"catégorie : nom\n\n@trou 2", "couleur : rouge\ncatégorie : nom\n\n@trou 2", "ligne inconnue"},
    };
    for (const auto &c : cases) {
        QString text = example;
        ASSERT_TRUE(text.contains(c.from)) << c.from.toStdString();
        text.replace(text.indexOf(c.from), c.from.size(), c.to);
        const Compilation result = compile(text);
        ASSERT_FALSE(result.ok()) << c.to.toStdString();
        bool found = false;
        for (const Diagnostic &d : result.diagnostics)
            found = found || d.message.contains(c.message);
        EXPECT_TRUE(found) << c.to.toStdString() << " -> " << result.diagnostics.first().text().toStdString();
        EXPECT_GT(result.diagnostics.first().line, 0) << c.to.toStdString();
        // A failed compilation must not write the help file.
        EXPECT_FALSE(QFile::exists(paths::seriesText(2, 'E', 0, QStringLiteral("aid"))));
    }
}

} // namespace
} // namespace odra::atelier
