#pragma once
// The Series B exercise: full screen, framed by the four bands. The
// presentation area (305) shows the spans; after each presentation it holds
// the question (306), the four answers (307-310) with their radio buttons
// "&1".."&4" (311-314, a double click validates), the instruction (315),
// "&Valider" (1) and, outside training, "&Quitter" (1500). A replay also
// shows the former answer, the right one and the conditions (335-374).
//
// It draws the exercise's state and forwards input: the rules are in
// Exercise, the timing in SpanPresentation.

#include "series/b/exercise.h"
#include "series/b/presentation.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace odra::exo_b {

class PresentationArea;
class SpanView;
class QuestionPanel;

class Dial_Serie_B : public QDialog
{
public:
    enum class Phase { Starting, Announcing, Presenting, Question, Feedback, Asking };

    // `store` keeps the results of a finished exercise (not called in a
    // replay); its answer is kept for the caller (stored()).
    Dial_Serie_B(Exercise &exercise, const QList<Mot_B> &words, Scheduler &scheduler, bool training,
                 std::function<bool()> store, QWidget *parent = nullptr, SpanTimings timings = {});
    ~Dial_Serie_B() override;

    Phase phase() const { return m_phase; }
    const Exercise &exercise() const { return m_exercise; }
    SpanView *view() const { return m_view; }
    SpanPresentation &presentation() { return m_presentation; }
    QRadioButton *answerButton(int answer) const;
    QPushButton *validateButton() const { return m_validate; }
    bool stored() const { return m_stored; }

    // Escape: nothing in training; elsewhere the quit button's question,
    // while the question is shown.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nextPresentation();
    void present(const Stage &stage);
    void showQuestion();
    void validate();
    void afterFeedback();
    void setAnswering(bool answering);
    void askToQuit();
    QString byAddress(QStringView familiar, QStringView formal) const;

    Exercise &m_exercise;
    QList<Mot_B> m_words;
    bool m_training;
    bool m_formal = true;
    std::function<bool()> m_store;
    bool m_stored = false;
    bool m_started = false;
    Phase m_phase = Phase::Starting;
    SpanPresentation m_presentation;
    TimedPresentation m_pause;

    PresentationArea *m_area;
    QStackedWidget *m_stack;
    SpanView *m_view;
    QuestionPanel *m_panel;
    QLabel *m_question;
    QList<QLabel *> m_answers;
    QList<QRadioButton *> m_radios;
    QLabel *m_instruction;
    QPushButton *m_validate;
    QPushButton *m_quit;
    QWidget *m_replay;
    QLabel *m_formerLabel;
    QLabel *m_former;
    QLabel *m_right;
    QLabel *m_size;
    QLabel *m_time;
    QLabel *m_speed;
};

} // namespace odra::exo_b
