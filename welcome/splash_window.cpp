/*
 * Paints the splash window: a picture area framed by four coloured bands, above a panel that shows
 * the program's name and subtitle. The picture is a BMP read once at construction through the
 * environment's file service. If it is missing or cannot be decoded, drawDefaultSplashPicture
 * draws one instead, clipped to the same area.
 */
#include "welcome/splash_window.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "welcome/welcome_pictures.h"
#include "welcome/welcome_texts.h"

#include <QPainter>

namespace odra::welcome {

SplashWindow::SplashWindow(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("splash"));
    // Marking paint events opaque is possible because paintEvent fills the whole window each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kClientSize);
    // If the read fails or the bytes do not decode, m_picture stays null and paintEvent falls back
    // to the default drawing.
    if (const std::optional<QByteArray> bytes = env().files().readAll(paths::splashPicture()))
        m_picture.loadFromData(*bytes, "BMP");
}

QRect SplashWindow::pictureArea()
{
    // The picture area is the client size minus a band on each side, with the name panel's height
    // also removed from the bottom.
    return QRect(kBand, kBand, kClientSize.width() - 2 * kBand,
                 kClientSize.height() - 2 * kBand - kNamePanelHeight);
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect all = rect();
    p.fillRect(all, Qt::white);

    const QRect picture = pictureArea();
    if (m_picture.isNull()) {
        p.save();
        // Translating the origin lets the default picture draw from (0, 0) at its own size, and
        // the clip keeps it inside the area.
        p.translate(picture.topLeft());
        p.setClipRect(QRect(QPoint(), picture.size()));
        drawDefaultSplashPicture(p, picture.size());
        p.restore();
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A loaded image is scaled to fill the picture area, smoothed on the way.
        p.drawImage(picture, m_picture);
    }

    // The name panel under the picture.
    const QRect panel(kBand, picture.bottom() + 1, picture.width(), kNamePanelHeight);
    p.fillRect(panel, Qt::white);
    p.setPen(QPen(colours::lightGrey, 1));
    p.drawLine(panel.topLeft(), panel.topRight());

    QFont name(QStringLiteral("Liberation Serif"));
    name.setPixelSize(34);
    name.setBold(true);
    p.setFont(name);
    p.setPen(colours::lightBlue);
    // The name is bottom-aligned in the upper half of the panel and the subtitle top-aligned in
    // the lower half, so the two meet near the middle.
    p.drawText(panel.adjusted(0, 4, 0, -panel.height() / 2 + 8), Qt::AlignHCenter | Qt::AlignBottom,
               texts::kSplashName.toString());
    QFont subtitle(QStringLiteral("Liberation Serif"));
    subtitle.setPixelSize(19);
    subtitle.setItalic(true);
    p.setFont(subtitle);
    p.setPen(QColor(40, 40, 40));
    p.drawText(panel.adjusted(0, panel.height() / 2 + 6, 0, -4), Qt::AlignHCenter | Qt::AlignTop,
               texts::kSplashSubtitle.toString());

    // The four bands: blue on top, yellow on the left, lime on the right,
    // red at the bottom.
    p.fillRect(QRect(0, 0, all.width(), kBand), colours::lightBlue);
    // The top band is painted first, so the side bands cover its ends. The bottom band is painted
    // last and covers the lower ends of both side bands.
    p.fillRect(QRect(0, 0, kBand, all.height()), colours::lightYellow);
    p.fillRect(QRect(all.width() - kBand, 0, kBand, all.height()), colours::lightGreen);
    p.fillRect(QRect(0, all.height() - kBand, all.width(), kBand), colours::lightRed);
}

} // namespace odra::welcome
