/*
 * Compiles a Series E source into the encoded word list (`tul`) and the help records (`aid`) of
 * one text. Header lines and "@" sections are read first, then the text identity is checked, then
 * each "[mot]" in "@texte" becomes a private-use mark that rides through the shared text compiler,
 * so the index of each hole word can be found afterwards. Each "@trou n" section is then parsed
 * into the n-th help record, with HoleCompiler measuring sizes and splitting lists. The text must
 * be compiled before the hole sections, because "réseau" looks its words up in `tul.words`. Every
 * problem is appended to the diagnostics, and any new one makes the call return nothing.
 */
#include "tools/atelier/series_e_source.h"
#include "tools/atelier/sectioned_source.h"

#include "tools/atelier/series_t_header.h"
#include "tools/atelier/series_t_source.h"

#include "platform/codec.h"
#include "platform/typography.h"
#include "records/series_e.h"
#include "records/series_e_help.h"
#include "series/e/analysis.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace odra::atelier {

namespace {

namespace key {
// Each key is compared with the canonicalKey of the text before the colon on a hole-section line.
// A written key that canonicalises to none of these is reported as unknown.
const QString pattern = QStringLiteral("orthographe");
const QString related = QStringLiteral("reseau");
const QString presence = QStringLiteral("presence");
const QString nature = QStringLiteral("nature");
const QString genderNumber = QStringLiteral("genre et nombre");
const QString wrong = QStringLiteral("propositions");
const QString synonyms = QStringLiteral("synonymes");
const QString otherGender = QStringLiteral("autre genre");
const QString otherNumber = QStringLiteral("autre nombre");
const QString possible = QStringLiteral("possibles");
const QString apostrophe = QStringLiteral("apostrophe");
const QString modeTense = QStringLiteral("mode ou temps");
const QString category = QStringLiteral("categorie");
} // namespace key

// The membership list used to reject unknown keys inside "@trou" sections. The order here has no
// effect.
const QStringList kHoleKeys{key::pattern, key::related, key::presence, key::nature, key::genderNumber, key::wrong,
                            key::synonyms, key::otherGender, key::otherNumber, key::possible, key::apostrophe,
                            key::modeTense, key::category};

// Carried by a hole word through the text compiler.
constexpr char16_t kHoleMark = 0xE000;

// What a teacher writes, compared without punctuation, spaces or case.
QString bare(const QString &word)
{
    // Keeps letters, digits, both apostrophe forms and hyphens, lowercased, so punctuation stuck
    // to a word by the text compiler does not stop a match. For example « Peut-être, » gives
    // "peut-être".
    QString out;
    for (const QChar c : word) {
        if (c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char('-'))
            out += c.toLower();
    }
    // Trailing hyphens are dropped, so "dit-" from a split inversion matches "dit".
    while (out.endsWith(QLatin1Char('-')))
        out.chop(1);
    return out;
}

// The grammatical category: its number 0..9 or its name; -1 otherwise.
int categoryOf(const QString &value)
{
    static const QStringList names{QStringLiteral("nom"),         QStringLiteral("verbe"),
                                   QStringLiteral("adverbe"),     QStringLiteral("adjectif"),
                                   QStringLiteral("determinant"), QStringLiteral("pronom"),
                                   QStringLiteral("preposition"), QStringLiteral("conjonction de subordination"),
                                   QStringLiteral("conjonction de coordination"), QStringLiteral("autre")};
    // A number is accepted only in 0..9, so "12" gives -1 rather than falling through to the name
    // lookup.
    bool ok = false;
    const int n = value.toInt(&ok);
    if (ok)
        return n >= 0 && n <= 9 ? n : -1;
    // A final 's' is removed so plurals match: "verbes" becomes "verbe", which gives index 1. An
    // unknown name gives indexOf's -1.
    QString name = canonicalKey(value);
    if (name.endsWith(QLatin1Char('s')))
        name.chop(1);
    return int(names.indexOf(name));
}

// Binds the file name and the diagnostics so its helpers can report against this source. The
// helpers report and still return a value, which lets one pass collect every error.
class HoleCompiler
{
public:
    HoleCompiler(const QString &file, Diagnostics &diagnostics) : m_file(file), m_diagnostics(diagnostics) {}
    void fail(int line, const QString &message) { m_diagnostics.append({m_file, line, message}); }

    // A text of at most size - 1 bytes, with French typography when it is prose.
    QString sized(int line, const QString &what, const QString &value, qsizetype size, bool prose = false)
    {
        // The length is counted after encoding with toWin1252, so the limit is in bytes of that
        // encoding, not in QString characters. An oversized text is still returned; the reported
        // error is what stops the compile at the end.
        const QString text = prose ? frenchTypography(value) : value;
        const qsizetype bytes = toWin1252(text).size();
        if (bytes > size - 1)
            fail(line, QStringLiteral("%1 fait %2 caractères\u00A0; %3 au plus").arg(what).arg(bytes).arg(size - 1));
        return text;
    }

    QStringList items(int line, const QString &what, const QString &value, int most)
    {
        // Splits on commas and trims each item. An empty item, as in "a,,b" or a trailing comma,
        // is reported and yields an empty list, and so does a count above `most`. Callers treat an
        // empty list as nothing to store, because the error is already reported.
        QStringList out;
        for (const QString &item : value.split(QLatin1Char(','))) {
            const QString t = item.trimmed();
            if (t.isEmpty()) {
                fail(line, QStringLiteral("%1\u00A0: un élément est vide\u00A0; les éléments se séparent par «\u00A0,\u00A0»").arg(what));
                return {};
            }
            out << t;
        }
        if (out.size() > most) {
            fail(line, QStringLiteral("%1\u00A0: %2 éléments au plus\u00A0; il y en a %3").arg(what).arg(most).arg(out.size()));
            return {};
        }
        return out;
    }

    // Fills only the first list.size() slots of `into` and leaves the rest as they were. Each form
    // is checked against the same byte size.
    template <std::size_t N>
    void forms(int line, const QString &what, const QString &value, qsizetype size, std::array<QString, N> &into)
    {
        const QStringList list = items(line, what, value, int(N));
        for (qsizetype i = 0; i < list.size(); ++i)
            into[std::size_t(i)] = sized(line, QStringLiteral("«\u00A0%1\u00A0»").arg(list.at(i)), list.at(i), size);
    }

    // "mot" or "mot / motif"; the pattern must recognise its own word.
    template <std::size_t N>
    void entries(int line, const QString &what, const QString &value, qsizetype size, std::array<QString, N> &into)
    {
        // A malformed item, such as one with two slashes, an empty word or an empty pattern after
        // the slash, is reported and its slot is skipped. Later items keep their own index. Word
        // and pattern are compared uppercased, and the entry is stored without the spaces around
        // the slash, so "mot / motif" becomes "mot/motif".
        const QStringList list = items(line, what, value, int(N));
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QStringList parts = list.at(i).split(QLatin1Char('/'));
            const QString word = parts.at(0).trimmed();
            const QString pattern = parts.size() > 1 ? parts.at(1).trimmed() : QString();
            if (parts.size() > 2 || word.isEmpty() || (parts.size() == 2 && pattern.isEmpty())) {
                fail(line, QStringLiteral("«\u00A0%1\u00A0»\u00A0: on écrit «\u00A0mot\u00A0» ou «\u00A0mot / motif\u00A0»").arg(list.at(i)));
                continue;
            }
            if (!pattern.isEmpty() && !exo_e::patternMatches(pattern.toUpper(), word.toUpper()))
                fail(line, QStringLiteral("le motif «\u00A0%1\u00A0» ne reconnaît pas son mot «\u00A0%2\u00A0»").arg(pattern, word));
            const QString entry = pattern.isEmpty() ? word : word + QLatin1Char('/') + pattern;
            into[std::size_t(i)] = sized(line, QStringLiteral("«\u00A0%1\u00A0»").arg(entry), entry, size);
        }
    }

private:
    QString m_file;
    Diagnostics &m_diagnostics;
};

} // namespace

bool isSeriesESource(const QByteArray &bytes) { return declaredValue(bytes, keys::series) == QLatin1String("e"); }

std::optional<SeriesEText> compileSeriesEText(const QString &file, const QByteArray &source, const QList<Book> &books,
                                              Diagnostics &diagnostics)
{
    // This is the baseline, so only errors raised by this call decide failure, not those left by
    // earlier files.
    const qsizetype errorsBefore = diagnostics.size();
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    // Header lines, then "@" sections; "@titre" belongs to the text.
    int lastLine = 0;
    QHash<QString, std::pair<int, QString>> values;
    QList<Section> sections;
    // A line starting with "@" opens a section, except an "@titre…" line inside "@texte", which
    // stays a text line for the text compiler. A repeated section name is reported but still
    // appended.
    for (const auto &[number, line] : readSourceLines(file, source, diagnostics, &lastLine)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('@'))) {
            const QString name = canonicalKey(trimmed.mid(1));
            const bool titleLine = name.startsWith(QLatin1String("titre"));
            if (!(titleLine && !sections.isEmpty() && sections.last().name == QLatin1String("texte"))) {
                for (const Section &known : std::as_const(sections)) {
                    if (known.name == name)
                        fail(number, QStringLiteral("la partie «\u00A0%1\u00A0» est déjà ouverte ligne %2").arg(trimmed).arg(known.line));
                }
                sections.append({name, number, {}});
                continue;
            }
        }
        // Once a section is open, every following line belongs to it, blank lines included. Only
        // lines before the first section are header lines.
        if (!sections.isEmpty()) {
            sections.last().lines.append({number, line});
            continue;
        }
        if (trimmed.isEmpty())
            continue;
        // A key needs a colon after at least one character; otherwise the key is empty and the
        // line is reported as unknown. The first occurrence of each key is kept with its line
        // number so a repeat can cite it.
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        const QString k = colon > 0 ? canonicalKey(trimmed.left(colon)) : QString();
        if (k != keys::library && k != keys::series && k != keys::text)
            fail(number, QStringLiteral("ligne d'en-tête inconnue\u00A0; les clés sont\u00A0: bibliothèque, série, texte"));
        else if (values.contains(k))
            fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» est déjà donnée ligne %2").arg(trimmed.left(colon).trimmed())
                             .arg(values.value(k).first));
        else
            values.insert(k, {number, trimmed.mid(colon + 1).trimmed()});
    }

    SeriesEText result;
    result.file = file;
    // Missing-key errors are placed at the first section's line, or at the last line when the
    // source has no section.
    const TextIdentity identity =
        checkTextIdentity(file, values, sections.isEmpty() ? lastLine : sections.first().line, 'E', books, diagnostics);
    result.library = identity.library;
    result.text = identity.text;
    result.textLine = identity.textLine;
    // Stop before the sections when the identity check left the library at 0 or reported anything.
    if (result.library == 0 || diagnostics.size() > errorsBefore)
        return std::nullopt;

    const Section *textSection = nullptr;
    QMap<int, const Section *> holeSections;
    for (const Section &section : std::as_const(sections)) {
        bool isHole = false;
        // "trou 7" gives n = 7 with isHole set, while "trou x" fails toInt. A second "@trou 7"
        // replaces the first in the map, but the repeat was already reported while reading.
        const int n = section.name.startsWith(QLatin1String("trou ")) ? section.name.mid(5).toInt(&isHole) : 0;
        if (section.name == QLatin1String("texte"))
            textSection = &section;
        else if (isHole && n >= 1 && n <= 12)
            holeSections.insert(n, &section);
        else
            fail(section.line, QStringLiteral("partie inconnue\u00A0; les parties sont «\u00A0@texte\u00A0» et «\u00A0@trou 1\u00A0» à «\u00A0@trou 12\u00A0»"));
    }
    if (!textSection) {
        fail(lastLine, QStringLiteral("la partie «\u00A0@texte\u00A0» manque"));
        return std::nullopt;
    }

    // The holes: "[mot]" becomes the mark before the word, so that the
    // text compiler keeps it with its word and punctuation.
    SourceLines marked;
    QList<std::pair<int, QString>> holes; // line, expected word
    // Matches one bracket pair with no bracket inside. Holes are recorded in reading order, so the
    // n-th "[mot]" of the text is paired with "@trou n".
    static const QRegularExpression holePattern(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    for (const auto &[number, line] : textSection->lines) {
        QString out;
        qsizetype from = 0;
        QRegularExpressionMatchIterator it = holePattern.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out += line.mid(from, m.capturedStart() - from);
            const QString word = m.captured(1).trimmed();
            if (word.isEmpty() || word.contains(QLatin1Char(' ')))
                fail(number, QStringLiteral("«\u00A0%1\u00A0»\u00A0: un trou est un seul mot entre crochets, sans espace").arg(m.captured(0)));
            holes.append({number, word});
            // For example "le [chat]." becomes "le " + mark + "chat.", so the text compiler keeps
            // the mark glued to its word.
            out += QChar(kHoleMark) + word;
            from = m.capturedEnd();
        }
        out += line.mid(from);
        // Any bracket left after the replacements belongs to no pair, such as "[chat" or "a]b".
        if (out.contains(QLatin1Char('[')) || out.contains(QLatin1Char(']')))
            fail(number, QStringLiteral("un crochet n'est pas refermé\u00A0; un trou s'écrit «\u00A0[mot]\u00A0»"));
        marked.append({number, out});
    }
    if (holes.size() != Aide_E::kHoles)
        fail(textSection->line, QStringLiteral("le texte doit avoir 12 trous «\u00A0[mot]\u00A0»\u00A0; il en a %1").arg(holes.size()));

    TexteSerieE tul;
    // Unused slots of each related list stay -1.
    for (auto &list : tul.related)
        list.fill(-1);
    int hole = 0;
    for (const Mot_T &t : compileTextPart(file, marked, diagnostics)) {
        Mot_E word;
        word.text = t.text;
        // A leading tab is removed from the stored word text.
        if (word.text.startsWith(QLatin1Char('\t')))
            word.text.remove(0, 1);
        word.endOfLine = t.endOfLine ? 1 : 0;
        // BoldItalic is stored as Bold; any style not named here becomes Plain.
        word.style = t.style == Mot_T::Title                                  ? Mot_E::Title
                     : t.style == Mot_T::Bold || t.style == Mot_T::BoldItalic ? Mot_E::Bold
                     : t.style == Mot_T::Italic                              ? Mot_E::Italic
                                                                             : Mot_E::Plain;
        // A mark found after the first character means something, such as opening punctuation, was
        // glued before the bracket. The hole then does not start its word and is reported.
        if (const qsizetype mark = word.text.indexOf(QChar(kHoleMark)); mark >= 0) {
            // The `hole < holes.size()` guard keeps the index within the bracket list, since the
            // counter keeps rising for every mark found.
            if (mark > 0 && hole < holes.size())
                fail(holes.at(hole).first, QStringLiteral("le trou «\u00A0[%1]\u00A0» doit commencer son mot").arg(holes.at(hole).second));
            word.text.remove(QChar(kHoleMark));
            // The hole points at the index this word will take, which is the current size, because
            // it is appended just after.
            if (hole < Aide_E::kHoles)
                tul.holes[std::size_t(hole)] = std::int16_t(tul.words.size());
            ++hole;
        }
        tul.words.append(word);
    }

    // The help records.
    HoleCompiler compiler(file, diagnostics);
    Aide_E aid;
    for (int n = 1; n <= Aide_E::kHoles; ++n) {
        // A missing section is reported and its record keeps its default contents.
        const Section *section = holeSections.value(n);
        if (!section) {
            fail(lastLine, QStringLiteral("la partie «\u00A0@trou %1\u00A0» manque").arg(n));
            continue;
        }
        Aide_E_Trou &h = aid.holes[std::size_t(n - 1)];
        // Size errors on the expected word point at the line of its brackets. With fewer brackets
        // than n, the word is empty and the section line is used.
        const int holeLine = n - 1 < holes.size() ? holes.at(n - 1).first : section->line;
        const QString expected = n - 1 < holes.size() ? holes.at(n - 1).second : QString();
        h.expected = compiler.sized(holeLine, QStringLiteral("le mot «\u00A0%1\u00A0»").arg(expected), expected,
                                    Aide_E_Trou::kExpectedSize);
        // Holds the first line of each key in this section, so a repeat can cite it.
        QHash<QString, int> seen;
        for (const auto &[number, line] : section->lines) {
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty())
                continue;
            const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
            const QString k = colon > 0 ? canonicalKey(trimmed.left(colon)) : QString();
            // Without a colon, `colon` is -1, so the value is the whole line; the empty key then
            // fails the membership test just below.
            const QString value = trimmed.mid(colon + 1).trimmed();
            if (!kHoleKeys.contains(k)) {
                fail(number, QStringLiteral("ligne inconnue dans un trou\u00A0; les clés sont\u00A0: orthographe, réseau, présence, "
                                            "nature, genre et nombre, propositions, synonymes, autre genre, autre nombre, "
                                            "possibles, apostrophe, mode ou temps, catégorie"));
                continue;
            }
            if (seen.contains(k)) {
                fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» est déjà donnée ligne %2").arg(trimmed.left(colon).trimmed()).arg(seen.value(k)));
                continue;
            }
            seen.insert(k, number);
            if (value.isEmpty()) {
                fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» n'a pas de valeur").arg(trimmed.left(colon).trimmed()));
                continue;
            }
            // The pattern is checked against the expected word only when one exists, since a
            // missing bracket leaves the word empty.
            if (k == key::pattern) {
                h.pattern = compiler.sized(number, QStringLiteral("le motif"), value, Aide_E_Trou::kPatternSize);
                if (!h.expected.isEmpty() && !exo_e::patternMatches(h.pattern, h.expected))
                    fail(number, QStringLiteral("le motif «\u00A0%1\u00A0» ne reconnaît pas le mot «\u00A0%2\u00A0»").arg(value, h.expected));
            } else if (k == key::presence) {
                h.presence = compiler.sized(number, QStringLiteral("la présence fonctionnelle"), value, Aide_E_Trou::kPresenceSize, true);
            } else if (k == key::nature) {
                h.nature = compiler.sized(number, QStringLiteral("la nature"), value, Aide_E_Trou::kNatureSize, true);
            } else if (k == key::genderNumber) {
                h.genderNumber = compiler.sized(number, QStringLiteral("le genre et le nombre"), value, Aide_E_Trou::kGenderNumberSize, true);
            } else if (k == key::wrong) {
                // More than three items already failed inside items(), which returned an empty
                // list. That is why the count is reported only for a non-empty list, so one
                // mistake gives one error.
                const QStringList words = compiler.items(number, QStringLiteral("propositions"), value, 3);
                if (words.size() != 3 && !words.isEmpty())
                    fail(number, QStringLiteral("il faut trois propositions fausses\u00A0; il y en a %1").arg(words.size()));
                // The comparison is exact, so a wrong proposal that differs only in case is not
                // caught here.
                if (words.contains(h.expected))
                    fail(number, QStringLiteral("le mot à trouver «\u00A0%1\u00A0» ne peut pas être une proposition fausse").arg(h.expected));
                // Stored joined without spaces: "a, b, c" becomes "a,b,c".
                h.wrong = compiler.sized(number, QStringLiteral("les trois propositions"), words.join(QLatin1Char(',')), Aide_E_Trou::kWrongSize);
            } else if (k == key::synonyms) {
                compiler.entries(number, QStringLiteral("synonymes"), value, Aide_E_Trou::kSynonymSize, h.synonyms);
            } else if (k == key::possible) {
                compiler.entries(number, QStringLiteral("possibles"), value, Aide_E_Trou::kPossibleSize, h.possible);
            } else if (k == key::otherGender) {
                compiler.forms(number, QStringLiteral("autre genre"), value, Aide_E_Trou::kOtherGenderSize, h.otherGender);
            } else if (k == key::otherNumber) {
                compiler.forms(number, QStringLiteral("autre nombre"), value, Aide_E_Trou::kOtherNumberSize, h.otherNumber);
            } else if (k == key::apostrophe) {
                compiler.forms(number, QStringLiteral("apostrophe"), value, Aide_E_Trou::kApostropheSize, h.apostrophe);
            } else if (k == key::modeTense) {
                compiler.forms(number, QStringLiteral("mode ou temps"), value, Aide_E_Trou::kModeTenseSize, h.modeTense);
            } else if (k == key::category) {
                h.category = categoryOf(value);
                if (h.category < 0)
                    fail(number, QStringLiteral("la catégorie est un nombre de 0 à 9 ou l'un des noms : nom, verbe, adverbe, "
                                                "adjectif, déterminant, pronom, préposition, conjonction de subordination, "
                                                "conjonction de coordination, autre"));
            } else if (k == key::related) {
                int count = 0;
                // Every occurrence of each word in the text is marked, so a word appearing three
                // times takes three slots. Matching uses bare() on both sides.
                for (const QString &w : compiler.items(number, QStringLiteral("réseau"), value, TexteSerieE::kRelated)) {
                    bool found = false;
                    for (qsizetype i = 0; i < tul.words.size(); ++i) {
                        if (bare(tul.words.at(i).text) != bare(w))
                            continue;
                        found = true;
                        // Once kRelated slots are filled, further matches are still counted, so
                        // the report can give the true total.
                        if (count < TexteSerieE::kRelated)
                            tul.related[std::size_t(n - 1)][std::size_t(count)] = std::int16_t(i);
                        ++count;
                    }
                    if (!found)
                        fail(number, QStringLiteral("le mot «\u00A0%1\u00A0» du réseau n'est pas dans le texte").arg(w));
                }
                if (count > TexteSerieE::kRelated)
                    fail(number, QStringLiteral("le réseau marque %1 mots dans le texte\u00A0; %2 au plus").arg(count).arg(int(TexteSerieE::kRelated)));
                // The record's flag says only whether at least one text word was marked.
                h.related = count > 0;
            }
        }
        // "propositions" and "catégorie" are required in every hole; the other keys are optional.
        if (!seen.contains(key::wrong))
            fail(section->line, QStringLiteral("le trou %1 n'a pas ses trois «\u00A0propositions\u00A0»").arg(n));
        if (!seen.contains(key::category))
            fail(section->line, QStringLiteral("le trou %1 n'a pas sa «\u00A0catégorie\u00A0»").arg(n));
    }
    // Any error since the baseline drops the result, including size overflows that sized()
    // reported while still returning text.
    if (diagnostics.size() > errorsBefore)
        return std::nullopt;
    result.tul = tul.encode();
    result.aid = aid.encode();
    return result;
}

} // namespace odra::atelier
