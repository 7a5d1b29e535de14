#include "tools/atelier/series_t_source.h"

#include "platform/codec.h"
#include "records/series_t.h"

#include <algorithm>

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace odra::atelier {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
const QByteArray kCrLf("\r\n");

// "Mise_en-page" and "mise en page", "Vérification" and "verification".
QString canonical(const QString &written)
{
    QString key;
    for (const QChar c : written.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        key += c == QLatin1Char('_') || c == QLatin1Char('-') ? QChar(u' ') : c.toLower();
    }
    return key.simplified();
}

bool fitsWin1252(const QString &value) { return fromWin1252(toWin1252(value)) == value; }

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

int countWords(const QString &sentence)
{
    int count = 0;
    for (const QString &token : sentence.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        count += hasLetterOrDigit(token) ? 1 : 0;
    return count;
}

struct Token
{
    QString text;
    int line = 0;
    bool bold = false;
    bool italic = false;
};

struct Section
{
    QString name; // canonical: "texte", "verification", "question 1"...
    int line = 0;
    QList<std::pair<int, QString>> lines; // (line number, text without the end of line)
};

class Compiler
{
public:
    Compiler(const QString &file, Diagnostics &diagnostics) : m_file(file), m_diagnostics(diagnostics) {}

    void fail(int line, const QString &message) { m_diagnostics.append({m_file, line, message}); }

    // The text's words, paragraph after paragraph.
    void compileText(const Section &section);
    QList<Mot_T> words;

private:
    void flushParagraph();
    QString m_file;
    Diagnostics &m_diagnostics;
    QList<Token> m_paragraph;
    bool m_indent = false;
    bool m_bold = false;
    bool m_italic = false;
    int m_boldLine = 0;
    int m_italicLine = 0;
};

void Compiler::flushParagraph()
{
    if (m_bold)
        fail(m_boldLine, QStringLiteral("le gras ouvert par « * » sur cette ligne n'est pas refermé dans son paragraphe"));
    if (m_italic)
        fail(m_italicLine, QStringLiteral("l'italique ouvert par « _ » sur cette ligne n'est pas refermé dans son paragraphe"));
    m_bold = m_italic = false;

    // Stand-alone punctuation joins its word with a non-breaking space, so
    // that "Quoi ?" stays one word and is not counted as two.
    QList<Token> merged;
    QString opening;
    for (const Token &token : std::as_const(m_paragraph)) {
        if (!hasLetterOrDigit(token.text)) {
            if (opensAWord(token.text)) {
                opening += token.text + kNoBreakSpace;
                continue;
            }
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
    if (!opening.isEmpty() && !merged.isEmpty())
        merged.last().text += QChar(u' ') + opening.trimmed();

    for (qsizetype i = 0; i < merged.size(); ++i) {
        const Token &token = merged.at(i);
        Mot_T word;
        const bool last = i + 1 == merged.size();
        word.text = (i == 0 && m_indent ? QStringLiteral("\t") : QString()) + token.text
                    + (last ? QString() : QStringLiteral(" "));
        word.endOfLine = last ? 1 : 0;
        word.style = token.bold && token.italic ? Mot_T::BoldItalic
                     : token.bold               ? Mot_T::Bold
                     : token.italic             ? Mot_T::Italic
                                                : Mot_T::Plain;
        const qsizetype size = toWin1252(word.text).size();
        if (size >= Mot_T::kTextSize)
            fail(token.line, QStringLiteral("le mot « %1 » fait %2 caractères avec sa ponctuation et son espace ; "
                                            "un mot en a %3 au plus")
                                 .arg(token.text)
                                 .arg(size)
                                 .arg(Mot_T::kTextSize - 1));
        words.append(word);
    }
    m_paragraph.clear();
    m_indent = false;
}

void Compiler::compileText(const Section &section)
{
    for (const auto &[number, raw] : section.lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            flushParagraph();
            continue;
        }
        if (line.startsWith(QLatin1Char('@'))) {
            flushParagraph();
            const QString directive = canonical(line.mid(1).section(QLatin1Char(' '), 0, 0));
            const QString rest = line.mid(1).section(QLatin1Char(' '), 1).trimmed();
            if (directive == QLatin1String("titre")) {
                if (rest.isEmpty()) {
                    fail(number, QStringLiteral("« @titre » doit être suivi du titre sur la même ligne"));
                    continue;
                }
                const qsizetype first = words.size();
                for (const QString &part : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    m_paragraph.append({part, number});
                flushParagraph();
                for (qsizetype i = first; i < words.size(); ++i)
                    words[i].style = Mot_T::Title;
            } else if (directive == QLatin1String("page")) {
                if (words.isEmpty())
                    fail(number, QStringLiteral("« @page » ne peut pas ouvrir le texte : il coupe la page après un mot"));
                else
                    words.last().style = Mot_T::PageBreakAfter;
            } else {
                fail(number, QStringLiteral("« @%1 » est inconnu dans le texte ; on y écrit « @titre … » ou « @page »")
                                 .arg(line.mid(1).section(QLatin1Char(' '), 0, 0)));
            }
            continue;
        }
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
            if (!token.text.isEmpty())
                m_paragraph.append(token);
        }
    }
    flushParagraph();
}

std::optional<int> parseInteger(const QString &value, int low, int high)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok && number >= low && number <= high ? std::optional<int>(number) : std::nullopt;
}

std::optional<double> parseNumber(const QString &value, double low, double high)
{
    bool ok = false;
    const double number = QString(value.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && number >= low && number <= high ? std::optional<double>(number) : std::nullopt;
}

const QHash<QString, std::int16_t> kLayouts{
    {QStringLiteral("justifie"), EnTete_T::Justified},
    {QStringLiteral("centre"), EnTete_T::Centred},
    {QStringLiteral("deux pages"), EnTete_T::TwoPages},
    {QStringLiteral("libre"), EnTete_T::Ragged},
};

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

} // namespace

std::optional<SeriesTText> compileSeriesTText(const QString &file, const QByteArray &source, const QList<Book> &books,
                                              Diagnostics &diagnostics)
{
    const qsizetype errorsBefore = diagnostics.size();
    Compiler compiler(file, diagnostics);
    auto fail = [&](int line, const QString &message) { compiler.fail(line, message); };

    QByteArray bytes = source;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> raw = bytes.split('\n');

    QHash<QString, std::pair<int, QString>> values;
    QList<Section> sections;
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
            QString odd;
            for (const QChar c : line) {
                if (!fitsWin1252(QString(c)) && !c.isSurrogate())
                    odd = c;
            }
            fail(number, QStringLiteral("cette ligne contient un caractère%1 que le programme ne sait pas afficher "
                                        "(hors de l'alphabet occidental Windows-1252)")
                             .arg(odd.isEmpty() ? QString() : QStringLiteral(" « %1 »").arg(odd)));
            continue;
        }
        const QString name = canonical(trimmed.mid(1));
        const bool opensSection = trimmed.startsWith(QLatin1Char('@')) &&
                                  (name == QLatin1String("texte") || name == QLatin1String("verification") ||
                                   name.startsWith(QLatin1String("question")));
        if (opensSection) {
            for (const Section &known : std::as_const(sections)) {
                if (known.name == name)
                    fail(number, QStringLiteral("la partie « %1 » est déjà ouverte ligne %2").arg(trimmed).arg(known.line));
            }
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
        if (colon < 0) {
            fail(number, QStringLiteral("ligne sans « : » ; l'en-tête s'écrit « clé : valeur » "
                                        "(par exemple « mise en page : justifié »)"));
            continue;
        }
        const QString k = canonical(trimmed.left(colon));
        const QString value = trimmed.mid(colon + 1).trimmed();
        if (!kKeys.contains(k))
            fail(number, QStringLiteral("clé « %1 » inconnue ; les clés sont : bibliothèque, série, texte, mise en page, "
                                        "valeur, score de référence, mots des questions")
                             .arg(trimmed.left(colon).trimmed()));
        else if (values.contains(k))
            fail(number, QStringLiteral("la clé « %1 » est déjà donnée ligne %2").arg(trimmed.left(colon).trimmed())
                             .arg(values.value(k).first));
        else if (value.isEmpty())
            fail(number, QStringLiteral("la clé « %1 » n'a pas de valeur").arg(trimmed.left(colon).trimmed()));
        else
            values.insert(k, {number, value});
    }
    const int lastLine = int(raw.size());

    SeriesTText result;
    result.file = file;
    for (const QString &k : kRequired) {
        if (!values.contains(k) && !sections.isEmpty())
            fail(sections.first().line, QStringLiteral("la clé « %1 » manque dans l'en-tête").arg(k));
        else if (!values.contains(k))
            fail(lastLine, QStringLiteral("la clé « %1 » manque dans l'en-tête").arg(k));
    }

    if (values.contains(key::library) && canonical(values.value(key::library).second) != QLatin1String("jeunesse"))
        fail(values.value(key::library).first,
             QStringLiteral("ce format de texte est celui de la bibliothèque « jeunesse »"));
    if (values.contains(key::series)) {
        const QString series = canonical(values.value(key::series).second);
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
        const QString kind = canonical(values.value(key::layout).second);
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
    double reference = 0;
    if (values.contains(key::reference)) {
        if (const std::optional<double> n = parseNumber(values.value(key::reference).second, 1, 96))
            reference = *n;
        else
            fail(values.value(key::reference).first,
                 QStringLiteral("le score de référence doit être un nombre de 1 à 96 (le plus haut score des questions)"));
    }
    std::optional<int> questionWords;
    if (values.contains(key::questionWords)) {
        questionWords = parseInteger(values.value(key::questionWords).second, 1, 100000);
        if (!questionWords)
            fail(values.value(key::questionWords).first,
                 QStringLiteral("le nombre de mots des questions doit être un nombre entier positif"));
    }

    // The book this text comes from.
    if (result.text >= 0) {
        const bool declared = std::any_of(books.begin(), books.end(), [&](const Book &book) {
            return book.library == 1 && book.series == 'T' && book.text == result.text;
        });
        if (!declared)
            fail(result.textLine, QStringLiteral("aucun livre ne déclare ce texte ; ajoutez "
                                                 "data/livres/jeunesse/serie_t/t%1.livre")
                                      .arg(result.text));
    }

    auto sectionNamed = [&](const QString &name) -> const Section * {
        for (const Section &section : std::as_const(sections)) {
            if (section.name == name)
                return &section;
        }
        fail(lastLine, QStringLiteral("la partie « @%1 » manque").arg(name == QLatin1String("verification")
                                                                          ? QStringLiteral("vérification")
                                                                          : name));
        return nullptr;
    };
    for (const Section &section : std::as_const(sections)) {
        static const QRegularExpression known(QStringLiteral("^(texte|verification|question [1-6])$"));
        if (!known.match(section.name).hasMatch())
            fail(section.line, QStringLiteral("partie inconnue ; les parties sont « @texte », « @vérification » et "
                                              "« @question 1 » à « @question 6 »"));
    }

    if (const Section *text = sectionNamed(QStringLiteral("texte"))) {
        compiler.compileText(*text);
        if (compiler.words.isEmpty())
            fail(text->line, QStringLiteral("le texte est vide"));
    }

    QByteArray que;
    int questionWordCount = 0;
    if (const Section *verification = sectionNamed(QStringLiteral("verification"))) {
        int statements = 0;
        for (const auto &[number, raw] : verification->lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            ++statements;
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            const QString answer = colon < 0 ? QString() : line.left(colon).trimmed().toUpper();
            const QString statement = colon < 0 ? QString() : line.mid(colon + 1).trimmed();
            if (answer != QLatin1String("V") && answer != QLatin1String("F") && answer != QLatin1String("N")) {
                fail(number, QStringLiteral("la réponse attendue manque : commencez l'affirmation par « V : » (vrai), "
                                            "« F : » (faux) ou « N : » (le texte ne le dit pas)"));
                continue;
            }
            if (statement.isEmpty()) {
                fail(number, QStringLiteral("l'affirmation est vide"));
                continue;
            }
            questionWordCount += countWords(statement);
            que += toWin1252(statement) + ' ' + toWin1252(answer) + kCrLf;
        }
        if (statements != 3)
            fail(verification->line, QStringLiteral("la vérification doit avoir 3 affirmations ; elle en a %1")
                                         .arg(statements));
        que += kCrLf;
    }

    for (int q = 0; q < 6; ++q) {
        const Section *block = sectionNamed(QStringLiteral("question %1").arg(q + 1));
        if (!block)
            continue;
        QList<QStringList> items;
        for (const auto &[number, raw] : block->lines) {
            const QString line = raw.trimmed();
            if (line.isEmpty())
                continue;
            const bool starts = line.startsWith(QLatin1Char('-'));
            const QString text = starts ? line.mid(1).trimmed() : line;
            if (!starts && items.isEmpty()) {
                fail(number, QStringLiteral("chaque phrase commence par « - » en début de ligne"));
                continue;
            }
            if (text.isEmpty()) {
                fail(number, QStringLiteral("la phrase est vide"));
                continue;
            }
            if (text.endsWith(QLatin1Char('/'))) {
                fail(number, QStringLiteral("une ligne de phrase ne peut pas finir par « / » (le programme y "
                                            "verrait la fin de la phrase)"));
                continue;
            }
            if (starts)
                items.append(QStringList{text});
            else
                items.last().append(text);
        }
        const int expected = kQuestionSentences[q];
        const int labels = kQuestionLabels[q];
        if (items.size() != expected)
            fail(block->line, QStringLiteral("la question %1 doit avoir %2 phrases (%3 pour les étiquettes, dans "
                                             "leur ordre, puis %4 intrus) ; elle en a %5")
                                  .arg(q + 1)
                                  .arg(expected)
                                  .arg(labels)
                                  .arg(expected - labels)
                                  .arg(items.size()));
        for (const QStringList &item : std::as_const(items)) {
            for (qsizetype i = 0; i < item.size(); ++i) {
                questionWordCount += countWords(item.at(i));
                que += toWin1252(item.at(i)) + (i + 1 == item.size() ? QByteArray("/") : QByteArray()) + kCrLf;
            }
        }
        que += kCrLf;
    }

    if (diagnostics.size() > errorsBefore)
        return std::nullopt;

    TexteSerieT tul;
    tul.version.setTextValue(std::int16_t(textValue));
    tul.version.setWordCount(questionWords.value_or(questionWordCount));
    tul.version.setReferenceScore(reference);
    for (const Book &book : books) {
        if (book.library == 1 && book.series == 'T' && book.text == result.text)
            tul.header.title = QString(book.title).replace(QStringLiteral("\\r\\n"), QStringLiteral(" "));
    }
    tul.header.layout = layout;
    tul.words = compiler.words;
    result.words = int(tul.words.size());
    result.tul = tul.encode();
    result.que = que;
    return result;
}

QList<Mot_T> compileTextPart(const QString &file, const QList<std::pair<int, QString>> &lines,
                             Diagnostics &diagnostics)
{
    Compiler compiler(file, diagnostics);
    compiler.compileText(Section{QStringLiteral("texte"), 0, lines});
    return compiler.words;
}

QString canonicalKey(const QString &written) { return canonical(written); }

} // namespace odra::atelier
