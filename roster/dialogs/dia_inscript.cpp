/*
 * Runs the enrolment form, either for a new learner (slot -1) or for an enrolled learner whose
 * record is read from the roster at opening; for such a learner the library choice is hidden.
 * Typing a birth year fills the familiar-address box from enrolment::defaultsForBirthYear and, for
 * a new learner, the library too. accept checks the household limit, then the typed form's first
 * fault. store then reads the learner again, builds the record with enrolment::learnerRecord and
 * writes it through Gestion::Rentre_Nom. The value passed to done tells the caller the outcome.
 */
#include "roster/dialogs/dia_inscript.h"

#include "platform/environment.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "platform/widgets/window_placement.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/dialogs/enrolment_rules.h"
#include "roster/gestion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace odra {

namespace {

QLineEdit *lineEdit(const QString &id, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(id);
    // The length limit is enforced by QLineEdit itself as the user types.
    edit->setMaxLength(maxLength);
    return edit;
}

// A frame holding one edit, titled like the field.
QGroupBox *framed(QStringView title, QWidget *field, QWidget *parent)
{
    auto *frame = new QGroupBox(title.toString(), parent);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(field);
    return frame;
}

// Returns a copy of the slot's record, so it outlives the local Gestion object. Gives nothing when
// the record read belongs to another learner or is not in use.
std::optional<Donnees_Nom> enrolledLearner(int slot)
{
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    const Donnees_Nom *record = roster.Action_Nom(slot, true);
    if (record->learner != slot || !record->inUse)
        return std::nullopt;
    return *record;
}

} // namespace

Dia_Inscript::Dia_Inscript(QWidget *parent, int slot)
    : QDialog(parent), m_slot(slot), m_today(env().clock().today())
{
    setObjectName(QStringLiteral("5505"));
    setWindowTitle(texts::kEnrolmentTitle.toString());
    buildWindow();
    centreOnFirstShow(this, m_familyName);
    // For an edit, fillFromStored then replaces this with the stored enrolment date.
    m_date->setText(enrolment::dateText(m_today));
    if (m_slot >= 0) {
        // When the learner is gone, m_stored stays empty; exec then reports it and does not show
        // the form.
        m_stored = enrolledLearner(m_slot);
        fillFromStored();
    }
}

void Dia_Inscript::buildWindow()
{
    m_familyName = lineEdit(QStringLiteral("5512"), Donnees_Nom::kNameLength, this);
    m_firstName = lineEdit(QStringLiteral("5506"), Donnees_Nom::kNameLength, this);
    m_birthYear = lineEdit(QStringLiteral("5507"), enrolment::kYearDigits, this);
    // Only digits can be typed; the length limit is enrolment::kYearDigits.
    m_birthYear->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // The width is fixed to eight zeros of the current font, whatever the limit on digits.
    m_birthYear->setMaximumWidth(m_birthYear->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    connect(m_birthYear, &QLineEdit::textChanged, this, &Dia_Inscript::yearChanged);

    m_familiar = new QCheckBox(texts::kFamiliarAddress.toString(), this);
    m_familiar->setObjectName(QStringLiteral("5018"));

    m_male = new QRadioButton(texts::kMale.toString(), this);
    m_male->setObjectName(QStringLiteral("5020"));
    m_female = new QRadioButton(texts::kFemale.toString(), this);
    m_female->setObjectName(QStringLiteral("5021"));
    // For a new learner neither radio starts checked, so form() reports sexChosen false until one
    // is picked.
    m_sex = new QButtonGroup(this);
    m_sex->addButton(m_male);
    m_sex->addButton(m_female);
    auto *sexFrame = new QGroupBox(texts::kSexFrame.toString(), this);
    auto *sexLayout = new QHBoxLayout(sexFrame);
    sexLayout->addWidget(m_male);
    sexLayout->addWidget(m_female);
    sexLayout->addStretch();

    // The library radios: light blue on light grey, as everywhere the
    // program names a library.
    m_youth = new QRadioButton(texts::kLevelYouth.toString(), this);
    m_youth->setObjectName(QStringLiteral("31024"));
    m_adult = new QRadioButton(texts::kLevelAdult.toString(), this);
    m_adult->setObjectName(QStringLiteral("31025"));
    m_libraryFrame = new QGroupBox(texts::kLibraryFrame.toString(), this);
    auto *libraryLayout = new QVBoxLayout(m_libraryFrame);
    // Both library radios get the same palette and margins.
    for (QRadioButton *radio : {m_youth, m_adult}) {
        QPalette look = radio->palette();
        look.setColor(QPalette::WindowText, colours::lightBlue);
        look.setColor(QPalette::Window, colours::lightGrey);
        radio->setPalette(look);
        radio->setBackgroundRole(QPalette::Window);
        radio->setAutoFillBackground(true);
        radio->setContentsMargins(6, 3, 6, 3);
        libraryLayout->addWidget(radio);
    }

    m_date = lineEdit(QStringLiteral("5025"), 49, this);
    // The date is shown only; it is never read back by form().
    m_date->setReadOnly(true);
    m_date->setFocusPolicy(Qt::NoFocus);

    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(framed(texts::kBirthYearFrame, m_birthYear, this));
    yearRow->addSpacing(12);
    yearRow->addWidget(m_familiar, 0, Qt::AlignBottom);
    yearRow->addStretch();

    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(texts::kEnrolmentDate.toString(), this));
    dateRow->addWidget(m_date, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                             | QDialogButtonBox::Help, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    // The Cancel button's object name matches kCancelled.
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("998"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Dia_Inscript::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Dia_Inscript::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &Dia_Inscript::help);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(framed(texts::kFamilyNameFrame, m_familyName, this));
    layout->addWidget(framed(texts::kFirstNameFrame, m_firstName, this));
    layout->addLayout(yearRow);
    layout->addWidget(sexFrame);
    layout->addWidget(m_libraryFrame);
    layout->addLayout(dateRow);
    layout->addSpacing(4);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

void Dia_Inscript::fillFromStored()
{
    if (!m_stored)
        return;
    m_filling = true; // the stored address is kept, whatever the year implies
    m_familyName->setText(m_stored->familyName);
    m_firstName->setText(m_stored->firstName);
    m_birthYear->setText(m_stored->birthYear);
    m_familiar->setChecked(m_stored->familiar);
    (m_stored->male ? m_male : m_female)->setChecked(true);
    (m_stored->library == kLibraryYouth ? m_youth : m_adult)->setChecked(true);
    m_filling = false;
    // The level is not changed here: a change of library would lose the
    // learner's place in the texts of the other one.
    m_youth->hide();
    m_adult->hide();
    m_libraryFrame->hide();
    m_date->setText(enrolment::dateText(m_stored->enrolment.toDate()));
}

int Dia_Inscript::exec()
{
    // An edit whose learner was not found at opening never shows the form. setResult keeps
    // result() equal to the returned kCancelled.
    if (m_slot >= 0 && !m_stored) {
        tell(texts::kLearnerGone.toString());
        setResult(kCancelled);
        return kCancelled;
    }
    return QDialog::exec();
}

void Dia_Inscript::yearChanged(const QString &year)
{
    // Setting the stored year in fillFromStored must not overwrite the stored familiar flag. An
    // empty year gives no defaults.
    if (m_filling || year.isEmpty())
        return;
    // The year is taken from the clock at each change rather than from m_today.
    const enrolment::AgeDefaults defaults = enrolment::defaultsForBirthYear(env().clock().today().year(), year.toInt());
    m_familiar->setChecked(defaults.familiar);
    if (m_slot < 0) // an edit keeps the stored level (its radios are hidden)
        (defaults.library == kLibraryYouth ? m_youth : m_adult)->setChecked(true);
}

enrolment::Form Dia_Inscript::form() const
{
    enrolment::Form form;
    form.familyName = m_familyName->text();
    form.firstName = m_firstName->text();
    form.birthYear = m_birthYear->text();
    form.familiar = m_familiar->isChecked();
    // sexChosen lets firstFault tell that no radio was picked, since male alone is false in that
    // case too.
    form.sexChosen = m_male->isChecked() || m_female->isChecked();
    form.male = m_male->isChecked();
    // Any state other than Youth checked, including nothing checked, gives kLibraryAdult.
    form.library = m_youth->isChecked() ? kLibraryYouth : kLibraryAdult;
    return form;
}

// Always returns false. The Stop message is shown first, then focus moves to the field at fault.
bool Dia_Inscript::refuse(const QString &text, QWidget *focus)
{
    env().prompts().inform(texts::kEnrolmentCheckTitle.toString(), text, Icon::Stop, this);
    focus->setFocus(Qt::OtherFocusReason);
    return false;
}

void Dia_Inscript::tell(const QString &text)
{
    // Before the dialog is shown, as when exec reports a vanished learner, the message is parented
    // to the caller's widget.
    env().prompts().inform(texts::kEnrolmentTitle.toString(), text, Icon::Stop, isVisible() ? this : parentWidget());
}

void Dia_Inscript::accept()
{
    // The household limit applies only to new learners. It is checked before the form, and a full
    // household closes the dialog instead of leaving it open.
    if (m_slot < 0 && Compte_Inscription() >= kMaxLearners) {
        tell(texts::text(texts::Id::HouseholdFull));
        done(kCancelled);
        return;
    }
    const enrolment::Form typed = form();
    const QString incomplete = texts::kDataIncomplete.toString();
    // Only the first fault is refused, and the dialog stays open for correction. Only Fault::None
    // reaches store.
    switch (enrolment::firstFault(typed)) {
    case enrolment::Fault::FamilyNameMissing: refuse(incomplete, m_familyName); return;
    case enrolment::Fault::FirstNameMissing: refuse(incomplete, m_firstName); return;
    case enrolment::Fault::BirthYearIncomplete: refuse(incomplete, m_birthYear); return;
    case enrolment::Fault::BirthYearTooEarly: refuse(texts::kBirthYearTooEarly.toString(), m_birthYear); return;
    case enrolment::Fault::SexMissing: refuse(incomplete, m_male); return;
    case enrolment::Fault::None: break;
    }
    store(typed);
}

void Dia_Inscript::store(const enrolment::Form &typed)
{
    // Stays empty for a new learner, which learnerRecord receives as no existing record.
    std::optional<Donnees_Nom> current;
    if (m_slot >= 0) {
        // Read again: a training done meanwhile elsewhere must be kept.
        current = enrolledLearner(m_slot);
        if (!current) {
            tell(texts::kLearnerGone.toString());
            done(kCancelled);
            return;
        }
    }
    // Builds the record to write from the typed form, the opening date and, for an edit, the
    // freshly read record.
    Donnees_Nom record = enrolment::learnerRecord(typed, m_today, current);

    std::int32_t status = 0;
    Gestion roster(this, status);
    // Edits pass their slot; a new learner passes -1, and a non-negative answer is then the slot
    // given.
    const int answer = roster.Rentre_Nom(record, m_slot);
    if (m_slot >= 0) {
        // 0: nothing written (a duplicate, already told, or a roster given up).
        done(answer == kNoNewSlot ? kStored : kCancelled);
        return;
    }
    // A new learner gets its results-store entry, then the result kStored plus the slot; slot 3,
    // for example, gives 103.
    if (answer >= 0) {
        Resultat().Ajoute_Travail(answer);
        done(kStored + answer);
        return;
    }
    // Only the disk-full answer is reported here; any other negative answer also ends in
    // kCancelled.
    if (answer == kDiskFull)
        tell(texts::kEnrolmentDiskFull.toString());
    done(kCancelled); // a duplicate has already been told
}

// Gives kCancelled rather than QDialog's 0, so callers test one value for every cancel.
void Dia_Inscript::reject() { done(kCancelled); }

// Opens the topic "gestion" with the second argument "1".
void Dia_Inscript::help() { showHelp(QStringLiteral("gestion"), QStringLiteral("1")); }

} // namespace odra
