/*
 * Places the words of a Series E text in its window, finds the punctuation drawn after a hole and
 * wraps the help-box text. layOutText tries each size from kLargestPoints down to kSmallestPoints,
 * gives each try a fresh copy of the words, and calls layOutAt, which sets line and x on every
 * word and reports whether the lines fit. The first size that fits ends the search; if none does,
 * the layout at kSmallestPoints is returned. All measuring goes through TextMetrics, so the same
 * code works with fixed test widths or real fonts.
 */
#include "series/e/text_layout.h"

namespace odra::exo_e {

namespace {

bool endsWithApostrophe(const QString &text)
{
    // Trimmed so that a space after the apostrophe does not hide it; both the ASCII and the
    // typographic apostrophe count.
    const QString t = text.trimmed();
    return t.endsWith(QLatin1Char('\'')) || t.endsWith(QChar(0x2019));
}

// One pass at a given size; false when it does not fit.
bool layOutAt(QList<Mot_E> &words, int points, int width, int height, const TextMetrics &metrics, int &lines)
{
    const int lineHeight = metrics.lineHeight(points);
    int line = 0;
    int x = kMarginX;
    qsizetype lineStart = 0;
    // Moves a finished line only when every word on it is a Title, by half of the unused width,
    // never below 0. A 70-wide title in a usable width of 200 is moved by 65.
    auto centreTitle = [&](qsizetype from, qsizetype to) {
        if (from >= to)
            return;
        for (qsizetype i = from; i < to; ++i) {
            if (words[i].style != Mot_E::Title)
                return;
        }
        const int used = words[to - 1].x + metrics.width(words[to - 1], points) - kMarginX;
        const int shift = (width - 2 * kMarginX - used) / 2;
        for (qsizetype i = from; i < to; ++i)
            words[i].x = std::int16_t(words[i].x + std::max(0, shift));
    };
    for (qsizetype i = 0; i < words.size(); ++i) {
        int w = metrics.width(words[i], points);
        // A word ending with an apostrophe is measured with the next.
        int joined = w;
        // The joined width only decides the break; x still advances by the word's own width, so
        // the next word is placed right after it.
        if (endsWithApostrophe(words[i].text) && i + 1 < words.size())
            joined += metrics.width(words[i + 1], points);
        // The x > kMarginX test keeps a word at the start of a line where it is, even when it is
        // too wide, so no empty line is ever made.
        if (x > kMarginX && x + joined > width - kMarginX) {
            centreTitle(lineStart, i);
            ++line;
            x = kMarginX;
            lineStart = i;
        }
        words[i].line = std::int16_t(line);
        words[i].x = std::int16_t(x);
        x += w;
        // An end-of-line flag on the last word adds no empty line.
        if (words[i].endOfLine && i + 1 < words.size()) {
            centreTitle(lineStart, i + 1);
            ++line;
            x = kMarginX;
            lineStart = i + 1;
        }
    }
    centreTitle(lineStart, words.size());
    lines = words.isEmpty() ? 0 : line + 1;
    // One spare line height is required: 3 lines at 24 pixels fit in 96 because 72 <= 96 - 24.
    return lines * lineHeight <= height - lineHeight;
}

} // namespace

TextLayout layOutText(const QList<Mot_E> &words, int width, int height, const TextMetrics &metrics)
{
    TextLayout layout;
    for (int points = kLargestPoints; points >= kSmallestPoints; --points) {
        // Fresh words on each try, so that a title shift from an earlier try is not added again.
        layout.words = words;
        layout.points = points;
        layout.lineHeight = metrics.lineHeight(points);
        if (layOutAt(layout.words, points, width, height, metrics, layout.lines))
            break;
    }
    return layout;
}

QString holePunctuation(const QString &wordText)
{
    // What follows the word's letters, spaces after it dropped: ",", "…",
    // " ?", ". »"…
    QString tail = wordText;
    // Only plain spaces are chopped, so a no-break space before "?" or "»" stays in the tail.
    while (!tail.isEmpty() && tail.back() == QLatin1Char(' '))
        tail.chop(1);
    qsizetype end = tail.size();
    // Walks back to the last letter or digit; a text without one returns the whole tail.
    while (end > 0 && !tail.at(end - 1).isLetterOrNumber())
        --end;
    return tail.mid(end);
}

QStringList wrapHelpText(const QString &text, int width, const std::function<int(const QString &)> &measure)
{
    static const QString vowels = QStringLiteral("eayuioéèêùôîû");
    QStringList lines;
    // Each '\n' starts a paragraph; a paragraph that is empty or all spaces gives an empty line.
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            lines << QString();
            continue;
        }
        for (QString word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // Greedy: a word joins the line while the line still fits the width.
            if (measure(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) {
                lines << line;
                line.clear();
            }
            // Too long alone: cut after the last vowel that leaves room for "-".
            while (measure(word) > width && word.size() > 1) {
                qsizetype cut = -1;
                // Scanning from the second-to-last character down to index 1 keeps both pieces
                // non-empty; the vowel stays on the first piece.
                for (qsizetype i = word.size() - 2; i >= 1; --i) {
                    if (vowels.contains(word.at(i).toLower()) && measure(word.left(i + 1) + QLatin1Char('-')) <= width) {
                        cut = i + 1;
                        break;
                    }
                }
                // Takes at least one character, even when it overflows along with the "-".
                if (cut < 0) { // no vowel fits: as many letters as the line holds
                    cut = 1;
                    while (cut + 1 < word.size() && measure(word.left(cut + 1) + QLatin1Char('-')) <= width)
                        ++cut;
                }
                lines << word.left(cut) + QLatin1Char('-');
                word = word.mid(cut);
            }
            // The rest of a cut word starts the new line, so a short word after it can still join
            // it.
            line = word;
        }
        lines << line;
    }
    return lines;
}

} // namespace odra::exo_e
