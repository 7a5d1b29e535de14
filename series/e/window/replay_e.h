#pragma once
// The replay dialog (200), full screen: the whole text with the current hole
// highlighted, its points 272, and for the proposal chosen with the up-down
// 205: the word 512, its time 524, its comment 203, the help asked after it
// (its box among 204, 213, 208, 209, 210, 211, 212 ticked, its content in 206
// or in the text). "&Suivant" 201 and "&Précédent" 202 move between holes;
// "&Fermer" (2) closes it.

#include "series/e/replay.h"
#include "series/e/window/text_view.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace odra::exo_e {

class ReplayE : public QDialog
{
public:
    ReplayE(Replay &replay, const TexteSerieE &text, QWidget *parent);

    const Replay &replay() const { return m_replay; }
    TextView *textView() const { return m_view; }
    void reject() override { done(2); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showHole();
    void showProposal();

    Replay &m_replay;
    const TexteSerieE &m_text;
    TextView *m_view;
    QLabel *m_points;
    QLineEdit *m_proposal;
    QLabel *m_time;
    QLabel *m_comment;
    std::array<QCheckBox *, 7> m_boxes{};
    QLabel *m_helpText;
    QSpinBox *m_upDown;
    QPushButton *m_next;
    QPushButton *m_previous;
    QPushButton *m_close;
};

} // namespace odra::exo_e
