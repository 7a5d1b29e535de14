/*
 * Shows a Series T text as a full-screen book and measures the reading. runSeriesTReading loads
 * and decodes the text file, works out the minimum reading time and runs Dial_Serie_T modally; the
 * result is the text number on "Fin" and -5 otherwise. Once shown, the dialog displays the cover,
 * then lays the words out into PageStackT's page areas and creates the ReadingTime and PageTurner.
 * It then starts the one-second timer and swallows clicks outside the button bar. Page turns from
 * the buttons, or from keys passed on by an unseen focus widget, add the time of the page being
 * left before moving, and a resize lays the pages out again on the same page.
 */
#include "series/t/reading_window/reading_dialog.h"

#include "cover/couverture.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/window_placement.h"
#include "results_store/resultat.h"
#include "series/t/reading_texts.h"
#include "series/t/reading_window/text_pages.h"
#include "series/t/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace odra {

namespace {

constexpr int kSheetStep = 5;     // each sheet of the stack lies this far below and right
constexpr int kSheetsBelow = 4;
constexpr int kCoverSeries = 7;
const QColor kSheetGrey{214, 214, 214};
const QColor kSheetEdge{128, 128, 128};
const QColor kFold{190, 190, 190};

// The top sheet in a stack area of `room`: as tall as the stack allows, a
// page three quarters as wide as it is tall (two of them side by side on
// facing pages), the whole stack centred.
QRect topSheet(QSize room, bool twoPages)
{
    // For example, 800x600 on one page gives a drop of 20, a height of 580, a width of 435 and a
    // top-left corner of (172, 0). On facing pages the width of 870 is clamped to 780, so the
    // corner is (0, 0).
    const int drop = kSheetStep * kSheetsBelow;
    const int height = std::max(room.height() - drop, 1);
    const int width = std::clamp(twoPages ? height * 3 / 2 : height * 3 / 4, 1, std::max(room.width() - drop, 1));
    return QRect((room.width() - width - drop) / 2, (room.height() - height - drop) / 2, width, height);
}

// One sheet of paper; the top one shows the fold between facing pages.
class Sheet final : public QWidget
{
public:
    Sheet(QWidget *parent, int id, QColor colour) : QWidget(parent), m_colour(colour)
    {
        setObjectName(QString::number(id));
        // Sheets never take clicks; they reach the widgets beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setFold(bool fold) { m_fold = fold; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
        painter.setPen(kSheetEdge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (m_fold) {
            painter.setPen(kFold);
            // The fold runs down the middle, inset one pixel from the edges.
            painter.drawLine(width() / 2, 1, width() / 2, height() - 2);
        }
    }

private:
    QColor m_colour;
    bool m_fold = false;
};

// An area the words of one page are laid out in; drawn by Serie_T.
QWidget *pageArea(QWidget *parent, int id)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QString::number(id));
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    return area;
}

QPushButton *bookButton(QWidget *parent, int id, QStringView caption)
{
    auto *button = new QPushButton(caption.toString(), parent);
    button->setObjectName(QString::number(id));
    // The keys belong to the book, not to the buttons.
    button->setFocusPolicy(Qt::NoFocus);
    // With auto-default off, no button becomes the default that Enter would press.
    button->setAutoDefault(false);
    return button;
}

bool canPlacePointer()
{
    // The offscreen and minimal platforms have no real pointer to move.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void tellFileProblem(QWidget *owner, QStringView text, const QString &path)
{
    // The message is the text followed directly by the path.
    env().prompts().inform(texts::kFileProblemTitle.toString(), text.toString() + path, Icon::Stop, owner);
}

} // namespace

// The stack of sheets with the page areas and the words on the top sheet.
class PageStackT final : public QWidget
{
public:
    PageStackT(QWidget *parent, bool twoPages) : QWidget(parent), m_twoPages(twoPages)
    {
        // Ids 305 down to 302 are appended in that order, so m_below[0] is 305. Siblings created
        // later lie above, which puts the top sheet, created last, over them all.
        for (int id = 305; id >= 302; --id)
            m_below.append(new Sheet(this, id, kSheetGrey));
        m_top = new Sheet(this, 301, Qt::white);
        m_top->setFold(twoPages);
        m_left = pageArea(m_top, 1300);
        m_right = pageArea(m_top, 1301);
        m_right->setVisible(twoPages);
        // Serie_T is created after the page areas on the top sheet, so it lies above them.
        m_words = new Serie_T(m_top, twoPages);
        setMinimumSize(200, 200);
    }

    Serie_T *words() const { return m_words; }
    QWidget *leftArea() const { return m_left; }
    QWidget *rightArea() const { return m_right; }
    void onResized(std::function<void()> hook) { m_resized = std::move(hook); }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const QRect top = topSheet(size(), m_twoPages);
        for (int i = 0; i < m_below.size(); ++i) {
            // Index 0 (305) gets depth 4, an offset of 20 px; the last (302) gets depth 1, 5 px.
            const int depth = kSheetsBelow - i; // 305 lies deepest
            m_below[i]->setGeometry(top.translated(depth * kSheetStep, depth * kSheetStep));
        }
        m_top->setGeometry(top);
        const QRect sheet(QPoint(0, 0), top.size());
        if (m_twoPages) {
            m_left->setGeometry(0, 0, sheet.width() / 2, sheet.height());
            m_right->setGeometry(sheet.width() / 2, 0, sheet.width() - sheet.width() / 2, sheet.height());
        } else {
            m_left->setGeometry(sheet);
            // On a single page the right area is zero wide at the sheet's right edge.
            m_right->setGeometry(sheet.right(), 0, 0, sheet.height());
        }
        m_words->setGeometry(sheet);
        // The hook runs after every geometry is set, so a new layout reads the new sizes.
        if (m_resized)
            m_resized();
    }

private:
    bool m_twoPages;
    QList<Sheet *> m_below;
    Sheet *m_top = nullptr;
    QWidget *m_left = nullptr;
    QWidget *m_right = nullptr;
    Serie_T *m_words = nullptr;
    std::function<void()> m_resized;
};

// Holds the keyboard focus without being seen, and hands the page keys to
// the book.
class KeyForwarderT final : public QWidget
{
public:
    explicit KeyForwarderT(Dial_Serie_T *book) : QWidget(book), m_book(book)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // It takes focus and keys but is only one pixel and lets clicks through.
        setGeometry(0, 0, 1, 1);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // A key the book does not take is ignored by QWidget and so reaches the dialog, whose
        // keyPressEvent swallows Escape.
        if (!m_book->handleKey(event->key()))
            QWidget::keyPressEvent(event);
    }

private:
    Dial_Serie_T *m_book;
};

Dial_Serie_T::Dial_Serie_T(QWidget *parent, int library, int learner, bool official, int text, TexteSerieT content,
                           int minimumSeconds)
    : QDialog(parent), m_library(library), m_learner(learner), m_official(official), m_text(text),
      m_content(std::move(content)), m_minimum(minimumSeconds)
{
    setObjectName(QStringLiteral("702")); // one layout for every screen size
    paintWhite(this);
    const bool twoPages = m_content.header.layout == EnTete_T::TwoPages;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kFrameBand + 10, kFrameBand + 10, kFrameBand + 10, kFrameBand + 10);
    column->setSpacing(12);
    m_stack = new PageStackT(this, twoPages);
    m_words = m_stack->words();
    column->addWidget(m_stack, 1);

    m_buttons = new QFrame(this);
    m_buttons->setObjectName(QStringLiteral("709"));
    m_buttons->setFrameShape(QFrame::StyledPanel);
    m_buttons->setFrameShadow(QFrame::Raised);
    auto *row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(10);
    m_previous = bookButton(m_buttons, 707, texts::kReadingPrevious);
    m_pageLabel = new QLabel(m_buttons);
    m_pageLabel->setObjectName(QStringLiteral("1256"));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    // Room is kept for three-digit page numbers so the label does not change width as the pages
    // turn.
    m_pageLabel->setMinimumWidth(m_pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("page 888 sur 888")) + 8);
    m_next = bookButton(m_buttons, 706, texts::kReadingNext);
    m_fin = bookButton(m_buttons, 708, texts::kReadingEnd);
    m_quit = bookButton(m_buttons, 1500, texts::kReadingQuit);
    row->addWidget(m_previous);
    row->addWidget(m_pageLabel);
    row->addWidget(m_next);
    row->addSpacing(24);
    row->addWidget(m_fin);
    row->addWidget(m_quit);
    // Quitting is offered only outside an official run; quit() also refuses it there.
    m_quit->setVisible(!m_official);
    column->addWidget(m_buttons, 0, Qt::AlignHCenter);

    connect(m_previous, &QPushButton::clicked, this, &Dial_Serie_T::previousPage);
    connect(m_next, &QPushButton::clicked, this, &Dial_Serie_T::nextPage);
    connect(m_fin, &QPushButton::clicked, this, &Dial_Serie_T::finish);
    connect(m_quit, &QPushButton::clicked, this, &Dial_Serie_T::quit);

    m_keys = new KeyForwarderT(this);

    m_second = new QTimer(this);
    m_second->setObjectName(QStringLiteral("13251"));
    m_second->setInterval(1000);
    connect(m_second, &QTimer::timeout, this, &Dial_Serie_T::secondElapsed);

    // A resize before buildPages is skipped, because there are no pages yet.
    m_stack->onResized([this] {
        if (m_pages)
            layOut();
    });

    // The dialog takes the parent's screen, or the primary one, before going full screen.
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    // With no pages yet, "Précédente" and "Suivante" start disabled and the label empty.
    updateControls();
}

Dial_Serie_T::~Dial_Serie_T() { releasePointer(); }

void Dial_Serie_T::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        // Once the book is on screen: its cover first, then the pages.
        QTimer::singleShot(0, this, &Dial_Serie_T::start);
    }
}

void Dial_Serie_T::start()
{
    // Pages are built only if the dialog still exists and is visible once the cover call returns.
    const QPointer<Dial_Serie_T> self(this);
    Affiche_Couverture(this, m_library, kCoverSeries, m_text, true, -1);
    if (self && isVisible())
        buildPages();
}

void Dial_Serie_T::buildPages()
{
    layOut();
    // m_time is created after layOut, so the first layout skips pageShown and the page is drawn
    // here.
    m_time.emplace(env().clock(), m_minimum, m_pages->lastPageReached());
    m_lastPageReached = m_pages->lastPageReached();
    m_words->showPage(m_pages->page());
    // The time starts from the drawing of the first page.
    m_time->pageDrawn();
    m_second->start();
    confinePointer();
    m_keys->setFocus();
    updateControls();
}

void Dial_Serie_T::layOut()
{
    const QWidget *area = m_stack->leftArea();
    PageLayout layout = layOutText(m_content.words, m_content.header.layout, m_words->metrics(), area->width(),
                                   area->height());
    const int count = layout.pageCount;
    m_words->setLayout(std::move(layout), m_stack->leftArea()->geometry(), m_stack->rightArea()->geometry());
    // Laid out again on a new size: stay on the same page as far as it goes.
    const int keep = m_pages ? m_pages->page() : 1;
    // The new turner forgets any last page already reached; m_lastPageReached keeps that fact
    // across layouts.
    m_pages.emplace(count);
    // For example, a reader on page 5 when the new layout has 3 pages ends on page 3.
    while (m_pages->page() < keep && m_pages->forward()) {
    }
    if (m_time)
        pageShown(false);
}

void Dial_Serie_T::pageShown(bool turned)
{
    m_words->showPage(m_pages->page());
    // The time runs on from the drawing of a page to the next turn.
    if (turned)
        m_time->pageDrawn();
    // ReadingTime is told only once, the first time the last page is reached.
    if (m_pages->lastPageReached() && !m_lastPageReached) {
        m_lastPageReached = true;
        m_time->lastPageReached();
    }
    updateControls();
}

void Dial_Serie_T::updateControls()
{
    m_previous->setEnabled(m_pages && m_pages->previousEnabled());
    m_next->setEnabled(m_pages && m_pages->nextEnabled());
    m_fin->setEnabled(finEnabled());
    m_pageLabel->setText(m_pages ? texts::kReadingPage.toString() + QString::number(m_pages->page()) +
                                       texts::kReadingOf.toString() + QString::number(m_pages->pageCount())
                                 : QString());
}

void Dial_Serie_T::secondElapsed()
{
    if (!m_time)
        return;
    // The timer stops once the minimum is counted, and the update may then open "Fin".
    if (!m_time->tick())
        m_second->stop();
    updateControls();
}

void Dial_Serie_T::nextPage()
{
    // Before buildPages, m_time is empty and the check stops before m_pages is used. The page
    // being left has its time added before the move.
    if (!m_time || !m_pages->nextEnabled())
        return;
    m_time->pageTurned();
    m_pages->forward();
    pageShown(true);
}

void Dial_Serie_T::previousPage()
{
    if (!m_time || !m_pages->previousEnabled())
        return;
    m_time->pageTurned();
    m_pages->back();
    pageShown(true);
}

void Dial_Serie_T::finish()
{
    // The same check guards the button and the End key.
    if (!finEnabled())
        return;
    m_second->stop();
    // Adds the time of the last page before the speed is computed.
    m_time->finish();
    const int words = int(m_content.words.size());
    m_speed = readingSpeed(m_time->seconds(), words);
    if (m_official) {
        // The store has told the learner when it could not keep the speed;
        // the reading then ends like an abandoned one, so no questions are
        // scored against a reading that is not there.
        if (!Resultat().Set_Serie_T_Vitesse(m_learner,
                                            readingRecord(m_speed, m_content.version.textValue(), m_text))) {
            done(-5);
            return;
        }
    }
    // Fills the shared session with the text's version and numbers, the speed and the timing of
    // this reading.
    SeriesTSession &session = seriesTSession();
    session.version = m_content.version;
    session.text = m_text;
    session.library = m_library;
    session.speed = m_speed;
    session.minimumSeconds = m_minimum;
    session.secondsCounted = m_time->ticks();
    session.lastPageReached = m_lastPageReached;
    // The text number is the result runSeriesTReading compares against.
    done(m_text);
}

void Dial_Serie_T::quit()
{
    if (!m_official)
        done(-5);
}

void Dial_Serie_T::done(int result)
{
    // Every way out stops the timer and removes the click filter before the dialog closes.
    m_second->stop();
    releasePointer();
    QDialog::done(result);
}

bool Dial_Serie_T::handleKey(int key)
{
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        nextPage();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        previousPage();
        return true;
    case Qt::Key_End:
        finish();
        return true;
    default:
        return false;
    }
}

void Dial_Serie_T::keyPressEvent(QKeyEvent *event)
{
    // Escape is accepted so that QDialog does not reject the dialog with it.
    if (handleKey(event->key()) || event->key() == Qt::Key_Escape)
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

// The window cannot be closed; only done() ends it.
void Dial_Serie_T::closeEvent(QCloseEvent *event) { event->ignore(); }

void Dial_Serie_T::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintExerciseFrame(painter, rect());
}

void Dial_Serie_T::confinePointer()
{
    if (!m_confined) {
        m_confined = true;
        // The application-wide filter is installed once; m_confined keeps a second call from
        // adding it again.
        qApp->installEventFilter(this);
    }
    if (canPlacePointer())
        QCursor::setPos(m_buttons->mapToGlobal(m_buttons->rect().center()));
}

void Dial_Serie_T::releasePointer()
{
    if (!m_confined)
        return;
    m_confined = false;
    qApp->removeEventFilter(this);
}

bool Dial_Serie_T::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Only clicks on widgets of this window are filtered: any outside the button bar's screen
        // rectangle are swallowed, while other windows, such as message boxes, still get theirs.
        if (m_confined && widget && widget->window() == this) {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (!QRect(m_buttons->mapToGlobal(QPoint(0, 0)), m_buttons->size()).contains(at))
                return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

int runSeriesTReading(QWidget *parent, int library, int learner, bool official, int text, long &speed)
{
    // The text file has the extension "tul".
    const QString path = paths::seriesText(library, 'T', text, QStringLiteral("tul"));
    const std::optional<QByteArray> bytes = env().files().readAll(path);
    if (!bytes) {
        tellFileProblem(parent, texts::kReadingTextMissing, path);
        return -5;
    }
    std::optional<TexteSerieT> content = TexteSerieT::decode(*bytes);
    // A file that fails to decode and one without words are both reported as damaged.
    if (!content || content->words.isEmpty()) {
        tellFileProblem(parent, texts::kReadingTextDamaged, path);
        return -5;
    }
    int minimum = 0;
    {
        Resultat store;
        // The store serves only to find the latest result for the minimum time.
        minimum = minimumReadingSeconds(latestSeriesT(store, learner), int(content->words.size()));
    }
    Dial_Serie_T book(parent, library, learner, official, text, std::move(*content), minimum);
    // Any result other than the text number, including -5 from quit or a failed store, gives -5.
    if (book.exec() != text)
        return -5;
    // The speed is truncated to long and written only after a reading that ends with "Fin".
    speed = long(book.speed());
    return text;
}

} // namespace odra
