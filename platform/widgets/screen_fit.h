#pragma once
// Windows on screens of every size: a window never grows past the part of
// its screen it may use, and long contents scroll inside it instead of
// pushing its buttons off the screen.

#include <QRect>
#include <QScrollArea>

class QWidget;

namespace odra {

// The available area of the window's screen less the room the window
// manager's frame takes (guessed from the style while the window has no
// frame yet).
QRect usableArea(const QWidget *window);

// Shrinks the window to the usable area when it is larger there (as far as
// its layout lets it) and moves it inside that area.
void fitInUsableArea(QWidget *window);

// A scroll area that asks for the whole size of its contents, so a window
// shows them all when the screen has room and scrolls them when it has not.
// Its contents follow its width; it scrolls up and down only.
class FittingScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FittingScrollArea(QWidget *content, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace odra
