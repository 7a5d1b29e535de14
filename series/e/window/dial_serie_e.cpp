/*
 * Builds the full-screen Series E dialog and drives it from the learner's input and two timers,
 * while the Exercise object makes every decision: started, finished, current hole, tier, helps and
 * countdown. Until start() runs, the exercise controls stay hidden except the countdown label.
 * start() reveals them and starts the one-second countdown. Each Enter goes through submit(),
 * which may open the modal comment and then move to the next hole, run the four-word choice, or
 * let the learner try again. runChoice() always ends by taking the expected word as right.
 * m_comment and m_choicePending let the countdown close an open comment, with the choice following
 * once it is closed.
 */
#include "series/e/window/dial_serie_e.h"

#include "platform/prompts.h"
#include "platform/types.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/quit_question.h"
#include "platform/widgets/window_placement.h"
#include "series/e/analysis.h"
#include "series/e/e_texts.h"
#include "series/e/window/choice_e.h"
#include "series/e/window/comment_e.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace odra::exo_e {

namespace {

// Interval of the auto-start timer. autoStartTick() starts on its second tick, so the exercise
// starts by itself about 120 s after construction unless the learner starts it first.
constexpr int kAutoStartMs = 60'000;
// Each countdown tick calls Exercise::tick(), which reports whether time is up.
constexpr int kCountdownMs = 1000;
constexpr int kAnswerMaxLength = 40;
// Captions indexed by help kind. The "&" makes the following character the button's keyboard
// mnemonic.
const char *const kHelpCaptions[kHelpKinds] = {"&R", "&P", "&4", "&N", "&G", "&S", "&M"};

// Sets both palette roles. setAutoFillBackground is needed, or labels and viewports would not
// paint the Window colour.
void colour(QWidget *w, const QColor &text, const QColor &background = Qt::white)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, background);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

HelpBox::HelpBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("512"));
    setFocusPolicy(Qt::NoFocus); // what is typed goes to the answer field
    setMinimumHeight(60);
}

void HelpBox::setText(const QString &text)
{
    m_text = text;
    // Leaving silhouette mode makes paintEvent wrap the text in the serif font.
    m_silhouette = false;
    update();
}

void HelpBox::setSilhouette(const QString &word)
{
    m_text = word;
    m_silhouette = true;
    update();
}

void HelpBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(160, 160, 160));
    // The outline is drawn one pixel inside the right and bottom edges, so all four border lines
    // fall inside the widget. Empty text then leaves just this framed white box.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_text.isEmpty())
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    // A silhouette is one word, centred at 22 pt, with no wrapping.
    if (m_silhouette) {
        QFont f(QString::fromLatin1(kSilhouetteFamily));
        f.setPointSize(22);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, m_text);
        return;
    }
    const QFont f = serifFont(13);
    p.setFont(f);
    p.setPen(Qt::black);
    const QFontMetrics m(f);
    const QStringList lines =
        wrapHelpText(m_text, width() - 4 - 8, [&m](const QString &s) { return m.horizontalAdvance(s); });
    // The first baseline sits 4 px plus the ascent below the top, and each further line is one
    // lineSpacing lower.
    int y = 4 + m.ascent();
    for (const QString &line : lines) {
        p.drawText(QPoint(6, y), line);
        y += m.lineSpacing();
    }
}

Dial_Serie_E::Dial_Serie_E(Exercise &exercise, const TexteSerieE &text, bool formal, bool freeChoice,
                           QWidget *parent)
    : QDialog(parent), m_exercise(exercise), m_formal(formal)
{
    setObjectName(QStringLiteral("500"));
    setWindowTitle(texts::kSeriesECaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    // Covers the parent's screen, or the primary screen when there is no parent, before switching
    // to full-screen state.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    const QFont controls = serifFont(12);
    setFont(controls);

    m_view = new TextView(text, this);

    m_start = new QPushButton(texts::kSeriesEStart.toString(), this);
    m_start->setObjectName(QStringLiteral("513"));
    m_start->setFont(serifFont(14, true));
    m_start->setMinimumHeight(44);
    m_start->setDefault(true);
    // The same button starts the exercise and, once finish() has renamed it, closes the dialog
    // with code 1.
    connect(m_start, &QPushButton::clicked, this, [this] {
        if (m_exercise.finished())
            done(1);
        else
            start();
    });

    m_countdownLabel = new QLabel(texts::kSeriesECountdownInitial.toString(), this);
    m_countdownLabel->setObjectName(QStringLiteral("528"));
    m_countdownLabel->setFont(serifFont(18, true));
    m_countdownLabel->setAlignment(Qt::AlignCenter);
    m_countdownLabel->setMinimumHeight(40);
    colour(m_countdownLabel, colours::lightYellow, colours::lightBlue);

    m_answerLabel = new QLabel(formal ? texts::kSeriesEAnswerLabelFormal.toString() : texts::kSeriesEAnswerLabel.toString(), this);
    m_answerLabel->setWordWrap(true);
    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("511"));
    m_answer->setMaxLength(kAnswerMaxLength);
    m_answer->setFont(serifFont(16));
    m_answerLabel->setBuddy(m_answer);
    m_mirror = new QLabel(this);
    m_mirror->setObjectName(QStringLiteral("524"));
    m_mirror->setFont(serifFont(16, true));
    m_mirror->setMinimumHeight(24);
    colour(m_mirror, colours::lightBlue);
    // The mirror repeats every edit of the answer field, including clear().
    connect(m_answer, &QLineEdit::textChanged, m_mirror, &QLabel::setText);
    // Enter reaches the dialog (the field passes it on): keyPressEvent submits.

    auto *listLabel = new QLabel(texts::kSeriesEProposalsLabel.toString(), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("508"));
    // The list never takes focus, so typing stays in the answer field.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setMinimumHeight(50);
    colour(m_list->viewport(), Qt::black, Qt::white);

    m_counterLabel = new QLabel(texts::kSeriesEHelpCount.toString(), this);
    m_counterLabel->setObjectName(QStringLiteral("507"));
    colour(m_counterLabel, colours::lightBlue);
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("526"));
    m_counter->setFont(serifFont(14, true));
    colour(m_counter, colours::lightBlue);

    auto *buttons = new QGridLayout;
    for (int kind = 0; kind < kHelpKinds; ++kind) {
        auto *b = new QPushButton(QString::fromLatin1(kHelpCaptions[kind]), this);
        b->setObjectName(QString::number(406 + kind));
        b->setAutoDefault(false);
        b->setFont(serifFont(14, true));
        b->setMinimumSize(48, 40);
        connect(b, &QPushButton::clicked, this, [this, kind] { askHelp(kind); });
        // Tier 1 (R, P, 4) and tier 2 (N, G, S, M) share the places.
        buttons->addWidget(b, 0, kind <= FollowingWords ? kind : kind - Nature);
        m_helps[std::size_t(kind)] = b;
    }

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("514"));
    m_title->setFont(serifFont(13, true));
    m_title->setWordWrap(true);
    m_title->setMinimumHeight(40);
    colour(m_title, colours::lightBlue);
    m_helpBox = new HelpBox(this);

    m_quit = new QPushButton(texts::kQuit.toString(), this);
    m_quit->setObjectName(QStringLiteral("1500"));
    m_quit->setAutoDefault(false);
    // The quit button exists only in free choice. finish() hides it again.
    m_quit->setVisible(freeChoice);
    connect(m_quit, &QPushButton::clicked, this, [this] { askToQuit(); });

    auto *counterRow = new QHBoxLayout;
    counterRow->addWidget(m_counterLabel);
    counterRow->addWidget(m_counter, 1);
    auto *side = new QVBoxLayout;
    side->setSpacing(6);
    side->addWidget(m_start);
    side->addWidget(m_countdownLabel);
    side->addWidget(m_answerLabel);
    side->addWidget(m_answer);
    side->addWidget(m_mirror);
    side->addWidget(listLabel);
    side->addWidget(m_list, 2);
    side->addLayout(counterRow);
    side->addLayout(buttons);
    side->addWidget(m_title);
    side->addWidget(m_helpBox, 2);
    side->addStretch(0);
    side->addWidget(m_quit, 0, Qt::AlignRight);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(kFrameBand + 10, kFrameBand + 10, kFrameBand + 10, kFrameBand + 10);
    main->setSpacing(16);
    main->addWidget(m_view, 7);
    main->addLayout(side, 3);

    // These controls stay hidden until start(). Keeping their size while hidden stops the right
    // column from shifting when they appear or disappear. The countdown label is the one control
    // shown from the beginning.
    m_exerciseControls = {m_countdownLabel, m_answerLabel, m_answer, m_mirror, listLabel, m_list, m_counterLabel,
                          m_counter, m_title, m_helpBox};
    for (QPushButton *b : m_helps)
        m_exerciseControls << b;
    for (QWidget *w : std::as_const(m_exerciseControls)) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
        w->setVisible(false);
    }
    m_countdownLabel->setVisible(true);
    setTabOrder(m_start, m_answer);
    setTabOrder(m_answer, m_helps[0]);
    for (int kind = 1; kind < kHelpKinds; ++kind)
        setTabOrder(m_helps[std::size_t(kind - 1)], m_helps[std::size_t(kind)]);
    setTabOrder(m_helps[kHelpKinds - 1], m_quit);

    // Before start the counter reads 0 over the number of helps available for hole 0.
    m_counter->setText(QStringLiteral("0/%1").arg(m_exercise.helpsAvailable(0)));
    m_view->show({TextView::Mode::Hidden});
    m_autoStart.setInterval(kAutoStartMs);
    // The auto-start timer runs from construction until start() stops it. The countdown timer only
    // starts in start() or after each hole.
    connect(&m_autoStart, &QTimer::timeout, this, [this] { autoStartTick(); });
    m_autoStart.start();
    m_countdown.setInterval(kCountdownMs);
    connect(&m_countdown, &QTimer::timeout, this, [this] { countdownTick(); });
    m_start->setFocus();
}

void Dial_Serie_E::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintExerciseFrame(p, rect());
}

// Enter clicks the start button before the start and after the end (start or leave), and submits
// during the exercise. Escape is swallowed here, and reject() ignores the close command as well.
void Dial_Serie_E::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_exercise.finished() || !m_exercise.started())
            m_start->click();
        else
            submit();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void Dial_Serie_E::autoStartTick()
{
    if (m_exercise.started())
        return;
    // The first tick only counts. The second one starts the exercise.
    if (++m_autoStartTicks >= 2)
        start();
}

void Dial_Serie_E::start()
{
    // Guards against a second start from the button, Enter or the timer.
    if (m_exercise.started())
        return;
    m_autoStart.stop();
    m_exercise.start();
    // Everything is shown first; refresh() then hides the help buttons of the other tier and of a
    // stopped exercise.
    for (QWidget *w : std::as_const(m_exerciseControls))
        w->setVisible(true);
    m_start->setVisible(false);
    m_start->setDefault(false);
    clearHelp();
    refresh();
    showViewState();
    m_answer->setFocus();
    m_countdown.start();
}

void Dial_Serie_E::showViewState()
{
    // Once finished, the whole text is shown with Aide_E::kHoles as the hole, and no following
    // words or related words are highlighted.
    if (m_exercise.finished()) {
        m_view->show({TextView::Mode::Whole, Aide_E::kHoles, false, false});
        return;
    }
    m_view->show({TextView::Mode::Exercise, m_exercise.hole(), m_exercise.followingWordsShown(),
                  m_exercise.relatedShown()});
}

void Dial_Serie_E::refresh()
{
    const int tier = m_exercise.tier();
    const bool running = m_exercise.started() && !m_exercise.finished();
    for (int kind = 0; kind < kHelpKinds; ++kind) {
        QPushButton *b = m_helps[std::size_t(kind)];
        // Help buttons show only while running. Kinds up to FollowingWords belong to tier 1 and
        // the others to tier 2. Enablement comes from the exercise in every state.
        b->setVisible(running && (kind <= FollowingWords ? tier == 1 : tier == 2));
        b->setEnabled(m_exercise.helpEnabled(kind));
    }
    // After the end the counter keeps the last value it showed.
    if (!m_exercise.finished())
        m_counter->setText(QStringLiteral("%1/%2").arg(m_exercise.helpsUsed()).arg(m_exercise.helpsAvailable(m_exercise.hole())));
    m_countdownLabel->setText(m_exercise.countdownText());
}

void Dial_Serie_E::clearHelp()
{
    m_title->clear();
    m_helpBox->setText(QString());
}

void Dial_Serie_E::askHelp(int kind)
{
    // When the exercise refuses the help, nothing on screen changes.
    if (!m_exercise.askHelp(kind))
        return;
    // Titles follow kSeriesEHelpTitleFirst in help-kind order.
    m_title->setText(displayText(texts::text(texts::kSeriesEHelpTitleFirst + kind)));
    if (kind == Silhouette)
        m_helpBox->setSilhouette(m_exercise.holeHelp().expected);
    else
        m_helpBox->setText(m_exercise.helpText(kind));
    // The view is redrawn before refresh(), because a help can reveal words in the text.
    showViewState();
    refresh();
    m_answer->setFocus();
}

void Dial_Serie_E::submit()
{
    if (!m_exercise.started() || m_exercise.finished())
        return;
    const QString typed = m_answer->text();
    const Outcome outcome = m_exercise.submit(typed);
    // An uncounted entry only clears the field: it adds nothing to the list and shows no comment.
    // It may still make the choice due.
    if (!outcome.counted) {
        m_answer->clear();
        if (outcome.choiceDue)
            runChoice();
        return;
    }
    m_list->addItem(typed);
    // A near miss hands out the following-words help at once.
    if (outcome.nearMiss) {
        // The four following words, given at once; the counter shows it
        // while the comment is up, then goes back.
        m_title->setText(displayText(texts::text(texts::kSeriesEHelpTitleFirst + FollowingWords)));
        m_helpBox->setText(m_exercise.helpText(FollowingWords));
        showViewState();
        refresh(); // R and P are closed: tier 2 may show
        // Shows one more help than counted while the comment is up. For example, with 1 used and 3
        // available it reads 2/3. The next refresh() shows the exercise's own count again.
        m_counter->setText(QStringLiteral("%1/%2").arg(m_exercise.helpsUsed() + 1).arg(m_exercise.helpsAvailable(m_exercise.hole())));
    }
    showComment(typed, outcome.comment);
    // Set by countdownTick() when time ran out during the comment. The choice then replaces the
    // outcome's own follow-up.
    if (m_choicePending) {
        m_choicePending = false;
        runChoice();
        return;
    }
    if (outcome.right) {
        afterRightWord();
        return;
    }
    if (outcome.choiceDue) {
        runChoice();
        return;
    }
    // A wrong word that does not make the choice due leaves the learner on the same hole with an
    // empty field.
    m_answer->clear();
    refresh();
    m_answer->setFocus();
}

void Dial_Serie_E::showComment(const QString &word, int comment)
{
    // The comment is modal, with a stack lifetime. m_comment points to it only while exec() runs,
    // so countdownTick() can close it. The QPointer clears itself if the dialog is destroyed.
    CommentE dialog(word, comment, m_formal, this);
    m_comment = &dialog;
    dialog.exec();
    m_comment = nullptr;
}

void Dial_Serie_E::countdownTick()
{
    // The label is updated on every tick, including the one that ends the time.
    const bool timeUp = m_exercise.tick();
    m_countdownLabel->setText(m_exercise.countdownText());
    if (!timeUp)
        return;
    m_countdown.stop();
    // Accepting makes exec() return inside showComment(). submit() then sees m_choicePending and
    // runs the choice.
    if (m_comment) {
        // As if OK were pressed; the choice follows once the comment is closed.
        m_choicePending = true;
        m_comment->accept();
        return;
    }
    runChoice();
}

void Dial_Serie_E::runChoice()
{
    // Stops the countdown so no tick arrives while the choice is open.
    m_countdown.stop();
    const QString expected = m_exercise.holeHelp().expected;
    ChoiceE choice(m_exercise.choiceWords(), expected, m_formal, this);
    choice.exec();
    // The choice dialog's result is not read: the exercise records the expected word, which is
    // then commented as right.
    m_exercise.choose(expected);
    showComment(expected, Right);
    afterRightWord();
}

void Dial_Serie_E::afterRightWord()
{
    // Moves to the next hole and clears the proposals, answer and help. The countdown restarts
    // only when another hole remains.
    m_exercise.nextHole();
    m_list->clear();
    m_answer->clear();
    clearHelp();
    if (m_exercise.finished()) {
        finish();
        return;
    }
    refresh();
    showViewState();
    m_answer->setFocus();
    m_countdown.start();
}

// Hides every exercise control and the quit button. It turns the start button into the default
// leave button, so Enter then ends the dialog with 1.
void Dial_Serie_E::finish()
{
    m_countdown.stop();
    for (QWidget *w : std::as_const(m_exerciseControls))
        w->setVisible(false);
    m_quit->setVisible(false);
    m_start->setText(texts::kSeriesELeave.toString());
    m_start->setVisible(true);
    m_start->setDefault(true);
    m_start->setFocus();
    showViewState();
}

void Dial_Serie_E::askToQuit()
{
    // If the learner declines to quit, focus returns to the answer field.
    if (odra::confirmQuit(this, m_formal))
        done(kAbandoned);
    else
        m_answer->setFocus();
}

} // namespace odra::exo_e
