/*
 * Counts words, sentences and long words over a text's word list and turns them into a LIX figure,
 * a French band and Markdown or plain-text reports. measureReadability walks the words once, with
 * lettersOf for word length and endsASentence for sentence ends. readabilityTable lays the figures
 * out by text number, and writeReadabilityTable either splices that table between the markers of
 * an existing file through withReadabilityTable or writes it as a new file.
 */
#include "tools/atelier/readability.h"

#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace odra::atelier {

namespace {

constexpr int kLongWordLetters = 6; // more than this is long

bool isApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }

// Letters of a word as its length counts: without an elided article or
// pronoun, and by the longest of its hyphenated parts.
int lettersOf(const QString &word)
{
    // Only the part before the first apostrophe is checked: "qu'aujourd'hui" drops "qu'", the
    // other apostrophe is removed, and "aujourdhui" counts 10 letters.
    static const QStringList elisions{QStringLiteral("l"),      QStringLiteral("d"),      QStringLiteral("j"),
                                      QStringLiteral("m"),      QStringLiteral("n"),      QStringLiteral("s"),
                                      QStringLiteral("t"),      QStringLiteral("c"),      QStringLiteral("qu"),
                                      QStringLiteral("jusqu"),  QStringLiteral("lorsqu"), QStringLiteral("puisqu"),
                                      QStringLiteral("quoiqu")};
    QString letters;
    // Other signs are dropped, and the typographic apostrophe becomes a plain one so that a single
    // search finds both.
    for (const QChar c : word) {
        if (c.isLetterOrNumber() || c == u'-')
            letters += c;
        else if (isApostrophe(c))
            letters += u'\'';
    }
    const qsizetype apostrophe = letters.indexOf(u'\'');
    if (apostrophe > 0 && elisions.contains(letters.left(apostrophe).toLower()))
        letters.remove(0, apostrophe + 1);
    letters.remove(u'\'');
    int longest = 0;
    // "porte-monnaie" gives parts of 5 and 7 letters, so 7, which is long; "l'enfant" gives 6,
    // which is not more than kLongWordLetters.
    for (const QString &part : letters.split(u'-'))
        longest = std::max(longest, int(part.size()));
    return longest;
}

bool hasLetterOrDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// True when the word closes its sentence: its last sign, behind closing
// quotes and brackets, is . ! ? or ….
bool endsASentence(const QString &word)
{
    auto closing = [](QChar c) {
        return c.isSpace() || c == u'»' || c == u'\u201D' || c == u'\u2019' || c == u')' || c == u']' || c == u'"' ||
               c == u'\'';
    };
    qsizetype end = word.size();
    // Word texts may end with a space, so spaces are skipped along with closing signs: "fin.» "
    // ends at the period.
    while (end > 0 && closing(word.at(end - 1)))
        --end;
    if (end == 0)
        return false;
    const QChar last = word.at(end - 1);
    return last == u'.' || last == u'!' || last == u'?' || last == u'\u2026';
}

// One decimal with a French comma: 12.5 gives "12,5".
QString figure(double value) { return QString::number(value, 'f', 1).replace(u'.', u','); }

} // namespace

double Readability::wordsPerSentence() const { return sentences > 0 ? double(words) / sentences : 0.0; }

// 100 words, 10 sentences and 20 long words give 10 + 20 = 30, which readabilityBand calls
// "facile"; an empty text gives 0.
double Readability::lix() const
{
    return words > 0 ? wordsPerSentence() + 100.0 * longWords / words : 0.0;
}

Readability measureReadability(const QList<Mot_T> &words)
{
    Readability result;
    // open keeps punctuation-only tokens and repeated line ends from counting empty sentences.
    bool open = false; // a sentence has begun and not ended
    for (const Mot_T &word : words) {
        // A lone dash or quote is not a word, but it can still close an open sentence.
        if (hasLetterOrDigit(word.text)) {
            ++result.words;
            if (lettersOf(word.text) > kLongWordLetters)
                ++result.longWords;
            open = true;
        }
        // A nonzero endOfLine closes the sentence even without final punctuation.
        if (open && (endsASentence(word.text) || word.endOfLine != 0)) {
            ++result.sentences;
            open = false;
        }
    }
    // Words after the last sentence end still count as one sentence.
    if (open)
        ++result.sentences;
    return result;
}

QString readabilityBand(double lix)
{
    // Each bound is exclusive: exactly 25 is "facile".
    if (lix < 25)
        return QStringLiteral("très facile");
    if (lix < 35)
        return QStringLiteral("facile");
    if (lix < 45)
        return QStringLiteral("moyen");
    if (lix < 55)
        return QStringLiteral("difficile");
    return QStringLiteral("très difficile");
}

QString readabilityTable(QList<TextReadability> texts)
{
    // The pointers go into the by-value copy texts, which lives until the function returns; a
    // repeated text number within one library keeps the last entry.
    QMap<int, const TextReadability *> youth;
    QMap<int, const TextReadability *> adult;
    for (const TextReadability &text : std::as_const(texts))
        (text.library == 1 ? youth : adult).insert(text.text, &text);
    // The union of both libraries' numbers, sorted and deduplicated, so a text that only one
    // library has still gets a row.
    QList<int> numbers = youth.keys() + adult.keys();
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    auto cells = [](const TextReadability *text) {
        // A missing side still fills its four cells, so every row keeps nine columns.
        if (!text)
            return QStringLiteral(" — | | | |");
        const Readability &r = text->figures;
        // A '|' in the title becomes '/' so that it cannot split the Markdown cell.
        return QStringLiteral(" %1 | %2 | %3 | **%4** (%5) |")
            .arg(QString(text->title).replace(QLatin1Char('|'), QLatin1Char('/')))
            .arg(r.words)
            .arg(figure(r.wordsPerSentence()))
            .arg(figure(r.lix()))
            .arg(readabilityBand(r.lix()));
    };
    QString table = QStringLiteral(
        "| texte | jeunesse | mots | mots par phrase | LIX | adulte | mots | mots par phrase | LIX |\n"
        "|---|---|---|---|---|---|---|---|---|\n");
    for (const int number : std::as_const(numbers))
        table += QStringLiteral("| t%1 |").arg(number) + cells(youth.value(number)) + cells(adult.value(number)) +
                 QLatin1Char('\n');
    return table;
}

QString withReadabilityTable(const QString &document, const QString &table)
{
    const QString start = QString::fromUtf8(kTableStart);
    const QString end = QString::fromUtf8(kTableEnd);
    const qsizetype first = document.indexOf(start);
    // The end marker is searched only after the start one; both markers and everything outside
    // them are kept, and the old content between them is replaced.
    const qsizetype last = first < 0 ? -1 : document.indexOf(end, first);
    if (first < 0 || last < 0)
        return {};
    return document.left(first + start.size()) + QStringLiteral("\n\n") + table + QLatin1Char('\n') +
           document.mid(last);
}

QString readabilityReport(const QList<TextReadability> &texts)
{
    QString report;
    for (const TextReadability &text : texts) {
        const Readability &r = text.figures;
        report += QStringLiteral("%1 t%2 «\u00A0%3\u00A0»\u00A0: %4 mots, %5 phrases, LIX %6 (%7)\n")
                      .arg(text.library == 1 ? QStringLiteral("jeunesse") : QStringLiteral("adulte"))
                      .arg(text.text)
                      .arg(text.title)
                      .arg(r.words)
                      .arg(r.sentences)
                      .arg(figure(r.lix()))
                      .arg(readabilityBand(r.lix()));
    }
    return report;
}

bool writeReadabilityTable(const QString &path, const QList<TextReadability> &texts, QString &error)
{
    const QString table = readabilityTable(texts);
    // A file that does not exist yet gets the table alone, without markers.
    QString content = table;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("impossible de lire «\u00A0%1\u00A0»\u00A0: %2").arg(path, existing.errorString());
            return false;
        }
        content = withReadabilityTable(QString::fromUtf8(existing.readAll()), table);
        if (content.isEmpty()) {
            error = QStringLiteral("«\u00A0%1\u00A0» n'a pas les deux lignes qui encadrent la table\u00A0: «\u00A0%2\u00A0» et "
                                   "«\u00A0%3\u00A0»")
                        .arg(path, QString::fromUtf8(kTableStart), QString::fromUtf8(kTableEnd));
            return false;
        }
    }
    // QSaveFile writes to a temporary file and replaces path only on commit(), so a failed write
    // leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0 || !file.commit()) {
        error = QStringLiteral("impossible d'écrire «\u00A0%1\u00A0»\u00A0: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace odra::atelier
