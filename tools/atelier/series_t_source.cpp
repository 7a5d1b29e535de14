/*
 * Compiles a youth Series T source into its words file and its question blocks. compileSeriesTText
 * reads the source with kYouthFormat, then runs the Compiler over the "@texte" part: each line is
 * split into tokens carrying the bold and italic state, the tokens are cut into typographic
 * pieces, and each paragraph is flushed into Mot_T words with its punctuation joined to a word.
 * The verification and the six question parts are written straight into the .Que bytes while their
 * words are counted. Any diagnostic added during the call makes it return nothing.
 */
#include "tools/atelier/series_t_source.h"

#include "tools/atelier/series_t_header.h"

#include "platform/codec.h"
#include "platform/typography.h"
#include "records/series_t.h"

#include <algorithm>

#include <QRegularExpression>

namespace odra::atelier {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
// Lines of the .Que bytes end with CRLF, and each block ends with an empty line.
const QByteArray kCrLf("\r\n");

// Tokens without a letter or digit are punctuation that flushParagraph attaches to a neighbouring
// word.
bool hasLetterOrDigit(const QString &token)
{
    for (const QChar c : token) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

// Punctuation written apart that belongs to the next word rather than the previous one.
bool opensAWord(const QString &token)
{
    static const QStringList openers{QStringLiteral("«"), QStringLiteral("—"), QStringLiteral("–"),
                                     QStringLiteral("-"), QStringLiteral("("), QStringLiteral("“")};
    return openers.contains(token);
}

// Both the no-break space and the narrow no-break space count as the space French typography puts
// next to a sign.
bool isNoBreak(QChar c) { return c == kNoBreakSpace || c == QChar(0x202F); }

// Other formats mark words with private-use characters (Series F's views):
// a piece made of marks alone is no word to stand apart from.
bool hasVisible(const QString &piece)
{
    return std::any_of(piece.cbegin(), piece.cend(), [](QChar c) { return c.category() != QChar::Other_PrivateUse; });
}

// A word as typed, cut where French typography wants a space: a guillemet
// against its word ("«Viens»") and ; : ! ? against it ("Quoi?") stand
// apart, so that they join it again with a no-break space. Three dots
// become the ellipsis character. Empty pieces are dropped.
QStringList typographicPieces(QString text)
{
    text.replace(QStringLiteral("..."), QString(QChar(0x2026)));
    QStringList pieces;
    // A leading guillemet becomes its own piece and no-break spaces after it are dropped, since
    // flushParagraph puts one back; a lone "«" is left as it is.
    if (text.size() > 1 && text.startsWith(QChar(u'«'))) {
        pieces.append(QStringLiteral("«"));
        text.remove(0, 1);
        while (!text.isEmpty() && isNoBreak(text.front()))
            text.remove(0, 1);
    }
    auto spaced = [](QChar c) { return c == u';' || c == u':' || c == u'!' || c == u'?' || c == u'»'; };
    // For "Quoi?!", the "?" is cut from "Quoi" but the "!" stays with it because the piece already
    // ends in an exclamation sign, giving "Quoi" and "?!".
    auto exclamation = [](QChar c) { return c == u'!' || c == u'?'; };
    // Only signs after the last letter or digit are cut: for "Viens»", lastLetter is 4, so at
    // index 5 the "»" is cut from "Viens", giving "Viens" and "»".
    qsizetype lastLetter = text.size() - 1;
    while (lastLetter >= 0 && !text.at(lastLetter).isLetterOrNumber())
        --lastLetter;
    QString piece;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only in the signs after the last letter: "12:30" and "aujourd'hui" stay whole.
        const bool cut = i > lastLetter && spaced(c) && hasVisible(piece) &&
                         !(exclamation(c) && exclamation(piece.back()));
        if (cut) {
            // No-break spaces typed before the sign are chopped from the word, and those after the
            // last letter are skipped below, so the typed spacing never doubles the one added at
            // flush time.
            while (!piece.isEmpty() && isNoBreak(piece.back()))
                piece.chop(1);
            if (!piece.isEmpty())
                pieces.append(piece);
            piece.clear();
        }
        if (i > lastLetter && isNoBreak(c))
            continue;
        piece += c;
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

// One piece of a paragraph, with the line it came from for messages and the emphasis it carries.
struct Token
{
    QString text;
    int line = 0;
    bool bold = false;
    bool italic = false;
};

// Turns the lines of a text part into Mot_T words. The emphasis state runs across lines and is
// closed at each paragraph's end, and `words` grows over every call to compileText.
class Compiler
{
public:
    Compiler(const QString &file, Diagnostics &diagnostics) : m_file(file), m_diagnostics(diagnostics) {}

    void fail(int line, const QString &message) { m_diagnostics.append({m_file, line, message}); }

    // The text's words, paragraph after paragraph.
    void compileText(const SourcePart &section);
    QList<Mot_T> words;

private:
    void flushParagraph();
    QString m_file;
    Diagnostics &m_diagnostics;
    QList<Token> m_paragraph;
    // Set by the first line of a paragraph; it applies only to that paragraph's first word.
    bool m_indent = false;
    // Whether "*" or "_" left bold or italic open; the line fields record where each was last
    // toggled, for the unclosed message.
    bool m_bold = false;
    bool m_italic = false;
    int m_boldLine = 0;
    int m_italicLine = 0;
};

// Closing the paragraph also closes its emphasis: an open "*" or "_" is reported and reset, so it
// does not carry into the next paragraph.
void Compiler::flushParagraph()
{
    if (m_bold)
        fail(m_boldLine, QStringLiteral("le gras ouvert par «\u00A0*\u00A0» sur cette ligne n'est pas refermé dans son paragraphe"));
    if (m_italic)
        fail(m_italicLine, QStringLiteral("l'italique ouvert par «\u00A0_\u00A0» sur cette ligne n'est pas refermé dans son paragraphe"));
    m_bold = m_italic = false;

    // Stand-alone punctuation joins its word with a non-breaking space, so
    // that "Quoi ?" stays one word and is not counted as two.
    QList<Token> merged;
    QString opening;
    // Openers collect in `opening` and are prefixed to the next word; other punctuation joins the
    // previous word. The tokens "«", "Viens", "»" become the single word "« Viens »", joined by
    // no-break spaces.
    for (const Token &token : std::as_const(m_paragraph)) {
        if (!hasLetterOrDigit(token.text)) {
            if (opensAWord(token.text)) {
                opening += token.text + kNoBreakSpace;
                continue;
            }
            // Punctuation at the paragraph's start, or right after an opener, has no previous word
            // to join and becomes a word of its own.
            if (!merged.isEmpty() && opening.isEmpty()) {
                merged.last().text += kNoBreakSpace + token.text;
                continue;
            }
        }
        Token word = token;
        word.text.prepend(opening);
        opening.clear();
        merged.append(word);
    }
    // Openers left at the end of the paragraph have no next word and are appended to the last
    // word.
    if (!opening.isEmpty() && !merged.isEmpty())
        merged.last().text += QChar(u' ') + opening.trimmed();

    for (qsizetype i = 0; i < merged.size(); ++i) {
        const Token &token = merged.at(i);
        Mot_T word;
        const bool last = i + 1 == merged.size();
        // Each word carries its own following space. The last word of a paragraph has none and is
        // marked endOfLine, and the first word of an indented paragraph begins with a tab.
        word.text = (i == 0 && m_indent ? QStringLiteral("\t") : QString()) + token.text
                    + (last ? QString() : QStringLiteral(" "));
        word.endOfLine = last ? 1 : 0;
        // Mot_T holds one style, so bold together with italic maps to the combined value.
        word.style = token.bold && token.italic ? Mot_T::BoldItalic
                     : token.bold               ? Mot_T::Bold
                     : token.italic             ? Mot_T::Italic
                                                : Mot_T::Plain;
        // The limit applies to the Windows-1252 bytes, counting the space and the joined
        // punctuation, so a word holds at most kTextSize - 1 of them.
        const qsizetype size = toWin1252(word.text).size();
        if (size >= Mot_T::kTextSize)
            fail(token.line, QStringLiteral("le mot «\u00A0%1\u00A0» fait %2 caractères avec sa ponctuation et son espace\u00A0; "
                                            "un mot en a %3 au plus")
                                 .arg(token.text)
                                 .arg(size)
                                 .arg(Mot_T::kTextSize - 1));
        words.append(word);
    }
    m_paragraph.clear();
    m_indent = false;
}

void Compiler::compileText(const SourcePart &section)
{
    // Blank lines and "@" lines end the current paragraph; other lines add tokens to it, so a
    // paragraph may span several lines.
    for (const auto &[number, raw] : section.lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            flushParagraph();
            continue;
        }
        if (line.startsWith(QLatin1Char('@'))) {
            flushParagraph();
            // The directive is the first word after "@", in canonical form; the rest of the line
            // is its argument.
            const QString directive = canonicalKey(line.mid(1).section(QLatin1Char(' '), 0, 0));
            const QString rest = line.mid(1).section(QLatin1Char(' '), 1).trimmed();
            if (directive == QLatin1String("titre")) {
                if (rest.isEmpty()) {
                    fail(number, QStringLiteral("«\u00A0@titre\u00A0» doit être suivi du titre sur la même ligne"));
                    continue;
                }
                // The title is flushed as a paragraph of its own and its words are restyled
                // afterwards, which replaces any bold or italic on them.
                const qsizetype first = words.size();
                for (const QString &part : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    m_paragraph.append({part, number});
                flushParagraph();
                for (qsizetype i = first; i < words.size(); ++i)
                    words[i].style = Mot_T::Title;
            } else if (directive == QLatin1String("page")) {
                // A word has one style: the page break would replace its title, bold or italic.
                if (words.isEmpty())
                    fail(number, QStringLiteral("«\u00A0@page\u00A0» ne peut pas ouvrir le texte\u00A0: il coupe la page après un mot"));
                else if (words.last().style != Mot_T::Plain && words.last().style != Mot_T::PageBreakAfter)
                    fail(number, QStringLiteral("«\u00A0@page\u00A0» juste après un titre ou un mot mis en forme lui ferait "
                                                "perdre sa mise en forme\u00A0: placez-le après un mot ordinaire"));
                else
                    words.last().style = Mot_T::PageBreakAfter;
            } else {
                fail(number, QStringLiteral("«\u00A0@%1\u00A0» est inconnu dans le texte\u00A0; on y écrit «\u00A0@titre …\u00A0» ou «\u00A0@page\u00A0»")
                                 .arg(line.mid(1).section(QLatin1Char(' '), 0, 0)));
            }
            continue;
        }
        // Indentation is read only on a paragraph's first line: a leading tab in the raw line, or
        // a '>' after trimming, whose sign is removed from the text.
        QString body = raw;
        if (m_paragraph.isEmpty()) {
            // A paragraph indented with a tab, or with '>' for editors that eat tabs.
            const QString start = raw.trimmed();
            if (raw.startsWith(QLatin1Char('\t')))
                m_indent = true;
            if (start.startsWith(QLatin1Char('>'))) {
                m_indent = true;
                body = start.mid(1);
            }
        }
        for (const QString &part : body.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            // A token starts with the emphasis in force and becomes bold or italic if a marker
            // inside it opens one, so "*mot*" is bold, and so is "mot*" when it closes bold. The
            // markers themselves are removed from the text.
            Token token{QString(), number, m_bold, m_italic};
            for (const QChar c : part) {
                if (c == QLatin1Char('*')) {
                    m_bold = !m_bold;
                    m_boldLine = number;
                    token.bold = token.bold || m_bold;
                } else if (c == QLatin1Char('_')) {
                    m_italic = !m_italic;
                    m_italicLine = number;
                    token.italic = token.italic || m_italic;
                } else {
                    token.text += c;
                }
            }
            for (const QString &piece : typographicPieces(token.text)) {
                Token split = token;
                split.text = piece;
                m_paragraph.append(split);
            }
        }
    }
    // The last paragraph may have no blank line after it, so it is flushed here.
    flushParagraph();
}

// The youth parts: the text, the verification and the question blocks; any
// other "@" line belongs to the text ("@titre", "@page") or, before the
// first part, is a header mistake.
const SeriesTFormat kYouthFormat{
    .library = 1,
    .referenceLow = 1,
    .referenceHigh = 96,
    .wholeReference = false,
    .badReference =
        QStringLiteral("le score de référence doit être un nombre de 1 à 96 (le plus haut score des questions)"),
    .atLine = [](const QString &name, const QList<SourcePart> &) {
        // Youth parts never give Unknown, so unknownPart stays empty; any name beginning with
        // "question" opens a part and is checked later by compileSeriesTText.
        return name == QLatin1String("texte") || name == QLatin1String("verification") ||
                       name.startsWith(QLatin1String("question"))
                   ? AtLine::OpensPart
                   : AtLine::InPart;
    },
    .unknownPart = {},
};

} // namespace

std::optional<SeriesTText> compileSeriesTText(const QString &file, const QByteArray &source, const QList<Book> &books,
                                              Diagnostics &diagnostics)
{
    // Counting diagnostics from here lets any problem found during this call, including those of
    // the shared reader, withhold the result.
    const qsizetype errorsBefore = diagnostics.size();
    Compiler compiler(file, diagnostics);
    auto fail = [&](int line, const QString &message) { compiler.fail(line, message); };

    const SeriesTSource read = readSeriesTSource(file, source, books, kYouthFormat, diagnostics);
    const QList<SourcePart> &sections = read.parts;
    const int lastLine = read.lastLine;
    SeriesTText result;
    result.file = file;
    result.text = read.header.text;
    result.textLine = read.header.textLine;

    // Returns the first part with that name and reports a missing one at the file's last line,
    // showing "vérification" with its accent.
    auto sectionNamed = [&](const QString &name) -> const SourcePart * {
        for (const SourcePart &section : std::as_const(sections)) {
            if (section.name == name)
                return &section;
        }
        fail(lastLine, QStringLiteral("la partie «\u00A0@%1\u00A0» manque").arg(name == QLatin1String("verification")
                                                                          ? QStringLiteral("vérification")
                                                                          : name));
        return nullptr;
    };
    for (const SourcePart &section : std::as_const(sections)) {
        // atLine accepts any "question" name, so this catches numbers outside 1 to 6 as well as
        // any other part name.
        static const QRegularExpression known(QStringLiteral("^(texte|verification|question [1-6])$"));
        if (!known.match(section.name).hasMatch())
            fail(section.line, QStringLiteral("partie inconnue\u00A0; les parties sont «\u00A0@texte\u00A0», «\u00A0@vérification\u00A0» et "
                                              "«\u00A0@question 1\u00A0» à «\u00A0@question 6\u00A0»"));
    }

    if (const SourcePart *text = sectionNamed(QStringLiteral("texte"))) {
        compiler.compileText(*text);
        if (compiler.words.isEmpty())
            fail(text->line, QStringLiteral("le texte est vide"));
    }

    QByteArray que;
    int questionWordCount = 0;
    if (const SourcePart *verification = sectionNamed(QStringLiteral("verification"))) {
        int statements = 0;
        for (const auto &[number, raw] : verification->lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            ++statements;
            // Each statement is written "answer: statement"; the letter is uppercased, so "v:" is
            // accepted.
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            const QString answer = colon < 0 ? QString() : line.left(colon).trimmed().toUpper();
            const QString statement = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
            if (answer != QLatin1String("V") && answer != QLatin1String("F") && answer != QLatin1String("N")) {
                fail(number, QStringLiteral("la réponse attendue manque\u00A0: commencez l'affirmation par «\u00A0V\u00A0:\u00A0» (vrai), "
                                            "«\u00A0F\u00A0:\u00A0» (faux) ou «\u00A0N\u00A0:\u00A0» (le texte ne le dit pas)"));
                continue;
            }
            if (statement.isEmpty()) {
                fail(number, QStringLiteral("l'affirmation est vide"));
                continue;
            }
            questionWordCount += countWords(statement);
            // A .Que statement line is the typographed statement, a space and its answer letter.
            que += toWin1252(frenchTypography(statement)) + ' ' + toWin1252(answer) + kCrLf;
        }
        // Every non-empty line counts, rejected ones included, so the total matches what the
        // author wrote.
        if (statements != 3)
            fail(verification->line, QStringLiteral("la vérification doit avoir 3 affirmations\u00A0; elle en a %1")
                                         .arg(statements));
        que += kCrLf;
    }

    for (int q = 0; q < 6; ++q) {
        const SourcePart *block = sectionNamed(QStringLiteral("question %1").arg(q + 1));
        if (!block)
            continue;
        // Sentences are unmarked here, so a lone "*" is kept as text.
        const QList<SourceItem> items = readItems(file, block->lines, false, diagnostics);
        const int expected = kQuestionSentences[q];
        const int labels = kQuestionLabels[q];
        if (items.size() != expected)
            fail(block->line, QStringLiteral("la question %1 doit avoir %2 phrases (%3 pour les étiquettes, dans "
                                             "leur ordre, puis %4 intrus)\u00A0; elle en a %5")
                                  .arg(q + 1)
                                  .arg(expected)
                                  .arg(labels)
                                  .arg(expected - labels)
                                  .arg(items.size()));
        for (const SourceItem &sentence : items) {
            const QStringList &item = sentence.lines;
            for (qsizetype i = 0; i < item.size(); ++i) {
                questionWordCount += countWords(item.at(i));
                // Each written line of a sentence becomes its own .Que line; only the last gets
                // the "/" that ends the sentence.
                que += toWin1252(frenchTypography(item.at(i))) + (i + 1 == item.size() ? QByteArray("/") : QByteArray()) + kCrLf;
            }
        }
        que += kCrLf;
    }

    if (diagnostics.size() > errorsBefore)
        return std::nullopt;

    result.words = int(compiler.words.size());
    result.title = bookTitle(read.header);
    result.readability = measureReadability(compiler.words);
    // The counted words of the verification and questions stand for the questions' length unless
    // the header gives it.
    result.tul = encodeSeriesTWords(read.header, compiler.words, questionWordCount);
    result.que = que;
    return result;
}

// Compiles the lines as a text part of its own, numbered as given, and returns only its words. Its
// problems are appended to `diagnostics`, but the words are returned whatever they are.
QList<Mot_T> compileTextPart(const QString &file, const QList<std::pair<int, QString>> &lines,
                             Diagnostics &diagnostics)
{
    Compiler compiler(file, diagnostics);
    compiler.compileText(SourcePart{QStringLiteral("texte"), 0, lines});
    return compiler.words;
}

} // namespace odra::atelier
