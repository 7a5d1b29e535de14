/*
 * Runs the Series C exercise as a full-screen white dialog in which each list falls down a column
 * of ItemLine widgets inside a CascadeView. The Cascade sets the timing: it calls display for each
 * phase, and display changes one line or the whole column. Key presses on KeyCatcher and mouse
 * presses on the dialog both go to Cascade::respond. Control alternates between modal boxes and
 * the running cascade: showEvent defers announceList, which opens the SignalBox and starts the
 * cascade, and a ListDone or Finished phase defers showListResult, which opens the ListResultBox
 * and then moves to the next list or ends with 1.
 */
#include "series/c/window/dial_serie_c.h"

#include "platform/environment.h"
#include "platform/main_program.h"
#include "platform/types.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/c/c_texts.h"
#include "series/c/window/list_result_box.h"
#include "series/c/window/signal_box.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace odra::exo_c {

namespace {

// The line's letters take about two thirds of its height, 13 points at least.
QFont lineFont(const QFont &base, int lineHeight)
{
    QFont font = base;
    // Integer arithmetic: a 45-pixel line gives 45 * 2 / 3 = 30-pixel letters.
    font.setPixelSize(std::max(17, lineHeight * 2 / 3));
    return font;
}

} // namespace

// ---- Lines --------------------------------------------------------------------

ItemLine::ItemLine(int number, QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::number(number));
    setMinimumHeight(18);
}

void ItemLine::setShown(Shown shown, const QString &text)
{
    m_shown = shown;
    // A null text keeps the last one, so Silhouette, set without text, draws the item stored by
    // the earlier Clear step; an empty but non-null string would overwrite it.
    if (!text.isNull())
        m_text = text;
}

void ItemLine::paintEvent(QPaintEvent *)
{
    // Blank draws nothing at all, leaving what the column painted behind the line.
    if (m_shown == Shown::Blank)
        return;
    QPainter p(this);
    switch (m_shown) {
    case Shown::Blank: break;
    case Shown::Bullet:
        p.setFont(lineFont(serifFont(13), height()));
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("•"));
        break;
    case Shown::Clear:
        p.setFont(lineFont(serifFont(13), height()));
        p.setPen(Qt::black);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
        break;
    case Shown::Silhouette:
        p.setFont(lineFont(QFont(QString::fromLatin1(kSilhouetteFamily), 13), height()));
        p.setPen(Qt::gray);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
        break;
    }
}

// ---- Column -------------------------------------------------------------------

CascadeView::CascadeView(QWidget *parent) : PresentationSurface(parent)
{
    setObjectName(QStringLiteral("colonne"));
    // The view fills its whole rectangle in paintEvent, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumWidth(360); // a long group stays on one line
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(0);
    for (int p = 0; p < kItems; ++p) {
        // Lines are named 1900 + position, so position 0 is 1900; equal stretch gives each line
        // the same share of the height.
        m_lines[std::size_t(p)] = new ItemLine(1900 + p, this);
        layout->addWidget(m_lines[std::size_t(p)], 1);
    }
}

void CascadeView::clear()
{
    for (ItemLine *line : m_lines)
        line->setShown(ItemLine::Shown::Blank);
}

void CascadeView::paintEvent(QPaintEvent *)
{
    // White, then the frames around the column.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(colours::lightGrey, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawRect(rect().adjusted(4, 4, -5, -5));
}

// ---- Keys ---------------------------------------------------------------------

KeyCatcher::KeyCatcher(std::function<void(Key)> respond, QWidget *parent) : QWidget(parent), m_respond(std::move(respond))
{
    setObjectName(QStringLiteral("900"));
    // Strong focus lets this 1x1 widget hold the keyboard focus that announceList gives it, so key
    // presses reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(1, 1);
}

void KeyCatcher::keyPressEvent(QKeyEvent *event)
{
    // A key held down is one press.
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Space: m_respond(Key::Signal); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: m_respond(Key::Synonym); break;
    default: break; // other keys do nothing
    }
}

// ---- Dialog -------------------------------------------------------------------

Dial_Serie_C::Dial_Serie_C(Exercise &exercise, Scheduler &scheduler, int learner, bool training, Timings timings,
                           QWidget *parent)
    : QDialog(parent), m_cascade(exercise, scheduler, [this](Phase phase) { display(phase); }, timings),
      m_training(training)
{
    // The cascade's callback calls display, which uses m_view; m_view exists only once this body
    // has run, and the cascade is started later, from announceList.
    setObjectName(QStringLiteral("927"));
    setWindowTitle(texts::kSeriesCCaption.toString());
    // Covers the parent's screen, or the primary screen when there is no parent, before going full
    // screen.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    paintWhite(this);
    // The learner's address form sets the wording of the signal box: formal or familiar, female or
    // not.
    const int addressCode = env().addressForm(learner);
    m_formal = isFormal(addressCode);
    m_female = isFemale(addressCode);

    auto *title = new QLabel(windowTitle(), this);
    title->setFont(sansFont(14, true));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("progression"));
    m_progress->setFont(sansFont(12, true));
    m_view = new CascadeView(this);
    m_keys = new KeyCatcher([this](Key key) { m_cascade.respond(key); }, this);

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(m_progress);
    auto *column = new QHBoxLayout;
    column->addStretch(1);
    column->addWidget(m_view, 2);
    column->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrameBand + 16, kFrameBand + 6, kFrameBand + 16, kFrameBand + 10);
    layout->setSpacing(6);
    layout->addLayout(top);
    layout->addLayout(column, 1);
    layout->addWidget(m_keys);
    m_progress->setText(texts::kSeriesCListNumber.toString().arg(1));
}

// Stopped first, since the cascade's callback captures this dialog.
Dial_Serie_C::~Dial_Serie_C() { m_cascade.stop(); }

void Dial_Serie_C::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show starts the series; the zero-delay timer lets the show finish before the
    // signal box runs its own modal loop.
    if (m_started)
        return;
    m_started = true;
    QTimer::singleShot(0, this, [this] { announceList(); });
}

void Dial_Serie_C::announceList()
{
    const Exercise &e = m_cascade.exercise();
    m_progress->setText(texts::kSeriesCListNumber.toString().arg(e.listIndex() + 1));
    SignalBox box(e.signal(), e.listIndex() + 1, m_training, m_formal, m_female, this);
    // Continue ends the box with 1; any other result, such as a confirmed Quit, abandons the whole
    // exercise.
    if (box.exec() != 1) {
        m_cascade.stop();
        done(kAbandoned);
        return;
    }
    m_view->clear();
    // Focus goes to the key catcher so Space and Enter become responses, and the pointer stays
    // hidden until the Pause phase restores it.
    m_keys->setFocus();
    setCursor(Qt::BlankCursor);
    m_cascade.start();
}

void Dial_Serie_C::display(Phase phase)
{
    const int p = m_cascade.position();
    const Exercise &e = m_cascade.exercise();
    switch (phase) {
    case Phase::Ready: break;
    case Phase::Bullet:
        if (p > 0)
            m_view->line(p - 1)->setShown(ItemLine::Shown::Blank);
        m_view->line(p)->setShown(ItemLine::Shown::Bullet);
        m_view->paintNow();
        break;
    case Phase::Item:
        m_view->line(p)->setShown(ItemLine::Shown::Clear, e.item(p));
        m_view->paintNow();
        break;
    case Phase::Silhouette:
        // No text is given, so the line keeps the item set in the Item phase.
        m_view->line(p)->setShown(ItemLine::Shown::Silhouette);
        m_view->paintNow();
        break;
    case Phase::Pause:
        m_view->clear();
        m_view->paintNow();
        unsetCursor();
        break;
    case Phase::ListDone:
    case Phase::Finished:
        // Out of the presentation's step before a box runs its own loop.
        QTimer::singleShot(0, this, [this] { showListResult(); });
        break;
    }
}

void Dial_Serie_C::showListResult()
{
    const Exercise &e = m_cascade.exercise();
    ListResultBox box(e.signal(), e.listIndex() + 1, e.tally(e.listIndex()), this);
    box.exec();
    // The phase at the moment the box closes decides between ending with 1 and going on to the
    // next list.
    if (m_cascade.phase() == Phase::Finished) {
        done(1);
        return;
    }
    m_cascade.nextList();
    // After nextList, listIndex points at the new list, so announceList shows its number and its
    // signal.
    announceList();
}

void Dial_Serie_C::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_cascade.respond(Key::Signal);
    else if (event->button() == Qt::RightButton)
        m_cascade.respond(Key::Synonym);
}

void Dial_Serie_C::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintExerciseFrame(p, rect());
}

void Dial_Serie_C::closeEvent(QCloseEvent *event) { event->ignore(); }

} // namespace odra::exo_c
