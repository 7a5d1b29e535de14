/*
 * Draws the Series F text window. resizeEvent lays the text out again for the widget's size.
 * show() stores a ViewState and paints at once. paintEvent then draws each placed word in the
 * clear or the silhouette font, picked by the view, and the title last. FontTextMetrics measures
 * with the same unhinted serif font the painting uses, so the laid-out x positions line up with
 * the drawn words.
 */
#include "series/f/window/serie_f_view.h"

#include "platform/widgets/fonts.h"
#include "platform/widgets/painting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace odra::exo_f {

namespace {

const QColor kBlue(0x3C, 0x8C, 0xF0);
const QColor kSilhouette(0xC0, 0xC0, 0xC0);
const QColor kGrey(0x80, 0x80, 0x80);

// Widths as designed: full hinting would change them.
QFont textFont(int points, bool silhouette)
{
    // Only the silhouette takes the separate family; both then get the point size explicitly.
    QFont font = silhouette ? QFont(QString::fromLatin1(kSilhouetteFamily)) : serifFont(points);
    font.setPointSize(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

double FontTextMetrics::width(const QString &text, int points) const
{
    return QFontMetricsF(textFont(points, false)).horizontalAdvance(text);
}

double FontTextMetrics::lineHeight(int points) const
{
    return QFontMetricsF(textFont(points, false)).lineSpacing();
}

Serie_F::Serie_F(const TexteSerieF &text, QWidget *parent) : PresentationSurface(parent), m_text(text)
{
    setObjectName(QStringLiteral("Serie_F"));
}

void Serie_F::show(const ViewState &state)
{
    m_state = state;
    paintNow();
}

void Serie_F::resizeEvent(QResizeEvent *event)
{
    PresentationSurface::resizeEvent(event);
    // Layout depends only on size, so it is recomputed here and nowhere else.
    m_layout = layOutText(m_text, QSizeF(size()), FontTextMetrics());
}

void Serie_F::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    smoothPainting(p);
    p.fillRect(rect(), Qt::white);
    // Before any layout of the right word count exists, or in view 0, only the white background is
    // drawn.
    if (m_state.view == 0 || m_layout.words.size() != m_text.words.size())
        return;
    const QFont clear = textFont(m_layout.points, false);
    const QFont silhouette = textFont(m_layout.points, true);
    const double ascent = QFontMetricsF(clear).ascent();
    for (qsizetype i = 0; i < m_text.words.size(); ++i) {
        const Mot_F &word = m_text.words.at(i);
        const PlacedWord &placed = m_layout.words.at(i);
        // In view 4 the first `masked` words are silhouettes: with masked = 3, words 0 to 2 are
        // silhouette and word 3 onward clear. In views 1 to 3 a word is clear only when blueIn
        // says so.
        const bool inClear = m_state.view == 4 ? i >= m_state.masked : word.blueIn(m_state.view);
        p.setFont(inClear ? clear : silhouette);
        // Clear words are black in view 4 and blue in views 1 to 3; silhouettes are light grey.
        p.setPen(inClear ? (m_state.view == 4 ? QColor(Qt::black) : kBlue) : kSilhouette);
        p.drawText(QPointF(placed.x, m_layout.top(placed.line) + ascent), word.text);
    }
    // The title, after the last word: white in view 1, grey in views 2 and 3.
    const QFont title = textFont(m_layout.points + 2, false);
    p.setFont(title);
    // In view 4 the title is black like the text, and it is always two points larger than the
    // words.
    p.setPen(m_state.view == 1 ? QColor(Qt::white) : m_state.view == 4 ? QColor(Qt::black) : kGrey);
    p.drawText(QPointF(m_layout.titleX, m_layout.top(m_layout.titleLine) + QFontMetricsF(title).ascent()), m_text.title);
}

} // namespace odra::exo_f
