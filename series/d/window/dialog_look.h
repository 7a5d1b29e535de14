#pragma once
// The look the small dialogs of Series D share: a white page in a coloured
// frame, point sizes that grow with the screen, the drawn sign of a button,
// the pointer placed on the button that closes the dialog.

#include <QColor>
#include <QIcon>
#include <QString>

class QWidget;

namespace odra::exo_d::look {

inline constexpr int kFrame = 6;

void paintFramed(QWidget *w, const QColor &colour);
// A tick (900), a cross (899) or a clock (991).
QIcon signIcon(const QString &button);
int pts(double points, const QWidget *parent);
void pointAt(QWidget *button);

} // namespace odra::exo_d::look
