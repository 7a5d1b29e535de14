#pragma once
// The signal box (920) before each list: the signal group (923) on light
// blue, the list number "n/6" (928, "Déroulement"), what to do, "Continuer"
// (1, Enter) and, outside training, "Quitter" (1500), which asks first.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace odra::exo_c {

class SignalBox : public QDialog
{
public:
    // Ends with 1 to go on, kAbandoned when the learner leaves.
    SignalBox(const QString &signal, int listNumber, bool training, bool formal, bool female, QWidget *parent);

    QPushButton *continueButton() const { return m_continue; }
    QPushButton *quitButton() const { return m_quit; }
    void reject() override {} // Escape and close do not leave

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_formal;
    QPushButton *m_continue;
    QPushButton *m_quit;
};

} // namespace odra::exo_c
