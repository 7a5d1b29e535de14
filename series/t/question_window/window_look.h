#pragma once
// The question dialogs stand on a white backdrop: a thin grey border keeps
// them apart from it, with or without the desktop's own window frame.

#include <QPainter>
#include <QWidget>

namespace odra {

inline void paintDialogBorder(QWidget &dialog)
{
    QPainter painter(&dialog);
    painter.setPen(QPen(QColor(120, 120, 120), 2));
    // Inside the whole width, also when a fractional scale leaves part of a
    // device pixel past the last logical one.
    painter.drawRect(QRectF(dialog.rect()).adjusted(1, 1, -1, -1));
}

} // namespace odra
