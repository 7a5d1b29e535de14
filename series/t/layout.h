#pragma once
// Lays a Series T text out into pages, lines and x positions, in pixels, on
// an abstract measure of text so it runs without a window. The reading
// window only paints the placed words.

#include "records/series_t.h"

#include <QList>
#include <QString>

namespace odra {

class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    // Advance width of `text` drawn in a word style (Mot_T::Style).
    virtual int width(const QString &text, int style) const = 0;
    // Distance between two baselines.
    virtual int lineHeight() const = 0;
};

struct PlacedWord
{
    int page = 1;          // from 1; in the two-page layout, the pair
    int side = 0;          // two-page layout: 0 left area, 1 right area
    int line = 2;          // baseline at line * lineHeight
    int x = 0;             // left edge, justification and centring included
    int extra = 0;         // pixels added after the word to justify its line
    QString text;          // a leading tab is already a non-breaking space
    int style = Mot_T::Plain;
    bool endOfLine = false; // the last word of its line
};

struct PageLayout
{
    QList<PlacedWord> words;
    int pageCount = 1;
};

inline constexpr int kTextMarginT = 20; // left edge and right limit
inline constexpr int kIndentT = 15;     // a paragraph's first word
inline constexpr int kFirstLineT = 2;   // every page starts on this line

// pageWidth / pageHeight: one page area (one of the two facing pages in the
// two-page layout). `layout` is EnTete_T::layout; unknown values are ragged.
PageLayout layOutText(const QList<Mot_T> &words, int layout, const TextMetrics &metrics, int pageWidth,
                      int pageHeight);

} // namespace odra
