/*
 * A full-screen dialog that runs the Series F reading exercise or replays a past one. The private
 * constructor builds the heading, a stacked area and the button column. In the stacked area, index
 * 0 is the text window and index 1 is the card's scroll area. The two public constructors add the
 * card and either the exercise or the replay wiring. In the exercise, showEvent queues nextStep.
 * Each view plays through Views, then afterView shows the card. Validating the card advances
 * m_step and queues nextStep, up to the reread question at step 5. In a replay, the view buttons
 * and the card button drive replayView and replayCard.
 */
#include "series/f/window/dial_serie_f.h"

#include "platform/environment.h"
#include "platform/main_program.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/quit_question.h"
#include "platform/widgets/screen_fit.h"
#include "series/f/f_texts.h"
#include "series/f/window/ques_serie_f.h"
#include "series/f/window/serie_f_view.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace odra::exo_f {

namespace {

// Indexed by view minus one; the order must stay in step with m_viewButtons.
constexpr std::array<int, kViews> kViewButtonIds{1309, 1306, 1307, 1308};
constexpr int kCardButtonId = 1323;
constexpr int kHelpButtonId = 998;
constexpr int kEndButtonId = 2;
constexpr int kQuitButtonId = 1500;

// The object name is the control number, which button() and findChild lookups rely on.
QFrame *frame(int number, QColor colour, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::number(number));
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, colour);
    f->setPalette(p);
    return f;
}

QString viewHeading(int view)
{
    return view == 0 ? texts::kSeriesFCaption.toString() : QStringLiteral("%1 — vue %2").arg(texts::kSeriesFCaption).arg(view);
}

} // namespace

Dial_Serie_F::Dial_Serie_F(const TextData &data, Views &views, QWidget *parent)
    : QDialog(parent), m_data(data), m_views(views)
{
    setObjectName(QStringLiteral("1100"));
    setWindowTitle(texts::kSeriesFCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    // Covers the available area of the parent's screen, or of the primary screen when there is no
    // parent, before asking for full screen.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowFullScreen);

    auto *outer = new QHBoxLayout(this);
    // Insets the content by kFrameBand plus 6 pixels on every side. paintEvent paints the exercise
    // frame over the whole rect.
    const int inside = kFrameBand + 6;
    outer->setContentsMargins(inside, inside, inside, inside);

    auto *left = new QVBoxLayout;
    QFrame *head = frame(1101, Qt::white, this);
    auto *headLayout = new QHBoxLayout(head);
    m_heading = new QLabel(viewHeading(0), head);
    QFont big = m_heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    m_heading->setFont(big);
    headLayout->addWidget(m_heading);
    left->addWidget(head);

    QFrame *textFrame = frame(1105, Qt::white, this);
    auto *textLayout = new QVBoxLayout(textFrame);
    textLayout->setContentsMargins(2, 2, 2, 2);
    m_area = new QStackedWidget(textFrame);
    // The text window is added first so that it is index 0. The card scroll area, added by the
    // public constructors, becomes index 1, which showCard and cardShown depend on.
    m_text = new Serie_F(m_data.text, m_area);
    m_area->addWidget(m_text);
    textLayout->addWidget(m_area);
    left->addWidget(textFrame, 1);
    outer->addLayout(left, 1);

    QFrame *column = frame(1102, QColor(0xD4, 0xD4, 0xD4), this);
    auto *buttons = new QVBoxLayout(column);
    auto add = [&](int number, const QString &caption) {
        auto *b = new QPushButton(caption, column);
        b->setObjectName(QString::number(number));
        // A focused column button then does not become the default for Enter, so Enter stays with
        // the card's validate button or with "F&in".
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    for (int v = 0; v < kViews; ++v) {
        m_viewButtons[std::size_t(v)] = add(kViewButtonIds[std::size_t(v)], QStringLiteral("&%1").arg(v + 1));
        // All view buttons start disabled; only the replay constructor enables them.
        m_viewButtons[std::size_t(v)]->setEnabled(false);
    }
    buttons->addSpacing(12);
    m_cardButton = add(kCardButtonId, texts::kSeriesFCard.toString());
    m_cardButton->setEnabled(false);
    m_help = add(kHelpButtonId, odra::texts::kHelp.toString());
    m_help->setEnabled(false);
    buttons->addStretch();
    m_end = add(kEndButtonId, texts::kSeriesFEnd.toString());
    m_end->setEnabled(false);
    m_quit = add(kQuitButtonId, odra::texts::kQuit.toString());
    m_quit->hide();
    outer->addWidget(column);

    connect(m_help, &QPushButton::clicked, this, [this] { viewHelp(); });
    connect(m_end, &QPushButton::clicked, this, [this] { done(1); });
    connect(m_quit, &QPushButton::clicked, this, [this] { askToQuit(); });
}

Dial_Serie_F::Dial_Serie_F(const TextData &data, Card &card, Views &views, bool training, bool formal, QWidget *parent)
    : Dial_Serie_F(data, views, parent)
{
    m_cardRules = &card;
    m_training = training;
    m_formal = formal;
    m_quit->setVisible(!training);
    // The single-shot timer lets the card's validate handler return before the next view starts.
    m_card = new Ques_Serie_F(card, formal, [this] {
        ++m_step;
        QTimer::singleShot(0, this, [this] { nextStep(); });
    }, m_area);
    m_cardScroll = new FittingScrollArea(m_card, m_area);
    m_area->addWidget(m_cardScroll);
}

Dial_Serie_F::Dial_Serie_F(const TextData &data, const Historique_F &history, Views &views, QWidget *parent)
    : Dial_Serie_F(data, views, parent)
{
    m_history = &history;
    setWindowTitle(texts::kSeriesFReplayCaption.toString());
    // With no Card behind it, validating this card only switches back to the text.
    m_card = new Ques_Serie_F(data.card, [this] { showCard(false); }, m_area);
    m_cardScroll = new FittingScrollArea(m_card, m_area);
    m_area->addWidget(m_cardScroll);
    for (int v = 0; v < kViews; ++v) {
        m_viewButtons[std::size_t(v)]->setEnabled(true);
        connect(m_viewButtons[std::size_t(v)], &QPushButton::clicked, this, [this, v] { replayView(v + 1); });
    }
    connect(m_cardButton, &QPushButton::clicked, this, [this] { replayCard(); });
}

// The lookup starts from the column frame so that the card's own 998 is never returned.
QPushButton *Dial_Serie_F::button(int number) const
{
    // The card has its own help button 998: the dialog's are in its column.
    return findChild<QFrame *>(QStringLiteral("1102"))->findChild<QPushButton *>(QString::number(number));
}

bool Dial_Serie_F::cardShown() const { return m_area->currentIndex() == 1; }

void Dial_Serie_F::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintExerciseFrame(p, rect());
}

void Dial_Serie_F::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The steps start only once, and never in a replay. The zero timer runs nextStep after the
    // dialog is shown.
    if (m_started || m_history)
        return;
    m_started = true;
    QTimer::singleShot(0, this, [this] { nextStep(); });
}

void Dial_Serie_F::showCard(bool shown)
{
    m_area->setCurrentIndex(shown ? 1 : 0);
    if (shown) {
        // Makes Enter validate the card while it is shown.
        m_card->validateButton()->setDefault(true);
        m_card->focusFirstChoice();
        // On a small screen the first open group may be further down, once laid out.
        QTimer::singleShot(0, this, [this] {
            // Its whole group, the group box the focused choice stands in.
            if (QWidget *focused = m_card->focusWidget(); focused && focused->parentWidget())
                m_cardScroll->ensureWidgetVisible(focused->parentWidget(), 0, 0);
        });
    }
}

void Dial_Serie_F::playView(int view, std::function<void()> done)
{
    showCard(false);
    m_view = view;
    m_viewRunning = true;
    m_heading->setText(viewHeading(view));
    // While a view runs, every command except help is disabled. Help is available only for views 1
    // to 3 of the exercise.
    for (QPushButton *b : m_viewButtons)
        b->setEnabled(false);
    m_cardButton->setEnabled(false);
    m_end->setEnabled(false);
    m_quit->setEnabled(false);
    m_help->setEnabled(view <= 3 && !m_history);
    // The cursor is hidden while the view runs; the done callback restores it.
    setCursor(Qt::BlankCursor);
    m_views.play(view, [this](const ViewState &state) { m_text->show(state); },
                 [this, done = std::move(done)] {
                     m_viewRunning = false;
                     unsetCursor();
                     QCursor::setPos(mapToGlobal(QPoint(200, 100)));
                     m_help->setEnabled(false);
                     m_quit->setEnabled(true);
                     done();
                 });
}

void Dial_Serie_F::nextStep()
{
    // Steps 1 to 4 are the views with the same numbers.
    if (m_step <= kViews) {
        playView(m_step, [this] { afterView(); });
        return;
    }
    showCard(false);
    // At step 5 the text is cleared and the learner is asked whether to reread. No closes the
    // dialog. Yes moves to step 6 and shows the whole text until "F&in". Any step past 5 that
    // reaches here closes the dialog.
    if (m_step == 5) {
        m_text->show({0, 0});
        m_heading->setText(viewHeading(0));
        Message question;
        question.title = texts::kSeriesFCaption.toString();
        question.text = (m_formal ? texts::kSeriesFRereadFormal : texts::kSeriesFRereadFamiliar).toString();
        question.icon = Icon::Question;
        question.buttons = Button::Yes | Button::No;
        question.defaultButton = Button::No;
        question.owner = this;
        if (env().prompts().show(question) != Button::Yes) {
            done(1);
            return;
        }
        ++m_step;
        m_text->show({4, 0});
        m_end->setEnabled(true);
        m_end->setDefault(true);
        m_end->setFocus();
        return;
    }
    done(1);
}

void Dial_Serie_F::afterView()
{
    // Once the card is complete it is not shown again; m_step moves straight to the next view, or
    // to the reread question after view 4.
    if (m_cardRules->complete()) {
        env().prompts().inform(texts::kSeriesFCaption.toString(), odra::texts::text(texts::kSeriesFCardComplete),
                               Icon::Information, this);
        ++m_step;
        QTimer::singleShot(0, this, [this] { nextStep(); });
        return;
    }
    // The card is refreshed before it is shown, so its pass number and frozen groups match the
    // Card.
    m_card->refresh();
    showCard(true);
}

void Dial_Serie_F::replayView(int view)
{
    playView(view, [this, view] {
        // Only views that have been played count toward enabling "F&in".
        m_seen[std::size_t(view - 1)] = true;
        for (QPushButton *b : m_viewButtons)
            b->setEnabled(true);
        // The card button is offered only for a view whose pass was actually made.
        m_cardButton->setEnabled(view <= m_history->passesMade());
        m_end->setEnabled(std::all_of(m_seen.cbegin(), m_seen.cend(), [](bool s) { return s; }));
        m_viewButtons[std::size_t(view - 1)]->setFocus();
    });
}

void Dial_Serie_F::replayCard()
{
    // Does nothing while a view runs, before any view has been shown, or when the last view has no
    // pass.
    if (m_viewRunning || m_view < 1 || m_view > m_history->passesMade())
        return;
    m_card->showPass(answersAt(*m_history, m_view), m_view);
    showCard(true);
}

void Dial_Serie_F::viewHelp()
{
    // m_view holds the view on display or the last one shown; only views 1 to 3 have help.
    if (m_view < 1 || m_view > 3)
        return;
    static constexpr std::array<int, 3> kHelp{texts::kSeriesFHelpView1, texts::kSeriesFHelpView2, texts::kSeriesFHelpView3};
    env().prompts().inform(texts::kSeriesFHelpCaption.toString(), odra::texts::text(kHelp[std::size_t(m_view - 1)]),
                           Icon::Information, this);
}

void Dial_Serie_F::askToQuit()
{
    if (confirmQuit(this, m_formal)) {
        // The running view is stopped before the dialog closes with kAbandoned.
        m_views.stop();
        done(kAbandoned);
    }
}

} // namespace odra::exo_f
