/*
 * Measures and draws the Series B presentation area. FontSpanMetrics gives the layout code its
 * widths and line heights from the serif font. layOutOnFonts picks a point size and lays the words
 * out at it. SpanView keeps that layout and paints the Frame it was last given, or light grey
 * while blank.
 */
#include "series/b/window/span_view.h"

#include "platform/widgets/fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace odra::exo_b {

namespace {

const QColor kLightGrey(192, 192, 192);
// Lines 2 to 4 show their silhouettes on white, the lines below on their boxes.
constexpr int kLastOpaqueLine = 4;

QFont silhouetteFont(int points)
{
    QFont font(QString::fromLatin1(kSilhouetteFamily));
    font.setPointSize(points);
    return font;
}

} // namespace

FontSpanMetrics::FontSpanMetrics(int points) : m_font(serifFont(points)) {}

int FontSpanMetrics::width(const QString &text) const { return QFontMetrics(m_font).horizontalAdvance(text); }

int FontSpanMetrics::lineHeight() const
{
    const QFontMetrics m(m_font);
    // Leading is added to the height, so 20 + 2 puts baselines 22 pixels apart.
    return m.height() + m.leading();
}

double FontSpanMetrics::averageCharWidth() const
{
    const QFontMetrics m(m_font);
    int sum = m.horizontalAdvance(QLatin1Char('M'));
    for (char16_t c = u'a'; c <= u'|'; ++c)
        sum += m.horizontalAdvance(QChar(c));
    // 'M' plus the 28 characters from 'a' to '|' make the 29 widths averaged here.
    return sum / 29.0;
}

FontLayout layOutOnFonts(const QList<Mot_B> &words, int size, QSize area)
{
    FontLayout result;
    result.points = choosePoints(size, area.width(), [](int points) { return FontSpanMetrics(points).averageCharWidth(); });
    result.layout = layOutSpans(words, size, area, FontSpanMetrics(result.points));
    return result;
}

SpanView::SpanView(QWidget *parent) : PresentationSurface(parent)
{
    setObjectName(QStringLiteral("serie_b_vue"));
    // paintEvent fills the whole rectangle in both branches, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpanView::setLayout(const FontLayout &layout)
{
    m_layout = layout;
    clear();
}

void SpanView::clear()
{
    m_blank = true;
    m_frame = Frame{};
    update();
}

void SpanView::showFrame(const Frame &frame)
{
    m_blank = false;
    m_frame = frame;
    // Unlike clear(), which only schedules a repaint with update(), a shown frame goes through
    // paintNow().
    paintNow();
}

void SpanView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_blank) {
        p.fillRect(rect(), kLightGrey);
        return;
    }
    p.fillRect(rect(), Qt::white);
    const SpanLayout &layout = m_layout.layout;
    const int lh = layout.lineHeight;
    const int d = layout.offset;
    const QFont silhouette = silhouetteFont(m_layout.points);
    const QFont clear = serifFont(m_layout.points);
    const QFontMetrics sm(silhouette);
    const int descent = sm.descent();

    // The page of silhouettes on their boxes.
    p.setFont(silhouette);
    for (const Mot_B &w : layout.words) {
        if (w.page != m_frame.page)
            continue;
        const int baseline = w.line * lh;
        // Line n's baseline is n × lineHeight. The grey box runs from twice the descent above that
        // baseline to one pixel below it, across x to xEnd shifted by the layout offset.
        p.fillRect(QRect(QPoint(w.x + d, baseline - 2 * descent), QPoint(w.xEnd + d + 1, baseline + 1)), kLightGrey);
        if (w.line <= kLastOpaqueLine)
            p.fillRect(QRect(w.x + d, baseline - sm.ascent(), sm.horizontalAdvance(w.text), sm.height()), Qt::white);
        p.setPen(kLightGrey);
        p.drawText(QPoint(w.x + d, baseline), w.text);
    }

    // The lines already read, struck out.
    p.setPen(Qt::white);
    for (int y = lh; y < (m_frame.line - 1) * lh; y += 4)
        p.drawLine(2, y, width() - 5, y);

    // A negative or out-of-range index draws no clear span; the white box first wipes what was
    // painted beneath it.
    if (m_frame.clear >= 0 && m_frame.clear < layout.spans.size()) {
        const Span &s = layout.spans.at(m_frame.clear);
        const QFontMetrics cm(clear);
        const int baseline = s.line * lh;
        p.fillRect(QRect(s.x + d, baseline - cm.ascent(), cm.horizontalAdvance(s.text), cm.height()), Qt::white);
        p.setFont(clear);
        p.setPen(Qt::black);
        p.drawText(QPoint(s.x + d, baseline), s.text);
    }
    if (m_frame.dot >= 0 && m_frame.dot < layout.spans.size()) {
        const Span &s = layout.spans.at(m_frame.dot);
        const int left = s.x + sm.horizontalAdvance(s.text) / 2 + d;
        const int bottom = s.line * lh;
        // Seven pixels wide, standing on the baseline.
        const int top = bottom - std::max(7, descent + 2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(left, top, 7, bottom - top));
    }
}

} // namespace odra::exo_b
