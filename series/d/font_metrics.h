#pragma once
// The zone measure on real fonts (Qt Gui): Liberation Serif, which the
// silhouette font copies advance for advance, measured at a large reference
// size and scaled down, so the measure does not depend on the screen. The
// atelier sizes the zones with it and the window lays them out with it.

#include "series/d/zone_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>

#include <utility>

namespace odra::exo_d {

// Design pixels per point: the 632 × 471 design is at 96 dots per inch.
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

// The font to draw a word of `spec` at `scale` screen pixels per design pixel.
QFont zoneFont(const FontSpec &spec, double scale, bool silhouette);

class FontZoneMetrics final : public ZoneMetrics
{
public:
    double width(const QString &text, const FontSpec &font) const override;
    double height(const FontSpec &font) const override;

private:
    // Few fonts are in use at once: a short list, searched in order.
    const QFontMetricsF &reference(const FontSpec &font) const;
    mutable QList<std::pair<FontSpec, QFontMetricsF>> m_fonts;
};

} // namespace odra::exo_d
