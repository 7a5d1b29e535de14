/*
 * Draws one Series E text from a layout recomputed on each resize and a State passed in through
 * show(). FontTextMetrics gives the layout code the same per-style fonts the painter uses later,
 * so measured widths and drawn words match. paintEvent has three modes: nothing, the whole text
 * with its holes marked, or the exercise view built around the current hole. The helpers
 * isHoleWord, isRelated and followingWords choose colours and word ranges from the TexteSerieE.
 * The view holds that text by reference, so the text must outlive the view.
 */
#include "series/e/window/text_view.h"

#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"

#include <QFontMetrics>
#include <QPainter>

namespace odra::exo_e {

namespace {

const QColor kGrey(150, 150, 150);
const QColor kRed(220, 0, 0);
constexpr int kHoleLineWidthEm = 3; // the short line: three "n" wide

// Only the family and hinting differ from the clear font. The point size is copied, so a
// silhouette is drawn at the size of the word it hides.
QFont silhouetteFont(const QFont &clear)
{
    QFont f(QString::fromLatin1(kSilhouetteFamily));
    f.setPointSizeF(clear.pointSizeF());
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

QFont FontTextMetrics::fontFor(const Mot_E &word, int points)
{
    switch (word.style) {
    case Mot_E::Bold: {
        QFont f = serifFont(points);
        f.setWeight(QFont::DemiBold);
        return f;
    }
    case Mot_E::Italic: {
        QFont f = serifFont(points);
        f.setItalic(true);
        return f;
    }
    case Mot_E::Underlined: {
        QFont f = serifFont(points);
        f.setUnderline(true);
        return f;
    }
    case Mot_E::Title: {
        // Titles use the sans face capped at 12 points. At 14 points a title is drawn at 12; at 10
        // it stays at 10.
        QFont f = sansFont(std::min(points, 12));
        f.setWeight(QFont::DemiBold);
        f.setUnderline(true);
        return f;
    }
    default:
        return serifFont(points);
    }
}

int FontTextMetrics::width(const Mot_E &word, int points) const
{
    return QFontMetrics(fontFor(word, points)).horizontalAdvance(word.text);
}

int FontTextMetrics::lineHeight(int points) const
{
    // This is always the serif font, whatever the word's style, so every line of the layout has
    // the same height.
    const QFontMetrics m(serifFont(points));
    return m.height() + m.leading();
}

TextView::TextView(const TexteSerieE &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setObjectName(QStringLiteral("1101"));
    // paintEvent fills its whole rectangle with white before drawing, which is what lets the
    // widget declare itself opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(300, 200);
}

void TextView::show(const State &state)
{
    m_state = state;
    // update() only schedules a repaint, so the new state appears at the next paint event.
    update();
}

void TextView::resizeEvent(QResizeEvent *)
{
    // The layout stays empty until the first resize, and paintEvent draws nothing while it is
    // empty.
    m_layout = layOutText(m_text.words, width(), height(), FontTextMetrics());
}

bool TextView::isHoleWord(int word, int *hole) const
{
    // This is a linear search over the kHoles entries. The matching hole's index is reported only
    // when the caller passes a pointer.
    for (int h = 0; h < TexteSerieE::kHoles; ++h) {
        if (m_text.holes[std::size_t(h)] == word) {
            if (hole)
                *hole = h;
            return true;
        }
    }
    return false;
}

bool TextView::isRelated(int word) const
{
    if (!m_state.relatedShown)
        return false;
    // The current hole's related-word list ends at its first negative entry; entries after it are
    // never checked.
    for (std::int16_t i : m_text.related[std::size_t(m_state.hole)]) {
        if (i < 0)
            return false;
        if (i == word)
            return true;
    }
    return false;
}

std::pair<int, int> TextView::followingWords() const
{
    const int holeWord = m_text.holes[std::size_t(m_state.hole)];
    // The range runs up to the next hole's word, not including it. After the last hole it covers
    // at most four words, cut at the end of the text: a last hole at word 40 of 100 gives {41,
    // 45}, which is words 41 to 44.
    const int end = m_state.hole + 1 < TexteSerieE::kHoles ? int(m_text.holes[std::size_t(m_state.hole + 1)])
                                                          : std::min(int(m_text.words.size()), holeWord + 5);
    return {holeWord + 1, end};
}

void TextView::drawWord(QPainter &p, int i, const QColor &colour, bool silhouette) const
{
    const Mot_E &w = m_layout.words.at(i);
    const QFont clear = FontTextMetrics::fontFor(w, m_layout.points);
    p.setFont(silhouette ? silhouetteFont(clear) : clear);
    p.setPen(colour);
    // The baseline uses the serif ascent rather than the word's own font, so styled words and
    // titles share one baseline per line. The 4 pixels are a top margin.
    const int baseline = w.line * m_layout.lineHeight + QFontMetrics(serifFont(m_layout.points)).ascent() + 4;
    p.drawText(QPoint(w.x, baseline), w.text);
}

void TextView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (m_state.mode == Mode::Hidden || m_layout.words.isEmpty())
        return;
    const int lh = m_layout.lineHeight;

    // In Whole mode, the current hole is drawn in white on a light-blue block. Other holes are
    // blue, related words red and the rest black.
    if (m_state.mode == Mode::Whole) {
        for (int i = 0; i < m_layout.words.size(); ++i) {
            int hole = -1;
            const bool holeWord = isHoleWord(i, &hole);
            QColor colour = Qt::black;
            if (holeWord && hole == m_state.hole) {
                const Mot_E &w = m_layout.words.at(i);
                const int width = FontTextMetrics().width(w, m_layout.points);
                p.fillRect(QRect(w.x - 2, w.line * lh + 3, width + 2, lh), colours::lightBlue);
                colour = Qt::white;
            } else if (holeWord) {
                colour = colours::lightBlue;
            } else if (isRelated(i)) {
                colour = kRed;
            }
            drawWord(p, i, colour, false);
        }
        return;
    }

    const int holeWord = m_text.holes[std::size_t(m_state.hole)];
    const int stretchStart = m_state.hole > 0 ? m_text.holes[std::size_t(m_state.hole - 1)] + 1 : 0;
    // In exercise mode, every word before the current hole is drawn, with earlier holes in blue.
    // The word-count bound stops a hole index past the layout from reading beyond it.
    for (int i = 0; i < holeWord && i < m_layout.words.size(); ++i) {
        QColor colour = isHoleWord(i) ? colours::lightBlue : isRelated(i) ? kRed : QColor(Qt::black);
        drawWord(p, i, colour, false);
    }
    // The hole: a short blue line, then its punctuation.
    const Mot_E &hw = m_layout.words.at(holeWord);
    const QFont font = FontTextMetrics::fontFor(hw, m_layout.points);
    const QFontMetrics fm(font);
    const int baseline = hw.line * lh + QFontMetrics(serifFont(m_layout.points)).ascent() + 4;
    // The blank is three widths of "n" in the hole's own font, so it grows with the style and
    // point size. The hole word's punctuation follows 2 pixels after the blank.
    const int lineWidth = kHoleLineWidthEm * fm.horizontalAdvance(QLatin1Char('n'));
    p.setPen(QPen(colours::lightBlue, 2));
    p.drawLine(hw.x, baseline, hw.x + lineWidth, baseline);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(hw.x + lineWidth + 2, baseline), holePunctuation(hw.text));

    // The frame round the stretch since the previous hole.
    const int firstLine = m_layout.words.at(std::min(stretchStart, holeWord)).line;
    p.setPen(QPen(colours::lightBlue, 1));
    p.setBrush(Qt::NoBrush);
    // The frame sits 4 pixels in from the left edge and 5 from the right. It runs from 2 pixels
    // below the first line's top to 4 pixels past the hole's line.
    p.drawRect(QRect(4, firstLine * lh + 2, width() - 9, (hw.line - firstLine + 1) * lh + 4));

    const auto [from, to] = followingWords();
    // The following words stay grey silhouettes until followingShown is set, then turn black in
    // the clear font.
    for (int i = from; i < to && i < m_layout.words.size(); ++i)
        drawWord(p, i, m_state.followingShown ? QColor(Qt::black) : kGrey, !m_state.followingShown);
}

} // namespace odra::exo_e
