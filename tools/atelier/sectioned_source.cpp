/*
 * Reads a source made of "key: value" header lines followed by "@" sections and checks the
 * header's library, text number and 16-bit value. Faults are added to a shared Diagnostics list
 * instead of stopping the read. readSectionedSource sorts each line into a header value or a
 * section and then passes the header to checkTextIdentity, which resolves the library and number
 * and looks for the book that declares the text.
 */
#include "tools/atelier/sectioned_source.h"

#include <algorithm>

namespace odra::atelier {

namespace {
const QString kValue = QStringLiteral("valeur");
}

TextIdentity checkTextIdentity(const QString &file, const QHash<QString, std::pair<int, QString>> &values,
                               int missingLine, char series, const QList<Book> &books, Diagnostics &diagnostics)
{
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };
    // A missing key has no line of its own, so it is told at missingLine.
    for (const QString &k : {keys::library, keys::text}) {
        if (!values.contains(k))
            fail(missingLine, QStringLiteral("la clé «\u00A0%1\u00A0» manque dans l'en-tête").arg(k));
    }
    TextIdentity identity;
    const QString libraryValue = canonicalKey(values.value(keys::library).second);
    identity.library = libraryValue == QLatin1String("jeunesse") ? 1 : libraryValue == QLatin1String("adulte") ? 2 : 0;
    // A missing library also gives 0, but it was already told above, so the contains() test keeps
    // it from being told twice.
    if (values.contains(keys::library) && identity.library == 0)
        fail(values.value(keys::library).first, QStringLiteral("la bibliothèque est «\u00A0jeunesse\u00A0» ou «\u00A0adulte\u00A0»"));
    bool ok = false;
    identity.text = values.value(keys::text).second.toInt(&ok);
    identity.textLine = values.value(keys::text).first;
    // A missing number becomes -1; a number that is given but invalid keeps what toInt returned, 0
    // when it cannot be parsed.
    if (!values.contains(keys::text))
        identity.text = -1;
    if (values.contains(keys::text) && (!ok || identity.text < 0 || identity.text > 59)) {
        fail(identity.textLine, QStringLiteral("le numéro du texte est un nombre de 0 à 59"));
        // Cleared so that the book lookup is skipped for a bad number.
        ok = false;
    }
    // For series 'B', text 7 in library 1, a book with library 1, series 'B' and text 7 must
    // exist; otherwise the message names b7.livre under serie_b.
    if (ok && identity.library && !std::any_of(books.cbegin(), books.cend(), [&](const Book &b) {
            return b.library == identity.library && b.series == series && b.text == identity.text;
        }))
        fail(identity.textLine, QStringLiteral("aucun livre ne déclare le texte %1%2 de cette bibliothèque (il faut "
                                               "data/livres/%3/serie_%4/%4%2.livre)")
                                    .arg(QChar::fromLatin1(series))
                                    .arg(identity.text)
                                    .arg(libraryName(identity.library))
                                    .arg(QChar::fromLatin1(series).toLower()));
    return identity;
}

SectionedSource readSectionedSource(const QString &file, const QByteArray &bytes, const QStringList &keys,
                                    const QString &keyList, const QStringList &required, char series,
                                    const QList<Book> &books, Diagnostics &diagnostics)
{
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };
    SectionedSource source;
    const QStringList known = QStringList{keys::library, keys::series, keys::text, kValue} + keys;
    for (const auto &[number, line] : readSourceLines(file, bytes, diagnostics, &source.lastLine)) {
        const QString trimmed = line.trimmed();
        // An "@" line always opens a section; a repeated name is told but still opened, so its
        // lines do not join the previous section.
        if (trimmed.startsWith(QLatin1Char('@'))) {
            const QString name = canonicalKey(trimmed.mid(1));
            for (const Section &section : std::as_const(source.sections)) {
                if (section.name == name)
                    fail(number, QStringLiteral("la partie «\u00A0%1\u00A0» est déjà ouverte ligne %2").arg(trimmed).arg(section.line));
            }
            source.sections.append({name, number, {}});
            continue;
        }
        // Once a section is open, every later line belongs to it, blank or "key:" alike.
        if (!source.sections.isEmpty()) {
            source.sections.last().lines.append({number, line});
            continue;
        }
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        // A line with no colon, or one that starts with a colon, gets an empty key and falls into
        // the unknown-line error.
        const QString k = colon > 0 ? canonicalKey(trimmed.left(colon)) : QString();
        if (!known.contains(k))
            fail(number, QStringLiteral("ligne d'en-tête inconnue\u00A0; les clés sont\u00A0: %1").arg(keyList));
        else if (source.values.contains(k))
            fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» est déjà donnée ligne %2").arg(trimmed.left(colon).trimmed())
                             .arg(source.values.value(k).first));
        else if (trimmed.mid(colon + 1).trimmed().isEmpty())
            fail(number, QStringLiteral("la clé «\u00A0%1\u00A0» n'a pas de valeur").arg(trimmed.left(colon).trimmed()));
        else
            source.values.insert(k, {number, trimmed.mid(colon + 1).trimmed()});
    }

    const auto &values = source.values;
    const TextIdentity identity = checkTextIdentity(file, values, source.missingLine(), series, books, diagnostics);
    // The value and the required keys are told here; library and text were already told by
    // checkTextIdentity.
    for (const QString &k : QStringList{kValue} + required) {
        if (!values.contains(k))
            fail(source.missingLine(), QStringLiteral("la clé «\u00A0%1\u00A0» manque dans l'en-tête").arg(k));
    }
    source.library = identity.library;
    source.text = identity.text;
    source.textLine = identity.textLine;
    bool ok = false;
    source.value = values.value(kValue).second.toInt(&ok);
    // A missing value leaves 0 with no second message; the range is that of a signed 16-bit
    // number.
    if (values.contains(kValue) && (!ok || source.value < -32768 || source.value > 32767))
        fail(values.value(kValue).first, QStringLiteral("la valeur est un nombre de -32768 à 32767"));
    return source;
}

} // namespace odra::atelier
