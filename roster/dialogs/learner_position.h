#pragma once
// What the position and follow-up windows say about a learner, worked out
// apart from the windows: plain functions of the roster record.

#include "records/roster_records.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace odra::position {

// "NOM Prénom", as the deletion and position lists show a learner.
QString listName(const Donnees_Nom &learner);
// "Prénom NOM", as the follow-up window shows a learner.
QString followUpName(const Donnees_Nom &learner);

// The accumulated training time: "58 mn.", or "1 h 1 mn." past an hour.
QString trainingTimeText(double seconds);
// The plan under way ("1" for the first), or "FINI !".
QString planText(const Donnees_Nom &learner);
// The letter of the next series, or "BRAVO !".
QString nextSeriesText(const Donnees_Nom &learner);
// The date of the last series done, day/month/year, or "Début".
QString lastPassageText(const Donnees_Nom &learner);

// A series' chart is offered once the cycle has passed that series.
bool chartAvailable(char series, int completedPlans, int nextSeries);

// "Adulte" or "Jeunesse".
QString libraryName(int level);

struct LastTraining
{
    QString text;          // "Aujourd'hui.", "Hier.", "Il y a 3 jours." or "Début"
    bool longAgo = false;  // more than eight days without training
};
LastTraining lastTraining(const Donnees_Nom &learner, QDate today);

// The enrolled learners in slot order, each with its slot as learner number;
// nullopt when the roster could not be opened (the user gave up on a locked
// file, or it cannot be opened at all: then, with tell, the user has been
// told why). Without a roster file the list is empty and no file is created.
std::optional<QList<Donnees_Nom>> enrolledLearners(bool tell = true);
// The same sorted by "NOM Prénom" the French way (accents and case aside).
void sortByListName(QList<Donnees_Nom> &learners);

} // namespace odra::position
