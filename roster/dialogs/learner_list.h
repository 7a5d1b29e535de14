#pragma once
// The list of enrolled learners the deletion and position dialogs offer, and
// what the dialogs say when there is nobody to list.

class QListWidget;
class QString;
class QWidget;

namespace odra {

// Fills the list with the enrolled learners, "NOM Prénom" in French order,
// each with his or her number as the item's Qt::UserRole data. Otherwise
// the list is left empty: Nobody (no learner yet) or Unreadable (the roster
// could not be read; the user has been told or gave up).
enum class LearnerListFill { Filled, Nobody, Unreadable };
LearnerListFill fillWithEnrolledLearners(QListWidget *list);

// Message 5999, "no learner yet", over owner.
void tellNoLearnerYet(QWidget *owner, const QString &title);
// Fills the list; false after telling why there is nobody to list.
bool fillOrTell(QListWidget *list, QWidget *owner, const QString &title);

} // namespace odra
