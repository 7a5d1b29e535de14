#pragma once
// The training driver, history and free choice: their texts; the numbered
// ones are registered by registerTrainingTexts() at start-up.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Numbered texts of the follow-up question asked after the first series of a
// training period.
inline constexpr int kNextSeriesFamiliar = 12013; // "Veux-tu faire la \r\nsérie suivante ?"
inline constexpr int kNextSeriesTitle = 12014;    // "ODRA"
inline constexpr int kNextSeriesFormal = 12015;   // "Voulez-vous faire la \r\nsérie suivante ?"

// A series whose exercise is not in this version yet. %1: the series letter.
inline constexpr QStringView kSeriesNotAvailable =
    u"La série %1 n'est pas encore disponible dans cette version d'ODRA.\r\n"
    u"Elle arrivera avec une prochaine version.";
// Added when the training was about to run it: the learner stays where he or
// she is in the training.
inline constexpr QStringView kSeriesNotAvailableTraining =
    u"Le parcours n'avance pas : il reprendra à la série %1 dès qu'elle sera disponible.";

// The learner chosen a moment ago cannot be read from the roster (deleted
// from another workstation, or the roster given up while locked), or his or
// her place in the training is out of range.
inline constexpr QStringView kTrainingLearnerGone =
    u"La fiche de cet inscrit ne peut pas être lue dans le fichier des inscrits :\r\n"
    u"l'entraînement ne peut pas commencer.";
inline constexpr QStringView kTrainingPositionUnreadable =
    u"La position de cet inscrit dans l'entraînement est illisible (code %1).\r\n"
    u"L'entraînement ne peut pas commencer : faites vérifier sa fiche dans la visualisation des inscrits.";

// Puts the numbered texts above into the table of texts.
void registerTrainingTexts();

} // namespace odra::texts
