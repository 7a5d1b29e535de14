#include "series/d/font_metrics.h"

#include <QFontMetricsF>

#include <cmath>

namespace odra::exo_d {

namespace {

constexpr double kReference = 16.0; // measured 16 times larger, then scaled down

QString keyOf(const FontSpec &f)
{
    return QStringLiteral("%1/%2/%3/%4").arg(f.points).arg(f.weight).arg(int(f.italic)).arg(int(f.underline));
}

} // namespace

QFont zoneFont(const FontSpec &spec, double scale, bool silhouette)
{
    QFont font(QString::fromLatin1(silhouette ? "OmbrettE KVB" : "Liberation Serif"));
    if (!silhouette)
        font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setPixelSize(std::max(1, int(std::lround(spec.points * kPixelsPerPoint * scale))));
    font.setWeight(QFont::Weight(spec.weight));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Widths as designed: full hinting would change them.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

const QFont &FontZoneMetrics::reference(const FontSpec &spec) const
{
    const QString key = keyOf(spec);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(int(std::lround(spec.points * kPixelsPerPoint * kReference)));
        font.setWeight(QFont::Weight(spec.weight));
        font.setItalic(spec.italic);
        font.setHintingPreference(QFont::PreferNoHinting);
        it = m_fonts.insert(key, font);
    }
    return *it;
}

double FontZoneMetrics::width(const QString &text, const FontSpec &font) const
{
    return QFontMetricsF(reference(font)).horizontalAdvance(text) / kReference;
}

double FontZoneMetrics::height(const FontSpec &font) const
{
    return QFontMetricsF(reference(font)).height() / kReference;
}

} // namespace odra::exo_d
