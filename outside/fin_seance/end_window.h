#pragma once
// The end window: white, framed by the program's four bands, with a little
// emblem, a title, the words and a close button. Escape closes it too.

#include "outside/fin_seance/end_words.h"

#include <QDialog>

namespace odra::fin {

// Gold star (training done), green tick (period), sun (end of the run).
class EndEmblem : public QWidget
{
    Q_OBJECT

public:
    explicit EndEmblem(EndKind kind, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {56, 56}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    EndKind m_kind;
};

class EndWindow : public QDialog
{
    Q_OBJECT

public:
    EndWindow(EndKind kind, const EndWords &words, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace odra::fin
