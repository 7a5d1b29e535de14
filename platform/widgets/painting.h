#pragma once
// What every drawn picture (tool bar, dialogs, splash, backgrounds) starts
// from: a transparent canvas and a painter with smooth edges.

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace odra {

inline QPixmap blankPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

inline QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Smooth edges, text and scaled pictures.
inline void smoothPainting(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace odra
