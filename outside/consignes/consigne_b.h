#pragma once
// Our own instruction dialog of each series (outside library consignes).

#include <QDialog>

namespace odra {

// seriesIndex: 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 T; addressCode: 0 and 1 formal,
// 2 and 3 familiar; history: the instructions of a replay. exec() returns 1
// when the learner starts the exercise, 0 when he or she goes back.
// Series T reads the learner's library in the roster: the adult variant has
// its own instructions.
class Consigne_B : public QDialog
{
    Q_OBJECT
public:
    Consigne_B(QWidget *parent, int seriesIndex, int addressCode, int learner, bool history);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_series;
    int m_address;
    int m_learner;
    bool m_history;
};

} // namespace odra
