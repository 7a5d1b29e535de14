#pragma once
// The words of the open book: the fonts of each word style, measured for the
// layout and used again to paint, so what is drawn is what was measured.

#include "series/t/layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QRect>
#include <QWidget>

namespace odra {

// Serif 13 points (12 on facing pages), weight 500, in its plain, bold,
// italic, underlined and bold italic styles; titles in sans 14 points bold.
class FontMetricsT final : public TextMetrics
{
public:
    FontMetricsT(bool twoPages, QPaintDevice *device);

    QFont font(int style) const;
    int width(const QString &text, int style) const override;
    int lineHeight() const override { return m_lineHeight; }

private:
    enum Slot { Plain, Bold, Italic, Underlined, BoldItalic, Title, SlotCount };
    static Slot slotOf(int style);

    QList<QFont> m_fonts;
    QList<QFontMetrics> m_metrics;
    int m_lineHeight = 0;
};

// Paints the words of the current page: one page area, or the two facing
// areas of a pair. Areas are in this widget's coordinates.
class Serie_T final : public QWidget
{
    Q_OBJECT
public:
    Serie_T(QWidget *parent, bool twoPages);

    const FontMetricsT &metrics() const { return m_metrics; }
    void setLayout(PageLayout layout, QRect left, QRect right);
    const PageLayout &pageLayout() const { return m_layout; }
    QRect area(int side) const { return side == 0 ? m_left : m_right; }
    void showPage(int page);
    int page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FontMetricsT m_metrics;
    PageLayout m_layout;
    QRect m_left;
    QRect m_right;
    int m_page = 1;
};

} // namespace odra
