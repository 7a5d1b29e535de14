/*
 * Tests compileSeriesAWords, which turns a Series A list of "[length]" headings, each followed by
 * one item per line, into the encoded list that series_a_words::decode reads back. The library
 * comes from a "jeunesse" or "adulte" folder in the file's path. wholeSource() builds a source
 * that meets the minimum for each length; the tests check the bundled lists, the round trip and
 * the warnings, and that each fault gives one diagnostic with its line.
 */
#include "records/series_a_words.h"
#include "tools/atelier/atelier.h"
#include "tools/atelier/series_a_source.h"

#include <QMap>

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

// A whole source: eight items of every length the exercise uses, then `extra`.
QByteArray wholeSource(const QByteArray &extra = {})
{
    QByteArray text = "# essai\n";
    for (int length = series_a_words::kShortestSpan; length <= series_a_words::kLongestSpan; ++length) {
        text += "\n[" + QByteArray::number(length) + "]\n";
        // Each item is one letter repeated `length` times ("aaaaa", "bbbbb" and so on), so no item
        // repeats within or across lengths.
        for (char c = 'a'; c < 'a' + series_a_words::kWordsPerLengthAtLeast; ++c)
            text += QByteArray(length, c) + '\n';
    }
    return text + extra;
}

TEST(SeriesASource, TheBundledListsCompileIntoBothLibraries)
{
    const Compilation result = compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    for (const char *library : {"jeunesse", "adulte"}) {
        const QString path = QStringLiteral("%1/serie_a/mots_a.lst").arg(QLatin1String(library));
        ASSERT_TRUE(result.tree.files().contains(path)) << path.toStdString();
        const std::optional<QStringList> words = series_a_words::decode(result.tree.files().value(path));
        ASSERT_TRUE(words.has_value());
        // Besides the floor of 300 words, each length must reach kWordsPerLengthWanted, above the
        // minimum that is merely accepted.
        EXPECT_GE(words->size(), 300) << library;
        QMap<int, int> perLength;
        for (const QString &word : *words)
            ++perLength[series_a_words::lengthOf(word)];
        for (int length = series_a_words::kShortestSpan; length <= series_a_words::kLongestSpan; ++length)
            EXPECT_GE(perLength.value(length), kWordsPerLengthWanted) << library << " " << length;
    }
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.value(0).text().toStdString();
}

TEST(SeriesASource, AWholeSourceKeepsItsWordsAndAccents)
{
    Diagnostics diagnostics;
    const auto list = compileSeriesAWords(QStringLiteral("listes/adulte/serie_a.txt"),
                                          wholeSource("\n[5]\nforêt\r\n[14]\nun verre d'eau\n"), diagnostics);
    ASSERT_TRUE(list.has_value()) << diagnostics.value(0).text().toStdString();
    EXPECT_EQ(list->library, 2);
    // The compiled bytes decode back to exactly the words kept.
    EXPECT_EQ(series_a_words::decode(list->compiled), list->words);
    EXPECT_TRUE(list->words.contains(QStringLiteral("forêt")));
    EXPECT_TRUE(list->words.contains(QStringLiteral("un verre d'eau")));
    // Enough for the exercise, short of what a bundled list gives: told, not refused.
    ASSERT_EQ(list->warnings.size(), series_a_words::kLongestSpan - series_a_words::kShortestSpan + 1);
    EXPECT_TRUE(list->warnings.at(0).warning);
    EXPECT_EQ(list->warnings.at(0).text(),
              QStringLiteral("listes/adulte/serie_a.txt: attention\u00A0: 9 éléments de 5 caractères seulement\u00A0; une "
                             "liste livrée en a au moins 20, pour que l'élève les revoie rarement"));
    EXPECT_EQ(list->warnings.at(1).message.left(28), QStringLiteral("8 éléments de 6 caractères s"));
}

TEST(SeriesASource, FaultsAreNamedByTheirLine)
{
    struct Case
    {
        const char *name;
        QString file;
        QByteArray source;
        int line;
        const char *message;
    };
    const QString youth = QStringLiteral("listes/jeunesse/serie_a.txt");
    // wholeSource() ends with a line feed, so the first line after it is one past the count of
    // line feeds.
    const int end = int(wholeSource().count('\n')) + 1; // first line after the whole source
    const Case cases[] = {
        {"wrong length", youth, wholeSource("[6]\nlapin\n"), end + 1,
         "«\u00A0lapin\u00A0» a 5 caractères, pas 6 comme sa rubrique"},
        {"twice", youth, wholeSource("[5]\naaaaa\n"), end + 1, "«\u00A0aaaaa\u00A0» est déjà écrit ligne 4"},
        {"before any heading", youth, "lapin\n" + wholeSource(), 1, "«\u00A0lapin\u00A0» vient avant toute rubrique [longueur]"},
        {"outside the code page", youth, wholeSource("[4]\n\xe2\x82\xbd\xe2\x82\xbd\xe2\x82\xbd\xe2\x82\xbd\n"), end + 1,
         "«\u00A0₽₽₽₽\u00A0» contient un caractère que le programme ne peut pas garder"},
        {"double space", youth, wholeSource("[6]\nun  os\n"), end + 1, "«\u00A0un  os\u00A0» contient des espaces doubles ou une tabulation"},
        {"too long a heading", youth, wholeSource("[40]\n"), end, "la rubrique [40] est hors des longueurs permises (1 à 31)"},
        {"a length too few", youth, wholeSource().replace("\nbbbbbbb\n", "\n"), 0,
         "il faut au moins 8 éléments de 7 caractères (il y en a 7)"},
        {"no library", QStringLiteral("listes/serie_a.txt"), wholeSource(), 0,
         "le fichier doit être dans un dossier «\u00A0jeunesse\u00A0» ou «\u00A0adulte\u00A0»"},
    };
    for (const Case &c : cases) {
        Diagnostics diagnostics;
        EXPECT_FALSE(compileSeriesAWords(c.file, c.source, diagnostics).has_value()) << c.name;
        ASSERT_EQ(diagnostics.size(), 1) << c.name;
        EXPECT_EQ(diagnostics.at(0).line, c.line) << c.name;
        EXPECT_EQ(diagnostics.at(0).message, QString::fromUtf8(c.message)) << c.name;
    }
}

} // namespace
} // namespace odra::atelier
