#pragma once
// A learner picks his or her name before a training, a replay from the
// history or a free choice. A learner already doing a series elsewhere is
// refused; on a local disk the busy flags are repaired first, since such a
// flag can only be left over from a run that ended badly.
//
// Run with exec(): kChosen + learner number, kCancelled (-2) when cancelled
// or nothing was selected, kRefused (-3) when the learner was refused or
// there is no roster.

#include "platform/prompts.h"
#include "roster/dialogs/identification_rules.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;

namespace odra {

class Iden_Nom : public QDialog
{
    Q_OBJECT

public:
    enum Mode : int { kTraining = 0, kHistory = 1, kFreeChoice = 2 };
    enum Result : int { kChosen = 1000, kCancelled = -2, kRefused = -3 };

    Iden_Nom(QWidget *parent, int mode);

    // Without a roster or without a learner, says so and returns at once.
    int exec() override;

public slots:
    void accept() override;
    void reject() override;

private:
    enum class Opening { Ready, NoRoster, NoLearner, Unreadable };

    void loadLearners();
    void nameTyped(const QString &typed);
    void selectionChanged();
    void forgetChoice();
    void showName(const QString &text);
    void say(const QString &title, QStringView text, Icon icon);

    int m_mode;
    Opening m_opening = Opening::Ready;
    QList<identification::Entry> m_entries;
    // Set while the dialog itself changes the edit or the selection, so that
    // neither change starts the other's handling.
    bool m_selectingFromTyping = false;
    bool m_showingName = false;

    QLineEdit *m_name = nullptr;
    QListWidget *m_list = nullptr;
};

} // namespace odra
