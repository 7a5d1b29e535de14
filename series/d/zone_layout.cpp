/*
 * Computes where each word of a text sits in its part's zone, in the silhouette or the full view,
 * and answers clicks against that placement. fontFor and lineHeight give every measurement its
 * font, and all measuring goes through a ZoneMetrics, so the arithmetic needs no window.
 * layOutView groups the words by part, runs layOutPart on each zone's width and writes the rounded
 * positions back into the words. wordAt reads the returned ViewLayout, and isAnswerPlace compares
 * the fullLine values that layOutView writes when it runs on the full view.
 */
#include "series/d/zone_layout.h"

#include <algorithm>
#include <cmath>

namespace odra::exo_d {

// Part 0 ignores the word's style and fontPoints: its size depends only on the view (6 in the
// silhouette, 14 in the full view). Other parts take the caller's fontPoints only in the full
// view, while the silhouette always uses 3 points.
FontSpec fontFor(View view, const Mot_D &word, int fontPoints)
{
    FontSpec font;
    if (word.part == 0) {
        font.points = view == View::Silhouette ? kSilhouetteTitlePoints : kFullTitlePoints;
        font.weight = 700;
        return font;
    }
    font.points = view == View::Silhouette ? kSilhouettePoints : double(fontPoints);
    font.italic = word.style == Mot_D::Italic || word.style == Mot_D::RightItalicLine;
    font.weight = word.style == Mot_D::Bold || word.style == Mot_D::BoldUnderlined ? 800 : 400;
    font.underline = word.style == Mot_D::BoldUnderlined;
    return font;
}

// Measures a blank sample of the part, so title lines get the title font's height. In the full
// view with tight set, a height of 20 gives 16; the silhouette ignores tight.
double lineHeight(View view, int part, int fontPoints, bool tight, const ZoneMetrics &metrics)
{
    Mot_D sample;
    sample.part = std::uint8_t(part);
    const double h = metrics.height(fontFor(view, sample, fontPoints));
    return view == View::Full && tight ? h * 4.0 / 5.0 : h;
}

namespace {

// A word without its trailing blank: what must fit before the zone's edge.
QString inked(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

} // namespace

// Each word stays on the current line unless its inked width would cross `width`. The first word
// of a line is never moved down, so a word wider than the zone still takes a line of its own and
// runs past the edge.
QList<Placement> layOutPart(const QList<Mot_D> &words, const QList<int> &indexes, double width, View view,
                            int fontPoints, const ZoneMetrics &metrics)
{
    QList<Placement> places(indexes.size());
    qsizetype lineStart = 0;
    double x = 0;
    int line = 0;

    // Adjusts the run [lineStart, end): room is what is left after the last word's inked right
    // edge. The first word's style sets the alignment of the whole line. Otherwise only lines
    // broken by the width and holding two or more words are justified, so a paragraph's last line
    // stays flush left.
    auto finishLine = [&](qsizetype end, bool brokenByWidth) {
        if (end <= lineStart)
            return;
        const Mot_D &first = words.at(indexes.at(lineStart));
        const Mot_D &last = words.at(indexes.at(end - 1));
        const double used = places[end - 1].x + metrics.width(inked(last.text), fontFor(view, last, fontPoints));
        // A lone word wider than the zone makes `used` exceed `width`; clamping at 0 stops
        // centring or right alignment from moving it left of the edge.
        const double room = std::max(0.0, width - used);
        if (first.style == Mot_D::CentredLine || first.style == Mot_D::RightItalicLine) {
            const double shift = first.style == Mot_D::CentredLine ? room / 2 : room;
            for (qsizetype i = lineStart; i < end; ++i)
                places[i].x += shift;
        } else if (brokenByWidth && end - lineStart > 1) {
            // The room is shared among the gaps: a room of 12 over 4 words gives a gap of 4, and
            // the words shift by 0, 4, 8 and 12, so the last ink ends at the edge. `extra` keeps
            // each gap for wordAt.
            const double gap = room / double(end - lineStart - 1);
            for (qsizetype i = lineStart; i < end; ++i) {
                places[i].x += gap * double(i - lineStart);
                if (i + 1 < end)
                    places[i].extra = gap;
            }
        }
    };

    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const Mot_D &word = words.at(indexes.at(i));
        const FontSpec font = fontFor(view, word, fontPoints);
        // The i > lineStart test keeps the first word of a line in place even when it overflows on
        // its own.
        if (i > lineStart && x + metrics.width(inked(word.text), font) > width) {
            finishLine(i, true);
            lineStart = i;
            x = 0;
            ++line;
        }
        places[i].x = x;
        places[i].line = line;
        // The advance includes the trailing blank, which the fit test leaves out, so the blank is
        // what separates this word from the next.
        x += metrics.width(word.text, font);
        // A paragraph end closes its line at once, without justification. The i + 1 check skips
        // the text's last word, so no empty trailing line is counted.
        if (word.endOfLine && i + 1 < indexes.size()) {
            finishLine(i + 1, false);
            lineStart = i + 1;
            x = 0;
            ++line;
        }
    }
    // Closes the last line, which is never justified.
    finishLine(indexes.size(), false);
    return places;
}

// A part with no zone or no words keeps default Placements and its words' stored positions, and
// its line count stays 0. Line heights are filled for every part all the same.
ViewLayout layOutView(QList<Mot_D> &words, const ZoneGeometry &geometry, View view, int fontPoints, bool tight,
                      const ZoneMetrics &metrics)
{
    ViewLayout layout;
    layout.words.resize(words.size());
    std::array<QList<int>, Mot_D::kMaxParts> byPart;
    for (qsizetype i = 0; i < words.size(); ++i)
        byPart[words.at(i).part].append(int(i));
    for (int part = 0; part < Mot_D::kMaxParts; ++part) {
        layout.lineHeight[std::size_t(part)] = lineHeight(view, part, fontPoints, tight, metrics);
        const Zone *zone = geometry.part(part);
        const QList<int> &indexes = byPart[std::size_t(part)];
        if (!zone || indexes.isEmpty())
            continue;
        const QRect rect = view == View::Silhouette ? zone->silhouette : zone->full;
        const QList<Placement> places = layOutPart(words, indexes, rect.width(), view, fontPoints, metrics);
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const int w = indexes.at(i);
            layout.words[w] = places.at(i);
            Mot_D &word = words[w];
            // Stored positions are rounded to whole design pixels and narrowed to 16 bits; the
            // returned layout keeps the unrounded x.
            const auto x = std::int16_t(std::lround(places.at(i).x));
            const auto line = std::int16_t(places.at(i).line);
            if (view == View::Silhouette) {
                word.silhouetteX = x;
                word.silhouetteLine = line;
            } else {
                word.fullX = x;
                word.fullLine = line;
            }
        }
        // Lines only grow within a part, so the last placement's line + 1 is the part's line
        // count.
        layout.lines[std::size_t(part)] = places.isEmpty() ? 0 : places.last().line + 1;
    }
    return layout;
}

int wordAt(const QList<Mot_D> &words, const ViewLayout &layout, int part, double x, double y, View view,
           int fontPoints, const ZoneMetrics &metrics)
{
    if (part < 0 || part >= Mot_D::kMaxParts || y < 0)
        return -1;
    const double lh = layout.lineHeight[std::size_t(part)];
    if (lh <= 0)
        return -1;
    const int line = int(y / lh);
    if (line >= layout.lines[std::size_t(part)])
        return -1;
    int nearest = -1;
    double nearestDistance = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Mot_D &word = words.at(i);
        const Placement &p = layout.words.at(i);
        if (word.part != part || p.line != line)
            continue;
        // A word's span includes its justification gap, so a click between justified words picks
        // the word on the left. Outside every span, the word nearest horizontally wins, and the
        // earliest wins a tie.
        const double right = p.x + metrics.width(word.text, fontFor(view, word, fontPoints)) + p.extra;
        if (x >= p.x && x < right)
            return int(i);
        const double distance = x < p.x ? p.x - x : x - right;
        if (nearest < 0 || distance < nearestDistance) {
            nearest = int(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool isAnswerPlace(const QList<Mot_D> &words, int clickedWord, int openedPart, int question)
{
    if (clickedWord < 0 || clickedWord >= words.size() || question < 1)
        return false;
    const Mot_D &clicked = words.at(clickedWord);
    if (clicked.part != openedPart)
        return false;
    return std::any_of(words.cbegin(), words.cend(), [&](const Mot_D &w) {
        return w.answer == question && w.part == openedPart && std::abs(w.fullLine - clicked.fullLine) <= 1;
    });
}

// Returns the part of the first word, in file order, that carries the question.
int answerPart(const QList<Mot_D> &words, int question)
{
    for (const Mot_D &w : words) {
        if (w.answer == question)
            return w.part;
    }
    return -1;
}

} // namespace odra::exo_d
