#pragma once
// Where windows go, and the colours every window of the program shares.

#include <QColor>

class QFont;
class QFrame;
class QLabel;
class QString;
class QWidget;

namespace odra {

// The bright colours of the program's look (frames, highlighted texts).
namespace colours {
inline const QColor lightBlue{0, 0, 255};
inline const QColor lightGreen{0, 255, 0};
inline const QColor lightRed{255, 0, 0};
inline const QColor lightYellow{255, 255, 0};
inline const QColor lightGrey{192, 192, 192};
} // namespace colours

// Centres the window in the available area of its screen (below panels and
// title bars), keeping it inside that area when it is larger.
void centreInWorkingArea(QWidget *window);

// The first time the window is shown: fits it to its contents (no larger
// than the screen allows), centres it as above and gives the focus to `focus`
// when there is one. Later shows keep
// wherever the user has put it.
void centreOnFirstShow(QWidget *window, QWidget *focus = nullptr);

// The width of a column of text: `wanted`, or less when the primary screen
// cannot show it beside `margins` (and a little room), but never below 300.
// Short lines read best, and a small screen still shows the whole window.
int textColumnWidth(int wanted, int margins);

// The program's main frame (the visible top-level window named "mainFrame"),
// else the active window: the owner of windows that the program opens
// without being handed a parent.
QWidget *mainFrameWindow();

// A label of plain, word-wrapped text in `font`, found by its object name.
QLabel *textLabel(const QString &text, const QString &name, const QFont &font, QWidget *parent);

// A framed panel on a pale cream background (object name "carte"), for the
// notes that stand out in the program's pages.
QFrame *paleCard(QWidget *parent);

// A white window background, whatever the desktop's theme.
void paintWhite(QWidget *window);

// The colour of a label's (or any widget's) own text.
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace odra
