#pragma once
// The end dialog 1299, and the question asked before leaving a free choice.

#include <QDialog>
#include <QString>

class QPushButton;

namespace odra::exo_d {

// The end of the series (1299); ends with 1.
class EndD : public QDialog
{
public:
    EndD(const QString &text, QWidget *parent);
    QPushButton *button() const { return m_button; }
    void reject() override {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_button;
};


} // namespace odra::exo_d
