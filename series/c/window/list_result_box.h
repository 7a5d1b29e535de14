#pragma once
// The list result box (931) after each list: the signal group (943), the
// missed signals (950) out of their number (639), the missed synonyms (969)
// out of theirs (638), light green at 0 and light red otherwise, the items
// taken for the signal (944) and for a synonym (945), one per line in light
// red, the picture of the list number (17001 to 17006), "Continuer" (1).

#include "series/c/scoring.h"

#include <QDialog>

class QPushButton;

namespace odra::exo_c {

class ListResultBox : public QDialog
{
public:
    ListResultBox(const QString &signal, int listNumber, const ListTally &tally, QWidget *parent);

    QPushButton *continueButton() const { return m_continue; }
    void reject() override {} // answered by its button only

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_continue;
};

} // namespace odra::exo_c
