#pragma once
// Quest_Serie_T: one question of the series. Sentences are shown in a random
// order, each in its own read-only box ("1206", "1207"… by screen position;
// up to five sentences keep names apart from the labels'); the labels
// ("1211", "1212"… by rank) wait in a tray and are dragged with the
// mouse onto the sentence they fit. A label can be picked up again and moved,
// or put back in the tray.
//
// One label per sentence: every sentence has one role (the main idea, the
// second event, the best title…), so a label dropped on a sentence that
// already carries one takes its place and the other goes back where the
// dropped label came from (they swap).
//
// "OK" before every label is placed reminds that it is not finished (a
// Message_T) and keeps the dialog open. Otherwise the dialog closes with its
// score, after the corrections when they are on. "&Quitter" closes with -5.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

namespace odra {

class CorrectionsOverlay;
class SentenceRow;
class LabelChip;
class LabelTray;

struct QuestionSetup
{
    int dialogNumber = 1260;     // the dialog's objectName
    QString title;               // window title
    QStringList sentences;       // in file order: sentence k is the place of label k, then distractors
    QStringList labels;          // label texts, by rank
    // placement[label] = rank of the sentence it lies on (-1: none). The
    // dialog's score once every label is placed.
    std::function<int(const QList<int> &placement)> score;
    // A right placement, for the corrections: label on that sentence.
    std::function<bool(int label, int sentence)> isRight;
    QString instruction;         // above the tray
    QString heading;             // area "1259" (a title's or a question's words); empty: no area
    QString freeTextExplanation; // non-empty: the free-text edit "1258" and its button "998"
    int freeTextLimit = 600;
    bool putBackButton = false;  // button "14899": every label back to the tray
    int sentencePoints = 12;     // sentence font size
    QString help;                // text of the help dialog; empty: no help button
    QString notFinished;         // the reminder of an "OK" too early
    bool corrections = false;    // draw the corrections and ask whether to go on
};

class Quest_Serie_T : public QDialog
{
    Q_OBJECT
public:
    // positions[rank] = screen position of the sentence of that rank
    // (distinct, 0 to sentences − 1).
    Quest_Serie_T(QuestionSetup setup, QList<int> positions, QWidget *parent = nullptr);
    ~Quest_Serie_T() override;

    // What a drop does: label onto the sentence of that rank (-1: back to
    // the tray). False when either does not exist.
    bool placeLabel(int label, int sentence);
    // The screen position of a sentence rank.
    int positionOf(int sentence) const { return m_positions.value(sentence, -1); }
    QList<int> placement() const { return m_placement; }
    bool allPlaced() const;
    int score() const;
    // After the dialog: false once the learner chose not to see corrections.
    bool correctionsOn() const { return m_corrections; }
    QString freeText() const;
    const CorrectionsOverlay &overlay() const { return *m_overlay; }

    // The drag's data for a label, as the drop reads it.
    static QMimeData *labelMimeData(int label);
    static int labelOf(const QMimeData *data); // -1 when not a label

    void reject() override {} // Escape does not abandon: "&Quitter" does

    // OK, help, quit, as their buttons do.
    void confirm();
    void showHelp();
    void quit();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend class SentenceRow;
    friend class LabelChip;
    friend class LabelTray;
    void putAllBack();
    void relayout();

    QuestionSetup m_setup;
    QList<int> m_positions;
    QList<int> m_placement;         // by label: sentence rank or -1
    QList<SentenceRow *> m_rows;    // by screen position
    QList<LabelChip *> m_chips;     // by label
    LabelTray *m_tray = nullptr;
    QPlainTextEdit *m_freeText = nullptr;
    CorrectionsOverlay *m_overlay = nullptr;
    bool m_corrections = false;
};

// The help dialog ("1270"): the text and a button to close it.
class Aide_Serie_T : public QDialog
{
    Q_OBJECT
public:
    explicit Aide_Serie_T(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace odra
