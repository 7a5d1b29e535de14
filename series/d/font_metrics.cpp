/*
 * Builds the drawing font for a zone word and measures text widths and heights in design pixels,
 * caching one reference-size QFontMetricsF per font spec.
 */
#include "series/d/font_metrics.h"

#include <QFontMetricsF>

#include <cmath>

namespace odra::exo_d {

namespace {

constexpr double kReference = 16.0; // measured 16 times larger, then scaled down

} // namespace

QFont zoneFont(const FontSpec &spec, double scale, bool silhouette)
{
    QFont font(QString::fromLatin1(silhouette ? "OmbrettE KVB" : "Liberation Serif"));
    if (!silhouette)
        font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    // 12 points at scale 1.5 give 12 × 96/72 × 1.5 = 24 pixels, never less than 1.
    font.setPixelSize(std::max(1, int(std::lround(spec.points * kPixelsPerPoint * scale))));
    font.setWeight(QFont::Weight(spec.weight));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Widths as designed: full hinting would change them.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// Searches linearly on equality of the spec; a miss builds and appends new metrics, so each spec
// is measured once.
const QFontMetricsF &FontZoneMetrics::reference(const FontSpec &spec) const
{
    for (const auto &[known, metrics] : m_fonts) {
        if (known == spec)
            return metrics;
    }
    QFont font(QStringLiteral("Liberation Serif"));
    // 12 points become 256 pixels here; width and height divide by 16 to return design pixels.
    font.setPixelSize(int(std::lround(spec.points * kPixelsPerPoint * kReference)));
    font.setWeight(QFont::Weight(spec.weight));
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    m_fonts.append({spec, QFontMetricsF(font)});
    return m_fonts.last().second;
}

double FontZoneMetrics::width(const QString &text, const FontSpec &font) const
{
    return reference(font).horizontalAdvance(text) / kReference;
}

double FontZoneMetrics::height(const FontSpec &font) const
{
    return reference(font).height() / kReference;
}

} // namespace odra::exo_d
