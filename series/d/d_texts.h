#pragma once
// Series D's texts. The numbered ones (the number is the constant's value)
// are registered by registerSeriesDTexts() and read with texts::text(number);
// the others are named constants. "\r\n" line breaks are kept as stored and
// shown through displayText().

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Numbered texts: familiar form, the formal form a few numbers on.
inline constexpr int kSeriesDExploreFamiliar = 1600;
inline constexpr int kSeriesDFindFamiliar = 1601;
inline constexpr int kSeriesDSynonymFamiliar = 1602;
inline constexpr int kSeriesDTitleFamiliar = 1603;
inline constexpr int kSeriesDKeyWordFamiliar = 1604;
inline constexpr int kSeriesDExploreFormal = 1605;
inline constexpr int kSeriesDFindFormal = 1606;
inline constexpr int kSeriesDSynonymFormal = 1607;
inline constexpr int kSeriesDTitleFormal = 1608;
inline constexpr int kSeriesDKeyWordFormal = 1609;
inline constexpr int kSeriesDWellPlayed = 1610;
inline constexpr int kSeriesDExplorationOver = 1612;
inline constexpr int kSeriesDRightChoice = 1613;
inline constexpr int kSeriesDWrongChoice = 1614;
inline constexpr int kSeriesDRightAnswer = 1615;
inline constexpr int kSeriesDTryAgainFamiliar = 1616;
inline constexpr int kSeriesDTryAgainFormal = 1617;
inline constexpr int kSeriesDReplayReadFamiliar = 2796;
inline constexpr int kSeriesDReplayCheckFamiliar = 2797;
inline constexpr int kSeriesDReplayClues = 2798;
inline constexpr int kSeriesDReplayPartFamiliar = 2799;
inline constexpr int kSeriesDReplayClickPartFamiliar = 2800;
inline constexpr int kSeriesDReplayRightPartFamiliar = 2801;
inline constexpr int kSeriesDReplayReadFormal = 2802;
inline constexpr int kSeriesDReplayCheckFormal = 2803;
inline constexpr int kSeriesDReplayPartFormal = 2805;
inline constexpr int kSeriesDReplayClickPartFormal = 2806;
inline constexpr int kSeriesDReplayRightPartFormal = 2807;
// Kind 1 of the message dialog: five texts from this number on, one drawn
// at random; "&" marks the verb ending ("z" in the formal form).
inline constexpr int kSeriesDTooLongFirst = 1618;
inline constexpr int kSeriesDTooLongCount = 5;
// The clue line of the history mode is the same in both forms.
inline constexpr int kSeriesDReplayCluesFormal = 2804;

void registerSeriesDTexts();

inline constexpr QStringView kSeriesDCaption =
    u"Série D";
inline constexpr QStringView kSeriesDReplayCaption =
    u"Série D — historique";
inline constexpr QStringView kSeriesDPictureTitleFamiliar =
    u"Clique sur le TITRE de l'image en ROUGE.";
inline constexpr QStringView kSeriesDPictureTitleFormal =
    u"Cliquez sur le TITRE de l'image en ROUGE.";
inline constexpr QStringView kSeriesDPictureKeyWordFamiliar =
    u"Clique sur le MOT-CLÉ de l'image en ROUGE.";
inline constexpr QStringView kSeriesDPictureKeyWordFormal =
    u"Cliquez sur le MOT-CLÉ de l'image en ROUGE.";
inline constexpr QStringView kSeriesDQuestionGroup =
    u"Question n° 1";
inline constexpr QStringView kSeriesDHelpButton =
    u"&R";
inline constexpr QStringView kSeriesDHelpTip =
    u"Aide\u00A0: une autre façon de poser la question";
inline constexpr QStringView kSeriesDClueBox =
    u"Indices";
inline constexpr QStringView kSeriesDQuit =
    u"&Quitter"; // Alt+Q, as in every series
inline constexpr QStringView kSeriesDOk =
    u"OK";
inline constexpr QStringView kSeriesDContinue =
    u"&Continuer";
inline constexpr QStringView kSeriesDInitialCountdown =
    u"100 s";
inline constexpr QStringView kSeriesDMessageCaption =
    u"Série D";
inline constexpr QStringView kSeriesDChoiceCaption =
    u"Série D — choix";
inline constexpr QStringView kSeriesDTitleClue =
    u"• TITRE •\r\n";
inline constexpr QStringView kSeriesDKeyWordClue =
    u"• MOT-CLÉ •\r\n";
inline constexpr QStringView kSeriesDClueEnd =
    u"\r\n———\r\n";
inline constexpr QStringView kSeriesDEndOfSeries =
    u"\r\nFin de la série D.";
inline constexpr QStringView kSeriesDEndScore =
    u"Questions trouvées\u00A0: %1 sur 10.";
inline constexpr QStringView kSeriesDEndOfReplay =
    u"\r\nFin de l'historique\r\nde la série D.";
inline constexpr QStringView kSeriesDNothingToReplay =
    u"Toutes les questions de ce dernier exercice avaient été trouvées\u00A0: il n'y a rien à revoir.";
inline constexpr QStringView kSeriesDQuestionsUnreadable =
    u"Le fichier qui contient les QUESTIONS ne peut pas être ouvert…\r\n";
inline constexpr QStringView kSeriesDTextUnreadable =
    u"Le fichier qui contient le TEXTE ne peut pas être ouvert…\r\n";
inline constexpr QStringView kSeriesDZonesUnreadable =
    u"Le fichier qui décrit la mise en page du texte ne peut pas être ouvert…\r\n";
inline constexpr QStringView kSeriesDDamaged =
    u"(il est abîmé ou incomplet)\r\n";
inline constexpr QStringView kSeriesDHistoryUnreadable =
    u"L'historique de la série D ne peut pas être lu…\r\n";

} // namespace odra::texts
