#pragma once
// Deleting learners: the choice of the learners (Nom_Suppression), one
// confirmation per learner (Question_Suppression) and the small window shown
// while the roster is rewritten (Etat_Suppression).

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace odra {

class Nom_Suppression : public QDialog
{
    Q_OBJECT

public:
    // Control ids, also their object names.
    enum Id : int {
        kOk = 1,
        kCancel = 2,
        kHelp = 998,
        kList = 5016,
    };

    // unused1 and unused2 are kept for the callers (they pass -1); drive is
    // the current drive. `transfer` would choose the diskette-transfer
    // variant, which this program does not offer: the dialog deletes either way.
    Nom_Suppression(QWidget *parent, int unused1, int drive, int unused2, bool unusedFlag, bool transfer);

    // Without a roster or an enrolled learner, says so and returns kCancel
    // without showing the dialog. Otherwise kOk once the chosen learners are
    // deleted (or when none was chosen), kCancel when the dialog is cancelled.
    int exec() override;

    int drive() const { return m_drive; }
    bool transfer() const { return m_transfer; }

public slots:
    void accept() override;
    void reject() override;

private:
    QList<int> selectedLearners() const;
    void deleteLearners(const QList<int> &learners);
    void help();

    int m_drive;
    bool m_transfer;
    QListWidget *m_list = nullptr;
};

// Asks, learner after learner, whether to delete him or her. Learners
// answered "no" are set to -1 in the array, which is kept by the caller.
class Question_Suppression : public QDialog
{
    Q_OBJECT

public:
    enum Id : int {
        kYes = 6,
        kNo = 7,
        kCancel = 2,
        kAll = 5161,
        kName = 5162,
        kWillBeDeleted = 5163,
        kPicture = 902,
    };

    // exec() returns kCancel when the user cancelled (delete nobody), else
    // QDialog::Accepted once every learner is answered or "&Tous" pressed.
    Question_Suppression(QWidget *parent, QList<int> &learners);

    // Index in the array of the learner asked about.
    int current() const { return m_current; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the next learner still to be asked about from index `from`, or
    // ends the dialog when there is none.
    void askFrom(int from);
    void showName(const QString &name);

    QList<int> &m_learners;
    int m_current = -1;
    QLineEdit *m_name = nullptr;
    QLabel *m_text = nullptr;
};

// Shown while the learners are deleted.
class Etat_Suppression : public QDialog
{
    Q_OBJECT

public:
    explicit Etat_Suppression(QWidget *parent);
    // Shows itself at once, painted, before the work starts.
    void showNow();
};

} // namespace odra
