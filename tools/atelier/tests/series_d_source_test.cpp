// The Series D source format: the guide's example compiles into files the
// exercise reads back, faults are named at their line, and the bundled
// texts all read back.

#include "tools/atelier/atelier.h"
#include "tools/atelier/tests/source_tree_fixture.h"
#include "tools/atelier/series_d_source.h"

#include "platform/directories.h"
#include "platform/paths.h"
#include "series/d/design.h"
#include "series/d/text_files.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

// Fixture that rebuilds a source tree holding one Series D book and its text for each compilation.
class SeriesDSourceTest : public SourceTreeTest
{
protected:
    // Writes livres/d<text>.livre with the given library name and text number, plus a fixed title,
    // author and collection.
    void withBook(const char *library, int text) const
    {
        writeFile(sources() + QStringLiteral("/livres/d%1.livre").arg(text),
                  QByteArray("bibliothèque : ") + library + "\nsérie : D\ntexte : " + QByteArray::number(text) +
                      "\ntitre : Le jardin\\r\\npartagé\nauteur : L'atelier ODRA\n"
                      "collection : Bibliothèque ODRA pour la famille\n");
    }
    // Both the source tree and the data root are emptied first, so nothing from an earlier
    // compilation survives. The default library adulte sends the output to library 2.
    Compilation compile(const QString &text, const char *library = "adulte")
    {
        QDir(sources()).removeRecursively();
        QDir(dirs::dataRoot()).removeRecursively();
        withBook(library, 0);
        writeFile(sources() + QStringLiteral("/textes/d0.texte"), text.toUtf8());
        return build(sources(), dirs::dataRoot());
    }
};

TEST_F(SeriesDSourceTest, TheGuideExampleCompilesAndReadsBack)
{
    const QString example = guideExample(QStringLiteral("texte série D"));
    ASSERT_FALSE(example.isEmpty());
    const Compilation result = compile(example);
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    EXPECT_EQ(result.texts, 1);

    const std::optional<TexteSerieD> text = exo_d::readText(readFile(paths::seriesText(2, 'D', 0, QStringLiteral("tul"))));
    ASSERT_TRUE(text);
    // The guide example yields version 2, one page, four parts, one picture, 10-point type and
    // tight 0.
    EXPECT_EQ(text->version.textValue(), 2);
    EXPECT_EQ(text->header.pages, 1);
    EXPECT_EQ(text->header.parts, 4);
    EXPECT_EQ(text->header.pictures, 1);
    EXPECT_EQ(text->header.fontPoints, 10);
    EXPECT_EQ(text->header.tight, 0);
    // Returns the first word whose text starts with the prefix, or nullptr. The pointer refers
    // into text->words and is valid only while text lives.
    auto wordNamed = [&](const QString &start) -> const Mot_D * {
        for (const Mot_D &w : text->words) {
            if (w.text.startsWith(start))
                return &w;
        }
        return nullptr;
    };
    ASSERT_TRUE(wordNamed(QStringLiteral("douze")));
    // The word « douze » sits inside the span marked as the answer to question 1, in part 1.
    EXPECT_EQ(wordNamed(QStringLiteral("douze"))->answer, 1);
    EXPECT_EQ(wordNamed(QStringLiteral("douze"))->part, 1);
    EXPECT_EQ(wordNamed(QStringLiteral("familles"))->answer, 1);
    // Words outside any marked span carry answer 0.
    EXPECT_EQ(wordNamed(QStringLiteral("du "))->answer, 0);
    EXPECT_EQ(wordNamed(QStringLiteral("septembre"))->style, Mot_D::Italic);
    EXPECT_EQ(wordNamed(QStringLiteral("conseil"))->style, Mot_D::RightItalicLine);
    EXPECT_EQ(wordNamed(QStringLiteral("Le "))->part, 0); // the title comes first
    // The brackets of « [9: des ruches] » are stripped from the words, and « ruches » keeps answer
    // 9.
    EXPECT_EQ(wordNamed(QStringLiteral("ruches]")), nullptr);
    EXPECT_EQ(wordNamed(QStringLiteral("ruches"))->answer, 9);

    // The part and picture counts must match the header (4 and 1), and the separator depends on
    // the library, here 2.
    const std::optional<exo_d::Questions> q = exo_d::readQuestions(
        readFile(paths::seriesText(2, 'D', 0, QStringLiteral("Que"))), 4, 1, exo_d::itemSeparator(2));
    ASSERT_TRUE(q);
    // right indexes items from 0: item 1 is the title the source marks with « * ».
    EXPECT_EQ(q->partTitles.at(0).right, 1);
    EXPECT_EQ(q->partTitles.at(0).items.at(1), QStringLiteral("Un jardin pour tous"));
    EXPECT_EQ(q->partKeyWords.at(1).right, 2);
    EXPECT_EQ(q->pictureKeyWords.at(0).items.at(0), QStringLiteral("ombre"));
    EXPECT_EQ(q->questions[0].text, QStringLiteral("Combien de familles ont demandé le terrain\u00A0?")); // French spacing
    EXPECT_EQ(q->questions[0].right, 1);
    EXPECT_EQ(q->questions[2].right, 2);
    EXPECT_EQ(q->questions[9].clues.at(1), QStringLiteral("Regardez la dernière ligne du texte."));

    // Needs the page, part and picture counts from the header: 1, 4 and 1.
    const std::optional<exo_d::ZoneGeometry> zones = exo_d::readZoneGeometry(
        readFile(paths::seriesText(2, 'D', 0, QStringLiteral("zon"))), 1, 4, 1);
    ASSERT_TRUE(zones);
    // Part 1 on the left, the picture above part 2 on the right, part 3 boxed below.
    EXPECT_LT(zones->part(1)->full.right(), zones->picture(1)->full.left());
    EXPECT_LT(zones->picture(1)->full.bottom(), zones->part(2)->full.top());
    EXPECT_GT(zones->part(3)->full.top(), std::max(zones->part(1)->full.bottom(), zones->part(2)->full.bottom()));
    EXPECT_TRUE(zones->part(3)->framed);
    // Both page sizes come from the shared design constants.
    EXPECT_EQ(zones->silhouettePage.width(), exo_d::design::kSilhouettePageWidth);
    EXPECT_EQ(zones->fullPage.width(), exo_d::design::kFullPageWidth);

    const QImage picture = QImage::fromData(readFile(paths::seriesText(2, 'D', 0, QStringLiteral("im1"))));
    EXPECT_FALSE(picture.isNull());
    // The fallback picture for picture 1 must decode as an image too.
    EXPECT_FALSE(QImage::fromData(readFile(paths::seriesDFallbackPicture(1))).isNull());
}

// Each fault is reported at its line, and nothing at all is written.
TEST_F(SeriesDSourceTest, FaultySourcesNameTheirLineAndWriteNothing)
{
    const QString example = guideExample(QStringLiteral("texte série D"));
    const QStringList lines = example.split(QLatin1Char('\n'));
    // Returns the 1-based number of the first line of the unchanged example that starts with the
    // prefix, or 0 if none does.
    auto lineOf = [&](const QString &start) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(start))
                return int(i) + 1;
        }
        return 0;
    };
    struct Case
    {
        const char *name;
        QString from, to;
        int line;
        const char *says;
        // Cases that set jeunesse here get that library in the book header.
        const char *library = "adulte";
    };
    // Each case gives the text to change, its replacement, the line where the first diagnostic
    // must point and a fragment of that diagnostic. « answer not marked » removes the brackets of
    // answer 3. « answer marked twice » turns 9 into a second 1. « a page too tall » inserts a
    // sentence 150 times before « on se retrouve pour ».
    const QList<Case> cases{
        {"answer not marked", QStringLiteral("[3: grande cuve qui recueille la pluie]"),
         QStringLiteral("grande cuve qui recueille la pluie"), lineOf(QStringLiteral("@question 3")), "pas marquée"},
        {"answer marked twice", QStringLiteral("[9: des ruches]"), QStringLiteral("[1: des ruches]"),
         lineOf(QStringLiteral("@question 1")), "plusieurs endroits"},
        {"answer left open", QStringLiteral("[6: leur première récolte]."), QStringLiteral("[6: leur première récolte."),
         lineOf(QStringLiteral("Ils ont cueilli")), "refermée"},
        {"no right title", QStringLiteral("Un jardin pour tous *"), QStringLiteral("Un jardin pour tous"),
         lineOf(QStringLiteral("titres : La météo")), "«\u00A0*\u00A0»"},
        {"key words missing", QStringLiteral("mots-clés : camion / neige / voisins *\n"), QString(),
         lineOf(QStringLiteral("@partie 1")), "mots-clés"},
        {"a youth choice with a hyphen", QStringLiteral("bibliothèque : adulte"), QStringLiteral("bibliothèque : jeunesse"),
         lineOf(QStringLiteral("titres : L'arbre du jardin")), "«\u00A0-\u00A0»", "jeunesse"},
        {"unknown motif", QStringLiteral("motif : arbre"), QStringLiteral("motif : licorne"),
         lineOf(QStringLiteral("motif : arbre")), "montagne"},
        {"block placed twice", QStringLiteral("partie 3 encadrée"), QStringLiteral("partie 1 encadrée"),
         lineOf(QStringLiteral("partie 3 encadrée")), "déjà placé"},
        {"three reformulations", QStringLiteral("- Qui paie l'eau du jardin ?\n"), QString(),
         lineOf(QStringLiteral("@question 3")), "4 reformulations"},
        {"a page too tall", QStringLiteral("on se retrouve pour"),
         QStringLiteral("Les voisins arrosent les salades et les poireaux. ").repeated(150) + QStringLiteral("on se retrouve pour"),
         lineOf(QStringLiteral("@mise en page")), "trop longue"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = example;
        ASSERT_TRUE(text.contains(c.from));
        // Unlike the Series B and E tests, this replaces every occurrence of from.
        text.replace(c.from, c.to);
        if (QLatin1String(c.library) == QLatin1String("jeunesse"))
            text.replace(QStringLiteral("Un phare"), QStringLiteral("Un phare-bateau"));
        const Compilation result = compile(text, c.library);
        ASSERT_FALSE(result.ok());
        const Diagnostic &first = result.diagnostics.first();
        EXPECT_EQ(first.line, c.line) << first.text().toStdString();
        EXPECT_TRUE(first.message.contains(QString::fromUtf8(c.says))) << first.text().toStdString();
        // A failed compilation must leave no text file behind.
        EXPECT_FALSE(QFile::exists(paths::seriesText(2, 'D', 0, QStringLiteral("tul"))));
    }
}

TEST_F(SeriesDSourceTest, EveryBundledTextReadsBack)
{
    const Compilation result = build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    int texts = 0;
    for (int library : {1, 2}) {
        // Numbering runs without gaps, so the scan stops at the first missing text of each
        // library.
        for (int n = 0; QFile::exists(paths::seriesText(library, 'D', n, QStringLiteral("tul"))); ++n) {
            SCOPED_TRACE(QStringLiteral("%1 d%2").arg(library).arg(n).toStdString());
            const std::optional<TexteSerieD> text =
                exo_d::readText(readFile(paths::seriesText(library, 'D', n, QStringLiteral("tul"))));
            ASSERT_TRUE(text);
            // The header's counts feed the question and zone readers, so each file is checked
            // against the text it belongs to.
            const EnTete_D &h = text->header;
            EXPECT_TRUE(exo_d::readQuestions(readFile(paths::seriesText(library, 'D', n, QStringLiteral("Que"))), h.parts,
                                             h.pictures, exo_d::itemSeparator(library)));
            EXPECT_TRUE(exo_d::readZoneGeometry(readFile(paths::seriesText(library, 'D', n, QStringLiteral("zon"))),
                                                h.pages, h.parts, h.pictures));
            // Every compiled text must also have a cover.
            EXPECT_TRUE(QFile::exists(paths::bookCover(library, 'D', n)));
            ++texts;
        }
    }
    // At least two Series D texts in total across both libraries.
    EXPECT_GE(texts, 2);
}

} // namespace
} // namespace odra::atelier
