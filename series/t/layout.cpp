#include "series/t/layout.h"

namespace odra {

namespace {

constexpr QChar kTab(u'\t');
constexpr QChar kNoBreakSpace(0x00A0);

// Why a line ended: only wrapped lines are justified, only flagged ones
// centred under a title.
enum class LineEnd { Wrapped, Flagged, Other };

class Composer
{
public:
    Composer(int layout, const TextMetrics &metrics, int pageWidth, int pageHeight)
        : m_layout(layout), m_metrics(metrics), m_width(pageWidth),
          m_bottom(pageHeight - (layout == EnTete_T::TwoPages ? 30 : 20))
    {
    }

    PageLayout run(const QList<Mot_T> &words)
    {
        for (const Mot_T &word : words)
            place(word);
        closeLine(LineEnd::Other);
        // A break after the last word opens no page of its own.
        m_result.pageCount = m_result.words.isEmpty() ? 1 : m_result.words.last().page;
        return std::move(m_result);
    }

private:
    bool twoPages() const { return m_layout == EnTete_T::TwoPages; }

    void place(const Mot_T &word)
    {
        PlacedWord placed;
        placed.text = word.text;
        placed.style = word.style;
        const bool indented = placed.text.startsWith(kTab);
        if (indented)
            placed.text[0] = kNoBreakSpace;
        const int width = m_metrics.width(placed.text, placed.style);

        const bool lineStart = m_result.words.size() == m_lineFirst;
        const bool mayWrap = !(twoPages() && word.style == Mot_T::Title);
        if (!lineStart && mayWrap && m_x + (indented ? kIndentT : 0) + width > m_width - kTextMarginT) {
            closeLine(LineEnd::Wrapped);
            newLine();
        }
        if (indented)
            m_x += kIndentT;
        placed.page = m_page;
        placed.side = m_side;
        placed.line = m_lineNumber;
        placed.x = m_x;
        m_x += width;
        m_result.words.append(placed);

        const LineEnd end = word.endOfLine != 0 ? LineEnd::Flagged : LineEnd::Other;
        if (word.style == Mot_T::PageBreakAfter) {
            closeLine(end);
            newPage();
        } else if (end == LineEnd::Flagged) {
            closeLine(end);
            newLine();
        }
    }

    void newLine()
    {
        m_x = kTextMarginT;
        ++m_lineNumber;
        if (m_lineNumber * m_metrics.lineHeight() >= m_bottom)
            newPage();
    }

    void newPage()
    {
        m_x = kTextMarginT;
        m_lineNumber = kFirstLineT;
        if (twoPages() && m_side == 0) {
            m_side = 1;
        } else {
            m_side = 0;
            ++m_page;
        }
    }

    // Ends the current line: justified when it wrapped in the justified
    // layout, centred in the centred layout or under a title.
    void closeLine(LineEnd how)
    {
        const qsizetype end = m_result.words.size();
        if (end > m_lineFirst) {
            m_result.words[end - 1].endOfLine = true;
            const PlacedWord &last = m_result.words[end - 1];
            if (m_layout == EnTete_T::Centred || (how == LineEnd::Flagged && last.style == Mot_T::Title))
                centre(m_lineFirst, end);
            else if (how == LineEnd::Wrapped && m_layout == EnTete_T::Justified)
                justify(m_lineFirst, end);
        }
        m_lineFirst = end;
    }

    int right(qsizetype end) const
    {
        const PlacedWord &last = m_result.words[end - 1];
        return last.x + m_metrics.width(last.text, last.style);
    }

    // Widens the gaps one pixel at a time, left to right and round again,
    // until the line, 40 pixels narrower than the page from x = 20, reaches
    // the right limit where lines wrap: every justified line ends there.
    void justify(qsizetype first, qsizetype end)
    {
        const qsizetype gaps = end - first - 1;
        if (gaps <= 0)
            return;
        int missing = m_width - kTextMarginT - right(end);
        qsizetype gap = 0;
        while (missing > 0) {
            ++m_result.words[first + gap].extra;
            --missing;
            gap = (gap + 1) % gaps;
        }
        int shift = 0;
        for (qsizetype i = first; i < end; ++i) {
            m_result.words[i].x += shift;
            shift += m_result.words[i].extra;
        }
    }

    void centre(qsizetype first, qsizetype end)
    {
        const PlacedWord &last = m_result.words[end - 1];
        int width = right(end) - m_result.words[first].x;
        if (last.text.endsWith(QLatin1Char(' ')) || last.text.endsWith(kNoBreakSpace))
            width -= m_metrics.width(last.text, last.style) - m_metrics.width(last.text.chopped(1), last.style);
        const int start = kTextMarginT + (m_width - 2 * kTextMarginT - width) / 2;
        const int shift = start - m_result.words[first].x;
        for (qsizetype i = first; i < end; ++i)
            m_result.words[i].x += shift;
    }

    const int m_layout;
    const TextMetrics &m_metrics;
    const int m_width;
    const int m_bottom;
    PageLayout m_result;
    qsizetype m_lineFirst = 0; // the current line's first word in the result
    int m_page = 1;
    int m_side = 0;
    int m_lineNumber = kFirstLineT;
    int m_x = kTextMarginT;
};

} // namespace

PageLayout layOutText(const QList<Mot_T> &words, int layout, const TextMetrics &metrics, int pageWidth,
                      int pageHeight)
{
    return Composer(layout, metrics, pageWidth, pageHeight).run(words);
}

} // namespace odra
