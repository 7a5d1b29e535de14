/*
 * Lays out and paints the words of a reading text: FontMetricsT holds one font and its metrics for
 * each word style, and Serie_T paints the words that a PageLayout has placed, page by page, into a
 * left and a right area. setLayout supplies the placed words, the two areas and a scale, and
 * resets the book to page 1. showPage then chooses the page that paintEvent draws.
 */
#include "series/t/reading_window/text_pages.h"

#include "platform/widgets/fonts.h"

#include <QPainter>

#include <algorithm>

namespace odra {

namespace {

constexpr int kPoints = 13;
constexpr int kPointsFacing = 12;
constexpr int kTitlePoints = 14;

} // namespace

FontMetricsT::FontMetricsT(bool twoPages, QPaintDevice *device)
{
    QFont plain = serifFont(twoPages ? kPointsFacing : kPoints);
    plain.setWeight(QFont::Medium);
    // Hinted advances are rounded glyph by glyph; unhinted ones are the
    // font's own widths, the same on every screen.
    plain.setHintingPreference(QFont::PreferNoHinting);
    // Fonts are appended in slot order, so a slot is also the index into both lists.
    for (int slot = 0; slot < SlotCount; ++slot) {
        QFont font = plain;
        switch (Slot(slot)) {
        case Bold: font.setWeight(QFont::Bold); break;
        case Italic: font.setItalic(true); break;
        case Underlined: font.setUnderline(true); break;
        case BoldItalic:
            font.setWeight(QFont::Bold);
            font.setItalic(true);
            break;
        case Title:
            // The title replaces the serif font entirely with a bold sans font.
            font = sansFont(kTitlePoints, true);
            font.setHintingPreference(QFont::PreferNoHinting);
            break;
        default: break;
        }
        m_fonts.append(font);
        m_metrics.append(QFontMetrics(font, device));
    }
    m_lineHeight = m_metrics[Plain].lineSpacing();
}

FontMetricsT::Slot FontMetricsT::slotOf(int style)
{
    switch (style) {
    case Mot_T::Bold: return Bold;
    case Mot_T::Italic: return Italic;
    case Mot_T::Underlined: return Underlined;
    case Mot_T::BoldItalic: return BoldItalic;
    case Mot_T::Title: return Title;
    default: return Plain; // plain, page break and unknown values
    }
}

QFont FontMetricsT::font(int style) const { return m_fonts[slotOf(style)]; }

int FontMetricsT::width(const QString &text, int style) const
{
    return m_metrics[slotOf(style)].horizontalAdvance(text);
}

Serie_T::Serie_T(QWidget *parent, bool twoPages) : QWidget(parent), m_metrics(twoPages, this)
{
    // Mouse presses pass through to the widget beneath, so the text never takes clicks itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double bookScale(QSize window)
{
    constexpr double kDesignWidth = 1280.0;
    constexpr double kDesignHeight = 800.0;
    // 1920×1080 gives min(1.5, 1.35) = 1.35; 1024×768 gives 0.8, which is raised to 1.0.
    return std::max(1.0, std::min(window.width() / kDesignWidth, window.height() / kDesignHeight));
}

void Serie_T::setLayout(PageLayout layout, QRect left, QRect right, double scale)
{
    m_layout = std::move(layout);
    m_left = left;
    m_right = right;
    m_scale = scale > 0 ? scale : 1.0;
    m_page = 1;
    update();
}

void Serie_T::showPage(int page)
{
    m_page = page;
    // Repaints at once rather than on the next event pass.
    repaint();
}

void Serie_T::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(m_scale, m_scale);
    const int lineHeight = m_metrics.lineHeight();
    int style = -1;
    for (const PlacedWord &word : m_layout.words) {
        if (word.page != m_page)
            continue;
        if (word.style != style) {
            style = word.style;
            painter.setFont(m_metrics.font(style));
        }
        const QRect &area = word.side == 0 ? m_left : m_right;
        // Word positions are unscaled while the areas are in widget pixels, so each area's corner
        // is divided by the scale that the painter multiplies back.
        painter.drawText(QPointF(area.left() / m_scale + word.x, area.top() / m_scale + word.line * lineHeight),
                         word.text);
    }
}

} // namespace odra
