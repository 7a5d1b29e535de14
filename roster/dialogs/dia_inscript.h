#pragma once
// Enrolment of a new learner, or change of an enrolled learner's identity.
// Run with exec(): kCancelled (2) when cancelled or refused, kStored + slot
// once a new learner is stored, kStored after an edit was written.

#include "records/roster_records.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace odra {

namespace enrolment {
struct Form;
}

class Dia_Inscript : public QDialog
{
    Q_OBJECT

public:
    enum Result : int { kCancelled = 2, kStored = 100 };

    // slot -1 enrols a new learner; a slot number edits that learner.
    Dia_Inscript(QWidget *parent, int slot);

    // A learner to edit who is no longer in the roster is reported here and
    // the dialog is not shown.
    int exec() override;

public slots:
    void accept() override;
    void reject() override;

private:
    void buildWindow();
    void fillFromStored();
    void yearChanged(const QString &year);
    void help();
    bool refuse(const QString &text, QWidget *focus);
    void tell(const QString &text);
    enrolment::Form form() const;
    void store(const enrolment::Form &form);

    int m_slot;
    QDate m_today;
    std::optional<Donnees_Nom> m_stored; // the learner edited, as read at opening
    bool m_filling = false;

    QLineEdit *m_familyName = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLabel *m_nameLimits = nullptr; // shown once a character was refused
    QLineEdit *m_birthYear = nullptr;
    QCheckBox *m_familiar = nullptr;
    QRadioButton *m_male = nullptr;
    QRadioButton *m_female = nullptr;
    QButtonGroup *m_sex = nullptr;
    QGroupBox *m_libraryFrame = nullptr;
    QRadioButton *m_youth = nullptr;
    QRadioButton *m_adult = nullptr;
    QLineEdit *m_date = nullptr;
};

} // namespace odra
