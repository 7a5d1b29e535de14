#pragma once
// The Series C exercise dialog: full screen, white, framed by the four
// coloured bands; a column of twenty item lines (1900 to 1919, top to
// bottom) down which each list falls, and the key catcher 900 that keeps the
// focus. Space and the left button give the signal response, Enter and the
// right button the synonym response, wherever the pointer is in the window;
// the pointer is hidden while a list falls. Before each list the signal box,
// after it the list result box. The beep is off while the dialog exists.

#include "platform/widgets/beep.h"
#include "platform/widgets/presentation_surface.h"
#include "series/c/cascade.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;

namespace odra::exo_c {

// One line of the column.
class ItemLine : public QWidget
{
public:
    enum class Shown { Blank, Bullet, Clear, Silhouette };
    explicit ItemLine(int number, QWidget *parent);
    void setShown(Shown shown, const QString &text = {});
    Shown shown() const { return m_shown; }
    QString text() const { return m_shown == Shown::Blank || m_shown == Shown::Bullet ? QString() : m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shown m_shown = Shown::Blank;
    QString m_text;
};

// The column: the twenty lines in their frames, painted at once by each step.
class CascadeView : public PresentationSurface
{
public:
    explicit CascadeView(QWidget *parent);
    ItemLine *line(int position) const { return m_lines[std::size_t(position)]; }
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<ItemLine *, kItems> m_lines{};
};

// Edit 900: holds the focus and turns Space and Enter into responses.
class KeyCatcher : public QWidget
{
public:
    KeyCatcher(std::function<void(Key)> respond, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void(Key)> m_respond;
};

class Dial_Serie_C : public QDialog
{
public:
    // Ends with 1 when the six lists are done, kAbandoned when the learner
    // left from the signal box (outside training).
    Dial_Serie_C(Exercise &exercise, Scheduler &scheduler, int learner, bool training, Timings timings = {},
                 QWidget *parent = nullptr);
    ~Dial_Serie_C() override;

    const Cascade &cascade() const { return m_cascade; }
    CascadeView *view() const { return m_view; }
    KeyCatcher *keyCatcher() const { return m_keys; }

    // Close and Escape do not end an exercise.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void display(Phase phase);
    // The signal box of the current list, then its cascade.
    void announceList();
    // The list result box, then the next list or the end.
    void showListResult();

    BeepSilencer m_silence;
    Cascade m_cascade;
    bool m_training;
    bool m_formal = true;
    bool m_female = false;
    bool m_started = false;
    QLabel *m_progress;
    CascadeView *m_view;
    KeyCatcher *m_keys;
};

} // namespace odra::exo_c
