#pragma once
// The choice dialog 1505: an instruction (1417) and a list (1416) whose line
// under the pointer is highlighted; a click, or Enter, chooses.

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace odra::exo_d {

class ChoiceD : public QDialog
{
public:
    // The dialog ends with the row chosen + 1.
    ChoiceD(const QString &instruction, const QStringList &items, QWidget *parent);
    QListWidget *list() const { return m_list; }
    void choose(int row);
    void reject() override {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QListWidget *m_list;
};

} // namespace odra::exo_d
