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

// The book is designed for a 1280 x 800 screen; on a larger one its page and
// its type grow together by this factor, so the lines keep the length they
// have there. Never below 1: a small screen keeps the type's own size.
double bookScale(QSize window);

// Paints the words of the current page: one page area, or the two facing
// areas of a pair. Areas are in this widget's coordinates; the words are
// placed in the book's own measure and drawn `scale` times larger.
class Serie_T final : public QWidget
{
    Q_OBJECT
public:
    Serie_T(QWidget *parent, bool twoPages);

    const FontMetricsT &metrics() const { return m_metrics; }
    void setLayout(PageLayout layout, QRect left, QRect right, double scale = 1.0);
    double scale() const { return m_scale; }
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
    double m_scale = 1.0;
    int m_page = 1;
};

} // namespace odra
