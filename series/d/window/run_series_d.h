#pragma once
// Series D from start to end with the clock and the random generator given:
// what Execute_Serie_D does, open to tests.

#include "platform/clock.h"

#include <QDialog>
#include <QRandomGenerator>

class QWidget;

namespace odra::exo_d {

struct Request
{
    int library = 1;
    int learner = 0;
    int text = 0;
    bool zoneSet = false;
    bool training = false;
    bool history = false; // `text` is then ignored: it comes from the history
};

// The outer full-screen dialog: the four bands on white; once shown it runs
// the exercise dialog and ends with its result.
class Serie_D_Frame : public QDialog
{
public:
    Serie_D_Frame(std::function<int(QWidget *)> exercise, QWidget *parent);
    void reject() override {}

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::function<int(QWidget *)> m_exercise;
    bool m_started = false;
};

int runSeriesD(const Request &request, const Clock &clock, QRandomGenerator &random, QWidget *parent);

} // namespace odra::exo_d
