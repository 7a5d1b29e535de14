#include "tools/atelier/series_t_adult_source.h"

#include "platform/codec.h"
#include "records/series_t.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace odra::atelier {

namespace {

const QByteArray kCrLf("\r\n");
constexpr int kKeyWordLines = 15;
constexpr int kKeyWords = 7;

using Lines = QList<std::pair<int, QString>>;

struct Part
{
    QString name; // canonical
    int line = 0;
    Lines lines;
};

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
const QStringList kParts{part::text,      part::keyWords,  part::continuation, part::labelled,
                         part::summaries, part::reactions, part::document};

namespace key {
const QString library = QStringLiteral("bibliotheque");
const QString series = QStringLiteral("serie");
const QString text = QStringLiteral("texte");
const QString layout = QStringLiteral("mise en page");
const QString value = QStringLiteral("valeur");
const QString reference = QStringLiteral("score de reference");
const QString questionWords = QStringLiteral("mots des questions");
} // namespace key
const QStringList kKeys{key::library, key::series, key::text, key::layout, key::value, key::reference,
                        key::questionWords};
const QStringList kRequired{key::library, key::series, key::text, key::layout, key::value, key::reference};

const QHash<QString, std::int16_t> kLayouts{
    {QStringLiteral("justifie"), EnTete_T::Justified},
    {QStringLiteral("centre"), EnTete_T::Centred},
    {QStringLiteral("deux pages"), EnTete_T::TwoPages},
    {QStringLiteral("libre"), EnTete_T::Ragged},
};

// The kinds of document and, in view order, the parts their views show.
struct Kind
{
    QString name;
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
const QString kDistractor = QStringLiteral("intrus");

QString partName(const QString &written)
{
    const QString name = canonicalKey(written);
    if (name == QLatin1String("4eme de couverture") || name == QLatin1String("quatrieme de couverture") ||
        name == QLatin1String("4eme couv") || name == QLatin1String("4e couv"))
        return QStringLiteral("4e de couverture");
    return name;
}

bool fitsWin1252(const QString &value) { return fromWin1252(toWin1252(value)) == value; }

int countWords(const QString &text)
{
    int count = 0;
    for (const QString &token : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            ++count;
    }
    return count;
}

// Takes a trailing "*" off; true when there was one.
bool takeMark(QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.endsWith(QLatin1Char('*')))
        return false;
    text = trimmed.chopped(1).trimmed();
    return true;
}

class AdultCompiler
{
public:
    AdultCompiler(const QString &file, Diagnostics &diagnostics) : m_file(file), m_diagnostics(diagnostics) {}
    void fail(int line, const QString &message) { m_diagnostics.append({m_file, line, message}); }

    // Items of a list part: "- " opens one, other lines continue it.
    QList<Item> items(const Part &p)
    {
        QList<Item> result;
        for (const auto &[number, raw] : p.lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            const bool starts = line.startsWith(QLatin1Char('-'));
            const QString text = starts ? line.mid(1).trimmed() : line;
            if (!starts && result.isEmpty()) {
                fail(number, QStringLiteral("chaque phrase commence par « - » en début de ligne"));
                continue;
            }
            if (text.isEmpty() || text == QLatin1String("*")) {
                fail(number, QStringLiteral("la phrase est vide"));
                continue;
            }
            if (text.endsWith(QLatin1Char('/'))) {
                fail(number, QStringLiteral("une ligne de phrase ne peut pas finir par « / » (le programme y "
                                            "verrait la fin de la phrase)"));
                continue;
            }
            if (starts)
                result.append(Item{number, {text}, false});
            else
                result.last().lines.append(text);
        }
        for (Item &item : result)
            item.marked = takeMark(item.lines.last());
        return result;
    }

    bool expectCount(const Part &p, const QList<Item> &list, int expected, const QString &what)
    {
        if (list.size() == expected)
            return true;
        fail(p.line, QStringLiteral("« @%1 » doit avoir %2 ; elle en a %3").arg(p.name, what).arg(list.size()));
        return false;
    }

    void noMarks(const QList<Item> &list, const QString &where)
    {
        for (const Item &item : list) {
            if (item.marked)
                fail(item.line, QStringLiteral("« * » n'a pas de sens dans « @%1 »").arg(where));
        }
    }

    // The item in the question file, on one line: the program wraps it to
    // its box. "*" kept when marked, "/" at the end.
    QByteArray encode(const Item &item)
    {
        const QString text = item.lines.join(QLatin1Char(' '));
        m_words += countWords(text);
        return toWin1252(text) + (item.marked ? "*" : "") + '/' + kCrLf;
    }

    int words() const { return m_words; }
    void countWordsOf(const QString &text) { m_words += countWords(text); }

private:
    QString m_file;
    Diagnostics &m_diagnostics;
    int m_words = 0;
};

std::optional<int> parseInteger(const QString &value, int low, int high)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok && number >= low && number <= high ? std::optional<int>(number) : std::nullopt;
}

// The header's library, read before anything else is checked.
QString declaredLibrary(const QByteArray &bytes)
{
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('@')))
            break;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && canonicalKey(line.left(colon)) == key::library)
            return canonicalKey(line.mid(colon + 1));
    }
    return {};
}

QString plainText(const QList<Mot_T> &words)
{
    QString text;
    for (const Mot_T &word : words) {
        if (word.style != Mot_T::Title) // the first sentence comes after the title
            text += word.text;
    }
    text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text.simplified();
}

} // namespace

bool isAdultSeriesTSource(const QByteArray &bytes)
{
    return declaredLibrary(bytes) == QLatin1String("adulte");
}

std::optional<SeriesTText> compileAdultSeriesTText(const QString &file, const QByteArray &source,
                                                   const QList<Book> &books, Diagnostics &diagnostics)
{
    const qsizetype errorsBefore = diagnostics.size();
    AdultCompiler compiler(file, diagnostics);
    auto fail = [&](int line, const QString &message) { compiler.fail(line, message); };

    QByteArray bytes = source;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> raw = bytes.split('\n');
    const int lastLine = int(raw.size());

    QHash<QString, std::pair<int, QString>> values;
    QList<Part> parts;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const int number = int(i + 1);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = decoder.decode(raw.at(i));
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (decoder.hasError() || line.contains(QChar::ReplacementCharacter)) {
            fail(number, QStringLiteral("cette ligne n'est pas écrite en UTF-8 ; enregistrez le fichier en UTF-8 "
                                        "depuis votre éditeur"));
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (!fitsWin1252(line)) {
            fail(number, QStringLiteral("cette ligne contient un caractère que le programme ne sait pas afficher "
                                        "(hors de l'alphabet occidental Windows-1252)"));
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('@'))) {
            const QString name = canonicalKey(trimmed.mid(1));
            // "@titre" and "@page" belong to the text itself.
            if (!kParts.contains(name) && !parts.isEmpty() && parts.last().name == part::text) {
                parts.last().lines.append({number, line});
                continue;
            }
            if (!kParts.contains(name)) {
                fail(number, QStringLiteral("partie inconnue ; les parties sont « @texte », « @mots-clés », "
                                            "« @suite », « @phrases à classer », « @résumés », « @réactions » "
                                            "et « @document »"));
                continue;
            }
            for (const Part &known : std::as_const(parts)) {
                if (known.name == name)
                    fail(number, QStringLiteral("la partie « %1 » est déjà ouverte ligne %2").arg(trimmed).arg(known.line));
            }
            parts.append({name, number, {}});
            continue;
        }
        if (!parts.isEmpty()) {
            parts.last().lines.append({number, line});
            continue;
        }
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            fail(number, QStringLiteral("ligne sans « : » ; l'en-tête s'écrit « clé : valeur » "
                                        "(par exemple « mise en page : justifié »)"));
            continue;
        }
        const QString k = canonicalKey(trimmed.left(colon));
        const QString value = trimmed.mid(colon + 1).trimmed();
        if (!kKeys.contains(k))
            fail(number, QStringLiteral("clé « %1 » inconnue ; les clés sont : bibliothèque, série, texte, mise en page, "
                                        "valeur, score de référence, mots des questions")
                             .arg(trimmed.left(colon).trimmed()));
        else if (values.contains(k))
            fail(number, QStringLiteral("la clé « %1 » est déjà donnée ligne %2")
                             .arg(trimmed.left(colon).trimmed())
                             .arg(values.value(k).first));
        else if (value.isEmpty())
            fail(number, QStringLiteral("la clé « %1 » n'a pas de valeur").arg(trimmed.left(colon).trimmed()));
        else
            values.insert(k, {number, value});
    }

    SeriesTText result;
    result.file = file;
    result.library = 2;
    for (const QString &k : kRequired) {
        if (!values.contains(k))
            fail(parts.isEmpty() ? lastLine : parts.first().line,
                 QStringLiteral("la clé « %1 » manque dans l'en-tête").arg(k));
    }
    if (values.contains(key::library) && canonicalKey(values.value(key::library).second) != QLatin1String("adulte"))
        fail(values.value(key::library).first, QStringLiteral("ce format de texte est celui de la bibliothèque « adulte »"));
    if (values.contains(key::series)) {
        const QString series = canonicalKey(values.value(key::series).second);
        if (series != QLatin1String("t") && series != QLatin1String("serie t"))
            fail(values.value(key::series).first, QStringLiteral("la série d'un fichier « .texte » est « T »"));
    }
    if (values.contains(key::text)) {
        result.textLine = values.value(key::text).first;
        if (const std::optional<int> n = parseInteger(values.value(key::text).second, 0, 9999))
            result.text = *n;
        else
            fail(result.textLine, QStringLiteral("le numéro du texte doit être un nombre de 0 à 9999"));
    }
    std::int16_t layout = EnTete_T::Ragged;
    if (values.contains(key::layout)) {
        const QString kind = canonicalKey(values.value(key::layout).second);
        if (kLayouts.contains(kind))
            layout = kLayouts.value(kind);
        else
            fail(values.value(key::layout).first,
                 QStringLiteral("mise en page inconnue ; écrivez « justifié », « centré », « deux pages » ou « libre »"));
    }
    int textValue = 0;
    if (values.contains(key::value)) {
        if (const std::optional<int> n = parseInteger(values.value(key::value).second, 0, 32767))
            textValue = *n;
        else
            fail(values.value(key::value).first, QStringLiteral("la valeur du texte doit être un nombre de 0 à 32767"));
    }
    int reference = 0;
    if (values.contains(key::reference)) {
        if (const std::optional<int> n = parseInteger(values.value(key::reference).second, 1, kAdultMaxScore))
            reference = *n;
        else
            fail(values.value(key::reference).first,
                 QStringLiteral("le score de référence doit être un nombre entier de 1 à %1 (le plus haut total des "
                                "activités)")
                     .arg(kAdultMaxScore));
    }
    std::optional<int> questionWords;
    if (values.contains(key::questionWords)) {
        questionWords = parseInteger(values.value(key::questionWords).second, 1, 100000);
        if (!questionWords)
            fail(values.value(key::questionWords).first,
                 QStringLiteral("le nombre de mots des questions doit être un nombre entier positif"));
    }

    const Book *book = nullptr;
    if (result.text >= 0) {
        const auto found = std::find_if(books.begin(), books.end(), [&](const Book &b) {
            return b.library == 2 && b.series == 'T' && b.text == result.text;
        });
        if (found == books.end())
            fail(result.textLine, QStringLiteral("aucun livre ne déclare ce texte ; ajoutez "
                                                 "data/livres/adulte/serie_t/t%1.livre")
                                      .arg(result.text));
        else
            book = &*found;
    }

    auto partNamed = [&](const QString &name, const QString &written) -> const Part * {
        for (const Part &p : std::as_const(parts)) {
            if (p.name == name)
                return &p;
        }
        fail(lastLine, QStringLiteral("la partie « @%1 » manque").arg(written));
        return nullptr;
    };

    QList<Mot_T> words;
    if (const Part *text = partNamed(part::text, QStringLiteral("texte"))) {
        words = compileTextPart(file, text->lines, diagnostics);
        if (words.isEmpty())
            fail(text->line, QStringLiteral("le texte est vide"));
        else if (book && !plainText(words).startsWith(book->firstSentence.simplified()))
            fail(text->line, QStringLiteral("le texte doit commencer par la première phrase de son livre (%1) : « %2 »")
                                 .arg(book->file, book->firstSentence));
    }

    QByteArray que;
    // Key words, once for each of the two key-words dialogs.
    if (const Part *p = partNamed(part::keyWords, QStringLiteral("mots-clés"))) {
        QByteArray block;
        int count = 0;
        int marked = 0;
        for (const auto &[number, raw] : p->lines) {
            QString word = raw.trimmed();
            if (word.isEmpty())
                continue;
            if (word.startsWith(QLatin1Char('-')))
                word = word.mid(1).trimmed();
            ++count;
            const bool key = takeMark(word);
            marked += key ? 1 : 0;
            if (word.isEmpty())
                fail(number, QStringLiteral("le mot-clé est vide"));
            compiler.countWordsOf(word);
            block += toWin1252(word) + (key ? "*" : "") + kCrLf;
        }
        if (count != kKeyWordLines || marked != kKeyWords)
            fail(p->line, QStringLiteral("« @mots-clés » doit avoir %1 mots, dont %2 marqués « * » (les vrais "
                                         "mots-clés) ; elle en a %3, dont %4 marqués")
                              .arg(kKeyWordLines)
                              .arg(kKeyWords)
                              .arg(count)
                              .arg(marked));
        que += block + kCrLf + block + kCrLf;
    }
    if (const Part *p = partNamed(part::continuation, QStringLiteral("suite"))) {
        const QList<Item> list = compiler.items(*p);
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
    if (summaries && reactions) {
        const QList<Item> summaryItems = compiler.items(*summaries);
        const QList<Item> reactionItems = compiler.items(*reactions);
        if (compiler.expectCount(*summaries, summaryItems, 3, QStringLiteral("3 résumés, dont un seul marqué « * »"))) {
            const auto right = std::count_if(summaryItems.begin(), summaryItems.end(), [](const Item &i) { return i.marked; });
            if (right != 1)
                fail(summaries->line, QStringLiteral("un seul résumé, le plus fidèle, est marqué « * » ; ici %1").arg(right));
        }
        if (compiler.expectCount(*reactions, reactionItems, 6,
                                 QStringLiteral("6 réactions, celles que le texte justifie marquées « * »"))) {
            const auto justified =
                std::count_if(reactionItems.begin(), reactionItems.end(), [](const Item &i) { return i.marked; });
            if (justified == 0 || justified == 6)
                fail(reactions->line, QStringLiteral("parmi les 6 réactions, certaines (mais pas toutes) sont marquées "
                                                     "« * »"));
        }
        for (const Item &item : summaryItems + reactionItems)
            que += compiler.encode(item);
        que += kCrLf;
    }
    if (const Part *p = partNamed(part::document, QStringLiteral("document"))) {
        const Kind *kind = nullptr;
        QList<Item> list;
        Lines rest;
        for (const auto &[number, raw] : p->lines) {
            const QString line = raw.trimmed();
            if (!kind && !line.isEmpty() && !line.startsWith(QLatin1Char('-'))) {
                const qsizetype colon = line.indexOf(QLatin1Char(':'));
                const QString name = colon < 0 ? QString() : canonicalKey(line.mid(colon + 1));
                for (const Kind &k : kKinds) {
                    if (colon > 0 && canonicalKey(line.left(colon)) == QLatin1String("genre") && k.name == name)
                        kind = &k;
                }
                if (!kind)
                    fail(number, QStringLiteral("le document commence par « genre : presse », « genre : revue » "
                                                "ou « genre : livre »"));
                continue;
            }
            rest.append({number, raw});
        }
        list = compiler.items(Part{p->name, p->line, rest});
        compiler.noMarks(list, QStringLiteral("document"));
        if (!kind)
            fail(p->line, QStringLiteral("le genre du document manque (« genre : presse », « revue » ou « livre »)"));
        if (kind && compiler.expectCount(*p, list, 5,
                                         QStringLiteral("5 tableaux : %1, et un intrus").arg(kind->written))) {
            QList<int> panelOfView(kind->parts.size(), -1);
            int distractors = 0;
            QList<Item> panels;
            for (qsizetype i = 0; i < list.size(); ++i) {
                Item item = list.at(i);
                const QString first = item.lines.first();
                const qsizetype colon = first.indexOf(QLatin1Char(':'));
                const QString name = colon < 0 ? QString() : partName(first.left(colon));
                const qsizetype view = kind->parts.indexOf(name);
                if (name == kDistractor) {
                    ++distractors;
                } else if (view < 0) {
                    fail(item.line, QStringLiteral("chaque tableau commence par sa partie (%1 ou intrus) suivie de "
                                                   "« : »")
                                        .arg(kind->written));
                    continue;
                } else if (panelOfView[view] >= 0) {
                    fail(item.line, QStringLiteral("la partie « %1 » a déjà son tableau").arg(first.left(colon).trimmed()));
                    continue;
                } else {
                    panelOfView[view] = int(i);
                }
                item.lines.first() = first.mid(colon + 1).trimmed();
                if (item.lines.first().isEmpty())
                    fail(item.line, QStringLiteral("le tableau est vide"));
                panels.append(item);
            }
            if (distractors != 1)
                fail(p->line, QStringLiteral("le document doit avoir un seul tableau « intrus »"));
            QByteArray head = kind->name.toLatin1();
            for (int panel : panelOfView)
                head += ' ' + QByteArray::number(panel + 1);
            que += head + kCrLf;
            for (const Item &item : panels)
                que += compiler.encode(item);
            que += kCrLf;
        }
    }

    if (diagnostics.size() > errorsBefore)
        return std::nullopt;

    TexteSerieT tul;
    tul.version.setTextValue(std::int16_t(textValue));
    tul.version.setWordCount(questionWords.value_or(compiler.words()));
    tul.version.setReferenceScore(reference);
    if (book)
        tul.header.title = QString(book->title).replace(QStringLiteral("\\r\\n"), QStringLiteral(" "));
    tul.header.layout = layout;
    tul.words = words;
    result.words = int(words.size());
    result.tul = tul.encode();
    result.que = que;
    return result;
}

} // namespace odra::atelier
