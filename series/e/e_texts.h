#pragma once
// Series E's texts. The numbered ones (the number is the constant's value)
// are registered by registerSeriesETexts() and read with texts::text(number);
// the others are named constants. "\r\n" line breaks are kept as stored and
// shown through displayText().

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Help titles, one per help kind from this number on.
inline constexpr int kSeriesEHelpTitleFirst = 550;
inline constexpr int kSeriesERelatedInRed = 557;
inline constexpr int kSeriesEFollowingWordsShown = 558;
// Comment texts, one per comment kind from this number on.
inline constexpr int kSeriesECommentFirst = 590;
inline constexpr int kSeriesEFourWordChoice = 602;
// "%" becomes "z" or nothing (formal, familiar).
inline constexpr int kSeriesENotThatOne = 542;
// "%" becomes "vous avez" or "tu as".
inline constexpr int kSeriesEProposed = 582;
inline constexpr int kSeriesEPoints = 273;

void registerSeriesETexts();

inline constexpr QStringView kSeriesECaption = u"Série E";
inline constexpr QStringView kSeriesEReplayCaption = u"Série E — historique";
inline constexpr QStringView kSeriesEStart = u"&Commencer cet exercice";
inline constexpr QStringView kSeriesELeave = u"&Sortir de cet exercice";
inline constexpr QStringView kSeriesEHelpCount = u"Nb d’aides\u00A0:";
inline constexpr QStringView kSeriesECountdownInitial = u"2 min 0 s";
inline constexpr QStringView kSeriesEProposalsLabel = u"Mots proposés";
inline constexpr QStringView kSeriesEAnswerLabel = u"Tape le mot qui manque, puis Entrée\u00A0:";
inline constexpr QStringView kSeriesEAnswerLabelFormal = u"Tapez le mot qui manque, puis Entrée\u00A0:";
inline constexpr QStringView kSeriesEChoiceCaption = u"Choix du mot";
inline constexpr QStringView kSeriesEChoiceFamiliar = u"Le temps ou les essais sont épuisés. Double-clique sur le mot qui manque.";
inline constexpr QStringView kSeriesEChoiceFormal = u"Le temps ou les essais sont épuisés. Double-cliquez sur le mot qui manque.";
inline constexpr QStringView kSeriesECommentCaption = u"Ta proposition";
inline constexpr QStringView kSeriesECommentCaptionFormal = u"Votre proposition";
inline constexpr QStringView kSeriesEAfter = u"au bout de ";
inline constexpr QStringView kSeriesESeconds = u" s";
inline constexpr QStringView kSeriesENext = u"&Suivant";
inline constexpr QStringView kSeriesEPrevious = u"&Précédent";
inline constexpr QStringView kSeriesEProposalNumber = u"Proposition n°";
inline constexpr QStringView kSeriesEHelpAsked = u"Aide demandée après cette proposition";
inline constexpr QStringView kSeriesEClose = u"&Fermer";
// Replay check boxes, in help-kind order.
inline constexpr QStringView kSeriesEReplayHelps[7] = {u"Réseau", u"Présence", u"Mots suivants", u"Nature",
                                                       u"Genre/Nombre", u"Synonymes", u"Silhouette"};

// Files.
inline constexpr QStringView kSeriesEHelpUnreadable =
    u"Le fichier qui contient les aides ne peut pas être ouvert…";
inline constexpr QStringView kSeriesETextUnreadable =
    u"Le fichier du texte de la série E ne peut pas être lu\u00A0: ";
inline constexpr QStringView kSeriesEHelpDamaged =
    u"Le fichier des aides de la série E est incomplet ou abîmé\u00A0: ";
inline constexpr QStringView kSeriesENoHistory =
    u"Il n’y a pas encore d’exercice de la série E à revoir.";
inline constexpr QStringView kSeriesEHistoryDamaged =
    u"L’historique de la série E est incomplet ou abîmé\u00A0: ";

} // namespace odra::texts
