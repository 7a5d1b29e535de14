#pragma once
// The small dialogs over the exercise: the message dialog 1495 (its seven
// kinds, and the history mode's notes with "Continuer"), the choice dialog
// 1505 (reformulations, titles, key words), the end dialog 1299, and the
// question asked before leaving a free choice.

#include <QDialog>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace odra::exo_d {

enum class MessageKind { WellPlayed = 0, TooLong = 1, ExplorationOver = 2, RightChoice = 3, WrongChoice = 4,
                         RightAnswer = 5, TryAgain = 6 };

// The text of a message kind in the learner's form of address; kind 1 draws
// one of its five texts with `random`.
QString messageText(MessageKind kind, bool formal, QRandomGenerator &random);

class MessageD : public QDialog
{
public:
    // frame: the colour of the dialog's frame; button: the object name of the
    // button that closes it (900 green, 899 red, 991 blue).
    MessageD(const QString &text, const QColor &frame, const QString &button, const QString &caption,
             QWidget *parent);
    static MessageD *ofKind(MessageKind kind, const QString &text, QWidget *parent);

    QPushButton *button() const { return m_button; }
    QString text() const;
    void reject() override {} // answered by its button only

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QColor m_frame;
    QLabel *m_text;
    QPushButton *m_button;
};

class ChoiceD : public QDialog
{
public:
    // The dialog ends with the row chosen + 1.
    ChoiceD(const QString &instruction, const QStringList &items, QWidget *parent);
    QListWidget *list() const { return m_list; }
    void choose(int row);
    void reject() override {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QListWidget *m_list;
};

// The end of the series (1299); ends with 1.
class EndD : public QDialog
{
public:
    EndD(const QString &text, QWidget *parent);
    QPushButton *button() const { return m_button; }
    void reject() override {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_button;
};

// True when the learner confirms leaving: nothing will be stored.
bool confirmQuit(QWidget *owner, bool formal);

} // namespace odra::exo_d
