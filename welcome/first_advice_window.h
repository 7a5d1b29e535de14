#pragma once
// The first-advice window: offers the slide show that presents the program,
// and lets the household say whether to see this window at each start.

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTimer;

namespace odra::welcome {

// A small book whose page keeps turning.
class AdviceAnimation : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFrameMs = 90;

    explicit AdviceAnimation(QWidget *parent = nullptr);
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer;
    int m_frame = 0;
};

// Without border or caption, over a white background framed by the bands
// (blue top, red left, lime right, yellow bottom). "Oui" opens the slide
// show and closes; "Non" (or Escape) closes.
class FirstAdviceWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize kClientSize{425, 167};
    static constexpr int kBand = 6;

    explicit FirstAdviceWindow(QWidget *parent = nullptr);

    // The check box's last state: show this window again at the next start.
    bool showAgain() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openSlideShow();

    QPushButton *m_yes;
    QCheckBox *m_again;
};

} // namespace odra::welcome
