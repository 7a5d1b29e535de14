#pragma once
// Asked while the adult activities show their corrections, and the reminder
// that nothing has been chosen yet.

#include <QDialog>

namespace odra {

// "25070": button "1" keeps the corrections, button "2" stops them.
class CorrectionsChoice : public QDialog
{
    Q_OBJECT
public:
    explicit CorrectionsChoice(QWidget *parent = nullptr);
    void reject() override {} // one of the two answers is needed
};
// True while the learner keeps the corrections.
bool keepAdultCorrections(QWidget *parent);

// "25089": nothing has been chosen yet.
void showNothingSelected(QWidget *parent);

} // namespace odra
