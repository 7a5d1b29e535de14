#pragma once
// The Series D exercise dialog: the 632 × 471 design scaled to most of the
// screen's height, framed in red. On the left the document (silhouette or
// full page); on the right the countdown 1501, the instruction 1502, the
// question group 1415 with the question 1414 and the help button 850, the
// clue box 1195/1196, the exit button 1500 (free choice only) and, during
// the exploration, the picture 19050. It draws the run's state and forwards
// the learner's clicks; the rules are the Run's (or the Replay's).

#include "series/d/replay.h"
#include "series/d/run.h"
#include "series/d/window/document_view.h"
#include "series/d/window/choice_d.h"
#include "series/d/window/end_d.h"
#include "series/d/window/message_d.h"

#include <QDialog>
#include <QImage>
#include <QRandomGenerator>
#include <QTimer>

#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace odra::exo_d {

class Dial_Serie_D : public QDialog
{
public:
    // The exercise: ends with 1 after the end dialog, kAbandoned by 1500.
    Dial_Serie_D(Run &run, bool formal, bool freeChoice, QRandomGenerator &random, const QList<QImage> &pictures,
                 QWidget *parent);
    // The history mode: the questions of `replay`; ends with 1.
    Dial_Serie_D(Replay &replay, const TextData &data, bool formal, QRandomGenerator &random,
                 const QList<QImage> &pictures, QWidget *parent);

    // The scale from the design to the screen.
    static double scaleFor(const QWidget *parent);

    DocumentView *document() const { return m_document; }
    const Run *run() const { return m_run; }
    const Replay *replay() const { return m_replay; }
    // What the 100 ms timer does: the countdown, and the end of a phase that
    // has run out of time. Public for tests, which move the clock themselves.
    void tick();
    bool counting() const { return m_timer.isActive(); }
    bool blinking() const { return m_blinks > 0; }

    void reject() override {} // Escape and the close command do nothing

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Dial_Serie_D(const TextData &data, bool formal, QRandomGenerator &random, const QList<QImage> &pictures,
                 QWidget *parent);
    void build(bool quitButton);

    // Exercise.
    void startQuestion();
    void onSilhouetteClick(const Zone &zone);
    void onFullClick(int word);
    void backToSilhouette();
    void afterQuestion();
    void useHelp();
    void showInstruction();
    void showCountdown();
    void blink();

    // History mode.
    void replayQuestion();
    void onReplaySilhouetteClick(const Zone &zone);
    void onReplayFullClick(int word);

    void message(MessageKind kind);
    void message(const QString &text, MessageKind look, const QString &button = QString());
    int choose(const QString &instruction, const QStringList &items);
    void setQuestion(int question);
    void pointerToSilhouette();
    void askToQuit();
    QString byAddress(QStringView familiar, QStringView formal) const;
    QString byAddress(int familiar, int formal) const; // numbered texts

    const TextData &m_data;
    Run *m_run = nullptr;
    Replay *m_replay = nullptr;
    bool m_formal;
    QRandomGenerator &m_random;
    double m_scale;
    QTimer m_timer;
    QTimer m_blinkTimer;
    int m_blinks = 0;
    DocumentView *m_document = nullptr;
    QLabel *m_countdown = nullptr;
    QLabel *m_instruction = nullptr;
    QGroupBox *m_group = nullptr;
    QLabel *m_question = nullptr;
    QPushButton *m_help = nullptr;
    QGroupBox *m_clueBox = nullptr;
    QLabel *m_clues = nullptr;
    QPushButton *m_quit = nullptr;
    QLabel *m_picture = nullptr;
    bool m_started = false;
};

} // namespace odra::exo_d
