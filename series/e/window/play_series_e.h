#pragma once
// Series E played through its real dialogs, for the end-to-end test of the
// training cycle: each call answers the Series E window that is up (the
// right word typed in each hole, every comment closed, the right word of a
// four-word choice taken, "Sortir" at the end). False when `window` is not
// one of Series E's.

class QWidget;

namespace odra::exo_e {

bool playSeriesE(QWidget *window);

} // namespace odra::exo_e
