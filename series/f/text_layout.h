#pragma once
// Where each word of the text window goes: words flow from x = 20 with their
// full width, a line breaks before a word that would pass the width less 20
// (that line is justified) or after a paragraph end; the first line's top is
// 2 pixels down. The title follows the last word on a line of its own, two
// points larger and right-aligned. From 15 points, the size goes down one
// point at a time until every line fits the height.

#include "records/series_f.h"

#include <QList>
#include <QSizeF>
#include <QString>

namespace odra::exo_f {

inline constexpr int kStartPoints = 15;
inline constexpr int kSmallestPoints = 6;
inline constexpr double kSideMargin = 20;
inline constexpr double kTopMargin = 2;

// The silhouette font measures exactly like the clear one: one measure serves both.
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    virtual double width(const QString &text, int points) const = 0;
    virtual double lineHeight(int points) const = 0;
};

struct PlacedWord
{
    double x = 0;
    int line = 0;
};

struct TextLayout
{
    int points = kStartPoints;
    double lineHeight = 0;
    QList<PlacedWord> words;
    double titleX = 0;
    int titleLine = 0;
    bool fits = false; // false: even the smallest size overflows

    double top(int line) const { return kTopMargin + line * lineHeight; }
};

TextLayout layOutText(const TexteSerieF &text, QSizeF area, const TextMetrics &metrics);

} // namespace odra::exo_f
