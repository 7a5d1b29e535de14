#pragma once
// The message dialog 1495 over the exercise: its seven kinds (the frame's
// colour and the sign of its button say right, wrong or time), and the
// history mode's notes closed by "Continuer".

#include <QColor>
#include <QDialog>
#include <QRandomGenerator>
#include <QString>

class QLabel;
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

} // namespace odra::exo_d
