/*
 * Tests readBook(), which parses one ".livre" source of "key : value" lines into a Book or reports
 * what is wrong with it. kGood is a valid youth book; each malformed case is made from it by one
 * replacement or one appended line, and must give exactly one diagnostic, with its line and part
 * of its message, printed as "file:line: erreur : message".
 */
#include "tools/atelier/book_source.h"

#include <gtest/gtest.h>

namespace odra::atelier {
namespace {

const QByteArray kGood = "# Un livre de la collection\n"
                         "bibliothèque : jeunesse\n"
                         "série : B\n"
                         "texte : 2\n"
                         "titre : Le jardin\\r\\nde Lila\n"
                         "auteur : L'équipe de l'atelier ODRA\n"
                         "collection : Bibliothèque ODRA pour la famille\n";

TEST(BookSource, ReadsEveryKeyWithOrWithoutAccents)
{
    Diagnostics diagnostics;
    // Starts with a byte order mark and uses CRLF, a blank line, keys without accents or in any
    // case (one with an underscore), lower-case values and a title padded with spaces; all must
    // still be read.
    const QByteArray source = "\xEF\xBB\xBF" "Bibliotheque: ADULTE\r\n"
                              "SERIE : t\r\n"
                              "Texte : 0\r\n"
                              "\r\n"
                              "titre :  Œuvres d’un soir  \r\n"
                              "auteur : Claire Fontenoy (nom de plume)\r\n"
                              "collection : Bibliothèque ODRA pour la famille\r\n"
                              "Première_phrase : Il pleuvait sur le port.\r\n";
    const std::optional<Book> book = readBook(QStringLiteral("a.livre"), source, diagnostics);
    ASSERT_TRUE(book) << diagnostics.value(0).text().toStdString();
    EXPECT_EQ(book->library, 2);
    EXPECT_EQ(book->series, 'T');
    EXPECT_EQ(book->text, 0);
    EXPECT_EQ(book->title, QStringLiteral("Œuvres d’un soir"));
    EXPECT_EQ(book->firstSentence, QStringLiteral("Il pleuvait sur le port."));
    EXPECT_TRUE(book->hasFirstSentence());

    const std::optional<Book> youth = readBook(QStringLiteral("b.livre"), kGood, diagnostics);
    ASSERT_TRUE(youth);
    // The escapes in the title are not turned into line breaks here; only the catalogue does that.
    EXPECT_EQ(youth->title, QStringLiteral("Le jardin\\r\\nde Lila")); // kept as typed for the catalogue
    EXPECT_TRUE(diagnostics.isEmpty());
}

struct Malformed
{
    const char *name;
    QByteArray source;
    int line;
    const char *message; // part of the French message
};

QByteArray replaced(const QByteArray &from, const QByteArray &to)
{
    // QByteArray::replace changes every occurrence, so `from` must occur only where the case means
    // to change kGood.
    QByteArray source = kGood;
    return source.replace(from, to);
}

TEST(BookSource, MalformedSourcesAreReportedByLine)
{
    const QList<Malformed> cases{
        {"no colon", replaced("texte : 2", "texte 2"), 4, "ligne sans «\u00A0:\u00A0»"},
        {"unknown key", kGood + "illustrateur : Zoé\n", 8, "clé inconnue «\u00A0illustrateur\u00A0»"},
        {"key twice", kGood + "titre : Autre\n", 8, "déjà donnée à la ligne 5"},
        {"empty value", replaced("auteur : L'équipe de l'atelier ODRA", "auteur :"), 6, "«\u00A0auteur\u00A0» est vide"},
        {"unknown library", replaced(": jeunesse", ": enfants"), 2, "écrivez «\u00A0jeunesse\u00A0» ou «\u00A0adulte\u00A0»"},
        {"series without books", replaced("série : B", "série : C"), 3, "B, D, E, F et T"},
        {"text not a number", replaced("texte : 2", "texte : deux"), 4, "numéro de texte «\u00A0deux\u00A0»"},
        {"negative text", replaced("texte : 2", "texte : -1"), 4, "numéro de texte «\u00A0-1\u00A0»"},
        {"missing key", replaced("collection : Bibliothèque ODRA pour la famille\n", ""), 6,
         "la clé «\u00A0collection\u00A0» manque"},
        {"adult T without sentence", replaced("jeunesse", "adulte").replace("série : B", "série : T"), 7,
         "«\u00A0première phrase\u00A0» manque"},
        {"sentence elsewhere", kGood + "première phrase : Il était une fois.\n", 8,
         "ne se donne que pour la série T"},
        {"outside Windows-1252", replaced("Lila", "Lil\xC4\x9D"), 5, "Windows-1252"},
        {"not UTF-8", replaced("Lila", "Lil\xE9"), 5, "UTF-8"},
        {"too many line breaks", replaced("Le jardin", "a\\r\\nb\\r\\nc\\r\\nd\\r\\nLe jardin"), 5,
         "plus de 3 retours"},
    };
    for (const Malformed &c : cases) {
        SCOPED_TRACE(c.name);
        Diagnostics diagnostics;
        EXPECT_FALSE(readBook(QStringLiteral("livres/b2.livre"), c.source, diagnostics));
        // value(1) prints a second diagnostic if one slipped in, and an empty one otherwise.
        ASSERT_EQ(diagnostics.size(), 1) << diagnostics.value(1).text().toStdString();
        EXPECT_EQ(diagnostics[0].line, c.line);
        EXPECT_TRUE(diagnostics[0].message.contains(QString::fromUtf8(c.message)))
            << diagnostics[0].message.toStdString();
        EXPECT_TRUE(diagnostics[0].text().startsWith(QStringLiteral("livres/b2.livre:%1: erreur\u00A0: ").arg(c.line)));
    }
}

} // namespace
} // namespace odra::atelier
