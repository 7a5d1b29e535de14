/*
 * Checks the series T compiler by compiling the guide's example text, sources with faults,
 * duplicate sources, typed punctuation and the bundled texts, then reading the output back.
 * QuestionReader and readQuestions walk the .Que bytes on their own, without the compiler's code,
 * and recompute every offset, so any drift in the layout shows up. readTul reads the version
 * header and decodes the words of a .tul. SeriesTSourceTest writes a book and a text into the
 * fixture's temporary sources folder with withBook and withText. That must happen before build or
 * compileSources, which write into the household data root.
 */
#include "tools/atelier/atelier.h"
#include "tools/atelier/tests/source_tree_fixture.h"
#include "tools/atelier/series_t_source.h"

#include "platform/codec.h"
#include "platform/directories.h"
#include "platform/testing/household_fixture.h"
#include "records/series_t.h"
#include "series/toolkit/version.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace odra::atelier {
namespace {

// The question file as the program walks it: each line moves the read
// position by its length + 2; a line ending in '/' closes an item, any other
// line joins the next with CR-LF, an empty line closes the list.
class QuestionReader
{
public:
    // The bytes are moved in and the read position starts at 0.
    explicit QuestionReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    qsizetype position() const { return m_position; }
    // line() always adds 2 to the position, so after a last line with no CR-LF the position is
    // size + 2. The check uses >= so that case still counts as the end.
    bool atEnd() const { return m_position >= m_bytes.size(); }

    // Reads from the position to the next CR-LF, or to the end of the bytes, and decodes the slice
    // as Windows-1252. For example, with "ab\r\n" at 0, end is 2, the text is "ab" and the
    // position becomes 4.
    QString line()
    {
        const qsizetype end = m_bytes.indexOf("\r\n", m_position);
        const qsizetype stop = end < 0 ? m_bytes.size() : end;
        const QString text = fromWin1252(QByteArrayView(m_bytes).sliced(m_position, stop - m_position));
        m_position = stop + 2;
        return text;
    }

    // Gathers items until an empty line or the end. The lines "A", "B/", "C/", "" give the items
    // "A\r\nB" and "C". A fragment still pending at the end, with no closing '/', is dropped.
    QStringList list()
    {
        QStringList items;
        QString pending;
        while (!atEnd()) {
            const QString text = line();
            if (text.isEmpty())
                break;
            if (text.endsWith(QLatin1Char('/'))) {
                // chopped(1) removes the closing '/', so it never appears in the item.
                items.append(pending + text.chopped(1));
                pending.clear();
            } else {
                pending += text + QStringLiteral("\r\n");
            }
        }
        return items;
    }

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

struct ReadBack
{
    // Each statement stays whole here; the test strips the separator and the answer letter with
    // chopped(2).
    QStringList statements; // as stored: text, separator, expected answer
    // One list per question block, read in file order.
    QList<QStringList> blocks;
    bool exact = true;      // each position landed where the lines say
};

// Expects three statement lines, one empty line, then six lists that each end with an empty line.
// exact becomes false if any offset differs from what the decoded lines predict, or if bytes are
// left over.
ReadBack readQuestions(const QByteArray &que)
{
    ReadBack back;
    QuestionReader reader(que);
    qsizetype expected = 0;
    for (int i = 0; i < 3; ++i) {
        const QString statement = reader.line();
        // The expected offset comes from re-encoding the text, not from the reader's search. A
        // text that encodes to a different length moves the two apart. For example, "Anaïs a dix
        // ans. N" is 18 Windows-1252 bytes and adds 20.
        expected += toWin1252(statement).size() + 2;
        back.statements.append(statement);
    }
    // The empty separator line adds its own 2 bytes of CR-LF.
    back.exact = reader.line().isEmpty() && reader.position() == expected + 2;
    for (int q = 0; q < 6; ++q)
        back.blocks.append(reader.list());
    // After the six blocks the reader must stop exactly at the end of the file, so nothing may
    // follow the last empty line.
    back.exact = back.exact && reader.position() == que.size();
    return back;
}

// QBuffer needs a QByteArray it can point to, hence the copy. The header read must stop at byte
// 52, and then the whole byte array is decoded. If decoding fails, an empty TexteSerieT is
// returned so the test's expectations fail on it.
TexteSerieT readTul(const QByteArray &tul, type_of &version)
{
    QByteArray copy = tul;
    QBuffer file(&copy);
    file.open(QIODevice::ReadOnly);
    EXPECT_TRUE(Get_Version(file, version));
    EXPECT_EQ(file.pos(), 52);
    return TexteSerieT::decode(tul).value_or(TexteSerieT{});
}

class SeriesTSourceTest : public testing::HouseholdTest
{
protected:
    QString sources() const { return temp.filePath(QStringLiteral("sources")); }

    // Writes livres/t<text>.livre for the youth library and series T. The title holds a literal
    // backslash-r backslash-n, which the compiled header must give back as the single space in "La
    // clé du grenier".
    void withBook(int text) const
    {
        writeFile(sources() + QStringLiteral("/livres/t%1.livre").arg(text),
                  QByteArray("bibliothèque : jeunesse\nsérie : T\ntexte : ") + QByteArray::number(text) +
                      "\ntitre : La clé\\r\\ndu grenier\nauteur : L'atelier ODRA\n"
                      "collection : Bibliothèque ODRA pour la famille\n");
    }
    // Texts go under textes/jeunesse/serie_t/, encoded as UTF-8.
    void withText(const QString &name, const QString &text) const
    {
        writeFile(sources() + QStringLiteral("/textes/jeunesse/serie_t/") + name, text.toUtf8());
    }
};

TEST_F(SeriesTSourceTest, TheGuideExampleCompilesAndReadsBack)
{
    const QString example = guideExample(QStringLiteral("texte"));
    ASSERT_FALSE(example.isEmpty());
    withBook(0);
    withText(QStringLiteral("t0.texte"), example);
    // Compiles the whole source tree into the household data root. The .tul and .Que files are
    // read back from the data root below.
    const Compilation result = build(sources(), dirs::dataRoot());
    // value(0) gives an empty diagnostic when there is none, so the failure message never reads
    // out of range.
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    EXPECT_EQ(result.texts, 1);
    const QString base = dirs::dataRoot() + QStringLiteral("/jeunesse/serie_t/t0");
    const QByteArray tul = readFile(base + QStringLiteral(".tul"));
    const QByteArray que = readFile(base + QStringLiteral(".Que"));

    type_of version;
    const TexteSerieT text = readTul(tul, version);
    EXPECT_EQ(version.textValue(), 2);
    EXPECT_EQ(version.referenceScore(), 60.0);
    EXPECT_EQ(text.header.layout, EnTete_T::Justified);
    EXPECT_EQ(text.header.title, QStringLiteral("La clé du grenier"));
    // The number of word records must agree with the count worked out from the file size.
    ASSERT_EQ(text.words.size(), TexteSerieT::wordCount(tul.size()));

    QStringList words;
    for (const Mot_T &word : text.words)
        words.append(word.text);
    // No-break space: French punctuation is joined to its word with it rather than with a plain
    // space.
    const QChar nb(0x00A0);
    // Title words, the indented paragraph, French punctuation held to its word.
    EXPECT_EQ(words.mid(0, 6), (QStringList{QStringLiteral("La "), QStringLiteral("clé "), QStringLiteral("du "),
                                            QStringLiteral("grenier"), QStringLiteral("\tCe "),
                                            QStringLiteral("matin-là, ")}));
    EXPECT_TRUE(words.contains(QStringLiteral("perdue") + nb + QLatin1Char('?')));
    EXPECT_TRUE(words.contains(QStringLiteral("«") + nb + QStringLiteral("C'est ")));
    EXPECT_TRUE(words.contains(QStringLiteral("grenier") + nb + QStringLiteral("», ")));
    EXPECT_EQ(text.words.size(), 37);

    // Finds the first word with exactly this text, trailing space included. A word that isn't
    // found gives index -1, which at() cannot take.
    auto styleOf = [&](const QString &word) { return text.words.at(words.indexOf(word)).style; };
    EXPECT_EQ(styleOf(QStringLiteral("clé ")), Mot_T::Title);
    EXPECT_EQ(styleOf(QStringLiteral("petite ")), Mot_T::Bold);
    EXPECT_EQ(styleOf(QStringLiteral("clé ")), Mot_T::Title);
    EXPECT_EQ(styleOf(QStringLiteral("dorée ")), Mot_T::Plain);
    EXPECT_EQ(styleOf(QStringLiteral("bruit ")), Mot_T::Italic);
    EXPECT_EQ(styleOf(QStringLiteral("Anaïs.")), Mot_T::PageBreakAfter);
    // Lines end after the title and after each paragraph, nowhere else.
    QStringList lineEnds;
    // Collects the words flagged endOfLine, to check that only the title and the paragraph ends
    // carry the flag.
    for (const Mot_T &word : text.words) {
        if (word.endOfLine)
            lineEnds.append(word.text);
    }
    EXPECT_EQ(lineEnds, (QStringList{QStringLiteral("grenier"), QStringLiteral("perdue") + nb + QLatin1Char('?'),
                                     QStringLiteral("Anaïs."), QStringLiteral("porte.")}));

    const ReadBack back = readQuestions(que);
    // Checks that no byte offset drifted and that no bytes are left over after the last block.
    EXPECT_TRUE(back.exact);
    EXPECT_EQ(back.statements, (QStringList{QStringLiteral("Jules trouve une clé sous le paillasson. V"),
                                            QStringLiteral("La clé ouvre la cave. F"),
                                            QStringLiteral("Anaïs a dix ans. N")}));
    ASSERT_EQ(back.blocks.size(), 6);
    // Each block must hold exactly the number of sentences kQuestionSentences gives for its
    // position.
    for (int q = 0; q < 6; ++q)
        EXPECT_EQ(back.blocks.at(q).size(), kQuestionSentences[q]) << q;
    EXPECT_EQ(back.blocks.at(0).first(), QStringLiteral("Deux enfants découvrent une clé."));
    // A sentence written over two source lines is joined with CR-LF, the same way
    // QuestionReader::list rebuilds it.
    EXPECT_EQ(back.blocks.at(3).first(), QStringLiteral("La clé était sous le paillasson,\r\ndevant la porte."));
    EXPECT_EQ(back.blocks.at(5).last(), QStringLiteral("Il faut toujours perdre ses clés."));
    // 0xE9 is é in Windows-1252, while UTF-8 writes it as C3 A9. Finding the first and not the
    // second proves the encoding.
    EXPECT_TRUE(que.contains("\xE9"));  // Windows-1252, not UTF-8
    EXPECT_FALSE(que.contains("\xC3\xA9"));

    // Without "mots des questions", the words of every statement and sentence.
    int questionWords = 0;
    for (const QString &statement : back.statements)
        questionWords += int(statement.chopped(2).split(QLatin1Char(' ')).size());
    for (const QStringList &block : back.blocks) {
        for (const QString &sentence : block)
            questionWords += int(sentence.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
    }
    EXPECT_EQ(version.wordCount(), questionWords);
}

TEST_F(SeriesTSourceTest, TheQuestionWordCountCanBeGivenAndLayoutsAreNamed)
{
    QString example = guideExample(QStringLiteral("texte"));
    // Swaps the layout for Deux_pages and adds an explicit question word count.
    example.replace(QStringLiteral("mise en page : justifié"),
                    QStringLiteral("mise en page : Deux_pages\nmots des questions : 250"));
    Diagnostics diagnostics;
    // An in-memory book descriptor takes the place of a .livre file. It is library 1, series T,
    // text 0, matching t0.texte.
    Book book;
    book.library = 1;
    book.series = 'T';
    book.text = 0;
    // Compiles one text straight from bytes, with no source tree and no data root.
    const std::optional<SeriesTText> text = compileSeriesTText(QStringLiteral("t0.texte"), example.toUtf8(), {book},
                                                               diagnostics);
    ASSERT_TRUE(text) << diagnostics.value(0).text().toStdString();
    type_of version;
    EXPECT_EQ(readTul(text->tul, version).header.layout, EnTete_T::TwoPages);
    // The given count of 250 is what the header carries.
    EXPECT_EQ(version.wordCount(), 250.0);
}

// Each fault is reported at its line, and nothing at all is written.
TEST_F(SeriesTSourceTest, FaultySourcesNameTheirLineAndWriteNothing)
{
    const QString example = guideExample(QStringLiteral("texte"));
    const QStringList lines = example.split(QLatin1Char('\n'));
    // Gives the 1-based number of the line that matches exactly. An absent line gives 0, which no
    // diagnostic would match.
    auto lineOf = [&](const QString &start) { return int(lines.indexOf(start)) + 1; };
    struct Case
    {
        const char *name;
        QString from, to;
        int line;
        const char *says;
    };
    // "short block" is reported at its @question header, not at the removed line. "page break
    // after the title" is reported one line after the title, where the inserted @page sits.
    const QList<Case> cases{
        {"long word", QStringLiteral("sous le paillasson. Qui l'avait perdue ?"),
         QStringLiteral("sous le paillasson. Qui l'avait anticonstitutionnellement ?"),
         lineOf(QStringLiteral("sous le paillasson. Qui l'avait perdue ?")), "24 au plus"},
        {"missing answer", QStringLiteral("F : La clé ouvre la cave."), QStringLiteral("La clé ouvre la cave."),
         lineOf(QStringLiteral("F : La clé ouvre la cave.")), "«\u00A0V\u00A0:\u00A0»"},
        {"short block", QStringLiteral("- Ils ferment la maison à clé.\n"), QString(),
         lineOf(QStringLiteral("@question 2")), "doit avoir 5 phrases"},
        {"outside Windows-1252", QStringLiteral("Ils montèrent l'escalier"), QStringLiteral("Ils montèrent → l'escalier"),
         lineOf(QStringLiteral("Ils montèrent l'escalier _sans un bruit_ et ouvrirent la porte.")), "«\u00A0→\u00A0»"},
        {"no book", QStringLiteral("texte : 0"), QStringLiteral("texte : 5"), lineOf(QStringLiteral("texte : 0")),
         "t5.livre"},
        {"slash ends a line", QStringLiteral("  devant la porte."), QStringLiteral("  devant la porte/"),
         lineOf(QStringLiteral("  devant la porte.")), "«\u00A0/\u00A0»"},
        {"unknown layout", QStringLiteral("mise en page : justifié"), QStringLiteral("mise en page : penché"),
         lineOf(QStringLiteral("mise en page : justifié")), "mise en page inconnue"},
        {"bold left open", QStringLiteral("*petite clé*"), QStringLiteral("*petite clé"),
         lineOf(QStringLiteral(">Ce matin-là, Jules trouva une *petite clé* dorée")), "pas refermé"},
        {"unknown block", QStringLiteral("@question 5"), QStringLiteral("@question 7"),
         lineOf(QStringLiteral("@question 5")), "partie inconnue"},
        // A word record has one style: a page break would erase the word's formatting.
        {"page break after a bold word", QStringLiteral("dit sa sœur Anaïs.\n@page"),
         QStringLiteral("dit sa sœur *Anaïs.*\n@page"), lineOf(QStringLiteral("@page")), "mise en forme"},
        {"page break after the title", QStringLiteral("@titre La clé du grenier\n"),
         QStringLiteral("@titre La clé du grenier\n@page\n"), lineOf(QStringLiteral("@titre La clé du grenier")) + 1,
         "mise en forme"},
    };
    // Each case starts from empty sources and an empty data root, so no file left over from an
    // earlier case can affect the existence checks.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = example;
        // Makes sure the substitution really changes the text; otherwise the case would compile
        // the unchanged example.
        ASSERT_TRUE(text.contains(c.from));
        text.replace(c.from, c.to);
        QDir(sources()).removeRecursively();
        QDir(dirs::dataRoot()).removeRecursively();
        withBook(0);
        withText(QStringLiteral("t0.texte"), text);
        const Compilation result = build(sources(), dirs::dataRoot());
        ASSERT_FALSE(result.ok());
        // Only the first diagnostic is checked against the expected line and message.
        const Diagnostic &first = result.diagnostics.first();
        EXPECT_EQ(first.line, c.line) << first.text().toStdString();
        EXPECT_TRUE(first.message.contains(QString::fromUtf8(c.says))) << first.text().toStdString();
        // A failed build must leave neither output file behind.
        EXPECT_FALSE(QFile::exists(dirs::dataRoot() + QStringLiteral("/jeunesse/serie_t/t0.tul")));
        EXPECT_FALSE(QFile::exists(dirs::dataRoot() + QStringLiteral("/jeunesse/serie_t/t0.Que")));
    }
}

TEST_F(SeriesTSourceTest, TwoSourcesForOneTextAreRefused)
{
    withBook(0);
    withText(QStringLiteral("t0.texte"), guideExample(QStringLiteral("texte")));
    withText(QStringLiteral("copie.texte"), guideExample(QStringLiteral("texte")));
    // Both files are the guide example, so both claim text 0. Exactly one diagnostic is expected.
    const Compilation result = compileSources(sources());
    ASSERT_EQ(result.diagnostics.size(), 1);
    EXPECT_TRUE(result.diagnostics.first().message.contains(QStringLiteral("déjà écrit")));
}

// Punctuation typed against its word gets the space French typography
// wants, as if it had been typed apart; three dots become the ellipsis.
TEST(SeriesTTextTypography, SignsTypedAgainstTheirWordStandApart)
{
    const QChar nb(0x00A0);
    struct Case
    {
        QString typed;
        QStringList words;
    };
    const Case cases[] = {
        {QStringLiteral("«Viens» dit-il"), {QStringLiteral("«") + nb + QStringLiteral("Viens") + nb + QStringLiteral("» "), QStringLiteral("dit-il")}},
        {QStringLiteral("Quoi? Oui!"), {QStringLiteral("Quoi") + nb + QStringLiteral("? "), QStringLiteral("Oui") + nb + QLatin1Char('!')}},
        {QStringLiteral("C'est vrai?»."), {QStringLiteral("C'est "), QStringLiteral("vrai") + nb + QLatin1Char('?') + nb + QStringLiteral("».")}},
        {QStringLiteral("Déjà?! Attends..."), {QStringLiteral("Déjà") + nb + QStringLiteral("?! "), QStringLiteral("Attends…")}},
        {QStringLiteral("Midi : 12:30 pile"), {QStringLiteral("Midi") + nb + QStringLiteral(": "), QStringLiteral("12:30 "), QStringLiteral("pile")}},
        {QStringLiteral("«Non;» fin"), {QStringLiteral("«") + nb + QStringLiteral("Non") + nb + QLatin1Char(';') + nb + QStringLiteral("» "), QStringLiteral("fin")}},
    };
    for (const Case &c : cases) {
        Diagnostics diagnostics;
        QStringList words;
        // Compiles one source line, numbered 1, straight into word records.
        for (const Mot_T &word : compileTextPart(QStringLiteral("essai.texte"), {{1, c.typed}}, diagnostics))
            words.append(word.text);
        EXPECT_TRUE(diagnostics.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(words, c.words) << c.typed.toStdString();
    }
}

// The youth texts of the collection, one per training plan: readable, of
// the right length, their questions complete, and longer at the top of the
// ladder (teenagers) than at its foot (eight-year-olds).
TEST_F(SeriesTSourceTest, TheBundledTextsCompileWithinTheirLength)
{
    constexpr int kTexts = 15;
    // Compiles the data tree from the repository rather than the test household.
    const Compilation result = compileSources(QStringLiteral(ODRA_SOURCE_DIR "/data"));
    ASSERT_TRUE(result.ok()) << result.diagnostics.value(0).text().toStdString();
    // The adult library has its own texts beside these.
    const QStringList youth = result.tree.files().keys().filter(QRegularExpression(QStringLiteral("^jeunesse/serie_t/.*\\.tul$")));
    EXPECT_EQ(youth.size(), kTexts);
    QSet<int> layouts;
    QList<qsizetype> lengths;
    for (int n = 0; n < kTexts; ++n) {
        SCOPED_TRACE(n);
        // Texts are expected to be numbered t0 to t14 with no gaps.
        const QString base = QStringLiteral("jeunesse/serie_t/t%1").arg(n);
        ASSERT_TRUE(result.tree.files().contains(base + QStringLiteral(".tul")));
        const QByteArray tul = result.tree.files().value(base + QStringLiteral(".tul"));
        type_of version;
        const TexteSerieT text = readTul(tul, version);
        EXPECT_GE(text.words.size(), 350);
        EXPECT_LE(text.words.size(), 1000);
        lengths.append(text.words.size());
        EXPECT_GT(version.wordCount(), 0.0);
        EXPECT_GT(version.referenceScore(), 0.0);
        EXPECT_FALSE(text.header.title.isEmpty());
        layouts.insert(text.header.layout);

        const ReadBack back = readQuestions(result.tree.files().value(base + QStringLiteral(".Que")));
        EXPECT_TRUE(back.exact);
        for (const QString &statement : back.statements)
            EXPECT_TRUE(QRegularExpression(QStringLiteral("[^ ] [VFN]$")).match(statement).hasMatch());
        for (int q = 0; q < 6; ++q)
            EXPECT_EQ(back.blocks.value(q).size(), kQuestionSentences[q]) << q;
    }
    ASSERT_EQ(lengths.size(), kTexts);
    // The longest of t0–t4 must still be shorter than the shortest of t10–t14, which ties length
    // to text number.
    EXPECT_LT(*std::max_element(lengths.begin(), lengths.begin() + 5), *std::min_element(lengths.end() - 5, lengths.end()));
    EXPECT_TRUE(layouts.contains(EnTete_T::Justified));
    EXPECT_TRUE(layouts.contains(EnTete_T::Ragged));
    // Besides the justified and ragged layouts, at least one other layout must appear.
    EXPECT_GE(layouts.size(), 3);
}

} // namespace
} // namespace odra::atelier
