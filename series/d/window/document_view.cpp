/*
 * Draws a text's zones twice: as a small silhouette of all pages side by side, and as full pages,
 * one shown at a time. DocumentView lays out both views when it is built. It then makes one
 * ZoneWidget per zone and view, and each widget paints the words of its own part at the positions
 * its view's layout gave them, times the scale. Clicks and hovering reach the caller only through
 * the std::function members, which do nothing until set. The widgets keep references to the
 * TextData and to a layout, so both must outlive them.
 */
#include "series/d/window/document_view.h"

#include "series/d/design.h"
#include "series/d/font_metrics.h"

#include <QEnterEvent>
#include <QFrame>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace odra::exo_d {

using design::scaled;

namespace {

// Built on first use, then shared by every layout and hit test here, so widths always come from
// the same metrics.
const FontZoneMetrics &metrics()
{
    static const FontZoneMetrics m;
    return m;
}

// A plain widget that reports clicks on its background.
class Frame : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> clicked;

protected:
    // Fills the whole rect white; the sheets, pages and zones it holds paint over it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && clicked)
            clicked();
    }
};

} // namespace

// Pictures count from 1401 or 1408, part 0 has its own pair, and other parts count from 1299 or
// 1319. For example, part 1 in the silhouette gives 1300, and picture 2 in the full view gives
// 1410.
int zoneControl(const Zone &zone, View view)
{
    if (zone.kind == Zone::Picture)
        return (view == View::Silhouette ? 1401 : 1408) + zone.number;
    if (zone.number == 0)
        return view == View::Silhouette ? 1420 : 1421;
    return (view == View::Silhouette ? 1299 : 1319) + zone.number;
}

ZoneWidget::ZoneWidget(const TextData &data, const ViewLayout &layout, const Zone &zone, View view, double scale,
                       const QImage &picture, QWidget *parent)
    : QWidget(parent), m_data(data), m_layout(layout), m_zone(zone), m_view(view), m_scale(scale), m_picture(picture)
{
    setObjectName(QString::number(zoneControl(zone, view)));
    // Each view has its own design rect for the zone, scaled to the screen.
    setGeometry(scaled(view == View::Silhouette ? zone.silhouette : zone.full, scale));
    setMouseTracking(true);
    setCursor(view == View::Silhouette ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void ZoneWidget::setRed(bool red)
{
    m_red = red;
    update();
}

void ZoneWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_zone.kind == Zone::Picture) {
        // A null picture leaves the zone blank but can still carry the red frame.
        if (!m_picture.isNull())
            p.drawImage(rect(), m_picture);
        if (m_red) {
            // At least 2 pixels, growing with the scale: at scale 1.5 the pen is 3 pixels.
            p.setPen(QPen(Qt::red, std::max(2.0, 2 * m_scale)));
            p.drawRect(rect().adjusted(1, 1, -1, -1));
        }
        return;
    }
    const bool silhouette = m_view == View::Silhouette;
    const int fontPoints = m_data.text.header.fontPoints;
    // Line heights are kept per part in design units, so the layout must hold an entry for each
    // part number.
    const double lh = m_layout.lineHeight[std::size_t(m_zone.number)] * m_scale;
    p.setPen(m_red ? QColor(220, 0, 0) : silhouette ? QColor(90, 90, 90) : Qt::black);
    // The font and its metrics are rebuilt only when a word's spec differs from the last one, so a
    // run of words in one font reuses them.
    FontSpec current{-1};
    QFontMetricsF fm(font());
    const QList<Mot_D> &words = m_data.text.words;
    // All parts share one word list; words of other parts are skipped, and index i also picks the
    // placement, so layout.words runs parallel to text.words.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Mot_D &w = words.at(i);
        if (w.part != m_zone.number)
            continue;
        const FontSpec spec = fontFor(m_view, w, fontPoints);
        if (!(spec == current)) {
            current = spec;
            const QFont f = zoneFont(spec, m_scale, silhouette);
            p.setFont(f);
            fm = QFontMetricsF(f);
        }
        const Placement &place = m_layout.words.at(i);
        const double top = place.line * lh;
        // Tight lines are shorter than the font: the text sits on their baseline.
        const double baseline = top + std::min(fm.ascent(), lh - fm.descent() / 2);
        p.drawText(QPointF(place.x * m_scale, baseline), w.text);
    }
}

QPoint ZoneWidget::pointOfWord(int word) const
{
    // Found in design units and then scaled. x is the word's left plus half its trimmed width, and
    // y is the middle of its line, both relative to this widget.
    const Placement &place = m_layout.words.at(word);
    const Mot_D &w = m_data.text.words.at(word);
    const double width = metrics().width(w.text.trimmed(), fontFor(m_view, w, m_data.text.header.fontPoints));
    const double lh = m_layout.lineHeight[std::size_t(m_zone.number)];
    return QPoint(int((place.x + width / 2) * m_scale), int((place.line + 0.5) * lh * m_scale));
}

int ZoneWidget::wordAt(QPoint point) const
{
    // Picture zones hold no words, so every point in them gives -1.
    if (m_zone.kind != Zone::Part)
        return -1;
    // The point is divided back into design units before the shared hit test runs on this view's
    // layout.
    return exo_d::wordAt(m_data.text.words, m_layout, m_zone.number, point.x() / m_scale, point.y() / m_scale, m_view,
                         m_data.text.header.fontPoints, metrics());
}

void ZoneWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && clicked)
        clicked(m_zone, wordAt(event->position().toPoint()));
}

void ZoneWidget::enterEvent(QEnterEvent *)
{
    // The pointer is to this widget's own copy of the zone; leaving reports null.
    if (hovered)
        hovered(&m_zone);
}

void ZoneWidget::leaveEvent(QEvent *)
{
    if (hovered)
        hovered(nullptr);
}

DocumentView::DocumentView(const TextData &data, double scale, const QList<QImage> &pictures, QWidget *parent)
    : QWidget(parent), m_data(data), m_scale(scale), m_words(data.text.words)
{
    setObjectName(QStringLiteral("document"));
    const int fontPoints = data.text.header.fontPoints;
    const bool tight = data.text.header.tight != 0;
    m_silhouetteLayout = layOutView(m_words, data.geometry, View::Silhouette, fontPoints, tight, metrics());
    m_fullLayout = layOutView(m_words, data.geometry, View::Full, fontPoints, tight, metrics());
    // Both top frames cover the whole document area at this scale; only one is shown at a time.
    const QSize area = design::kDocumentArea.size() * scale;

    // The silhouette: the pages side by side, centred in the frame.
    auto *silhouette = new Frame(this);
    m_silhouette = silhouette;
    silhouette->setObjectName(QStringLiteral("1400"));
    silhouette->setGeometry(QRect(QPoint(0, 0), area));
    const ZoneGeometry &g = data.geometry;
    // Pages plus the gaps between them: two 300-wide pages with a gap of 20 make 620.
    const int spreadWidth = g.pages * g.silhouettePage.width() + (g.pages - 1) * kSilhouettePageGap;
    // Centred in design units, then scaled. A page taller than the area starts at the top, not
    // above it.
    const QPoint spreadOrigin((design::kDocumentArea.width() - spreadWidth) / 2,
                              std::max(0, (design::kDocumentArea.height() - g.silhouettePage.height()) / 2));
    auto *spread = new QWidget(silhouette);
    spread->setGeometry(scaled(QRect(spreadOrigin, QSize(spreadWidth, g.silhouettePage.height())), scale));
    spread->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    for (int page = 0; page < g.pages; ++page) {
        auto *sheet = new QWidget(spread);
        sheet->setObjectName(QStringLiteral("feuille%1").arg(page + 1));
        sheet->setGeometry(scaled(g.silhouettePageRect(page), scale));
        sheet->setAutoFillBackground(true);
        QPalette pal = sheet->palette();
        pal.setColor(QPalette::Window, QColor(250, 250, 246));
        sheet->setPalette(pal);
        // Each sheet goes to the back of the spread, under the zone widgets added later.
        sheet->lower();
    }

    // The full pages, in a viewport the size of the area.
    auto *viewport = new Frame(this);
    m_viewport = viewport;
    viewport->setObjectName(QStringLiteral("pages"));
    viewport->setGeometry(QRect(QPoint(0, 0), area));
    for (int page = 0; page < g.pages; ++page) {
        auto *frame = new Frame(viewport);
        frame->setObjectName(QString::number(1395 + page));
        frame->setGeometry(QRect(QPoint(0, 0), g.fullPage * scale));
        // A click on a page outside every zone reports -1, like a click on the viewport itself.
        frame->clicked = [this] {
            if (fullClicked)
                fullClicked(-1);
        };
        m_pages.append(frame);
    }
    viewport->clicked = [this] {
        if (fullClicked)
            fullClicked(-1);
    };

    for (const Zone &zone : g.zones) {
        // value() gives a null image when number - 1 is out of range, so a missing picture draws
        // nothing.
        const QImage picture = zone.kind == Zone::Picture ? pictures.value(zone.number - 1) : QImage();
        auto *sil = new ZoneWidget(data, m_silhouetteLayout, zone, View::Silhouette, scale, picture, spread);
        sil->clicked = [this](const Zone &z, int) {
            if (silhouetteClicked)
                silhouetteClicked(z);
        };
        // Only silhouette widgets forward hovering; the full-page widgets have no hovered handler.
        sil->hovered = [this](const Zone *z) {
            if (hovered)
                hovered(z);
        };
        // zone.page picks the page frame, so it must lie between 0 and pages - 1.
        auto *full = new ZoneWidget(data, m_fullLayout, zone, View::Full, scale, picture, m_pages.at(zone.page));
        full->clicked = [this](const Zone &, int word) {
            if (fullClicked)
                fullClicked(word);
        };
        m_zones << sil << full;
        // A box: a frame a little outside the zone, behind it.
        if (zone.framed) {
            for (ZoneWidget *w : {sil, full}) {
                // At scale 1.5 the full view's box is 6 pixels outside the zone; the pad is
                // truncated to whole pixels.
                const double pad = (w->view() == View::Silhouette ? 1.5 : 4.0) * scale;
                auto *box = new QFrame(w->parentWidget());
                box->setObjectName(QStringLiteral("encadre"));
                box->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #787878; background: transparent; }"));
                box->setGeometry(w->geometry().adjusted(-int(pad), -int(pad), int(pad), int(pad)));
                // The box lets clicks through and sits under its zone, so it never covers the zone
                // or catches its clicks.
                box->setAttribute(Qt::WA_TransparentForMouseEvents);
                box->stackUnder(w);
            }
        }
    }
    showSilhouette();
}

void DocumentView::showSilhouette()
{
    m_viewport->hide();
    m_silhouette->show();
}

void DocumentView::showPage(const Zone &zone)
{
    // Example: a page 1500 high, an area 600 high and a zone whose top is at 1400 give 1390,
    // clamped to 900. Pages shorter than the area stay at 0.
    const int visible = design::kDocumentArea.height();
    const int pageHeight = m_data.geometry.fullPage.height();
    // The zone's top a little below the area's top, the page never past its end.
    m_offset = std::clamp(zone.full.top() - 10, 0, std::max(0, pageHeight - visible));
    for (int page = 0; page < m_pages.size(); ++page) {
        // The offset is kept in design pixels and scaled and rounded only here.
        m_pages.at(page)->move(0, -int(std::lround(m_offset * m_scale)));
        m_pages.at(page)->setVisible(page == zone.page);
    }
    m_silhouette->hide();
    m_viewport->show();
}

// isVisible is also false while this view or an ancestor is hidden.
bool DocumentView::fullShown() const { return m_viewport->isVisible(); }

ZoneWidget *DocumentView::zoneWidget(const Zone &zone, View view) const
{
    // Matches on kind and number rather than identity, so any copy of a zone finds its widget;
    // returns nullptr when none matches.
    for (ZoneWidget *w : m_zones) {
        if (w->view() == view && w->zone().kind == zone.kind && w->zone().number == zone.number)
            return w;
    }
    return nullptr;
}

void DocumentView::setRed(const Zone *zone)
{
    // Every widget is set, so the previous red zone clears. Both views of the matching zone turn
    // red, and null clears all.
    for (ZoneWidget *w : m_zones)
        w->setRed(zone && w->zone().kind == zone->kind && w->zone().number == zone->number);
}

} // namespace odra::exo_d
