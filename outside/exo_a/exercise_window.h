#pragma once
// The Series A exercise window: full screen, white, framed by the four
// coloured bands; the fixation cross and the flashed word at the centre, a
// line to type the word, the feedback, the progress through the lists and a
// button to quit. It draws the presentation's state and forwards input.

#include "outside/exo_a/presentation.h"
#include "platform/widgets/presentation_surface.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace odra::exo_a {

// The centre of the screen: the fixation cross, then the word.
class PresentationView : public PresentationSurface
{
public:
    explicit PresentationView(QWidget *parent = nullptr);
    void showCross(bool cross) { m_cross = cross; }
    void showWord(const QString &word) { m_word = word; }
    const QString &word() const { return m_word; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_cross = false;
    QString m_word;
};

class ExerciseWindow : public QDialog
{
public:
    // The window ends with 1 when the exercise is done, kAbandoned when the
    // learner quit.
    ExerciseWindow(Exercise &exercise, Scheduler &scheduler, int learner, Timings timings = {},
                   QWidget *parent = nullptr);
    ~ExerciseWindow() override;

    const Presentation &presentation() const { return m_presentation; }

    // Close and Escape do not end an exercise; only its own buttons do.
    void reject() override {}

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void display(Phase phase);
    void act();
    void submit();
    void askToQuit();
    void showProgress();
    QString byAddress(QStringView familiar, QStringView formal) const;

    Presentation m_presentation;
    bool m_formal = true;
    bool m_accepting = false; // the answer line takes an answer
    QLabel *m_progress;
    QLabel *m_conditions;
    QLabel *m_instruction;
    PresentationView *m_view;
    QLineEdit *m_answer;
    QLabel *m_feedback;
    QPushButton *m_action;
    QPushButton *m_quit;
};

} // namespace odra::exo_a
