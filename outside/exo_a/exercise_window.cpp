/*
 * Shows the Series A presentation full screen and turns clicks and typing into calls on the
 * Presentation it owns. The Presentation calls display() on each phase change. display() sets the
 * texts for that phase, and for the cross, word and erase it repaints the centre before returning.
 * The action button starts each list, or ends the dialog with 1 once the exercise is finished.
 * Enter submits once per Answer phase. Quitting, after confirmation, stops the timed steps and
 * ends with kAbandoned. The window's close and Escape are both swallowed.
 */
#include "outside/exo_a/exercise_window.h"

#include "outside/exo_a/series_a_texts.h"
#include "platform/environment.h"
#include "platform/main_program.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>

namespace odra::exo_a {

namespace {

// Point size of the flashed word in the centre view.
constexpr int kWordPoints = 30;

} // namespace

// ---- Centre -------------------------------------------------------------------

PresentationView::PresentationView(QWidget *parent) : PresentationSurface(parent)
{
    setObjectName(QStringLiteral("presentation"));
    setMinimumSize(640, 220);
}

// Cross and word are separate flags, so both could be drawn at once; display() turns the cross off
// before a word is shown.
void PresentationView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QPoint c = rect().center();
    // The cross is 24 pixels across and 3 pixels thick, at the exact centre.
    if (m_cross) {
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(c + QPoint(-12, 0), c + QPoint(12, 0));
        p.drawLine(c + QPoint(0, -12), c + QPoint(0, 12));
    }
    if (!m_word.isEmpty()) {
        p.setFont(serifFont(kWordPoints));
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, m_word);
    }
}

// ---- Window -------------------------------------------------------------------

ExerciseWindow::ExerciseWindow(Exercise &exercise, Scheduler &scheduler, int learner, Timings timings,
                               QWidget *parent)
    : QDialog(parent), m_presentation(exercise, scheduler, [this](Phase phase) { display(phase); }, timings)
{
    setObjectName(QStringLiteral("serie_a"));
    // A replay is told apart by its own caption, which is also reused as the title label.
    setWindowTitle((exercise.isReplay() ? texts::kSeriesAReplayCaption : texts::kSeriesACaption).toString());
    // The whole screen, even where no window manager honours full screen.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    paintWhite(this);
    // The address form is read once, here. Every instruction then goes through byAddress to pick
    // the familiar or formal text.
    m_formal = isFormal(env().addressForm(learner));

    auto *title = new QLabel(windowTitle(), this);
    title->setFont(sansFont(16, true));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("progression"));
    m_progress->setFont(sansFont(14, true));
    m_conditions = new QLabel(this);
    m_conditions->setObjectName(QStringLiteral("conditions"));
    m_conditions->setFont(sansFont(10));
    m_conditions->setStyleSheet(QStringLiteral("color: #606060"));

    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("consigne"));
    m_instruction->setFont(sansFont(13));
    m_instruction->setAlignment(Qt::AlignCenter);
    m_instruction->setWordWrap(true);
    m_instruction->setMinimumHeight(80);

    m_view = new PresentationView(this);

    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("reponse"));
    m_answer->setFont(serifFont(20));
    m_answer->setAlignment(Qt::AlignCenter);
    m_answer->setMinimumWidth(520);
    m_answer->setMaxLength(60);
    // The answer line starts read-only; only the Answer phase opens it.
    m_answer->setReadOnly(true);
    // Enter goes through submit(), which drops it unless an answer is being awaited.
    connect(m_answer, &QLineEdit::returnPressed, this, [this] { submit(); });

    m_feedback = new QLabel(this);
    m_feedback->setObjectName(QStringLiteral("retour"));
    m_feedback->setFont(sansFont(16, true));
    m_feedback->setAlignment(Qt::AlignCenter);
    m_feedback->setMinimumHeight(70);
    m_feedback->setWordWrap(true);

    m_action = new QPushButton(this);
    m_action->setObjectName(QStringLiteral("action"));
    m_action->setFont(sansFont(12, true));
    m_action->setMinimumSize(180, 40);
    connect(m_action, &QPushButton::clicked, this, [this] { act(); });
    m_quit = new QPushButton(texts::kSeriesAQuit.toString(), this);
    m_quit->setObjectName(QStringLiteral("arreter"));
    m_quit->setFont(sansFont(11));
    m_quit->setMinimumSize(120, 34);
    // Never pressed by a key meant for the answer.
    m_quit->setFocusPolicy(Qt::NoFocus);
    // With autoDefault off, Enter in the dialog never falls through to Quit.
    m_quit->setAutoDefault(false);
    connect(m_quit, &QPushButton::clicked, this, [this] { askToQuit(); });

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(m_conditions);
    top->addSpacing(24);
    top->addWidget(m_progress);
    auto *answerRow = new QHBoxLayout;
    answerRow->addStretch();
    answerRow->addWidget(m_answer);
    answerRow->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_quit);
    bottom->addStretch();
    bottom->addWidget(m_action);

    auto *layout = new QVBoxLayout(this);
    // The margins add kFrameBand, so every widget sits inside the frame that paintEvent draws over
    // the whole window.
    layout->setContentsMargins(kFrameBand + 24, kFrameBand + 16, kFrameBand + 24, kFrameBand + 16);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addWidget(m_instruction);
    // Stretch factor 1 gives the centre view all the spare height.
    layout->addWidget(m_view, 1);
    layout->addLayout(answerRow);
    layout->addWidget(m_feedback);
    layout->addLayout(bottom);

    // The window opens in Ready with the first list's progress and the start button. Nothing is
    // timed until that button is pressed.
    display(Phase::Ready);
}

// The presentation is stopped before the widgets go, because its timed steps call display().
ExerciseWindow::~ExerciseWindow() { m_presentation.stop(); }

QString ExerciseWindow::byAddress(QStringView familiar, QStringView formal) const
{
    // The chosen text always passes through displayText before it is shown.
    return displayText((m_formal ? formal : familiar).toString());
}

void ExerciseWindow::showProgress()
{
    const Exercise &e = m_presentation.exercise();
    // Lists are shown 1-based: listIndex 2 reads as 3 of kLists.
    m_progress->setText(texts::kSeriesAProgress.toString().arg(e.listIndex() + 1).arg(kLists));
    const Conditions c = e.conditions();
    m_conditions->setText(texts::kSeriesAConditions.toString().arg(c.span).arg(c.displayMs));
}

void ExerciseWindow::display(Phase phase)
{
    const Exercise &e = m_presentation.exercise();
    switch (phase) {
    case Phase::Ready:
        showProgress();
        m_instruction->setText(e.isReplay() ? byAddress(texts::kSeriesAReplayIntroFamiliar, texts::kSeriesAReplayIntroFormal)
                                            : byAddress(texts::kSeriesAIntroFamiliar, texts::kSeriesAIntroFormal));
        m_action->setText(texts::kSeriesAStart.toString());
        m_action->show();
        m_action->setFocus();
        break;
    case Phase::Fixation:
        showProgress();
        m_action->hide();
        m_feedback->clear();
        m_answer->clear();
        m_answer->setReadOnly(true);
        // Focus goes to the still read-only line, so keys struck during the word land there and
        // change nothing.
        m_answer->setFocus();
        m_instruction->setText(byAddress(texts::kSeriesALookFamiliar, texts::kSeriesALookFormal));
        m_view->showWord(QString());
        m_view->showCross(true);
        // The cross is painted before this returns, so the fixation time runs from a cross that is
        // already on screen.
        m_view->paintNow();
        break;
    case Phase::Exposure:
        m_view->showCross(false);
        // This paint puts the current word up; the exposure is measured from its end.
        m_view->showWord(e.word());
        m_view->paintNow();
        break;
    case Phase::Erasing:
        // This paint removes the word and closes the measured exposure.
        m_view->showWord(QString());
        m_view->paintNow();
        break;
    case Phase::Answer:
        // Keys pressed while the word was shown are spent here, on a line
        // that takes nothing yet.
        QCoreApplication::processEvents();
        m_answer->clear();
        m_answer->setReadOnly(false);
        m_answer->setFocus();
        m_instruction->setText(byAddress(texts::kSeriesATypeFamiliar, texts::kSeriesATypeFormal));
        // The flag is set only after processEvents, so any Enter flushed above finds it false and
        // is ignored.
        m_accepting = true;
        break;
    case Phase::Feedback: {
        // The line is locked again while the feedback shows.
        m_answer->setReadOnly(true);
        const bool right = m_presentation.lastCorrect();
        QString text = right ? texts::kSeriesARight.toString()
                             : texts::kSeriesAWrong.toString().arg(m_presentation.lastWord());
        // In a replay, the first run's verdict on the same word follows on a second line.
        if (const std::optional<bool> first = e.firstAnswerOfLast())
            text += QLatin1Char('\n')
                    + (*first ? texts::kSeriesAFirstTimeRight : texts::kSeriesAFirstTimeWrong).toString();
        m_feedback->setStyleSheet(right ? QStringLiteral("color: #008000") : QStringLiteral("color: #C00000"));
        m_feedback->setText(text);
        break;
    }
    case Phase::ListDone:
    case Phase::Finished: {
        // This is still the list just finished, since nextList runs only when the next start is
        // pressed.
        const int list = e.listIndex();
        // Right answers are kWordsPerList minus errors: 2 errors out of 8 reads 6 of 8.
        QString text = texts::kSeriesAListScore.toString().arg(list + 1)
                           .arg(kWordsPerList - e.errorsIn(list))
                           .arg(kWordsPerList);
        if (e.isReplay())
            text += QLatin1Char(' ') + texts::kSeriesAListScoreFirst.toString().arg(kWordsPerList - e.firstErrorsIn(list))
                                           .arg(kWordsPerList);
        if (phase == Phase::ListDone && !e.isReplay()) {
            // Said as it will be: at the ends of the ranges nothing may move.
            const Conditions now = e.conditions();
            const Conditions next = adapted(now, e.errorsIn(list));
            // Fresh exercises only. A larger span or a shorter display time reads as harder, no
            // change as the same, and anything else as easier.
            text += QLatin1Char('\n') + (next == now                                                ? texts::kSeriesASame
                                         : next.span > now.span || next.displayMs < now.displayMs ? texts::kSeriesAHarder
                                                                                                   : texts::kSeriesAEasier)
                                            .toString();
        }
        if (phase == Phase::Finished) {
            // The final line counts lists without error out of kLists; a replay adds the first
            // run's count.
            text += QLatin1Char('\n') + texts::kSeriesAFinished.toString().arg(e.listsWithoutError()).arg(kLists);
            if (e.isReplay())
                text += QLatin1Char('\n') + texts::kSeriesAFinishedFirst.toString().arg(e.firstListsWithoutError()).arg(kLists);
        }
        m_instruction->setText(text);
        m_feedback->clear();
        m_answer->clear();
        m_view->showCross(false);
        m_view->showWord(QString());
        // A plain update() is enough here, since no timing depends on this paint.
        m_view->update();
        m_action->setText((phase == Phase::Finished ? texts::kSeriesAFinish : texts::kSeriesANextList).toString());
        m_action->show();
        m_action->setFocus();
        break;
    }
    }
}

void ExerciseWindow::act()
{
    // Finished ends the dialog with 1. Otherwise start() acts only in Ready or ListDone and
    // ignores every other phase.
    if (m_presentation.phase() == Phase::Finished)
        done(1);
    else
        m_presentation.start();
}

void ExerciseWindow::submit()
{
    if (!m_accepting)
        return;
    // The flag is cleared before submitting, so a second Enter before the phase changes is
    // dropped.
    m_accepting = false;
    m_presentation.submit(m_answer->text());
}

void ExerciseWindow::askToQuit()
{
    Message question;
    question.title = texts::kSeriesACaption.toString();
    question.text = (m_formal ? texts::kSeriesAQuitFormal : texts::kSeriesAQuitFamiliar).toString();
    question.icon = Icon::Question;
    question.buttons = Button::Yes | Button::No;
    // No is the default, so pressing Enter on the question keeps the exercise running.
    question.defaultButton = Button::No;
    question.owner = this;
    if (env().prompts().show(question) == Button::Yes) {
        m_presentation.stop();
        done(kAbandoned);
    }
}

void ExerciseWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The frame covers the whole window; the layout margins keep the widgets off it.
    paintExerciseFrame(p, rect());
}

// A close from the window manager is refused; with the empty reject(), only the window's own
// buttons end it.
void ExerciseWindow::closeEvent(QCloseEvent *event) { event->ignore(); }

} // namespace odra::exo_a
