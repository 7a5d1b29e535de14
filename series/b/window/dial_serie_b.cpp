/*
 * Runs one Series B exercise in a full-screen dialog. Each presentation can be announced by a
 * modal Message_B. The words are then laid out in spans at the stage's size and played on SpanView
 * through the scheduler, and then the question panel replaces the view. validate hands the choice
 * to Exercise and frames it green or red for kFeedbackMs through m_pause. afterFeedback then
 * starts the next presentation, or stores the result outside a replay and offers a review. m_phase
 * decides which clicks, keys and quit requests take effect, and the dialog ends only through
 * done(1) or done(kAbandoned).
 */
#include "series/b/window/dial_serie_b.h"

#include "platform/environment.h"
#include "platform/main_program.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/quit_question.h"
#include "series/b/b_texts.h"
#include "series/b/window/message_b.h"
#include "series/b/window/span_view.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace odra::exo_b {

namespace {

// Nanoseconds per millisecond, turning kFeedbackMs into the holdNs of the pause frame.
constexpr qint64 kMs = 1'000'000;
constexpr int kFeedbackMs = 1500;
const QColor kGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);
const QColor kLightBlue(166, 202, 240);
const QColor kLightGreen(144, 238, 144);
const QColor kLightRed(255, 160, 160);

// Widgets get numeric object names so findChild can reach them; window_test reads labels such as
// "306" and "315".
QLabel *numbered(const QString &id, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(id);
    return label;
}

} // namespace

// The frame 305 in its grey frames (301-304); framed in light blue while a
// question is asked.
class PresentationArea : public QWidget
{
public:
    explicit PresentationArea(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("305")); }
    void setAsking(bool asking)
    {
        m_asking = asking;
        update();
    }

protected:
    // White fill, then four one-pixel rectangles inset by 0 to 3, alternating grey and light grey.
    // While asking, an 8-pixel light-blue rectangle is drawn further in.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        for (int i = 0; i < 4; ++i) {
            p.setPen(i % 2 ? kLightGrey : kGrey);
            p.drawRect(rect().adjusted(i, i, -1 - i, -1 - i));
        }
        if (m_asking) {
            p.setPen(QPen(kLightBlue, 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawRect(rect().adjusted(8, 8, -9, -9));
        }
    }

private:
    bool m_asking = false;
};

// The question and its answers; frames the chosen answer after validation.
class QuestionPanel : public QWidget
{
public:
    explicit QuestionPanel(QWidget *parent) : QWidget(parent) {}
    // A null QRect clears the frame; showQuestion passes one for each new question.
    void frameAnswer(QRect around, QColor colour)
    {
        m_frame = around;
        m_colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Without a frame the panel paints nothing itself, and its child widgets paint as usual.
        if (m_frame.isNull())
            return;
        QPainter p(this);
        p.setPen(QPen(m_colour, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(m_frame);
    }

private:
    QRect m_frame;
    QColor m_colour;
};

// m_presentation's callback uses m_view, which the body creates later. This works because frames
// only arrive after present() calls run().
Dial_Serie_B::Dial_Serie_B(Exercise &exercise, const QList<Mot_B> &words, Scheduler &scheduler, bool training,
                           std::function<bool()> store, QWidget *parent, SpanTimings timings)
    : QDialog(parent), m_exercise(exercise), m_words(words), m_training(training), m_store(std::move(store)),
      m_presentation(scheduler, [this](const Frame &f) { m_view->showFrame(f); }, timings), m_pause(scheduler)
{
    setObjectName(QStringLiteral("300"));
    setWindowTitle((exercise.isReplay() ? texts::kSeriesBReplayCaption : texts::kSeriesBCaption).toString());
    // Takes the geometry of the parent's screen, or the primary screen when there is no parent,
    // before switching to full screen.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    // m_formal selects the formal or familiar wording everywhere in the dialog.
    m_formal = isFormal(env().addressForm(exercise.learner()));

    m_area = new PresentationArea(this);
    // The stack swaps the span view (presenting) and the question panel (asking).
    m_stack = new QStackedWidget(m_area);
    m_view = new SpanView(m_stack);
    m_panel = new QuestionPanel(m_stack);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_panel);
    auto *inArea = new QVBoxLayout(m_area);
    inArea->setContentsMargins(20, 20, 20, 20);
    inArea->addWidget(m_stack);

    m_question = numbered(QStringLiteral("306"), QString(), m_panel);
    m_question->setFont(serifFont(14, true));
    m_question->setWordWrap(true);
    auto *answers = new QGridLayout;
    answers->setHorizontalSpacing(14);
    answers->setVerticalSpacing(16);
    for (int a = 0; a < kAnswers; ++a) {
        // "&1" to "&4" give keyboard mnemonics. Radios are named 311 to 314, and their answer
        // labels 307 to 310.
        auto *radio = new QRadioButton(QStringLiteral("&%1").arg(a + 1), m_panel);
        radio->setObjectName(QString::number(311 + a));
        radio->setFont(sansFont(11, true));
        // Both radios and answer labels are filtered, so a double click on either validates at
        // once.
        radio->installEventFilter(this);
        auto *answer = numbered(QString::number(307 + a), QString(), m_panel);
        answer->setFont(serifFont(12));
        answer->setWordWrap(true);
        answer->setBuddy(radio);
        answer->installEventFilter(this);
        answers->addWidget(radio, a, 0);
        answers->addWidget(answer, a, 1);
        m_radios << radio;
        m_answers << answer;
    }
    answers->setColumnStretch(1, 1);
    m_instruction = numbered(QStringLiteral("315"), QString(), m_panel);
    m_instruction->setFont(sansFont(11));
    m_validate = new QPushButton(texts::kSeriesBValidate.toString(), m_panel);
    m_validate->setObjectName(QStringLiteral("1"));
    // The default button takes Enter, which window_test uses to validate.
    m_validate->setDefault(true);
    m_validate->setMinimumWidth(120);
    connect(m_validate, &QPushButton::clicked, this, [this] { validate(); });
    m_quit = new QPushButton(texts::kQuit.toString(), m_panel);
    m_quit->setObjectName(QStringLiteral("1500"));
    // With autoDefault off, Enter never triggers quit.
    m_quit->setAutoDefault(false);
    m_quit->setMinimumWidth(120);
    connect(m_quit, &QPushButton::clicked, this, [this] { askToQuit(); });

    // The replay's labels: the answer given the first time, the right one,
    // the conditions of the presentation.
    m_replay = new QWidget(m_panel);
    auto *replay = new QGridLayout(m_replay);
    replay->setContentsMargins(0, 0, 0, 0);
    // The leading "*" is a placeholder, replaced below by the wording for the address form.
    m_formerLabel = numbered(QStringLiteral("340"), QStringLiteral("* fait la réponse n°\u00A0:"), m_replay);
    m_former = numbered(QStringLiteral("335"), QString(), m_replay);
    m_right = numbered(QStringLiteral("362"), QString(), m_replay);
    m_size = numbered(QStringLiteral("365"), QString(), m_replay);
    m_time = numbered(QStringLiteral("364"), QString(), m_replay);
    m_speed = numbered(QStringLiteral("366"), QString(), m_replay);
    const auto separator = [this](int id, QFrame::Shape shape) {
        auto *line = new QFrame(m_replay);
        line->setObjectName(QString::number(id));
        line->setFrameShape(shape);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    replay->addWidget(separator(370, QFrame::HLine), 0, 0, 1, 12);
    replay->addWidget(m_formerLabel, 1, 0);
    replay->addWidget(m_former, 1, 1);
    replay->addWidget(numbered(QStringLiteral("360"), texts::kSeriesBRightAnswer.toString(), m_replay), 2, 0);
    replay->addWidget(m_right, 2, 1);
    replay->addWidget(separator(367, QFrame::VLine), 1, 2, 2, 1);
    replay->addWidget(numbered(QStringLiteral("373"), texts::kSeriesBSpanSize.toString(), m_replay), 1, 3);
    replay->addWidget(m_size, 1, 4);
    replay->addWidget(numbered(QStringLiteral("372"), texts::kSeriesBCharacters.toString(), m_replay), 1, 5);
    replay->addWidget(numbered(QStringLiteral("363"), texts::kSeriesBDisplayTime.toString(), m_replay), 2, 3);
    replay->addWidget(m_time, 2, 4);
    replay->addWidget(numbered(QStringLiteral("371"), texts::kSeriesBMilliseconds.toString(), m_replay), 2, 5);
    replay->addWidget(separator(368, QFrame::VLine), 1, 6, 2, 1);
    replay->addWidget(numbered(QStringLiteral("374"), texts::kSeriesBSpeed.toString(), m_replay), 1, 7);
    replay->addWidget(m_speed, 1, 8);
    replay->addWidget(numbered(QStringLiteral("22014"), texts::kSeriesBWordsPerHour.toString(), m_replay), 1, 9);
    replay->addWidget(separator(369, QFrame::VLine), 1, 10, 2, 1);
    replay->setColumnStretch(11, 1);
    for (QLabel *value : {m_former, m_right, m_size, m_time, m_speed})
        value->setFont(sansFont(11, true));
    // The first character of 340 stands for the former answerer.
    m_formerLabel->setText(m_formerLabel->text().replace(
        0, 1, m_formal ? QStringLiteral("Vous aviez") : QStringLiteral("Tu avais")));
    // The former-answer and stage labels appear only in a replay.
    m_replay->setVisible(exercise.isReplay());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_quit);
    buttons->addStretch();
    buttons->addWidget(m_validate);
    auto *panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(24, 20, 24, 16);
    panel->addWidget(m_question);
    panel->addSpacing(18);
    panel->addLayout(answers);
    panel->addStretch();
    panel->addWidget(m_replay);
    panel->addSpacing(12);
    panel->addWidget(m_instruction);
    panel->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    // The margins leave kFrameBand plus 16 pixels for the exercise frame painted in paintEvent.
    layout->setContentsMargins(kFrameBand + 16, kFrameBand + 16, kFrameBand + 16, kFrameBand + 16);
    layout->addWidget(m_area, 1);

    // Reading order: the answers, then validate, then quit.
    setTabOrder(m_radios.at(0), m_radios.at(1));
    setTabOrder(m_radios.at(1), m_radios.at(2));
    setTabOrder(m_radios.at(2), m_radios.at(3));
    setTabOrder(m_radios.at(3), m_validate);
    setTabOrder(m_validate, m_quit);
    // Hidden until showQuestion decides, so it never shows while spans run.
    m_quit->hide();
}

Dial_Serie_B::~Dial_Serie_B()
{
    // Stops both players so no scheduled shot calls back into a destroyed dialog.
    m_presentation.stop();
    m_pause.stop();
}

// value() returns nullptr for an index outside 0 to 3.
QRadioButton *Dial_Serie_B::answerButton(int answer) const { return m_radios.value(answer); }

QString Dial_Serie_B::byAddress(QStringView familiar, QStringView formal) const
{
    return (m_formal ? formal : familiar).toString();
}

void Dial_Serie_B::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_started keeps a second show from restarting the series.
    if (m_started)
        return;
    m_started = true;
    // Deferred to the event loop, so the modal announcement does not run inside showEvent.
    QTimer::singleShot(0, this, [this] { nextPresentation(); });
}

void Dial_Serie_B::nextPresentation()
{
    // beginPresentation gives the stage to show. presentation() is then 1 to 3 and picks the
    // announcement text.
    const Stage stage = m_exercise.beginPresentation();
    if (!m_exercise.reviewing()) {
        static constexpr int kAnnouncements[] = {texts::kSeriesBFirstPresentation, texts::kSeriesBSecondPresentation,
                                                 texts::kSeriesBThirdPresentation};
        // While the announcement's exec blocks, the phase is Announcing, so quit and validate do
        // nothing.
        m_phase = Phase::Announcing;
        Message_B announcement(texts::text(kAnnouncements[m_exercise.presentation() - 1]), this);
        announcement.exec();
    }
    present(stage);
}

void Dial_Serie_B::present(const Stage &stage)
{
    m_phase = Phase::Presenting;
    m_area->setAsking(false);
    m_stack->setCurrentWidget(m_view);
    // The layout is rebuilt each time because the span size changes between stages (15 then 20 in
    // the training test).
    m_view->setLayout(layOutOnFonts(m_words, stage.size, m_view->size()));
    // The pointer stays out of the learner's sight while the spans run.
    setCursor(Qt::BlankCursor);
    // repaint paints the new layout at once, before the first frame is scheduled.
    m_view->repaint();
    m_presentation.run(m_view->spanLayout(), stage.durationMs, [this] { showQuestion(); });
}

void Dial_Serie_B::showQuestion()
{
    unsetCursor();
    // A review ends the dialog with 1 right after its presentation, without a question.
    if (m_exercise.reviewing()) {
        done(1);
        return;
    }
    const int k = m_exercise.presentation(); // 1..3
    const Question &q = m_exercise.question();
    m_question->setText(q.text);
    for (int a = 0; a < kAnswers; ++a)
        m_answers.at(a)->setText(q.answers.value(a));
    m_instruction->setText(
        byAddress(texts::kSeriesBAnswerFamiliar, texts::kSeriesBAnswerFormal).arg(k));
    // None checked: a radio group with a checked button will not uncheck it.
    for (QRadioButton *radio : std::as_const(m_radios))
        radio->setAutoExclusive(false);
    for (QRadioButton *radio : std::as_const(m_radios))
        radio->setChecked(false);
    for (QRadioButton *radio : std::as_const(m_radios))
        radio->setAutoExclusive(true);
    if (m_exercise.isReplay()) {
        const Stage stage = m_exercise.stage();
        m_former->setText(QString::number(m_exercise.formerAnswer(k - 1) + 1));
        m_right->setText(QString::number(q.right + 1));
        m_size->setText(QString::number(stage.size));
        // Times and speeds are shown with up to five significant digits.
        m_time->setText(QString::number(double(stage.durationMs), 'g', 5));
        m_speed->setText(QString::number(double(speedOf(stage)), 'g', 5));
    }
    // Only a free choice shows the quit button.
    m_quit->setVisible(!m_training);
    m_panel->frameAnswer({}, {});
    setAnswering(true);
    m_stack->setCurrentWidget(m_panel);
    m_area->setAsking(true);
    m_phase = Phase::Question;
    // The first radio takes focus, but none is checked until the learner chooses.
    m_radios.first()->setFocus();
}

void Dial_Serie_B::validate()
{
    // Outside the Question phase (for example a second click during feedback) validation does
    // nothing.
    if (m_phase != Phase::Question)
        return;
    const auto checked = std::find_if(m_radios.cbegin(), m_radios.cend(), [](QRadioButton *r) { return r->isChecked(); });
    // With nothing checked the question stays open.
    if (checked == m_radios.cend())
        return;
    const int choice = int(checked - m_radios.cbegin());
    // answer records the choice and returns whether it was the right one.
    const bool right = m_exercise.answer(choice);
    m_phase = Phase::Feedback;
    m_quit->hide();
    setAnswering(false);
    // The chosen answer framed from 4 pixels above and left of it.
    const QRect row = m_radios.at(choice)->geometry().united(m_answers.at(choice)->geometry());
    const QRect around = row.adjusted(-4, -4, 4, 4);
    // A single frame is held kFeedbackMs (1500 ms, that is 1500 * kMs ns). When it ends, the frame
    // turns light grey and afterFeedback runs.
    m_pause.run({{.show = [this, around, right] {
                      m_panel->frameAnswer(around, right ? kLightGreen : kLightRed);
                      m_panel->repaint();
                  },
                  .holdNs = kFeedbackMs * kMs}},
                [this, around] {
                    m_panel->frameAnswer(around, kLightGrey);
                    afterFeedback();
                });
}

// Only the radios and validate are disabled, so the choice cannot change while it is framed.
void Dial_Serie_B::setAnswering(bool answering)
{
    // The question and the answers stay readable while the choice is framed.
    for (QRadioButton *radio : std::as_const(m_radios))
        radio->setEnabled(answering);
    m_validate->setEnabled(answering);
}

void Dial_Serie_B::afterFeedback()
{
    if (!m_exercise.finished()) {
        nextPresentation();
        return;
    }
    // Stores only outside a replay and only when a store function was given. m_stored keeps its
    // result.
    if (!m_exercise.isReplay() && m_store)
        m_stored = m_store();
    m_phase = Phase::Asking;
    Message ask;
    ask.title = texts::text(texts::kSeriesBReviewTitle);
    ask.text = texts::text(m_formal ? texts::kSeriesBReviewFormal : texts::kSeriesBReviewFamiliar);
    ask.icon = Icon::Question;
    ask.buttons = Button::Yes | Button::No;
    ask.defaultButton = Button::No;
    ask.owner = this;
    // Yes starts a review: nextPresentation shows the last stage again without an announcement,
    // and showQuestion then ends with done(1).
    if (env().prompts().show(ask) == Button::Yes) {
        m_exercise.startReview();
        nextPresentation();
    } else {
        done(1);
    }
}

void Dial_Serie_B::askToQuit()
{
    // Training can never be left. In free choice, only the Question phase accepts quitting.
    if (m_training || m_phase != Phase::Question)
        return;
    if (confirmQuit(this, m_formal)) {
        // Both players stop before done, so no pending shot fires after the dialog closes.
        m_presentation.stop();
        m_pause.stop();
        done(kAbandoned);
    }
}

// Escape reaches reject and so follows the same rules as the quit button.
void Dial_Serie_B::reject() { askToQuit(); }

bool Dial_Serie_B::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on a radio or its answer label checks it and validates at once. Returning
    // true consumes the event.
    if (event->type() == QEvent::MouseButtonDblClick && m_phase == Phase::Question) {
        for (int a = 0; a < kAnswers; ++a) {
            if (watched == m_radios.at(a) || watched == m_answers.at(a)) {
                m_radios.at(a)->setChecked(true);
                validate();
                return true;
            }
        }
    }
    // A single press on an answer's text checks its radio, and the event still goes on to the
    // label.
    if (event->type() == QEvent::MouseButtonPress && m_phase == Phase::Question) {
        // A click on an answer's text checks it.
        for (int a = 0; a < kAnswers; ++a) {
            if (watched == m_answers.at(a))
                m_radios.at(a)->setChecked(true);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Dial_Serie_B::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintExerciseFrame(p, rect());
}

// The window's close button is ignored; the dialog ends only through done().
void Dial_Serie_B::closeEvent(QCloseEvent *event) { event->ignore(); }

} // namespace odra::exo_b
