#pragma once
// The presentation area of Series B: the page of silhouettes, the lines
// already read struck out by thin white lines, the span in clear type and
// the dot over the next span. It draws the frame it is given, all at once.

#include "platform/widgets/presentation_surface.h"
#include "series/b/presentation.h"
#include "series/b/span_layout.h"

#include <QFont>

namespace odra::exo_b {

// Widths on the clear-text font, which the silhouette font matches.
class FontSpanMetrics final : public SpanMetrics
{
public:
    explicit FontSpanMetrics(int points);
    int width(const QString &text) const override;
    int lineHeight() const override;
    double averageCharWidth() const;

private:
    QFont m_font;
};

// The layout of the text for a span size in an area, on the fonts.
struct FontLayout
{
    SpanLayout layout;
    int points = kLargestPoints;
};
FontLayout layOutOnFonts(const QList<Mot_B> &words, int size, QSize area);

class SpanView : public PresentationSurface
{
public:
    explicit SpanView(QWidget *parent = nullptr);

    void setLayout(const FontLayout &layout);
    // Nothing drawn yet: the area waits in light grey.
    void clear();
    void showFrame(const Frame &frame);
    const Frame &frame() const { return m_frame; }
    const SpanLayout &spanLayout() const { return m_layout.layout; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FontLayout m_layout;
    Frame m_frame;
    bool m_blank = true;
};

} // namespace odra::exo_b
