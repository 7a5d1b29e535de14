/*
 * Reads one book source: key: value lines, with # comments and blank lines skipped. readBook
 * decodes each line as UTF-8 on its own, maps the written key to a canonical form, and records the
 * first line of each known key so later messages can point at it. Each value is checked before it
 * is kept; the library, series and number are then parsed. Last come the checks for required keys
 * and for the first sentence. Any diagnostic added during the call makes it return no book;
 * Diagnostic::text, libraryName and canonicalKey are helpers also used by the rest of the atelier.
 */
#include "tools/atelier/book_source.h"

#include "platform/codec.h"

#include <QSet>
#include <QStringDecoder>

namespace odra::atelier {

QString Diagnostic::text() const
{
    const QString where = line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
    return QStringLiteral("%1: %2\u00A0: %3").arg(where, warning ? QStringLiteral("attention") : QStringLiteral("erreur"), message);
}

QString libraryName(int library)
{
    // Any value other than 2, 0 included, names the youth library.
    return library == 2 ? QStringLiteral("adulte") : QStringLiteral("jeunesse");
}

// Accents are removed by decomposing to NFD and dropping the non-spacing marks. Case, underscores
// and hyphens are also flattened, and runs of spaces collapse: Première_Phrase becomes premiere
// phrase.
QString canonicalKey(const QString &written)
{
    QString key;
    for (const QChar c : written.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        key += c == QLatin1Char('_') || c == QLatin1Char('-') ? QChar(u' ') : c.toLower();
    }
    return key.simplified();
}

namespace {

const QStringList kKnownKeys{keys::library, keys::series, keys::text, keys::title,
                             keys::author, keys::collection, keys::firstSentence};

// The source's lines, decoded one by one so that bad UTF-8 is found by line.
QStringList decodeLines(const QString &file, QByteArray bytes, Diagnostics &diagnostics, QSet<int> &badLines)
{
    // A leading UTF-8 byte order mark is removed, so the first line's key is not prefixed by it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines;
    // Split on LF only; a CR left at the end is chopped after decoding, so CRLF files read the
    // same.
    const QList<QByteArray> raw = bytes.split('\n');
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // Stateless: a sequence cut at the end of the line is an error too.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = decoder.decode(raw.at(i));
        // A U+FFFD written literally in the file is refused as well, since it cannot be told from
        // a decoding failure.
        if (decoder.hasError() || line.contains(QChar::ReplacementCharacter)) {
            diagnostics.append({file, int(i + 1),
                                QStringLiteral("cette ligne n'est pas écrite en UTF-8\u00A0; enregistrez le fichier "
                                               "en UTF-8 depuis votre éditeur")});
            badLines.insert(int(i + 1));
        }
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

// A value is refused when the round trip through Windows-1252 changes it.
bool fitsWin1252(const QString &value) { return fromWin1252(toWin1252(value)) == value; }

// Canonical comparison, so Adulte or ADULTE also match; 0 means unknown.
int parseLibrary(const QString &value)
{
    const QString name = canonicalKey(value);
    if (name == QLatin1String("jeunesse"))
        return 1;
    if (name == QLatin1String("adulte"))
        return 2;
    return 0;
}

// Accepts t, T, Série T or serie t. Both prefixes are six characters, hence mid(6). The letter
// must be a single ASCII character listed in kBookSeries, else 0.
char parseSeries(const QString &value)
{
    QString letter = value.trimmed().toUpper();
    if (letter.startsWith(QLatin1String("SÉRIE ")) || letter.startsWith(QLatin1String("SERIE ")))
        letter = letter.mid(6).trimmed();
    if (letter.size() != 1 || letter.at(0).unicode() > 127)
        return 0;
    const char c = char(letter.at(0).unicode());
    return QByteArrayView(kBookSeries).contains(c) ? c : 0;
}

} // namespace

std::optional<Book> readBook(const QString &file, const QByteArray &bytes, Diagnostics &diagnostics)
{
    // The list may already hold other files' messages; only those added by this call, decoding
    // ones included, make the book fail.
    const qsizetype errorsBefore = diagnostics.size();
    auto fail = [&](int line, const QString &message) { diagnostics.append({file, line, message}); };

    Book book;
    book.file = file;
    QHash<QString, QString> values;
    QSet<int> badLines;
    const QStringList lines = decodeLines(file, bytes, diagnostics, badLines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // An undecodable line stores no value, but its known key is recorded, so the key is not
        // also reported missing.
        if (badLines.contains(lineNumber)) {
            // Already reported; its key is there, only its text is wrong.
            const QString key = canonicalKey(line.left(colon));
            // left(-1) gives the whole line, so colon >= 0 is what keeps a colon-less bad line
            // from being treated as a key.
            if (colon >= 0 && kKnownKeys.contains(key) && !book.lines.contains(key))
                book.lines.insert(key, lineNumber);
            continue;
        }
        if (colon < 0) {
            fail(lineNumber, QStringLiteral("ligne sans «\u00A0:\u00A0»\u00A0; chaque ligne s'écrit «\u00A0clé\u00A0: valeur\u00A0» "
                                            "(par exemple «\u00A0titre\u00A0: Le jardin de Lila\u00A0»)"));
            // "texte 2" meant the key: do not also report it missing.
            const QString words = canonicalKey(line);
            for (const QString &key : kKnownKeys) {
                if (words.startsWith(key) && !book.lines.contains(key))
                    book.lines.insert(key, lineNumber);
            }
            continue;
        }
        const QString written = line.left(colon).trimmed();
        const QString key = canonicalKey(written);
        const QString value = line.mid(colon + 1).trimmed();
        if (!kKnownKeys.contains(key)) {
            fail(lineNumber, QStringLiteral("clé inconnue «\u00A0%1\u00A0»\u00A0; les clés possibles sont\u00A0: bibliothèque, série, "
                                            "texte, titre, auteur, collection, première phrase")
                                 .arg(written));
            continue;
        }
        // A repeated key keeps its first value; the message points back to the line where it was
        // first given.
        if (book.lines.contains(key)) {
            fail(lineNumber, QStringLiteral("la clé «\u00A0%1\u00A0» est déjà donnée à la ligne %2")
                                 .arg(written)
                                 .arg(book.lines.value(key)));
            continue;
        }
        // The line is recorded before the value checks, so a key refused for its value still has a
        // line number for later messages.
        book.lines.insert(key, lineNumber);
        if (value.isEmpty()) {
            fail(lineNumber, QStringLiteral("la valeur de «\u00A0%1\u00A0» est vide").arg(written));
            continue;
        }
        if (!fitsWin1252(value)) {
            fail(lineNumber, QStringLiteral("«\u00A0%1\u00A0» contient un caractère que les fichiers du programme ne "
                                            "peuvent pas garder (hors de l'alphabet occidental Windows-1252)")
                                 .arg(written));
            continue;
        }
        // Counts the typed four-character sequence backslash r backslash n, not real line breaks.
        if (value.count(QStringLiteral("\\r\\n")) > kMaxTypedBreaks) {
            fail(lineNumber, QStringLiteral("«\u00A0%1\u00A0» contient plus de %2 retours à la ligne «\u00A0\\r\\n\u00A0»")
                                 .arg(written)
                                 .arg(kMaxTypedBreaks));
            continue;
        }
        values.insert(key, value);
    }

    // A missing key is reported on the file's last written line.
    int lastLine = 1;
    for (qsizetype i = lines.size(); i > 0; --i) {
        if (!lines.at(i - 1).trimmed().isEmpty()) {
            lastLine = int(i);
            break;
        }
    }
    if (values.contains(keys::library)) {
        book.library = parseLibrary(values.value(keys::library));
        if (book.library == 0)
            fail(book.lineOf(keys::library),
                 QStringLiteral("bibliothèque «\u00A0%1\u00A0» inconnue\u00A0; écrivez «\u00A0jeunesse\u00A0» ou «\u00A0adulte\u00A0»")
                     .arg(values.value(keys::library)));
    }
    if (values.contains(keys::series)) {
        book.series = parseSeries(values.value(keys::series));
        if (book.series == 0)
            fail(book.lineOf(keys::series),
                 QStringLiteral("série «\u00A0%1\u00A0» impossible\u00A0; les séries qui présentent un livre sont B, D, E, F et T")
                     .arg(values.value(keys::series)));
    }
    if (values.contains(keys::text)) {
        bool ok = false;
        const QString number = values.value(keys::text);
        book.text = number.toInt(&ok);
        // toInt accepts a sign, so a leading + is refused explicitly and a negative number by the
        // range check; 007 is accepted as 7.
        if (!ok || book.text < 0 || book.text > 9999 || number.startsWith(QLatin1Char('+')))
            fail(book.lineOf(keys::text),
                 QStringLiteral("numéro de texte «\u00A0%1\u00A0» impossible\u00A0; écrivez un nombre entier de 0 à 9999")
                     .arg(number));
    }
    book.title = values.value(keys::title);
    book.author = values.value(keys::author);
    book.collection = values.value(keys::collection);
    book.firstSentence = values.value(keys::firstSentence);

    // Keys that were given but refused already have their message.
    const QList<std::pair<QString, QString>> required{{keys::library, QStringLiteral("bibliothèque")},
                                                      {keys::series, QStringLiteral("série")},
                                                      {keys::text, QStringLiteral("texte")},
                                                      {keys::title, QStringLiteral("titre")},
                                                      {keys::author, QStringLiteral("auteur")},
                                                      {keys::collection, QStringLiteral("collection")}};
    // A line that could not be decoded may hold any key: no guess then.
    for (const auto &[key, shown] : required) {
        // With even one undecodable line, no key is reported missing, since that line may have
        // held it.
        if (!book.lines.contains(key) && badLines.isEmpty())
            fail(lastLine, QStringLiteral("la clé «\u00A0%1\u00A0» manque").arg(shown));
    }
    // The first-sentence rule depends on hasFirstSentence, so it is only checked once both the
    // library and the series parsed.
    if (book.library != 0 && book.series != 0) {
        if (book.hasFirstSentence() && !book.lines.contains(keys::firstSentence) && badLines.isEmpty())
            fail(lastLine, QStringLiteral("la clé «\u00A0première phrase\u00A0» manque\u00A0: la série T de la bibliothèque "
                                          "adulte montre la première phrase du texte"));
        if (!book.hasFirstSentence() && book.lines.contains(keys::firstSentence))
            fail(book.lineOf(keys::firstSentence),
                 QStringLiteral("«\u00A0première phrase\u00A0» ne se donne que pour la série T de la bibliothèque adulte"));
    }
    // No book at all when this call reported anything, even when every required key was present.
    if (diagnostics.size() > errorsBefore)
        return std::nullopt;
    return book;
}

} // namespace odra::atelier
