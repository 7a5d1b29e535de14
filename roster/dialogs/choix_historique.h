#pragma once
// The choice of a series to replay from the learner's history: one button per
// series whose training history file exists. exec() returns the id of the
// button pressed, or kCancel (also for Escape and the close box).

#include <QDialog>

class QLabel;
class QPushButton;

namespace odra {

class Choix_Historique : public QDialog
{
    Q_OBJECT

public:
    // Button ids, also their object names.
    enum Result : int {
        kSeriesA = 56,
        kSeriesB = 55,
        kSeriesD = 53,
        kSeriesE = 51,
        kSeriesF = 61,
        kCancel = 2,
    };

    Choix_Historique(QWidget *parent, int learner);

    int learner() const { return m_learner; }

public slots:
    void reject() override;

private:
    int m_learner;
};

} // namespace odra
