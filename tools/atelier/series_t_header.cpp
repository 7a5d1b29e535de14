/*
 * Turns the raw bytes of a Series T source into numbered lines, a checked header and the list of
 * its "@" parts, and gives both libraries the helpers they use afterwards. readSourceLines filters
 * the bytes line by line. readSeriesTSource sends those lines into header key/value pairs until
 * the first part opens, then into the parts, and passes the collected pairs to checkHeader, which
 * fills SeriesTHeader and links it to its book. Each problem is appended to the caller's
 * Diagnostics and reading goes on, so one pass can report several mistakes. declaredValue reads
 * the header again without checks; encodeSeriesTWords, readItems and countWords serve the
 * compilation of the parts.
 */
#include "tools/atelier/series_t_header.h"

#include "platform/codec.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace odra::atelier {

namespace {

namespace key {
// Written keys are looked up after canonicalKey, so these constants must be in the form
// canonicalKey returns. The library, series and text keys come from the shared keys namespace.
const QString layout = QStringLiteral("mise en page");
const QString value = QStringLiteral("valeur");
const QString reference = QStringLiteral("score de reference");
const QString questionWords = QStringLiteral("mots des questions");
} // namespace key

// Every key a header may give; a written key outside this list is reported as unknown.
const QStringList kKeys{keys::library, keys::series, keys::text, key::layout, key::value, key::reference,
                        key::questionWords};
// The keys whose absence is an error. The question word count is left out because the counted
// words of the written questions stand in for it.
const QStringList kRequired{keys::library, keys::series, keys::text, key::layout, key::value, key::reference};

// Maps a canonical layout value to the header's layout code; any other value is reported with the
// four accepted spellings.
const QHash<QString, std::int16_t> kLayouts{
    {QStringLiteral("justifie"), EnTete_T::Justified},
    {QStringLiteral("centre"), EnTete_T::Centred},
    {QStringLiteral("deux pages"), EnTete_T::TwoPages},
    {QStringLiteral("libre"), EnTete_T::Ragged},
};

// True when the text comes back unchanged from a round trip through Windows-1252, that is when
// that code page has a place for each of its characters.
bool fitsWin1252(const QString &value) { return fromWin1252(toWin1252(value)) == value; }

std::optional<int> parseInteger(const QString &value, int low, int high)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok && number >= low && number <= high ? std::optional<int>(number) : std::nullopt;
}

// Like parseInteger, but for decimals written the French way: "12,5" becomes "12.5" before
// conversion and gives 12.5.
std::optional<double> parseNumber(const QString &value, double low, double high)
{
    bool ok = false;
    const double number = QString(value.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && number >= low && number <= high ? std::optional<double>(number) : std::nullopt;
}

using Values = QHash<QString, std::pair<int, QString>>; // key -> (line, value)

// Checks each given header value and stores it in `header`. Absent keys are skipped here because
// the caller reports the required ones itself. Errors go through `fail` with the line of the
// offending key.
void checkHeader(const Values &values, const QList<Book> &books, const SeriesTFormat &format,
                 SeriesTHeader &header, const std::function<void(int, const QString &)> &fail)
{
    const QString library = libraryName(format.library);
    if (values.contains(keys::library) && canonicalKey(values.value(keys::library).second) != library)
        fail(values.value(keys::library).first,
             QStringLiteral("ce format de texte est celui de la bibliothèque «\u00A0%1\u00A0»").arg(library));
    if (values.contains(keys::series)) {
        const QString series = canonicalKey(values.value(keys::series).second);
        if (series != QLatin1String("t") && series != QLatin1String("serie t"))
            fail(values.value(keys::series).first, QStringLiteral("la série d'un fichier «\u00A0.texte\u00A0» est «\u00A0T\u00A0»"));
    }
    if (values.contains(keys::text)) {
        // textLine is kept even when the number is invalid, so later messages about the text, such
        // as a missing book, point at this line.
        header.textLine = values.value(keys::text).first;
        if (const std::optional<int> n = parseInteger(values.value(keys::text).second, 0, 9999))
            header.text = *n;
        else
            fail(header.textLine, QStringLiteral("le numéro du texte doit être un nombre de 0 à 9999"));
    }
    if (values.contains(key::layout)) {
        const QString kind = canonicalKey(values.value(key::layout).second);
        if (kLayouts.contains(kind))
            header.layout = kLayouts.value(kind);
        else
            fail(values.value(key::layout).first,
                 QStringLiteral("mise en page inconnue\u00A0; écrivez «\u00A0justifié\u00A0», «\u00A0centré\u00A0», «\u00A0deux pages\u00A0» ou «\u00A0libre\u00A0»"));
    }
    if (values.contains(key::value)) {
        if (const std::optional<int> n = parseInteger(values.value(key::value).second, 0, 32767))
            header.value = *n;
        else
            fail(values.value(key::value).first, QStringLiteral("la valeur du texte doit être un nombre de 0 à 32767"));
    }
    if (values.contains(key::reference)) {
        const QString written = values.value(key::reference).second;
        std::optional<double> n;
        // Youth references may be decimal. A library with wholeReference accepts only integers,
        // with its double bounds cast to int, and both cases share the format's own message.
        if (!format.wholeReference)
            n = parseNumber(written, format.referenceLow, format.referenceHigh);
        else if (const std::optional<int> whole = parseInteger(written, int(format.referenceLow), int(format.referenceHigh)))
            n = *whole;
        if (n)
            header.reference = *n;
        else
            fail(values.value(key::reference).first, format.badReference);
    }
    if (values.contains(key::questionWords)) {
        // Kept as an optional: when absent, encodeSeriesTWords falls back to the counted words of
        // the questions.
        header.questionWords = parseInteger(values.value(key::questionWords).second, 1, 100000);
        if (!header.questionWords)
            fail(values.value(key::questionWords).first,
                 QStringLiteral("le nombre de mots des questions doit être un nombre entier positif"));
    }

    // header.text stays -1 when the key is missing or invalid, which skips the book lookup and
    // avoids a second message for the same mistake.
    if (header.text >= 0) {
        const auto found = std::find_if(books.begin(), books.end(), [&](const Book &book) {
            // A book matches on library, series 'T' and text number. header.book then points into
            // `books`, so that list must outlive the header.
            return book.library == format.library && book.series == 'T' && book.text == header.text;
        });
        if (found == books.end())
            fail(header.textLine, QStringLiteral("aucun livre ne déclare ce texte\u00A0; ajoutez "
                                                 "data/livres/%1/serie_t/t%2.livre")
                                      .arg(library)
                                      .arg(header.text));
        else
            header.book = &*found;
    }
}

} // namespace

SourceLines readSourceLines(const QString &file, const QByteArray &source, Diagnostics &diagnostics, int *lineCount)
{
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };
    QByteArray bytes = source;
    // The BOM is dropped before splitting so that it cannot stick to the first key of the first
    // line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Splitting on '\n' alone leaves each line's '\r', chopped below. `lineCount` counts every
    // piece, including the empty one after a final newline.
    const QList<QByteArray> raw = bytes.split('\n');
    if (lineCount)
        *lineCount = int(raw.size());
    SourceLines lines;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const int number = int(i + 1);
        // Stateless: a sequence cut at the end of the line is an error too.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Each line gets its own decoder, so a bad byte is reported on its own line and does not
        // spill into the next.
        QString line = decoder.decode(raw.at(i));
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A U+FFFD written in the file is refused as well, since it cannot be told apart from a
        // decoding failure.
        if (decoder.hasError() || line.contains(QChar::ReplacementCharacter)) {
            fail(number, QStringLiteral("cette ligne n'est pas écrite en UTF-8\u00A0; enregistrez le fichier en UTF-8 "
                                        "depuis votre éditeur"));
            continue;
        }
        // Comment lines are dropped before the Windows-1252 check, so they may hold any UTF-8
        // character.
        if (line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        if (!fitsWin1252(line)) {
            QString odd;
            // The message names the last character outside Windows-1252. Surrogate halves are
            // skipped because each half fails the test alone, so a character outside the Basic
            // Multilingual Plane is never the one named.
            for (const QChar c : line) {
                if (!fitsWin1252(QString(c)) && !c.isSurrogate())
                    odd = c;
            }
            fail(number, QStringLiteral("cette ligne contient un caractère%1 que le programme ne sait pas afficher "
                                        "(hors de l'alphabet occidental Windows-1252)")
                             .arg(odd.isEmpty() ? QString() : QStringLiteral(" «\u00A0%1\u00A0»").arg(odd)));
            continue;
        }
        lines.append({number, line});
    }
    return lines;
}

SeriesTSource readSeriesTSource(const QString &file, const QByteArray &source, const QList<Book> &books,
                                const SeriesTFormat &format, Diagnostics &diagnostics)
{
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    SeriesTSource result;
    QList<SourcePart> &parts = result.parts;
    Values values;
    // Header lines are collected until the first "@" part opens; from then on every line belongs
    // to the latest part.
    for (const auto &[number, line] : readSourceLines(file, source, diagnostics, &result.lastLine)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('@'))) {
            const QString name = canonicalKey(trimmed.mid(1));
            // The format decides what an "@" line is. Lines it calls InPart fall through and are
            // stored as ordinary lines of the open part; before any part they are read as header
            // lines.
            const AtLine kind = format.atLine(name, parts);
            if (kind == AtLine::Unknown) {
                fail(number, format.unknownPart);
                continue;
            }
            if (kind == AtLine::OpensPart) {
                // A repeated part name is reported but still appended, so callers that search by
                // name find the first one.
                for (const SourcePart &known : std::as_const(parts)) {
                    if (known.name == name)
                        fail(number,
                             QStringLiteral("la partie «\u00A0%1\u00A0» est déjà ouverte ligne %2").arg(trimmed).arg(known.line));
                }
                parts.append({name, number, {}});
                continue;
            }
        }
        if (!parts.isEmpty()) {
            // Part lines are stored untrimmed, blank lines included, since blank lines end
            // paragraphs and leading tabs mark indentation.
            parts.last().lines.append({number, line});
            continue;
        }
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            fail(number, QStringLiteral("ligne sans «\u00A0:\u00A0»\u00A0; l'en-tête s'écrit «\u00A0clé\u00A0: valeur\u00A0» "
                                        "(par exemple «\u00A0mise en page\u00A0: justifié\u00A0»)"));
            continue;
        }
        // The key is compared in canonical form but quoted as written, so messages show the
        // author's own spelling.
        const QString written = trimmed.left(colon).trimmed();
        const QString k = canonicalKey(written);
        const QString value = trimmed.mid(colon + 1).trimmed();
        // Only the first value of a key is kept; unknown, repeated and empty keys are reported and
        // ignored.
        if (!kKeys.contains(k))
            fail(number, QStringLiteral("clé «\u00A0%1\u00A0» inconnue\u00A0; les clés sont\u00A0: bibliothèque, série, texte, mise en page, "
                                        "valeur, score de référence, mots des questions")
                             .arg(written));
        else if (values.contains(k))
            fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» est déjà donnée ligne %2").arg(written).arg(values.value(k).first));
        else if (value.isEmpty())
            fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» n'a pas de valeur").arg(written));
        else
            values.insert(k, {number, value});
    }

    // A missing key is reported at the first part's line, where the header ends, or at the file's
    // last line when no part was opened.
    for (const QString &k : kRequired) {
        if (!values.contains(k))
            fail(parts.isEmpty() ? result.lastLine : parts.first().line,
                 QStringLiteral("la clé «\u00A0%1\u00A0» manque dans l'en-tête").arg(k));
    }
    checkHeader(values, books, format, result.header, fail);
    return result;
}

// Scans the header without diagnostics, so a format can be chosen before the full read. It stops
// at the first "@" line and returns the canonical value of the first matching key; colon > 0 skips
// lines that begin with ':'.
QString declaredValue(const QByteArray &bytes, const QString &key)
{
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('@')))
            break;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && canonicalKey(line.left(colon)) == key)
            return canonicalKey(line.mid(colon + 1));
    }
    return {};
}

QString declaredLibrary(const QByteArray &bytes) { return declaredValue(bytes, keys::library); }

QString bookTitle(const SeriesTHeader &header)
{
    // The title stores its breaks as the four typed characters backslash, r, backslash, n; each
    // such group becomes one space.
    return header.book ? QString(header.book->title).replace(QStringLiteral("\\r\\n"), QStringLiteral(" ")) : QString();
}

QByteArray encodeSeriesTWords(const SeriesTHeader &header, const QList<Mot_T> &words, int countedWords)
{
    TexteSerieT tul;
    tul.version.setTextValue(std::int16_t(header.value));
    // The header's question word count, when given, overrides `countedWords`.
    tul.version.setWordCount(header.questionWords.value_or(countedWords));
    tul.version.setReferenceScore(header.reference);
    if (header.book)
        tul.header.title = bookTitle(header);
    tul.header.layout = header.layout;
    tul.words = words;
    return tul.encode();
}

QList<SourceItem> readItems(const QString &file, const SourceLines &lines, bool marked, Diagnostics &diagnostics)
{
    QList<SourceItem> items;
    for (const auto &[number, raw] : lines) {
        // Lines are trimmed, so indentation carries no meaning in list parts.
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const bool starts = line.startsWith(QLatin1Char('-'));
        const QString text = starts ? line.mid(1).trimmed() : line;
        // A line without "-" continues the previous sentence, so such a line before any sentence
        // has nothing to continue.
        if (!starts && items.isEmpty()) {
            diagnostics.append({file, number, QStringLiteral("chaque phrase commence par «\u00A0-\u00A0» en début de ligne")});
            continue;
        }
        // With `marked`, a lone "*" is only the mark and leaves the sentence empty.
        if (text.isEmpty() || (marked && text == QLatin1String("*"))) {
            diagnostics.append({file, number, QStringLiteral("la phrase est vide")});
            continue;
        }
        // The .Que writer appends "/" to a sentence's last line, so a trailing "/" written by the
        // author would end the sentence early.
        if (text.endsWith(QLatin1Char('/'))) {
            diagnostics.append({file, number, QStringLiteral("une ligne de phrase ne peut pas finir par «\u00A0/\u00A0» (le "
                                                             "programme y verrait la fin de la phrase)")});
            continue;
        }
        if (starts)
            items.append(SourceItem{number, {text}});
        else
            items.last().lines.append(text);
    }
    return items;
}

int countWords(const QString &sentence)
{
    int count = 0;
    // A token counts only if it holds a letter or digit: "Quoi ?" counts 1 and "12 h 30" counts 3.
    for (const QString &token : sentence.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            ++count;
    }
    return count;
}

} // namespace odra::atelier
