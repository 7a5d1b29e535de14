#pragma once
// What every window of the adult activities shares. Each one shows a block of
// the question file, closes with its score (-5: "&Quitter"), and, while
// corrections are on, marks the answers and asks (dialog "25070") whether to
// go on showing them. Escape does not abandon; "&Quitter" does.

#include "series/t_adulte/activities.h"

#include <QDialog>
#include <QList>

#include <utility>

class QAbstractButton;
class QFont;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;

namespace odra {

class CorrectionsOverlay;

// What every activity window shares: the frame, the instruction, the quit
// button "1500", the corrections and the way it closes.
class AdultActivityDialog : public QDialog
{
    Q_OBJECT
public:
    bool correctionsOn() const { return m_corrections; }
    const CorrectionsOverlay &overlay() const { return *m_overlay; }
    void reject() override {}

public slots:
    virtual void confirm() = 0;
    void quit() { done(-5); }

protected:
    AdultActivityDialog(int dialogNumber, const QString &title, const QString &instruction, bool formal,
                        bool corrections, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

    // The column the activity fills, below the instruction.
    QVBoxLayout *body() const { return m_body; }
    // The bottom row: an optional picture button and the quit button.
    void addButtons(QAbstractButton *confirmButton, const QString &caption = QString());
    // Marks the answers when corrections are on, asks whether to keep them,
    // then closes with the score.
    void finish(int score, const QList<std::pair<const QWidget *, bool>> &marks);
    void remind(adult::AdultMessage message);

    bool m_formal = false;

private:
    QVBoxLayout *m_body = nullptr;
    QVBoxLayout *m_outer = nullptr;
    CorrectionsOverlay *m_overlay = nullptr;
    bool m_corrections = false;
};

// Pieces the activity windows share.
// A round picture button with an arrow, the exercise's "go on".
QToolButton *pictureButton(int id, QWidget *parent);
QString withCapital(QString text);
// A read-only box sized to hold its sentence.
QPlainTextEdit *sentenceBox(int id, const QString &text, QWidget *parent, int points = 12);
QLabel *wrappedLabel(const QString &text, QWidget *parent, const QFont &font);

} // namespace odra
