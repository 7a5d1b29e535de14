/*
 * French texts of the end window as QStringView constants: the caption, the close button label,
 * and a title with words for each of three ends. These are the end of the run, of a training
 * period and of the whole training. The last two come in a formal and a familiar version. Lines
 * break with "\r\n".
 */
#pragma once
// The end window: its texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// End window: the end of the run, of a training period, of the whole training.
inline constexpr QStringView kEndWindowCaption = u"ODRA pour la famille";
// The '&' makes F the button's Alt shortcut.
inline constexpr QStringView kEndClose = u"&Fermer";
inline constexpr QStringView kEndRunTitle = u"À bientôt !";
inline constexpr QStringView kEndRunText =
    u"La séance d'ODRA est terminée.\r\nMerci, et à bientôt pour un nouvel entraînement !";
inline constexpr QStringView kEndPeriodTitle = u"Bravo"; // then ", <name> !" or " !"
inline constexpr QStringView kEndPeriodFormal =
    u"Votre entraînement est terminé pour aujourd'hui.\r\n"
    u"Revenez bientôt : c'est en vous entraînant souvent\r\nque vous lirez toujours mieux !";
// This must match the formal text except for the address. The end-window test rejects "vous" or
// "votre" here.
inline constexpr QStringView kEndPeriodFamiliar =
    u"Ton entraînement est terminé pour aujourd'hui.\r\n"
    u"Reviens bientôt : c'est en t'entraînant souvent\r\nque tu liras toujours mieux !";
inline constexpr QStringView kTrainingDoneTitle = u"Félicitations"; // then ", <name> !" or " !"
inline constexpr QStringView kTrainingDoneFormal =
    u"Vous avez terminé les 15 plans de votre entraînement :\r\ntout le parcours d'ODRA !\r\n"
    u"Gardez l'habitude de lire chaque jour.\r\nLes exercices au choix restent à votre disposition.";
inline constexpr QStringView kTrainingDoneFamiliar =
    u"Tu as terminé les 15 plans de ton entraînement :\r\ntout le parcours d'ODRA !\r\n"
    u"Garde l'habitude de lire chaque jour.\r\nLes exercices au choix restent à ta disposition.";

} // namespace odra::texts
