#pragma once
// The four-word choice (540): the three wrong words and the right one,
// sorted, in the list 541. Double-click (or Enter on) the right word to
// close it; a wrong one shows 542 until the selection changes.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;

namespace odra::exo_e {

class ChoiceE : public QDialog
{
public:
    ChoiceE(const QStringList &words, const QString &expected, bool formal, QWidget *parent);

    QListWidget *list() const { return m_list; }
    QLabel *wrongLabel() const { return m_wrong; }
    // As a double-click on the word at `row`.
    void choose(int row);
    void reject() override {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_expected;
    QListWidget *m_list;
    QLabel *m_wrong;
};

} // namespace odra::exo_e
