#pragma once
// Our own instruction dialog of each series (outside library consignes).

#include <QDialog>

namespace odra {

// seriesIndex: 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 T; addressCode: 0 and 1 formal,
// 2 and 3 familiar; history: the instructions of a replay. exec() returns 1
// when the learner starts the exercise.
class Consigne_B : public QDialog
{
    Q_OBJECT
public:
    Consigne_B(QWidget *parent, int seriesIndex, int addressCode, int learner, bool history);

private:
    int m_series;
    int m_address;
    int m_learner;
    bool m_history;
};

} // namespace odra
