/*
 * Fills a list widget with the enrolled learners, sorted as a list box would sort them, and warns
 * the user when nobody is enrolled. The roster is read through position::enrolledLearners.
 */
#include "roster/dialogs/learner_list.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "roster/dialogs/learner_position.h"

#include <QListWidget>

namespace odra {

LearnerListFill fillWithEnrolledLearners(QListWidget *list)
{
    // The list is cleared first, so every result other than Filled leaves it empty.
    list->clear();
    std::optional<QList<Donnees_Nom>> learners = position::enrolledLearners();
    if (!learners)
        return LearnerListFill::Unreadable;
    if (learners->isEmpty())
        return LearnerListFill::Nobody;
    position::sortByListName(*learners);
    for (const Donnees_Nom &learner : std::as_const(*learners)) {
        auto *item = new QListWidgetItem(position::listName(learner), list);
        // The number stored is the learner's roster slot, since enrolledLearners sets it.
        item->setData(Qt::UserRole, learner.learner);
    }
    return LearnerListFill::Filled;
}

bool fillOrTell(QListWidget *list, QWidget *owner, const QString &title)
{
    const LearnerListFill fill = fillWithEnrolledLearners(list);
    // A roster that cannot be read is not an empty household.
    if (fill == LearnerListFill::Nobody)
        tellNoLearnerYet(owner, title);
    // An unreadable roster also returns false, but without the warning.
    return fill == LearnerListFill::Filled;
}

void tellNoLearnerYet(QWidget *owner, const QString &title)
{
    env().prompts().inform(title, texts::text(texts::Id::NoLearnerYet), Icon::Warning, owner);
}

} // namespace odra
