/*
 * Lays a Series B text out into reading spans and places each word on its line and page. Builder
 * walks the words once, writing each word's x, line, page and xEnd and gathering the words into
 * spans. A span that overflows the right margin restarts on the next line from its first word.
 * layOutSpans() then measures the widest line to centre all lines with one offset, and counts the
 * pages.
 */
#include "series/b/span_layout.h"

#include <algorithm>

namespace odra::exo_b {

int choosePoints(int size, int areaWidth, const std::function<double(int points)> &averageCharWidth)
{
    int points = kLargestPoints;
    // Steps down one point while three spans of `size` average characters are wider than the area
    // less both margins. 11 points is kept even when it still does not fit.
    while (points > kSmallestPoints && 3.0 * size * averageCharWidth(points) > areaWidth - 2 * kMargin)
        --points;
    return points;
}

QString visiblePart(const QString &word)
{
    qsizetype end = word.size();
    // Drops trailing characters that are neither letters nor digits, so "chat, " shows as "chat".
    while (end > 0 && !word.at(end - 1).isLetterOrNumber())
        --end;
    // A word made only of signs shows them all.
    return end == 0 ? word.trimmed() : word.left(end);
}

namespace {

class Builder
{
public:
    // Holds the words by reference, so run() fills the positions in the caller's list. A line
    // height under 1 is taken as 1.
    Builder(QList<Mot_B> &words, int size, QSize area, const SpanMetrics &metrics)
        : m_words(words), m_size(size), m_area(area), m_metrics(metrics), m_lineHeight(std::max(1, metrics.lineHeight()))
    {
    }

    QList<Span> run()
    {
        openSpan(kMargin, 0);
        for (int j = 0; j < m_words.size(); ++j) {
            Mot_B &w = m_words[j];
            w.x = std::int16_t(m_x);
            w.line = std::int16_t(m_line);
            w.page = std::int16_t(m_page);
            // xEnd covers only the visible part, while x advances by the full word with its spaces
            // and signs.
            w.xEnd = std::int16_t(m_x + m_metrics.width(visiblePart(w.text)));
            m_x += m_metrics.width(w.text);
            m_span.text += w.text;
            const int spanWidth = m_metrics.width(m_span.text);
            // A span that passes the margin starts the next line, its words
            // laid out again there; one that already starts a line stays
            // (moving it would not help).
            if (m_span.x + spanWidth > m_area.width() - kMargin && m_span.x != kMargin) {
                const int first = m_span.firstWord;
                nextLine();
                openSpan(kMargin, first);
                // The loop's increment then resumes at the span's first word, whose positions are
                // written again on the new line.
                j = first - 1;
                continue;
            }
            // A span closes once its text has more characters than the span size, so it ends on
            // the word that passes the size. The next span starts right after its width.
            if (m_span.text.size() > m_size || w.paragraphEnd) {
                closeSpan(j);
                if (w.paragraphEnd) {
                    nextLine();
                    openSpan(kMargin, j + 1);
                } else {
                    ++m_spansOnLine;
                    openSpan(m_span.x + spanWidth, j + 1);
                }
            }
            // After the third span on a line, the next span goes to the next line.
            if (m_spansOnLine >= kSpansPerLine) {
                nextLine();
                openSpan(kMargin, j + 1);
            }
        }
        // A text whose last word ends no paragraph still shows its end.
        if (!m_span.text.isEmpty())
            closeSpan(int(m_words.size()) - 1);
        return m_spans;
    }

private:
    void openSpan(int x, int firstWord)
    {
        m_span = Span{x, m_line, m_page, QString(), firstWord, firstWord};
        m_x = x;
    }
    void closeSpan(int lastWord)
    {
        m_span.lastWord = lastWord;
        m_span.line = m_line;
        m_span.page = m_page;
        m_spans.append(m_span);
    }
    void nextLine()
    {
        ++m_line;
        m_spansOnLine = 0;
        if (m_line * m_lineHeight > m_area.height() - m_lineHeight) {
            m_line = kFirstLine;
            ++m_page;
        }
    }

    QList<Mot_B> &m_words;
    int m_size;
    QSize m_area;
    const SpanMetrics &m_metrics;
    int m_lineHeight;
    QList<Span> m_spans;
    Span m_span;
    int m_x = kMargin;
    int m_line = kFirstLine;
    int m_page = 1;
    int m_spansOnLine = 0;
};

} // namespace

SpanLayout layOutSpans(QList<Mot_B> words, int size, QSize area, const SpanMetrics &metrics)
{
    SpanLayout layout;
    layout.spans = Builder(words, size, area, metrics).run();
    layout.words = std::move(words);
    layout.lineHeight = std::max(1, metrics.lineHeight());

    // The widest line, from its first span to the end of its last.
    int widest = 0;
    // Groups consecutive spans that share a line and a page.
    for (qsizetype i = 0; i < layout.spans.size();) {
        const Span &first = layout.spans.at(i);
        qsizetype last = i;
        while (last + 1 < layout.spans.size() && layout.spans.at(last + 1).line == first.line
               && layout.spans.at(last + 1).page == first.page)
            ++last;
        const Span &end = layout.spans.at(last);
        widest = std::max(widest, end.x + metrics.width(end.text) - first.x);
        layout.pages = std::max(layout.pages, end.page);
        i = last + 1;
    }
    const int half = (area.width() - widest) / 2;
    layout.offset = half < -5 ? -15 : half - 10;
    return layout;
}

} // namespace odra::exo_b
