#pragma once
// The Series E exercise dialog (500), full screen in the coloured bands: the
// text window on the left; on the right "Commencer" / "Sortir" 513, the
// countdown 528, the answer field 511 and its mirror 524, the proposals 508,
// the help counter 507/526, the help buttons 406..412 (tier 1 and tier 2 in
// the same places), the help title 514 and box 512, the exit 1500 (free
// choice). It draws the Exercise's state and forwards the learner's input;
// the comment 580 and the four-word choice 540 are its small dialogs.

#include "series/e/exercise.h"
#include "series/e/window/comment_e.h"
#include "series/e/window/text_view.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace odra::exo_e {

class CommentE;
class HelpBox;

class Dial_Serie_E : public QDialog
{
public:
    // Ends with 1 through "Sortir" at the end of the text, kAbandoned
    // through 1500 (free choice only).
    Dial_Serie_E(Exercise &exercise, const TexteSerieE &text, bool formal, bool freeChoice, QWidget *parent);

    const Exercise &exercise() const { return m_exercise; }
    TextView *textView() const { return m_view; }
    HelpBox *helpBox() const { return m_helpBox; }
    // The comment dialog while it is open.
    CommentE *openComment() const { return m_comment; }

    // What the timers do; public for tests, which tick them themselves.
    void autoStartTick(); // timer 6000, every minute: the start at the second
    void countdownTick(); // timer 399, every second
    bool counting() const { return m_countdown.isActive(); }

    void reject() override {} // Escape and the close command do nothing

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void start();
    void submit();
    void askHelp(int kind);
    void showComment(const QString &word, int comment);
    void runChoice();
    void afterRightWord();
    void finish();
    void refresh();
    void clearHelp();
    void showViewState();
    void askToQuit();

    Exercise &m_exercise;
    bool m_formal;
    QTimer m_autoStart;
    QTimer m_countdown;
    int m_autoStartTicks = 0;
    bool m_choicePending = false;
    QPointer<CommentE> m_comment;

    TextView *m_view;
    QPushButton *m_start;
    QLabel *m_countdownLabel;
    QLabel *m_answerLabel;
    QLineEdit *m_answer;
    QLabel *m_mirror;
    QListWidget *m_list;
    QLabel *m_counterLabel;
    QLabel *m_counter;
    std::array<QPushButton *, kHelpKinds> m_helps{};
    QLabel *m_title;
    HelpBox *m_helpBox;
    QPushButton *m_quit;
    QList<QWidget *> m_exerciseControls;
};

// The help box 512: a text wrapped to its width (long words cut after a
// vowel), or a word in the silhouette font.
class HelpBox : public QWidget
{
public:
    explicit HelpBox(QWidget *parent);
    void setText(const QString &text);
    void setSilhouette(const QString &word);
    QString text() const { return m_text; }
    bool silhouette() const { return m_silhouette; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_silhouette = false;
};

} // namespace odra::exo_e
