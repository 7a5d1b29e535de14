#pragma once
// The comment on a proposal (580): "tu as proposé :" / "vous avez proposé :"
// 582, the word 583, the comment 581 on green (right), red (wrong) or blue
// (the others). Shown at the bottom of the screen with the pointer on OK;
// only OK closes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace odra::exo_e {

class CommentE : public QDialog
{
public:
    CommentE(const QString &word, int comment, bool formal, QWidget *parent);

    QPushButton *button() const { return m_ok; }
    QColor colour() const { return m_colour; }
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *m_ok;
    QColor m_colour;
};

} // namespace odra::exo_e
