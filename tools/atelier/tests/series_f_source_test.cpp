// The Series F source format: the guide's example compiles into files the
// exercise reads back, faults are named at their line, and the bundled
// texts all read back.

#include "tools/atelier/atelier.h"
#include "tools/atelier/tests/source_tree_fixture.h"
#include "tools/atelier/series_f_source.h"

#include "platform/directories.h"
#include "platform/paths.h"
#include "records/series_f.h"
#include "series/f/card_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

// Fixture that compiles one Series F text with a jeunesse header, so the output lands under
// library 1.
class SeriesFSourceTest : public SourceTreeTest
{
protected:
    Compilation compile(const QString &text)
    {
        return compileOne(QStringLiteral("f0.livre"),
                          QByteArray("bibliothèque : jeunesse\nsérie : F\ntexte : 0\ntitre : La boîte\\r\\nà livres\n"
                                     "auteur : L'atelier ODRA\ncollection : Bibliothèque ODRA pour la famille\n"),
                          QStringLiteral("f0.texte"), text);
    }

    // Joins the text of every diagnostic, one per line. Checks can then search them all, and
    // failure output shows every one.
    static QString messages(const Compilation &c)
    {
        QStringList all;
        for (const Diagnostic &d : c.diagnostics)
            all << d.text();
        return all.join(QLatin1Char('\n'));
    }
};

TEST_F(SeriesFSourceTest, TheGuideExampleCompilesAndReadsBack)
{
    const QString example = guideExample(QStringLiteral("texte série F"));
    ASSERT_FALSE(example.isEmpty());
    const Compilation result = compile(example);
    ASSERT_TRUE(result.ok()) << messages(result).toStdString();
    EXPECT_EQ(result.texts, 1);

    const std::optional<TexteSerieF> text =
        TexteSerieF::decode(readFile(paths::seriesText(1, 'F', 0, QStringLiteral("tul"))));
    ASSERT_TRUE(text);
    // The title comes from the text source's « titre : » line: removing that line is the « no
    // title » fault below.
    EXPECT_EQ(text->title, QStringLiteral("La boîte à livres de l'école"));
    EXPECT_EQ(text->version.textValue(), 1);
    // "[1: AVIS AUX FAMILLES]" is its own paragraph, blue in view 1 only.
    ASSERT_GE(text->words.size(), 3);
    EXPECT_EQ(text->words.at(0).text, QStringLiteral("AVIS "));
    // blue holds one flag per view. The digits after « [ » list the views that turn the span blue,
    // so « [1: …] » gives {1, 0, 0} and « [23: …] » gives {0, 1, 1}.
    EXPECT_EQ(text->words.at(0).blue, (std::array<std::int16_t, 3>{1, 0, 0}));
    // « AVIS AUX FAMILLES » is its own paragraph, so its third word ends the line.
    EXPECT_EQ(text->words.at(2).endOfLine, 1);
    // "[23: prendre un livre]": views 2 and 3; the words around it in none.
    const auto at = std::find_if(text->words.cbegin(), text->words.cend(),
                                 [](const Mot_F &w) { return w.text == QStringLiteral("prendre "); });
    ASSERT_NE(at, text->words.cend());
    EXPECT_EQ(at->blue, (std::array<std::int16_t, 3>{0, 1, 1}));
    EXPECT_EQ((at - 1)->blue, (std::array<std::int16_t, 3>{0, 0, 0}));
    // The question mark keeps its non-breaking space.
    EXPECT_TRUE(std::any_of(text->words.cbegin(), text->words.cend(),
                            [](const Mot_F &w) { return w.text == QStringLiteral("marche\u00A0? "); }));

    const std::optional<exo_f::CardContents> card =
        exo_f::readCard(readFile(paths::seriesText(1, 'F', 0, QStringLiteral("Que"))));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->supportCaption, QStringLiteral("Support"));
    EXPECT_EQ(card->keyWordCaption, QStringLiteral("Mots-Clés"));
    // The right indexes count from 0: supports[1] and summaries[4] are the choices marked right.
    EXPECT_EQ(card->rightSupport, 1);
    EXPECT_EQ(card->supports[1], QStringLiteral("un avis affiché"));
    EXPECT_EQ(card->rightTitle, 1);
    EXPECT_EQ(card->rightSummary, 4);
    EXPECT_EQ(card->summaries[4],
              QStringLiteral("Une boîte à livres gratuite est ouverte à l'école\u00A0: on prend un livre et on en rapporte un."));
    int rights = 0;
    for (bool r : card->rightKeyWords)
        rights += r ? 1 : 0;
    // Four key words are marked right; the « three right key words » fault below removes one mark.
    EXPECT_EQ(rights, 4);
    EXPECT_TRUE(card->rightKeyWords[0]);
    EXPECT_FALSE(card->rightKeyWords[12]);
}

TEST_F(SeriesFSourceTest, FaultsAreNamedAtTheirLine)
{
    const QString example = guideExample(QStringLiteral("texte série F"));
    struct Case
    {
        const char *what;
        QString source;
        const char *message;
    };
    // Each case gives a whole faulty source and a fragment expected in some diagnostic. The first
    // case removes all four view-1 spans, so view 1 has no blue word. « [4: …] » names a view that
    // does not exist. Renaming « @supports » leaves an unknown part.
    const QList<Case> cases{
        {"a view without blue words", QString(example).replace(QStringLiteral("[1: Merci de respecter]"), QStringLiteral("Merci de respecter"))
                                          .replace(QStringLiteral("[1: AVIS AUX FAMILLES]"), QStringLiteral("AVIS"))
                                          .replace(QStringLiteral("[1: Comment ça marche ?]"), QStringLiteral("Comment ?"))
                                          .replace(QStringLiteral("[1: La directrice]"), QStringLiteral("Signé")),
         "aucun mot n'est en bleu dans la vue 1"},
        {"an unclosed bracket", QString(example).replace(QStringLiteral("[3: rapporter]"), QStringLiteral("[3: rapporter")),
         "refermé"},
        {"a bad view", QString(example).replace(QStringLiteral("[3: rapporter]"), QStringLiteral("[4: rapporter]")), "[12:"},
        {"two right titles", QString(example).replace(QStringLiteral("- Comment réparer une armoire"), QStringLiteral("- Comment réparer une armoire *")),
         "les titres\u00A0: un seul choix"},
        {"three right key words", QString(example).replace(QStringLiteral("- gratuit *"), QStringLiteral("- gratuit")),
         "les mots-clés\u00A0: 4 choix"},
        {"a missing summary", QString(example).replace(QStringLiteral("- La bibliothèque municipale ferme tous les vendredis.\n"), QString()),
         "il faut 5 choix"},
        {"a missing part", QString(example).replace(QStringLiteral("@supports"), QStringLiteral("@soutiens")), "partie inconnue"},
        {"no title", QString(example).replace(QStringLiteral("titre : La boîte à livres de l'école\n"), QString()),
         "«\u00A0titre\u00A0» manque"},
    };
    for (const Case &c : cases) {
        const Compilation result = compile(c.source);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_TRUE(messages(result).contains(QString::fromUtf8(c.message))) << c.what << "\n" << messages(result).toStdString();
        // A failed compilation must leave no text file behind.
        EXPECT_FALSE(QFile::exists(paths::seriesText(1, 'F', 0, QStringLiteral("tul")))) << c.what;
    }
}

TEST_F(SeriesFSourceTest, TheBundledTextsReadBack)
{
    const Compilation result = build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
    ASSERT_TRUE(result.ok()) << messages(result).toStdString();
    int texts = 0;
    for (int library : {1, 2}) {
        // Scans numbers 0 to 59 and skips the missing ones, so a gap does not end the scan as it
        // does in the Series B and D tests.
        for (int n = 0; n < 60; ++n) {
            const QString tul = paths::seriesText(library, 'F', n, QStringLiteral("tul"));
            if (!QFile::exists(tul))
                continue;
            ++texts;
            const std::optional<TexteSerieF> text = TexteSerieF::decode(readFile(tul));
            ASSERT_TRUE(text) << tul.toStdString();
            EXPECT_FALSE(text->title.isEmpty());
            EXPECT_TRUE(exo_f::readCard(readFile(paths::seriesText(library, 'F', n, QStringLiteral("Que")))))
                << tul.toStdString();
        }
    }
    // At least two Series F texts in total across both libraries.
    EXPECT_GE(texts, 2);
}

} // namespace
} // namespace odra::atelier
