/*
 * Computes where each word of a text goes, as an x position and a line number, for one point size,
 * then picks the largest point size whose layout fits the area. layOutAt flows the words left to
 * right and breaks a line in two cases: before a word whose trimmed width would pass the right
 * margin, or after a word marked as ending a line. Only lines broken for width are justified. The
 * title then gets a line of its own below the last word. layOutText calls layOutAt once per size,
 * counting down, until a layout fits; if none does, it returns the smallest size's layout with
 * fits false.
 */
#include "series/f/text_layout.h"

namespace odra::exo_f {

namespace {

TextLayout layOutAt(const TexteSerieF &text, QSizeF area, const TextMetrics &metrics, int points)
{
    TextLayout layout;
    layout.points = points;
    layout.lineHeight = metrics.lineHeight(points);
    const double right = area.width() - kSideMargin;
    int line = 0;
    double x = kSideMargin;
    qsizetype lineStart = 0;
    // Spreads what is left of the line over its gaps.
    auto justify = [&](qsizetype end) {
        const qsizetype count = end - lineStart;
        if (count < 2)
            return;
        const Mot_F &last = text.words.at(end - 1);
        // The trimmed width leaves out the last word's trailing space, so that space is not
        // counted as used.
        const double used = layout.words.at(end - 1).x + metrics.width(last.text.trimmed(), points);
        const double extra = right - used;
        if (extra <= 0)
            return;
        for (qsizetype i = 1; i < count; ++i)
            layout.words[lineStart + i].x += extra * double(i) / double(count - 1);
    };
    for (qsizetype i = 0; i < text.words.size(); ++i) {
        const Mot_F &word = text.words.at(i);
        const double width = metrics.width(word.text, points);
        // The fit test uses the trimmed width, but x advances by the full width. The i > lineStart
        // test keeps a word that is too wide for an empty line on that line.
        if (i > lineStart && x + metrics.width(word.text.trimmed(), points) > right) {
            justify(i);
            ++line;
            x = kSideMargin;
            lineStart = i;
        }
        layout.words.append({x, line});
        x += width;
        // After the last word no new line is opened, so the title goes directly below that word's
        // line.
        if (word.endOfLine && i + 1 < text.words.size()) {
            ++line;
            x = kSideMargin;
            lineStart = i + 1;
        }
    }
    layout.titleLine = text.words.isEmpty() ? 0 : line + 1;
    layout.titleX = right - metrics.width(text.title, points + 2);
    // The title line's height is taken at the title's larger size.
    const double bottom = layout.top(layout.titleLine) + metrics.lineHeight(points + 2);
    layout.fits = bottom <= area.height();
    return layout;
}

} // namespace

TextLayout layOutText(const TexteSerieF &text, QSizeF area, const TextMetrics &metrics)
{
    TextLayout layout;
    for (int points = kStartPoints; points >= kSmallestPoints; --points) {
        layout = layOutAt(text, area, metrics, points);
        if (layout.fits)
            break;
    }
    return layout;
}

} // namespace odra::exo_f
