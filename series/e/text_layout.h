#pragma once
// The layout of a Series E text in its window: words left to right from
// x = 10, a new line when the next word would pass the width - 10 or after
// an end-of-line word, a word ending with an apostrophe kept with the next,
// title lines centred. From 14 points down until the lines fit in the
// height minus one line. Measured through TextMetrics, so tests use fixed
// widths and the window real fonts.

#include "records/series_e.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace odra::exo_e {

class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    virtual int width(const Mot_E &word, int points) const = 0;
    virtual int lineHeight(int points) const = 0; // font height + external leading
};

struct TextLayout
{
    int points = 14;
    int lineHeight = 0;
    int lines = 0;
    QList<Mot_E> words; // with line and x set
};

inline constexpr int kMarginX = 10;
inline constexpr int kLargestPoints = 14;
inline constexpr int kSmallestPoints = 6;

TextLayout layOutText(const QList<Mot_E> &words, int width, int height, const TextMetrics &metrics);

// The punctuation drawn after the short line that stands for a hole: what
// ends the hole word's record after its letters ("...", ".", ",", ":", "!",
// "?", ";", quotes), the trailing space dropped.
QString holePunctuation(const QString &wordText);

// The help box: the text wrapped to `width`, a word too long for a line cut
// with "-" after a vowel (e, a, y, u, i, o or é, è, ê, ù, ô, î, û).
QStringList wrapHelpText(const QString &text, int width, const std::function<int(const QString &)> &measure);

} // namespace odra::exo_e
