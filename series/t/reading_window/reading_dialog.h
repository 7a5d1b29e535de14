#pragma once
// The reading window of the reading-speed series: the text as a book of pages
// the learner turns, timed until "Fin".

#include "records/series_t.h"
#include "series/t/reading.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace odra {

class Serie_T;
class PageStackT;
class KeyForwarderT;

// Shows text `text` of the library (1 children, 2 adults) to the learner and
// measures the reading. official: a training run, whose speed is stored
// (otherwise the quit button is offered and nothing is stored). Returns the
// text number with `speed` set (words per hour), or -5 when the learner quit,
// the text could not be read or the speed could not be stored; the learner
// has then been told why. The book's cover is shown before the book opens,
// unless the caller has shown it already.
enum class ReadingCover { Shown, AlreadyShown };
int runSeriesTReading(QWidget *parent, int library, int learner, bool official, int text, long &speed,
                      ReadingCover cover = ReadingCover::Shown);

// The full-screen book. Once it is on screen the pages are laid out, the
// pointer placed on the buttons and the time counted.
class Dial_Serie_T final : public QDialog
{
    Q_OBJECT
public:
    Dial_Serie_T(QWidget *parent, int library, int learner, bool official, int text, TexteSerieT content,
                 int minimumSeconds);
    ~Dial_Serie_T() override;

    bool pagesBuilt() const { return m_pages.has_value(); }
    int page() const { return m_pages ? m_pages->page() : 0; }
    int pageCount() const { return m_pages ? m_pages->pageCount() : 0; }
    bool lastPageReached() const { return m_lastPageReached; }
    bool finEnabled() const { return m_time && m_time->finEnabled(); }
    // Clicks outside the button frame are ignored while the pointer is kept
    // there; every way out releases it.
    bool pointerConfined() const { return m_confined; }
    double speed() const { return m_speed; }
    const Serie_T *pages() const { return m_words; }

public slots:
    // One second of the reading timer.
    void secondElapsed();
    void nextPage();
    void previousPage();
    void finish(); // "Fin", when it is enabled
    void quit();   // free choice only; asks first
    void done(int result) override;
    // Escape and the window's close command leave the book open.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class KeyForwarderT;
    bool handleKey(int key);
    void start();
    void buildPages();
    void layOut();
    void pageShown(bool turned);
    void updateControls();
    void confinePointer();
    void releasePointer();

    int m_library;
    int m_learner;
    bool m_official;
    int m_text;
    TexteSerieT m_content;
    int m_minimum;
    bool m_started = false;
    bool m_confined = false;
    bool m_lastPageReached = false;
    double m_speed = 0;

    std::optional<PageTurner> m_pages;
    std::optional<ReadingTime> m_time;
    QTimer *m_second = nullptr;

    PageStackT *m_stack = nullptr;
    Serie_T *m_words = nullptr;
    QWidget *m_keys = nullptr;
    QFrame *m_buttons = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_fin = nullptr;
    QPushButton *m_quit = nullptr;
    QLabel *m_pageLabel = nullptr;
};

} // namespace odra
