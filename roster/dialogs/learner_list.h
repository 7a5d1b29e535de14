#pragma once
// The list of enrolled learners the deletion and position dialogs offer, and
// what the dialogs say when there is nobody to list.

class QListWidget;
class QString;
class QWidget;

namespace odra {

// Fills the list with the enrolled learners, "NOM Prénom" in French order,
// each with his or her number as the item's Qt::UserRole data. False, the
// list left empty, when there is nobody or the roster could not be read.
bool fillWithEnrolledLearners(QListWidget *list);

// Message 5999, "no learner yet", over owner.
void tellNoLearnerYet(QWidget *owner, const QString &title);

} // namespace odra
