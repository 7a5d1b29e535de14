#pragma once
// How a Series B text stands in the presentation area: each word's place on
// its line and page, and the reading spans revealed one after the other.
//
// Words follow each other from x = 20 on line 2. A span gathers words until
// its text is longer than the span size or a paragraph ends; a span that
// would pass the right margin (20 px) goes to the next line with its words;
// a line holds three spans at most; a page holds the lines that fit its
// height. The lines are then centred together by one horizontal offset.

#include "records/series_b.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace odra::exo_b {

// Widths in the silhouette font, which takes the room of the clear text.
class SpanMetrics
{
public:
    virtual ~SpanMetrics() = default;
    virtual int width(const QString &text) const = 0;
    virtual int lineHeight() const = 0;
};

struct Span
{
    int x = 0;
    int line = 0;
    int page = 1;
    QString text;
    int firstWord = 0;
    int lastWord = 0;
};

struct SpanLayout
{
    QList<Mot_B> words; // x, line, page and xEnd filled
    QList<Span> spans;
    int lineHeight = 0;
    int offset = 0; // d: added to every x
    int pages = 0;
};

inline constexpr int kMargin = 20;
inline constexpr int kSpansPerLine = 3;
inline constexpr int kFirstLine = 2;
inline constexpr int kLargestPoints = 15;
inline constexpr int kSmallestPoints = 11;

// The font size, from 15 points down to 11, at which three spans of `size`
// average characters fit the width less 40 pixels.
int choosePoints(int size, int areaWidth, const std::function<double(int points)> &averageCharWidth);

// The characters of a word up to its trailing space and punctuation.
QString visiblePart(const QString &word);

SpanLayout layOutSpans(QList<Mot_B> words, int size, QSize area, const SpanMetrics &metrics);

} // namespace odra::exo_b
