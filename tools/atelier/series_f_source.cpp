/*
 * Compiles a Series F source into two byte blocks: the text's words with a blue flag per view, and
 * the indexing card. compileSeriesFText reads the header and the five "@" parts through
 * readSectionedSource, then checks the title size and that every part is present. It hands the
 * "@texte" lines to Compiler::compileWords and each list part to Compiler::readChoices.
 * compileWords rewrites "[n: …]" spans into private-use marks so the shared text compiler carries
 * them on each word, then turns the marks back into flags. Errors go to the shared Diagnostics,
 * and no result is returned once any were added.
 */
#include "tools/atelier/series_f_source.h"

#include "tools/atelier/sectioned_source.h"
#include "tools/atelier/series_t_header.h"
#include "tools/atelier/series_t_source.h"

#include "platform/typography.h"
#include "records/series_f.h"
#include "series/f/card_file.h"

#include <QHash>
#include <QRegularExpression>

namespace odra::atelier {

namespace {

using exo_f::CardContents;

namespace key {
// Header keys for the title and the three card captions; when a caption is absent,
// compileSeriesFText gives it a default.
const QString title = QStringLiteral("titre");
const QString supportCaption = QStringLiteral("rubrique support");
const QString keyWordCaption = QStringLiteral("rubrique mots cles");
const QString summaryCaption = QStringLiteral("rubrique resume");
} // namespace key

// Private marks carried by a word through the text compiler: the views in
// which it is blue, as bits 1, 2 and 4 above this base.
constexpr char16_t kBlueMark = 0xE000;

// Holds the file name and the shared Diagnostics so that each step can report errors; it keeps no
// other state between calls.
class Compiler
{
public:
    Compiler(const QString &file, Diagnostics &diagnostics) : m_file(file), m_diagnostics(diagnostics) {}
    void fail(int line, const QString &message) { m_diagnostics.append({m_file, line, message}); }

    QList<Mot_F> compileWords(const SourceLines &lines);
    // A list of choices: `count` of them, `rights` marked with "*".
    std::optional<QList<std::pair<QString, bool>>> readChoices(const Section &section, int count, int rights,
                                                             const QString &what);

private:
    SourceLines marked(const SourceLines &lines);

    QString m_file;
    Diagnostics &m_diagnostics;
};

// "[1: mots]", "[23: mots]": the views' bits put as a private mark before
// every word of the span, the brackets taken off.
SourceLines Compiler::marked(const SourceLines &lines)
{
    SourceLines out;
    // views is the bit set of the open span, 0 when none is open, and openLine is where that span
    // opened; both carry over from line to line, so a span may run across several lines of one
    // paragraph.
    int views = 0;
    int openLine = 0;
    // Matched against the rest of the line from the "[", so it only accepts "[" at the current
    // position followed by digits and ":", with optional spaces.
    static const QRegularExpression opening(QStringLiteral("^\\[\\s*([0-9]+)\\s*:"));
    for (const auto &[number, raw] : lines) {
        QString text;
        bool tokenMarked = false;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const QChar c = raw.at(i);
            if (c == QLatin1Char('[')) {
                const QRegularExpressionMatch m = opening.match(QStringView(raw).mid(i));
                int bits = 0;
                bool valid = m.hasMatch();
                // Each digit adds its view's bit, so "[13:" gives 1 | 4 = 5. A digit outside
                // 1..kViews, or no match at all, makes the bracket invalid.
                for (const QChar d : m.captured(1)) {
                    const int view = d.digitValue();
                    valid = valid && view >= 1 && view <= Mot_F::kViews;
                    if (valid)
                        bits |= 1 << (view - 1);
                }
                // An invalid bracket is reported and dropped, and the text after it is copied
                // without marks.
                if (!valid) {
                    fail(number, QStringLiteral("des mots en bleu se marquent «\u00A0[1: les mots]\u00A0», «\u00A0[2: …]\u00A0», "
                                                "«\u00A0[3: …]\u00A0» ou pour plusieurs vues «\u00A0[12: …]\u00A0»"));
                    continue;
                }
                // A span opened inside another is reported, then the new span's views replace the
                // old ones.
                if (views)
                    fail(number, QStringLiteral("des mots en bleu sont marqués dans d'autres (le «\u00A0[\u00A0» de la ligne %1 "
                                                "n'est pas refermé par «\u00A0]\u00A0»)")
                                     .arg(openLine));
                views = bits;
                openLine = number;
                // Reset so that the first word after the colon gets its mark, even when it sits
                // right against the colon.
                tokenMarked = false;
                // Steps past "[digits:" and the spaces after it, so none of the opening reaches
                // the text.
                i += m.capturedLength() - 1;
                while (i + 1 < raw.size() && raw.at(i + 1).isSpace())
                    ++i;
                continue;
            }
            // The closing bracket is dropped; a "]" with no span open is reported.
            if (c == QLatin1Char(']')) {
                if (!views)
                    fail(number, QStringLiteral("«\u00A0]\u00A0» sans «\u00A0[n:\u00A0» qui l'ouvre"));
                views = 0;
                continue;
            }
            // One mark per token: a space ends the token, and the next non-space character inside
            // a span gets kBlueMark + views put before it. With views 5, "le chat" becomes mark,
            // "le", space, mark, "chat".
            if (c.isSpace())
                tokenMarked = false;
            else if (!tokenMarked && views) {
                text += QChar(char16_t(kBlueMark + views));
                tokenMarked = true;
            }
            text += c;
        }
        // A blank line ends the paragraph, so a span still open is reported at its opening line
        // and closed there.
        if (raw.trimmed().isEmpty() && views) {
            fail(openLine, QStringLiteral("les mots en bleu ouverts par «\u00A0[\u00A0» ne sont pas refermés dans leur paragraphe"));
            views = 0;
        }
        out.append({number, text});
    }
    if (views)
        fail(openLine, QStringLiteral("les mots en bleu ouverts par «\u00A0[\u00A0» ne sont pas refermés"));
    return out;
}

QList<Mot_F> Compiler::compileWords(const SourceLines &lines)
{
    QList<Mot_F> words;
    // The marks travel through compileTextPart inside each word's text and are turned into flags
    // here.
    for (const Mot_T &t : compileTextPart(m_file, marked(lines), m_diagnostics)) {
        Mot_F word;
        word.endOfLine = t.endOfLine ? 1 : 0;
        for (const QChar c : t.text) {
            // Any mark from kBlueMark + 1 to kBlueMark + 7 sets the flag of each of its bits.
            // Flags are only ever set, so several marks in one word add up.
            if (c.unicode() > kBlueMark && c.unicode() < kBlueMark + 8) {
                const int bits = c.unicode() - kBlueMark;
                for (int v = 0; v < Mot_F::kViews; ++v)
                    word.blue[std::size_t(v)] = (bits >> v) & 1 ? 1 : word.blue[std::size_t(v)];
            } else if (c != QLatin1Char('\t')) {
                word.text += c;
            }
        }
        words.append(word);
    }
    return words;
}

std::optional<QList<std::pair<QString, bool>>> Compiler::readChoices(const Section &section, int count, int rights,
                                                                   const QString &what)
{
    // Errors from readItems show up as growth of the diagnostics list; in that case the counts are
    // not checked, so a bad part reports only its item errors.
    const qsizetype before = m_diagnostics.size();
    QList<std::pair<QString, bool>> choices;
    int marks = 0;
    for (const SourceItem &item : readItems(m_file, section.lines, true, m_diagnostics)) {
        QString text = item.lines.join(QLatin1Char(' ')).simplified();
        // A trailing "*" marks a right choice; the "*" and the spaces before it are removed.
        const bool right = text.endsWith(QLatin1Char('*'));
        if (right) {
            text.chop(1);
            text = text.trimmed();
            ++marks;
        }
        choices.append({frenchTypography(text), right});
    }
    if (m_diagnostics.size() > before)
        return std::nullopt;
    // A wrong count is reported before wrong marks, and either one gives nullopt. A list is
    // returned only with exactly count choices, exactly rights of them marked.
    if (choices.size() != count)
        fail(section.line, QStringLiteral("%1\u00A0: il faut %2 choix, chacun sur une ligne qui commence par «\u00A0-\u00A0»\u00A0; il y en a %3")
                               .arg(what)
                               .arg(count)
                               .arg(choices.size()));
    else if (marks != rights)
        fail(section.line, rights == 1 ? QStringLiteral("%1\u00A0: un seul choix, le bon, se termine par «\u00A0*\u00A0»\u00A0; ici %2").arg(what).arg(marks)
                                       : QStringLiteral("%1\u00A0: %2 choix, les bons, se terminent par «\u00A0*\u00A0»\u00A0; ici %3")
                                             .arg(what)
                                             .arg(rights)
                                             .arg(marks));
    else
        return choices;
    return std::nullopt;
}

// Copies the first N choices into the card's array, so choices must hold at least N. A marked
// choice sets *right to its index (the last marked one wins when there are several) and sets its
// flag in *rights. Null pointers are skipped, and nothing is reset for unmarked choices.
template <std::size_t N>
void fill(std::array<QString, N> &into, const QList<std::pair<QString, bool>> &choices, int *right,
          std::array<bool, N> *rights = nullptr)
{
    for (std::size_t i = 0; i < N; ++i) {
        into[i] = choices.at(qsizetype(i)).first;
        if (choices.at(qsizetype(i)).second) {
            if (right)
                *right = int(i);
            if (rights)
                (*rights)[i] = true;
        }
    }
}

} // namespace

bool isSeriesFSource(const QByteArray &bytes) { return declaredValue(bytes, keys::series) == QLatin1String("f"); }

std::optional<SeriesFText> compileSeriesFText(const QString &file, const QByteArray &source, const QList<Book> &books,
                                              Diagnostics &diagnostics)
{
    // Every later check compares against this count, so errors reported before the call do not
    // stop this compile.
    const qsizetype errorsBefore = diagnostics.size();
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    const SectionedSource header = readSectionedSource(
        file, source, {key::title, key::supportCaption, key::keyWordCaption, key::summaryCaption},
        QStringLiteral("bibliothèque, série, texte, valeur, titre, rubrique support, rubrique mots-clés, rubrique résumé"),
        {key::title}, 'F', books, diagnostics);
    const auto &values = header.values;
    const int lastLine = header.lastLine;
    const int value = header.value;
    SeriesFText result;
    result.file = file;
    result.library = header.library;
    result.text = header.text;
    result.textLine = header.textLine;
    const QString title = frenchTypography(values.value(key::title).second);
    // Room for the title inside its block after the offset, less one character, measured on the
    // typographied title. For example, a block of 80 with offset 4 leaves room for 75.
    constexpr qsizetype kTitleRoom = TexteSerieF::kTitleBlockSize - TexteSerieF::kTitleOffset - 1;
    if (title.size() > kTitleRoom)
        fail(values.value(key::title).first, QStringLiteral("le titre a plus de %1 caractères").arg(kTitleRoom));

    static const QStringList kParts{QStringLiteral("texte"), QStringLiteral("supports"), QStringLiteral("titres"),
                                    QStringLiteral("mots cles"), QStringLiteral("resumes")};
    // Points into header.sections, which stays alive for the whole function.
    QHash<QString, const Section *> parts;
    for (const Section &section : std::as_const(header.sections)) {
        if (kParts.contains(section.name))
            parts.insert(section.name, &section);
        else
            fail(section.line, QStringLiteral("partie inconnue\u00A0; les parties sont «\u00A0@texte\u00A0», «\u00A0@supports\u00A0», "
                                              "«\u00A0@titres\u00A0», «\u00A0@mots-clés\u00A0» et «\u00A0@résumés\u00A0»"));
    }
    // A missing part is reported under its written name, with its accents and hyphen.
    for (const QString &name : kParts) {
        if (!parts.contains(name))
            fail(lastLine, QStringLiteral("la partie «\u00A0@%1\u00A0» manque").arg(name == QLatin1String("mots cles") ? QStringLiteral("mots-clés")
                                                                                  : name == QLatin1String("resumes") ? QStringLiteral("résumés")
                                                                                                                     : name));
    }
    // Returning on any error here guarantees that all five parts exist below, so parts.value(...)
    // is never dereferenced as null. A library of 0 from the header also stops the compile.
    if (result.library == 0 || diagnostics.size() > errorsBefore)
        return std::nullopt;

    Compiler compiler(file, diagnostics);
    TexteSerieF text;
    text.version.setTextValue(std::int16_t(value));
    text.title = title;
    text.words = compiler.compileWords(parts.value(QStringLiteral("texte"))->lines);
    if (text.words.isEmpty())
        fail(parts.value(QStringLiteral("texte"))->line, QStringLiteral("le texte n'a pas de mots"));
    // A word's text must leave one slot of kTextSize free, so it can have at most kTextSize - 1
    // characters.
    for (const Mot_F &word : std::as_const(text.words)) {
        if (word.text.size() >= Mot_F::kTextSize)
            fail(parts.value(QStringLiteral("texte"))->line,
                 QStringLiteral("le mot «\u00A0%1\u00A0» a plus de %2 caractères").arg(word.text).arg(Mot_F::kTextSize - 1));
    }
    // Each view from 1 to kViews needs at least one blue word.
    for (int view = 1; view <= Mot_F::kViews; ++view) {
        if (std::none_of(text.words.cbegin(), text.words.cend(), [view](const Mot_F &w) { return w.blueIn(view); }))
            fail(parts.value(QStringLiteral("texte"))->line,
                 QStringLiteral("aucun mot n'est en bleu dans la vue %1 (marquez-les «\u00A0[%1: les mots]\u00A0»)").arg(view));
    }

    CardContents card;
    // A caption absent from the header takes this default; the 0 fills the line slot of the pair.
    card.supportCaption = frenchTypography(values.value(key::supportCaption, {0, QStringLiteral("Support")}).second);
    card.keyWordCaption = frenchTypography(values.value(key::keyWordCaption, {0, QStringLiteral("Mots-Clés")}).second);
    card.summaryCaption = frenchTypography(values.value(key::summaryCaption, {0, QStringLiteral("Résumé")}).second);
    // All four lists are read before anything is checked, so one run reports the errors of every
    // part.
    const auto supports = compiler.readChoices(*parts.value(QStringLiteral("supports")), exo_f::kSupports, 1,
                                               QStringLiteral("les supports"));
    const auto titles = compiler.readChoices(*parts.value(QStringLiteral("titres")), exo_f::kTitles, 1,
                                             QStringLiteral("les titres"));
    const auto keyWords = compiler.readChoices(*parts.value(QStringLiteral("mots cles")), exo_f::kKeyWords,
                                               exo_f::kRightKeyWords, QStringLiteral("les mots-clés"));
    const auto summaries = compiler.readChoices(*parts.value(QStringLiteral("resumes")), exo_f::kSummaries, 1,
                                                QStringLiteral("les résumés"));
    // The diagnostics check also catches the title and word errors found above.
    if (!supports || !titles || !keyWords || !summaries || diagnostics.size() > errorsBefore)
        return std::nullopt;
    // Single-answer lists set their right index; key words set one flag per right choice.
    fill(card.supports, *supports, &card.rightSupport);
    fill(card.titles, *titles, &card.rightTitle);
    fill(card.keyWords, *keyWords, nullptr, &card.rightKeyWords);
    fill(card.summaries, *summaries, &card.rightSummary);

    result.tul = text.encode();
    result.que = exo_f::encodeCard(card);
    return result;
}

} // namespace odra::atelier
