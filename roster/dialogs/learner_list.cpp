#include "roster/dialogs/learner_list.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "roster/dialogs/learner_position.h"

#include <QListWidget>

namespace odra {

bool fillWithEnrolledLearners(QListWidget *list)
{
    list->clear();
    std::optional<QList<Donnees_Nom>> learners = position::enrolledLearners();
    if (!learners || learners->isEmpty())
        return false;
    position::sortByListName(*learners);
    for (const Donnees_Nom &learner : std::as_const(*learners)) {
        auto *item = new QListWidgetItem(position::listName(learner), list);
        item->setData(Qt::UserRole, learner.learner);
    }
    return true;
}

void tellNoLearnerYet(QWidget *owner, const QString &title)
{
    env().prompts().inform(title, texts::text(texts::Id::NoLearnerYet), Icon::Warning, owner);
}

} // namespace odra
