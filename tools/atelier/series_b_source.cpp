/*
 * Compiles a Series B source, a text to read and three multiple-choice questions, into the encoded
 * text and questions. It reads its own header and sections, because inside @texte an "@" line
 * opens a new section only when it names a question; the header then goes to checkTextIdentity.
 * The body is checked for formatting and compiled with compileTextPart, and each question section
 * is split into its question and its starred answers. No result comes back if this call added any
 * diagnostic.
 */
#include "tools/atelier/series_b_source.h"
#include "tools/atelier/sectioned_source.h"

#include "tools/atelier/series_t_header.h"
#include "tools/atelier/series_t_source.h"

#include "platform/codec.h"
#include "platform/typography.h"
#include "records/series_b.h"
#include "series/b/text_files.h"

#include <QHash>

#include <algorithm>

namespace odra::atelier {

namespace {

// Long enough for a sentence, short enough for the answers to fit the screen.
constexpr qsizetype kLongestQuestion = 160;
constexpr qsizetype kLongestAnswer = 110;

} // namespace

// True when declaredValue reads "b" as the header's series value.
bool isSeriesBSource(const QByteArray &bytes) { return declaredValue(bytes, keys::series) == QLatin1String("b"); }

std::optional<SeriesBText> compileSeriesBText(const QString &file, const QByteArray &source, const QList<Book> &books,
                                              Diagnostics &diagnostics)
{
    const qsizetype errorsBefore = diagnostics.size();
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    // Header lines, then "@" sections.
    int lastLine = 0;
    QHash<QString, std::pair<int, QString>> values;
    QList<Section> sections;
    static const QStringList kKeys{keys::library, keys::series, keys::text};
    for (const auto &[number, line] : readSourceLines(file, source, diagnostics, &lastLine)) {
        const QString trimmed = line.trimmed();
        // Inside @texte a line such as "@foo" stays in the text, where the formatting check below
        // reports it; only "@question …" ends the text.
        if (trimmed.startsWith(QLatin1Char('@')) && (sections.isEmpty() || sections.last().name != QLatin1String("texte")
                                                      || canonicalKey(trimmed.mid(1)).startsWith(QLatin1String("question")))) {
            const QString name = canonicalKey(trimmed.mid(1));
            for (const Section &known : std::as_const(sections)) {
                if (known.name == name)
                    fail(number, QStringLiteral("la partie «\u00A0%1\u00A0» est déjà ouverte ligne %2").arg(trimmed).arg(known.line));
            }
            static const QStringList kSections{QStringLiteral("texte"), QStringLiteral("question 1"),
                                               QStringLiteral("question 2"), QStringLiteral("question 3")};
            // An unknown or repeated section is reported but still opened, so its lines do not
            // join the previous section.
            if (!kSections.contains(name))
                fail(number, QStringLiteral("«\u00A0%1\u00A0» est inconnu\u00A0; les parties sont «\u00A0@texte\u00A0», "
                                            "«\u00A0@question 1\u00A0», «\u00A0@question 2\u00A0» et «\u00A0@question 3\u00A0»")
                                 .arg(trimmed));
            sections.append({name, number, {}});
            continue;
        }
        if (!sections.isEmpty()) {
            sections.last().lines.append({number, line});
            continue;
        }
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        const QString k = colon > 0 ? canonicalKey(trimmed.left(colon)) : QString();
        // Unlike readSectionedSource, this reader stores an empty value; checkTextIdentity then
        // judges the library and the number.
        if (!kKeys.contains(k))
            fail(number, QStringLiteral("ligne d'en-tête inconnue\u00A0; les clés sont\u00A0: bibliothèque, série, texte"));
        else if (values.contains(k))
            fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» est déjà donnée ligne %2").arg(trimmed.left(colon).trimmed())
                             .arg(values.value(k).first));
        else
            values.insert(k, {number, trimmed.mid(colon + 1).trimmed()});
    }

    SeriesBText result;
    result.file = file;
    const TextIdentity identity =
        checkTextIdentity(file, values, sections.isEmpty() ? lastLine : sections.first().line, 'B', books, diagnostics);
    result.library = identity.library;
    result.text = identity.text;
    result.textLine = identity.textLine;

    // Each name is asked for once, so each missing section is reported once, at the last line.
    const auto section = [&](const QString &name) -> const Section * {
        for (const Section &s : std::as_const(sections)) {
            if (s.name == name)
                return &s;
        }
        fail(lastLine, QStringLiteral("la partie «\u00A0@%1\u00A0» manque").arg(name));
        return nullptr;
    };

    // The words: plain paragraphs, each word ending with a space.
    TexteSerieB text;
    if (const Section *body = section(QStringLiteral("texte"))) {
        for (const auto &[number, line] : body->lines) {
            const QString trimmed = line.trimmed();
            // The leading tab is checked on the raw line, because trimmed() would remove it.
            if (trimmed.startsWith(QLatin1Char('@')) || trimmed.startsWith(QLatin1Char('>')) || line.startsWith(QLatin1Char('\t'))
                || trimmed.contains(QLatin1Char('*')) || trimmed.contains(QLatin1Char('_')))
                fail(number, QStringLiteral("le texte de la série B s'écrit sans mise en forme\u00A0: ni titre, ni page, ni alinéa, "
                                            "ni «\u00A0*\u00A0», ni «\u00A0_\u00A0»"));
        }
        // Compiled only when nothing is wrong so far, header included, so compileTextPart sees
        // only clean text.
        if (diagnostics.size() == errorsBefore) {
            for (const Mot_T &t : compileTextPart(file, body->lines, diagnostics)) {
                Mot_B word;
                // Every word ends with exactly one space, and paragraphEnd is 1 when endOfLine is
                // set.
                word.text = t.text.endsWith(QLatin1Char(' ')) ? t.text : t.text + QLatin1Char(' ');
                word.paragraphEnd = t.endOfLine ? 1 : 0;
                // The limit counts Windows-1252 bytes, allowing at most kTextSize - 1; the fault
                // is reported at the @texte line.
                if (toWin1252(word.text).size() >= Mot_B::kTextSize)
                    fail(body->line, QStringLiteral("le mot «\u00A0%1\u00A0» fait %2 caractères avec sa ponctuation et son espace\u00A0; "
                                                    "un mot en a %3 au plus")
                                         .arg(word.text.trimmed())
                                         .arg(word.text.size())
                                         .arg(Mot_B::kTextSize - 1));
                text.words.append(word);
            }
            if (text.words.isEmpty())
                fail(body->line, QStringLiteral("le texte est vide"));
        }
    }

    // The three questions.
    exo_b::Questions questions;
    for (int k = 0; k < exo_b::kQuestions; ++k) {
        const Section *block = section(QStringLiteral("question %1").arg(k + 1));
        if (!block)
            continue;
        exo_b::Question &q = questions[std::size_t(k)];
        SourceLines answerLines;
        QStringList asked;
        // Lines before the first one that starts with '-' form the question, with blank ones
        // skipped; from that line on, every line goes to the answers.
        for (const auto &entry : block->lines) {
            const QString trimmed = entry.second.trimmed();
            if (answerLines.isEmpty() && !trimmed.startsWith(QLatin1Char('-'))) {
                if (!trimmed.isEmpty())
                    asked << trimmed;
            } else {
                answerLines.append(entry);
            }
        }
        // Lengths are checked after frenchTypography, on the text that is stored.
        q.text = frenchTypography(asked.join(QLatin1Char(' ')));
        if (q.text.isEmpty())
            fail(block->line, QStringLiteral("la question manque\u00A0: elle s'écrit sur la ligne qui suit «\u00A0@question %1\u00A0»").arg(k + 1));
        else if (q.text.size() > kLongestQuestion)
            fail(block->line, QStringLiteral("la question fait %1 caractères\u00A0; %2 au plus").arg(q.text.size()).arg(kLongestQuestion));
        const QList<SourceItem> items = readItems(file, answerLines, true, diagnostics);
        int marks = 0;
        for (const SourceItem &item : items) {
            QString answer = item.lines.join(QLatin1Char(' ')).trimmed();
            // A trailing '*' marks the right answer, and q.right is its index; with several marks
            // the last one is kept, while the count below reports the error.
            if (answer.endsWith(QLatin1Char('*'))) {
                answer.chop(1);
                q.right = int(q.answers.size());
                ++marks;
            }
            answer = frenchTypography(answer.trimmed());
            if (answer.size() > kLongestAnswer)
                fail(item.line, QStringLiteral("la réponse fait %1 caractères\u00A0; %2 au plus").arg(answer.size()).arg(kLongestAnswer));
            q.answers << answer;
        }
        // The mark count is checked only when there are exactly kAnswers answers.
        if (items.size() != exo_b::kAnswers)
            fail(block->line, QStringLiteral("une question a quatre réponses\u00A0; ici %1").arg(items.size()));
        else if (marks != 1)
            fail(block->line, QStringLiteral("une seule réponse, la bonne, se termine par «\u00A0*\u00A0»\u00A0; ici %1").arg(marks));
    }

    if (diagnostics.size() != errorsBefore)
        return std::nullopt;
    result.words = int(text.words.size());
    result.tul = text.encode();
    result.que = exo_b::encodeQuestions(questions);
    return result;
}

} // namespace odra::atelier
