// The Series B source format: the guide's example compiles into files the
// exercise reads back, faults are named at their line, and the bundled
// texts all read back.

#include "tools/atelier/atelier.h"
#include "tools/atelier/tests/source_tree_fixture.h"
#include "tools/atelier/series_b_source.h"

#include "platform/directories.h"
#include "platform/paths.h"
#include "series/b/text_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

// Fixture that compiles one Series B text with a fixed book header and reads the results back from
// the data tree that SourceTreeTest provides.
class SeriesBSourceTest : public SourceTreeTest
{
protected:
    // Passes compileOne the book file name, the book bytes, the text file name and the text. The
    // header names library jeunesse, series B and text 0, so the output is read back from
    // paths::seriesText(1, 'B', 0, …). The title line holds the escape characters \r\n as written,
    // not real line breaks.
    Compilation compile(const QString &text)
    {
        return compileOne(QStringLiteral("b0.livre"),
                          QByteArray("bibliothèque : jeunesse\nsérie : B\ntexte : 0\ntitre : Le jardin\\r\\nde Lila\n"
                                     "auteur : L'atelier ODRA\ncollection : Bibliothèque ODRA pour la famille\n"),
                          QStringLiteral("b0.texte"), text);
    }
};

TEST_F(SeriesBSourceTest, TheGuideExampleCompilesAndReadsBack)
{
    const QString example = guideExample(QStringLiteral("texte série B"));
    // An empty example would compile to nothing and make the later checks meaningless, so stop
    // here.
    ASSERT_FALSE(example.isEmpty());
    const Compilation result = compile(example);
    // value(0) is used rather than first(), so the failure message can be built even when the list
    // of diagnostics is empty.
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    EXPECT_EQ(result.texts, 1);

    const QByteArray tul = readFile(paths::seriesText(1, 'B', 0, QStringLiteral("tul")));
    const std::optional<TexteSerieB> text = exo_b::readText(tul);
    ASSERT_TRUE(text);
    // The file must be 52 bytes followed by whole 37-byte records. For example, 52 + 3 × 37 = 163
    // passes, while 164 leaves a remainder of 1 and fails.
    EXPECT_EQ((tul.size() - 52) % 37, 0);
    // Every word ends with its space; punctuation written apart joins its word.
    for (const Mot_B &w : text->words)
        EXPECT_TRUE(w.text.endsWith(QLatin1Char(' '))) << w.text.toStdString();
    // The first decoded word keeps its trailing space, as the loop above requires of every word.
    EXPECT_EQ(text->words.first().text, QStringLiteral("Lila "));
    // Finds the first word holding a question mark. The compiler must have joined that mark to its
    // word with a no-break space (French spacing), not left it as a word of its own.
    const auto question = std::find_if(text->words.cbegin(), text->words.cend(),
                                       [](const Mot_B &w) { return w.text.contains(QLatin1Char('?')); });
    ASSERT_NE(question, text->words.cend());
    EXPECT_TRUE(question->text.contains(QString::fromUtf16(u"\u00A0?"))) << question->text.toStdString();
    // Two paragraphs.
    EXPECT_EQ(std::count_if(text->words.cbegin(), text->words.cend(), [](const Mot_B &w) { return w.paragraphEnd; }), 2);

    const QByteArray que = readFile(paths::seriesText(1, 'B', 0, QStringLiteral("Que")));
    // The questions file is checked for exactly 15 CR LF line endings before it is parsed.
    EXPECT_EQ(que.count("\r\n"), 15);
    const std::optional<exo_b::Questions> questions = exo_b::readQuestions(que);
    ASSERT_TRUE(questions);
    EXPECT_EQ(questions->at(0).text, QString::fromUtf16(u"Où Lila sème-t-elle ses graines\u00A0?"));
    // right indexes answers from 0: answer 1 is the one the guide marks with a trailing « * ».
    EXPECT_EQ(questions->at(0).right, 1);
    EXPECT_EQ(questions->at(0).answers.at(1), QStringLiteral("Au fond du jardin, près du vieux mur."));
    EXPECT_EQ(questions->at(2).right, 3);
}

TEST_F(SeriesBSourceTest, FaultsAreNamedAtTheirLine)
{
    const QString example = guideExample(QStringLiteral("texte série B"));
    struct Case
    {
        QString from, to;
        QString says;
    };
    // Each case changes one spot in the guide example and names a fragment of the expected first
    // message. « texte : 1 » fails because only b0.livre exists. Dropping the « * » leaves no
    // right answer. Removing one answer line leaves fewer than four.
    const QList<Case> cases{
        {QStringLiteral("texte : 0"), QStringLiteral("texte : 60"), QStringLiteral("de 0 à 59")},
        {QStringLiteral("texte : 0"), QStringLiteral("texte : 1"), QStringLiteral("aucun livre")},
        {QStringLiteral("Un matin"), QStringLiteral("@titre Un matin"), QStringLiteral("sans mise en forme")},
        {QStringLiteral("Un matin"), QStringLiteral("*Un* matin"), QStringLiteral("sans mise en forme")},
        {QStringLiteral("- Au fond du jardin, près du vieux mur. *"), QStringLiteral("- Au fond du jardin, près du vieux mur."),
         QStringLiteral("une seule réponse")},
        {QStringLiteral("- Dans un pot, sur le balcon.\n"), QString(), QStringLiteral("quatre réponses")},
        {QStringLiteral("@question 3"), QStringLiteral("@question 4"), QStringLiteral("inconnu")},
        {QStringLiteral("Un matin"), QStringLiteral("Un anticonstitutionnellement"), QStringLiteral("24 au plus")},
        {QStringLiteral("série : B\n"), QStringLiteral("série : B\nvaleur : 3\n"), QStringLiteral("ligne d'en-tête inconnue")},
    };
    for (const Case &c : cases) {
        QString text = example;
        ASSERT_TRUE(text.contains(c.from)) << c.from.toStdString();
        // Only the first occurrence is changed, through indexOf; QString::replace(from, to) would
        // change every occurrence.
        text.replace(text.indexOf(c.from), c.from.size(), c.to);
        const Compilation result = compile(text);
        ASSERT_FALSE(result.ok()) << c.to.toStdString();
        const Diagnostic &d = result.diagnostics.first();
        EXPECT_TRUE(d.message.contains(c.says)) << d.message.toStdString();
        EXPECT_GT(d.line, 0) << d.message.toStdString();
        // A failed compilation must leave no text file where the good example would have written
        // one.
        EXPECT_FALSE(QFile::exists(paths::seriesText(1, 'B', 0, QStringLiteral("tul"))));
    }
}

TEST_F(SeriesBSourceTest, TheBundledTextsReadBack)
{
    // Builds every bundled source under the repository's data folder into the data root.
    const Compilation result = build(QStringLiteral(ODRA_SOURCE_DIR "/data"), dirs::dataRoot());
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    for (int library : {1, 2}) {
        int count = 0;
        // Texts are numbered without gaps, so counting stops at the first missing number in each
        // library.
        for (int n = 0; QFile::exists(paths::seriesText(library, 'B', n, QStringLiteral("tul"))); ++n) {
            EXPECT_TRUE(exo_b::readText(readFile(paths::seriesText(library, 'B', n, QStringLiteral("tul"))))) << n;
            EXPECT_TRUE(exo_b::readQuestions(readFile(paths::seriesText(library, 'B', n, QStringLiteral("Que"))))) << n;
            ++count;
        }
        // Each of the two libraries must hold at least one Series B text.
        EXPECT_GE(count, 1) << library;
    }
}

} // namespace
} // namespace odra::atelier
