/*
 * Compiles an adult Series T source into the text's words block and a question file. The question
 * file's blocks follow the order the program reads them: key words twice, continuation, sentences
 * to classify, summaries with reactions, then the document. readSeriesTSource splits the source
 * into parts using kAdultFormat; each part is looked up by name, checked for its item count and
 * "*" marks, and encoded by AdultCompiler, which also totals the words of everything it encodes. A
 * missing or faulty part is reported while the other parts are still checked, so one run lists
 * every error, and any error yields nullopt.
 */
#include "tools/atelier/series_t_adult_source.h"

#include "tools/atelier/series_t_header.h"

#include "platform/codec.h"
#include "platform/typography.h"
#include "records/series_t.h"

#include <algorithm>

namespace odra::atelier {

namespace {

// Line end of the question file; one extra kCrLf, a blank line, closes each block.
const QByteArray kCrLf("\r\n");
// The key-words part has 15 words, 7 of them marked as the true key words.
constexpr int kKeyWordLines = 15;
constexpr int kKeyWords = 7;

using Lines = SourceLines;
using Part = SourcePart;

// One list entry: its first source line, its text lines, and whether its last line ended in "*".
struct Item
{
    int line = 0;
    QStringList lines;
    bool marked = false; // ended with "*"
};

// Parts of an adult source, in the order the program reads their blocks.
namespace part {
const QString text = QStringLiteral("texte");
const QString keyWords = QStringLiteral("mots cles");
const QString continuation = QStringLiteral("suite");
const QString labelled = QStringLiteral("phrases a classer");
const QString summaries = QStringLiteral("resumes");
const QString reactions = QStringLiteral("reactions");
const QString document = QStringLiteral("document");
} // namespace part
// Also the set of names that kAdultFormat accepts as opening a part.
const QStringList kParts{part::text,      part::keyWords,  part::continuation, part::labelled,
                         part::summaries, part::reactions, part::document};

// The kinds of document and, in view order, the parts their views show.
struct Kind
{
    // The kind as written after "genre:", in canonical form; it also starts the document's head
    // line.
    QString name;
    // A part's index in this list is its view number, and the head line writes one panel position
    // per entry, in this order.
    QStringList parts; // canonical part names
    QString written;   // for messages
};
const QList<Kind> kKinds{
    {QStringLiteral("presse"),
     {QStringLiteral("bandeau"), QStringLiteral("titre"), QStringLiteral("chapeau"), QStringLiteral("mots cles")},
     QStringLiteral("bandeau, titre, chapeau, mots-clés")},
    {QStringLiteral("revue"),
     {QStringLiteral("titre"), QStringLiteral("chapeau"), QStringLiteral("mots cles"), QStringLiteral("notes")},
     QStringLiteral("titre, chapeau, mots-clés, notes")},
    {QStringLiteral("livre"),
     {QStringLiteral("bandeau"), QStringLiteral("titre"), QStringLiteral("4e de couverture"), QStringLiteral("mots cles")},
     QStringLiteral("bandeau, titre, 4e de couverture, mots-clés")},
};
// Panel name of the one panel that belongs to no view.
const QString kDistractor = QStringLiteral("intrus");

// Gives the canonical part name and folds the listed ways of writing the back cover into "4e de
// couverture".
QString partName(const QString &written)
{
    const QString name = canonicalKey(written);
    if (name == QLatin1String("4eme de couverture") || name == QLatin1String("quatrieme de couverture") ||
        name == QLatin1String("4eme couv") || name == QLatin1String("4e couv"))
        return QStringLiteral("4e de couverture");
    return name;
}

// Takes a trailing "*" off; true when there was one.
bool takeMark(QString &text)
{
    // When there is no "*", the text is left as it was, untrimmed.
    const QString trimmed = text.trimmed();
    if (!trimmed.endsWith(QLatin1Char('*')))
        return false;
    text = trimmed.chopped(1).trimmed();
    return true;
}

// Turns list parts into items and question lines. m_words sums the words of everything passed to
// encode or countWordsOf, and the total is read once every part is done.
class AdultCompiler
{
public:
    AdultCompiler(const QString &file, Diagnostics &diagnostics) : m_file(file), m_diagnostics(diagnostics) {}
    void fail(int line, const QString &message) { m_diagnostics.append({m_file, line, message}); }

    // Items of a list part: "- " opens one, other lines continue it.
    QList<Item> items(const Part &p)
    {
        QList<Item> result;
        // Only the last line of an item is checked for "*", so a mark must end the item.
        for (const SourceItem &read : readItems(m_file, p.lines, true, m_diagnostics)) {
            Item item{read.line, read.lines, false};
            item.marked = takeMark(item.lines.last());
            result.append(item);
        }
        return result;
    }

    // Reports a wrong count at the part's opening line; callers use the result to skip checks that
    // need the right number of items.
    bool expectCount(const Part &p, const QList<Item> &list, int expected, const QString &what)
    {
        if (list.size() == expected)
            return true;
        fail(p.line, QStringLiteral("«\u00A0@%1\u00A0» doit avoir %2\u00A0; elle en a %3").arg(p.name, what).arg(list.size()));
        return false;
    }

    void noMarks(const QList<Item> &list, const QString &where)
    {
        for (const Item &item : list) {
            if (item.marked)
                fail(item.line, QStringLiteral("«\u00A0*\u00A0» n'a pas de sens dans «\u00A0@%1\u00A0»").arg(where));
        }
    }

    // The item in the question file, on one line: the program wraps it to
    // its box. "*" kept when marked, "/" at the end.
    QByteArray encode(const Item &item)
    {
        // Example: the lines "Le chat" and "dort", marked, give "Le chat dort" after typography
        // and Windows-1252 encoding, followed by "*", "/" and CR LF.
        const QString text = item.lines.join(QLatin1Char(' '));
        m_words += countWords(text);
        return toWin1252(frenchTypography(text)) + (item.marked ? "*" : "") + '/' + kCrLf;
    }

    int words() const { return m_words; }
    void countWordsOf(const QString &text) { m_words += countWords(text); }

private:
    QString m_file;
    Diagnostics &m_diagnostics;
    int m_words = 0;
};

// Spaces left out, three dots as one sign: the text sets French spacing
// (a sign typed against its word stands apart), the book's sentence is as
// typed, and both must still read alike.
QString withoutSpaces(QString text)
{
    // Example: "Il dort ..." gives "Ildort…". The dots are replaced before the spaces go, so "..."
    // and "…" compare equal.
    text.replace(QStringLiteral("..."), QString(QChar(0x2026)));
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

// Joins every word whose style is not Title, with spaces removed, for comparison with the book's
// first sentence.
QString plainText(const QList<Mot_T> &words)
{
    QString text;
    for (const Mot_T &word : words) {
        if (word.style != Mot_T::Title) // the first sentence comes after the title
            text += word.text;
    }
    return withoutSpaces(text);
}

// The adult parts; "@titre" and "@page" belong to the text, and any other
// "@" line is a mistake.
const SeriesTFormat kAdultFormat{
    .library = 2,
    .referenceLow = 1,
    .referenceHigh = kAdultMaxScore,
    .wholeReference = true,
    .badReference = QStringLiteral("le score de référence doit être un nombre entier de 1 à %1 (le plus haut total "
                                   "des activités)")
                        .arg(kAdultMaxScore),
    .atLine = [](const QString &name, const QList<SourcePart> &parts) {
        // A known part name always opens a part. Any other "@" line stays inside the part while
        // the last part opened is the text, and is unknown elsewhere or before any part.
        if (kParts.contains(name))
            return AtLine::OpensPart;
        return !parts.isEmpty() && parts.last().name == part::text ? AtLine::InPart : AtLine::Unknown;
    },
    .unknownPart = QStringLiteral("partie inconnue\u00A0; les parties sont «\u00A0@texte\u00A0», «\u00A0@mots-clés\u00A0», «\u00A0@suite\u00A0», "
                                  "«\u00A0@phrases à classer\u00A0», «\u00A0@résumés\u00A0», «\u00A0@réactions\u00A0» et «\u00A0@document\u00A0»"),
};

} // namespace

// An adult source is recognised by its declared library being "adulte".
bool isAdultSeriesTSource(const QByteArray &bytes)
{
    return declaredLibrary(bytes) == QLatin1String("adulte");
}

std::optional<SeriesTText> compileAdultSeriesTText(const QString &file, const QByteArray &source,
                                                   const QList<Book> &books, Diagnostics &diagnostics)
{
    // Every later check compares against this count, so errors reported before the call do not
    // stop this compile.
    const qsizetype errorsBefore = diagnostics.size();
    AdultCompiler compiler(file, diagnostics);
    auto fail = [&](int line, const QString &message) { compiler.fail(line, message); };

    const SeriesTSource read = readSeriesTSource(file, source, books, kAdultFormat, diagnostics);
    const QList<Part> &parts = read.parts;
    const int lastLine = read.lastLine;
    const Book *book = read.header.book;
    SeriesTText result;
    result.file = file;
    // Library 2 is set whatever the header says, the same as kAdultFormat's library.
    result.library = 2;
    result.text = read.header.text;
    result.textLine = read.header.textLine;

    // A missing part is reported at the last line under its written name; the caller then skips
    // that block, and the error stops the compile at the end.
    auto partNamed = [&](const QString &name, const QString &written) -> const Part * {
        for (const Part &p : std::as_const(parts)) {
            if (p.name == name)
                return &p;
        }
        fail(lastLine, QStringLiteral("la partie «\u00A0@%1\u00A0» manque").arg(written));
        return nullptr;
    };

    QList<Mot_T> words;
    if (const Part *text = partNamed(part::text, QStringLiteral("texte"))) {
        words = compileTextPart(file, text->lines, diagnostics);
        if (words.isEmpty())
            fail(text->line, QStringLiteral("le texte est vide"));
        else if (book && !plainText(words).startsWith(withoutSpaces(book->firstSentence)))
            fail(text->line, QStringLiteral("le texte doit commencer par la première phrase de son livre (%1)\u00A0: «\u00A0%2\u00A0»")
                                 .arg(book->file, book->firstSentence));
    }

    QByteArray que;
    // Key words, once for each of the two key-words dialogs.
    if (const Part *p = partNamed(part::keyWords, QStringLiteral("mots-clés"))) {
        QByteArray block;
        int count = 0;
        int marked = 0;
        // A leading "-" is optional here; empty lines are skipped and are not counted.
        for (const auto &[number, raw] : p->lines) {
            QString word = raw.trimmed();
            if (word.isEmpty())
                continue;
            if (word.startsWith(QLatin1Char('-')))
                word = word.mid(1).trimmed();
            ++count;
            const bool key = takeMark(word);
            marked += key ? 1 : 0;
            // A "*" standing alone leaves an empty word, which is reported and still counted.
            if (word.isEmpty())
                fail(number, QStringLiteral("le mot-clé est vide"));
            // Each key word counts once toward the total, even though its block is written twice.
            compiler.countWordsOf(word);
            block += toWin1252(frenchTypography(word)) + (key ? "*" : "") + kCrLf;
        }
        // Example: 15 words with 6 marks fails, reporting "15 mots, dont 7" expected against "15,
        // dont 6".
        if (count != kKeyWordLines || marked != kKeyWords)
            fail(p->line, QStringLiteral("«\u00A0@mots-clés\u00A0» doit avoir %1 mots, dont %2 marqués «\u00A0*\u00A0» (les vrais "
                                         "mots-clés)\u00A0; elle en a %3, dont %4 marqués")
                              .arg(kKeyWordLines)
                              .arg(kKeyWords)
                              .arg(count)
                              .arg(marked));
        // The block is written twice, each copy followed by a blank line, once for each key-words
        // dialog.
        que += block + kCrLf + block + kCrLf;
    }
    if (const Part *p = partNamed(part::continuation, QStringLiteral("suite"))) {
        const QList<Item> list = compiler.items(*p);
        // A wrong count is reported but the items are still encoded; the reported error stops the
        // compile at the end.
        compiler.expectCount(*p, list, 5, QStringLiteral("5 phrases (la vraie suite d'abord, puis 4 intrus)"));
        compiler.noMarks(list, QStringLiteral("suite"));
        for (const Item &item : list)
            que += compiler.encode(item);
        que += kCrLf;
    }
    if (const Part *p = partNamed(part::labelled, QStringLiteral("phrases à classer"))) {
        const QList<Item> list = compiler.items(*p);
        compiler.expectCount(*p, list, 5,
                             QStringLiteral("5 phrases (idée principale, fait précis, exemple, avis, puis 1 intrus)"));
        compiler.noMarks(list, QStringLiteral("phrases à classer"));
        for (const Item &item : list)
            que += compiler.encode(item);
        que += kCrLf;
    }
    const Part *summaries = partNamed(part::summaries, QStringLiteral("résumés"));
    const Part *reactions = partNamed(part::reactions, QStringLiteral("réactions"));
    // Both parts are needed because they share one block: the summaries, then the reactions.
    if (summaries && reactions) {
        const QList<Item> summaryItems = compiler.items(*summaries);
        const QList<Item> reactionItems = compiler.items(*reactions);
        // Marks are checked only when the count is right: exactly one summary must be marked, and
        // for the reactions at least one but not all six.
        if (compiler.expectCount(*summaries, summaryItems, 3, QStringLiteral("3 résumés, dont un seul marqué «\u00A0*\u00A0»"))) {
            const auto right = std::count_if(summaryItems.begin(), summaryItems.end(), [](const Item &i) { return i.marked; });
            if (right != 1)
                fail(summaries->line, QStringLiteral("un seul résumé, le plus fidèle, est marqué «\u00A0*\u00A0»\u00A0; ici %1").arg(right));
        }
        if (compiler.expectCount(*reactions, reactionItems, 6,
                                 QStringLiteral("6 réactions, celles que le texte justifie marquées «\u00A0*\u00A0»"))) {
            const auto justified =
                std::count_if(reactionItems.begin(), reactionItems.end(), [](const Item &i) { return i.marked; });
            if (justified == 0 || justified == 6)
                fail(reactions->line, QStringLiteral("parmi les 6 réactions, certaines (mais pas toutes) sont marquées "
                                                     "«\u00A0*\u00A0»"));
        }
        for (const Item &item : summaryItems + reactionItems)
            que += compiler.encode(item);
        que += kCrLf;
    }
    if (const Part *p = partNamed(part::document, QStringLiteral("document"))) {
        const Kind *kind = nullptr;
        QList<Item> list;
        Lines rest;
        // Until the kind is known, the first non-empty line that does not open an item must be
        // "genre: kind"; it is dropped whether it matches or not. All other lines go to rest and
        // form the items.
        for (const auto &[number, raw] : p->lines) {
            const QString line = raw.trimmed();
            if (!kind && !line.isEmpty() && !line.startsWith(QLatin1Char('-'))) {
                const qsizetype colon = line.indexOf(QLatin1Char(':'));
                const QString name = colon < 0 ? QString() : canonicalKey(line.mid(colon + 1));
                for (const Kind &k : kKinds) {
                    // The key before the colon must be "genre", and colon > 0 rejects a line that
                    // starts with ":".
                    if (colon > 0 && canonicalKey(line.left(colon)) == QLatin1String("genre") && k.name == name)
                        kind = &k;
                }
                if (!kind)
                    fail(number, QStringLiteral("le document commence par «\u00A0genre\u00A0: presse\u00A0», «\u00A0genre\u00A0: revue\u00A0» "
                                                "ou «\u00A0genre\u00A0: livre\u00A0»"));
                continue;
            }
            rest.append({number, raw});
        }
        list = compiler.items(Part{p->name, p->line, rest});
        compiler.noMarks(list, QStringLiteral("document"));
        if (!kind)
            fail(p->line, QStringLiteral("le genre du document manque («\u00A0genre\u00A0: presse\u00A0», «\u00A0revue\u00A0» ou «\u00A0livre\u00A0»)"));
        if (kind && compiler.expectCount(*p, list, 5,
                                         QStringLiteral("5 tableaux\u00A0: %1, et un intrus").arg(kind->written))) {
            // For each view, the 0-based index in list of its panel, or -1 until that panel is
            // found.
            QList<int> panelOfView(kind->parts.size(), -1);
            int distractors = 0;
            QList<Item> panels;
            for (qsizetype i = 0; i < list.size(); ++i) {
                Item item = list.at(i);
                const QString first = item.lines.first();
                const qsizetype colon = first.indexOf(QLatin1Char(':'));
                const QString name = colon < 0 ? QString() : partName(first.left(colon));
                const qsizetype view = kind->parts.indexOf(name);
                // The distractor takes no view. A panel naming no view of this kind, or a view
                // that already has a panel, is reported and left out.
                if (name == kDistractor) {
                    ++distractors;
                } else if (view < 0) {
                    fail(item.line, QStringLiteral("chaque tableau commence par sa partie (%1 ou intrus) suivie de "
                                                   "«\u00A0:\u00A0»")
                                        .arg(kind->written));
                    continue;
                } else if (panelOfView[view] >= 0) {
                    fail(item.line, QStringLiteral("la partie «\u00A0%1\u00A0» a déjà son tableau").arg(first.left(colon).trimmed()));
                    continue;
                } else {
                    panelOfView[view] = int(i);
                }
                // The part name and its colon are taken off the first line; what remains is the
                // panel's text.
                item.lines.first() = first.mid(colon + 1).trimmed();
                if (item.lines.first().isEmpty())
                    fail(item.line, QStringLiteral("le tableau est vide"));
                panels.append(item);
            }
            if (distractors != 1)
                fail(p->line, QStringLiteral("le document doit avoir un seul tableau «\u00A0intrus\u00A0»"));
            // Head line: the kind, then for each view in order the 1-based position of its panel.
            // For presse with panels titre, intrus, bandeau, chapeau, mots-clés, panelOfView is
            // [2, 0, 3, 4] and the head is "presse 3 1 4 5".
            QByteArray head = kind->name.toLatin1();
            for (int panel : panelOfView)
                head += ' ' + QByteArray::number(panel + 1);
            que += head + kCrLf;
            // Panels are written in source order with the distractor among them, so the positions
            // in the head point into this sequence.
            for (const Item &item : panels)
                que += compiler.encode(item);
            que += kCrLf;
        }
    }

    // An error in any part stops here, so a question file with missing or wrong blocks is never
    // returned.
    if (diagnostics.size() > errorsBefore)
        return std::nullopt;

    result.words = int(words.size());
    result.title = bookTitle(read.header);
    result.readability = measureReadability(words);
    // The words counted across every question item and key word are passed along with the text's
    // words.
    result.tul = encodeSeriesTWords(read.header, words, compiler.words());
    result.que = que;
    return result;
}

} // namespace odra::atelier
