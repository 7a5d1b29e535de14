#pragma once
// Corrections shown in free choice: an ellipse round each right answer and a
// cross over each wrong one (2-pixel black pen), drawn over the dialog, then
// the question "Contrôle des réponses" whether to go on showing them.

#include <QDialog>
#include <QList>
#include <QRect>
#include <QWidget>

class QPainter;

namespace odra {

struct CorrectionMark
{
    QRect area;  // in the coordinates of the dialog drawn on
    bool right = false;
};

void paintCorrections(QPainter &painter, const QList<CorrectionMark> &marks);

// A transparent layer over a whole dialog that draws the marks; clicks go
// through it. Hidden while it holds no marks.
class CorrectionsOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit CorrectionsOverlay(QWidget *dialog);
    // Marks of widgets of the dialog: each area is mapped to the dialog.
    void addMark(const QWidget *target, bool right);
    void setMarks(const QList<CorrectionMark> &marks);
    const QList<CorrectionMark> &marks() const { return m_marks; }
    void clear() { setMarks({}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<CorrectionMark> m_marks;
};

// "Contrôle des réponses" (objectName "31004"): button "1" "&Afficher les
// corrections" closes with 1, button "2" "&Ne pas afficher les corrections"
// with 2.
class Controle_Reponses : public QDialog
{
    Q_OBJECT
public:
    explicit Controle_Reponses(QWidget *parent = nullptr);
    void reject() override {} // one of the two answers is needed
};

// Asks the question over parent: true while the learner keeps the corrections.
bool keepCorrections(QWidget *parent);

} // namespace odra
