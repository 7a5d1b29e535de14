#pragma once
// The announcement before each presentation ("Première présentation."):
// light yellow on light blue in an 8-pixel light-blue frame, centred over
// the exercise; Enter or its button closes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace odra::exo_b {

class Message_B : public QDialog
{
public:
    Message_B(const QString &text, QWidget *parent);
    QString text() const;
    QPushButton *button() const { return m_button; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text;
    QPushButton *m_button;
};

} // namespace odra::exo_b
