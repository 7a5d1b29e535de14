#pragma once
// The text window Serie_F: the text laid out to fit, drawn in silhouette
// with the blue words of view 1, 2 or 3 in clear, or wholly in clear (view
// 4), its words then turning back to silhouette group by group.

#include "platform/widgets/presentation_surface.h"
#include "records/series_f.h"
#include "series/f/text_layout.h"
#include "series/f/views.h"

namespace odra::exo_f {

// Measures on the clear serif font, which the silhouette font matches.
class FontTextMetrics final : public TextMetrics
{
public:
    double width(const QString &text, int points) const override;
    double lineHeight(int points) const override;
};

class Serie_F : public PresentationSurface
{
public:
    Serie_F(const TexteSerieF &text, QWidget *parent);

    // Changes what is shown and paints it before returning.
    void show(const ViewState &state);
    const ViewState &state() const { return m_state; }
    const TextLayout &layout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const TexteSerieF &m_text;
    TextLayout m_layout;
    ViewState m_state;
};

} // namespace odra::exo_f
