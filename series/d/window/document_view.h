#pragma once
// The document area of the exercise dialog: the silhouette frame 1400 with
// one zone per part (1420, 1300, 1301…) and picture (1402, 1403…), or one
// page frame of the full text (1395, 1396) with its zones (1421, 1320…,
// 1409…). It paints the words where the layout put them, scaled from the
// design, and reports clicks and the zone under the pointer.

#include "series/d/run.h"
#include "series/d/zone_layout.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>

namespace odra::exo_d {

// The control number of a zone in a view.
int zoneControl(const Zone &zone, View view);

class ZoneWidget : public QWidget
{
public:
    ZoneWidget(const TextData &data, const ViewLayout &layout, const Zone &zone, View view, double scale,
               const QImage &picture, QWidget *parent);

    const Zone &zone() const { return m_zone; }
    View view() const { return m_view; }
    void setRed(bool red);
    // Where a word stands in this widget (its middle), and the word at a point.
    QPoint pointOfWord(int word) const;
    int wordAt(QPoint point) const;

    std::function<void(const Zone &, int word)> clicked;
    std::function<void(const Zone *)> hovered;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    const TextData &m_data;
    const ViewLayout &m_layout;
    Zone m_zone;
    View m_view;
    double m_scale;
    QImage m_picture;
    bool m_red = false;
};

class DocumentView : public QWidget
{
public:
    // `pictures`: picture k at index k - 1 (a null image draws nothing).
    DocumentView(const TextData &data, double scale, const QList<QImage> &pictures, QWidget *parent);

    void showSilhouette();
    // The full page of `zone`, shifted so that the zone is in view.
    void showPage(const Zone &zone);
    bool fullShown() const;
    int pageOffset() const { return m_offset; } // design pixels the page is shifted up

    ZoneWidget *zoneWidget(const Zone &zone, View view) const;
    QWidget *silhouetteFrame() const { return m_silhouette; }
    void setRed(const Zone *zone); // nullptr: none

    std::function<void(const Zone &)> silhouetteClicked;
    std::function<void(int word)> fullClicked; // -1: outside the words
    std::function<void(const Zone *)> hovered;

    const ViewLayout &layout(View view) const { return view == View::Silhouette ? m_silhouetteLayout : m_fullLayout; }

private:
    const TextData &m_data;
    double m_scale;
    QList<Mot_D> m_words; // positions written by the layout
    ViewLayout m_silhouetteLayout;
    ViewLayout m_fullLayout;
    QWidget *m_silhouette;
    QWidget *m_viewport;
    QList<QWidget *> m_pages;
    QList<ZoneWidget *> m_zones;
    int m_offset = 0;
};

} // namespace odra::exo_d
