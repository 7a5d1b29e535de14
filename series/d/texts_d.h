/*
 * Holds Series D's fixed French texts as constexpr string views, with an enum giving the numbers
 * of those that have one. Most texts come as a familiar and a formal pair differing only in verb
 * forms. Line breaks are CRLF written into the strings, and several messages begin with one. Some
 * strings carry "%1" to fill, "&" marks, or a last character that is replaced.
 */
#pragma once
// Series D's own texts, written once, beside the series. Numbered texts keep
// their number as the value of their name; "\r\n" line breaks are stored as
// written and shown through displayText().

#include <QStringView>

#include <array>

namespace odra::exo_d::texts {

// Numbers of the texts (familiar form; the formal form is a few numbers on).
enum Id : int {
    // The formal numbers of explore, find, synonym, title and key word are the familiar ones plus
    // 5, as 1600 and 1605 show.
    ExploreFamiliar = 1600, FindFamiliar = 1601, SynonymFamiliar = 1602, TitleFamiliar = 1603,
    KeyWordFamiliar = 1604, ExploreFormal = 1605, FindFormal = 1606, SynonymFormal = 1607, TitleFormal = 1608,
    KeyWordFormal = 1609, WellPlayed = 1610, ExplorationOver = 1612, RightChoice = 1613, WrongChoice = 1614,
    // Try-again's formal form is one on from the familiar one.
    RightAnswer = 1615, TryAgainFamiliar = 1616, TryAgainFormal = 1617, TooLongFirst = 1618,
    ReplayReadFamiliar = 2796, ReplayCheckFamiliar = 2797, ReplayCluesFamiliar = 2798,
    ReplayPartFamiliar = 2799, ReplayClickPartFamiliar = 2800, ReplayRightPartFamiliar = 2801,
    // The replay read text's formal form is six on from the familiar one: 2796 and 2802.
    ReplayReadFormal = 2802,
};

// Caption of the exercise; the replay has its own caption below.
inline constexpr QStringView kCaption = u"Série D";
inline constexpr QStringView kReplayCaption = u"Série D — historique";

// Instruction 1502, by phase.
inline constexpr QStringView kExploreFamiliar =
    u"• Pour explorer le texte,\r\nclique sur la silhouette du texte.\r\n• Clique sur le texte\r\npour revenir à la silhouette.";
// Differs from the familiar form only in "cliquez" for "clique".
inline constexpr QStringView kExploreFormal =
    u"• Pour explorer le texte,\r\ncliquez sur la silhouette du texte.\r\n• Cliquez sur le texte\r\npour revenir à la silhouette.";
// The second sentence (about the help button) is cut while the button is hidden.
inline constexpr QStringView kFindFamiliar =
    u"Trouve l'endroit de la réponse\r\net clique dessus.\r\n\r\nSi tu veux une aide sur la question,\r\nclique sur le bouton Aide.";
// The formal counterpart; the sentence after the blank line is the one cut while the help button
// is hidden.
inline constexpr QStringView kFindFormal =
    u"Trouvez l'endroit de la réponse\r\net cliquez dessus.\r\n\r\nSi vous voulez une aide sur la question,\r\ncliquez sur le bouton Aide.";

// Choice dialog 1505.
inline constexpr QStringView kSynonymFamiliar = u"Clique sur la question synonyme.";
// Choice prompts come in parts and pictures, each with title and key-word forms, familiar and
// formal.
inline constexpr QStringView kSynonymFormal = u"Cliquez sur la question synonyme.";
inline constexpr QStringView kTitleFamiliar = u"Clique sur le TITRE de la partie en ROUGE.";
inline constexpr QStringView kTitleFormal = u"Cliquez sur le TITRE de la partie en ROUGE.";
inline constexpr QStringView kKeyWordFamiliar = u"Clique sur le MOT-CLÉ de la partie en ROUGE.";
inline constexpr QStringView kKeyWordFormal = u"Cliquez sur le MOT-CLÉ de la partie en ROUGE.";
inline constexpr QStringView kPictureTitleFamiliar = u"Clique sur le TITRE de l'image en ROUGE.";
inline constexpr QStringView kPictureTitleFormal = u"Cliquez sur le TITRE de l'image en ROUGE.";
inline constexpr QStringView kPictureKeyWordFamiliar = u"Clique sur le MOT-CLÉ de l'image en ROUGE.";
inline constexpr QStringView kPictureKeyWordFormal = u"Cliquez sur le MOT-CLÉ de l'image en ROUGE.";

// Message dialog 1495, kinds 0..6.
inline constexpr QStringView kWellPlayed = u"\r\nBien joué !";
// The leading CRLF of each message kind puts a blank line above its text.
inline constexpr QStringView kExplorationOver = u"\r\nFin du temps d'exploration.";
inline constexpr QStringView kRightChoice = u"\r\nC'était bien ça.";
inline constexpr QStringView kWrongChoice = u"\r\nCe n'était pas ça.";
inline constexpr QStringView kRightAnswer = u"\r\nBonne réponse";
inline constexpr QStringView kTryAgainFamiliar = u"\r\nCe n'était pas ça.\r\nRecommence.";
// Two lines after the blank one: the verdict, then "Recommencez".
inline constexpr QStringView kTryAgainFormal = u"\r\nCe n'était pas ça.\r\nRecommencez.";
// Kind 1: one drawn at random; "&" marks the verb ending ("z" in the formal form).
inline constexpr std::array<QStringView, 5> kTooLong{
    u"\r\nC'est trop long…\r\nIl ne faut pas tout lire.",
    u"\r\nC'est trop long…\r\nRepère& les différentes parties du texte.",
    u"\r\nC'est trop long…\r\nPense& à des réponses possibles.",
    u"\r\nC'est trop long…\r\nRepense& à l'organisation du texte.",
    u"\r\nC'est trop long…\r\nUtilise& les titres et les mots-clés.",
};

// Question group 1415; its last character becomes the question number.
inline constexpr QStringView kQuestionGroup = u"Question n° 1";
inline constexpr QStringView kHelpButton = u"&R";
inline constexpr QStringView kHelpTip = u"Aide : une autre façon de poser la question";
inline constexpr QStringView kClueBox = u"Indices";
inline constexpr QStringView kQuit = u"&Arrêter";
inline constexpr QStringView kOk = u"OK";
inline constexpr QStringView kContinue = u"&Continuer";
// Countdown label text before any time is counted.
inline constexpr QStringView kInitialCountdown = u"100 s";
inline constexpr QStringView kMessageCaption = u"Série D";
inline constexpr QStringView kChoiceCaption = u"Série D — choix";

// Leaving a free choice.
inline constexpr QStringView kQuitFamiliar = u"Veux-tu vraiment arrêter la série D ?\r\nRien ne sera enregistré.";
// The window test checks that the prompt shown on leaving a free choice starts "Voulez-vous
// vraiment arrêter".
inline constexpr QStringView kQuitFormal = u"Voulez-vous vraiment arrêter la série D ?\r\nRien ne sera enregistré.";

// Clues added to a zone after a right choice.
inline constexpr QStringView kTitleClue = u"• TITRE •\r\n";
// Markers framing a clue, with kClueEnd closing it.
inline constexpr QStringView kKeyWordClue = u"• MOT-CLÉ •\r\n";
inline constexpr QStringView kClueEnd = u"\r\n———\r\n";

// End dialog 1299.
inline constexpr QStringView kEndOfSeries = u"\r\nFin de la série D.";
// "%1" takes the number of questions found.
inline constexpr QStringView kEndScore = u"Questions trouvées : %1 sur 10.";
inline constexpr QStringView kEndOfReplay = u"\r\nFin de l'historique\r\nde la série D.";

// History mode.
inline constexpr QStringView kReplayReadFamiliar =
    u"\r\nQUESTIONS NON TROUVÉES.\r\n\r\n\r\nRelis bien cette question.\r\n\r\nQuand ce sera fait, appuie sur Continuer.";
inline constexpr QStringView kReplayReadFormal =
    u"\r\nQUESTIONS NON TROUVÉES.\r\n\r\n\r\nRelisez bien cette question.\r\n\r\nQuand ce sera fait, appuyez sur Continuer.";
// Starts with two line breaks, unlike the one-break messages above.
inline constexpr QStringView kReplayCheckFamiliar = u"\r\n\r\nVérifions que tu as bien compris la question.";
inline constexpr QStringView kReplayCheckFormal = u"\r\n\r\nVérifions que vous avez bien compris la question.";
// Ends with a no-break space before its line break.
inline constexpr QStringView kReplayClues = u"Voici des indices pour trouver la réponse :\u00A0\r\n";
inline constexpr QStringView kReplayPartFamiliar =
    u"Cherche maintenant la PARTIE DU TEXTE où est la réponse.\r\nAide-toi des indices et des mots-clés.\r\n";
inline constexpr QStringView kReplayPartFormal =
    u"Cherchez maintenant la PARTIE DU TEXTE où est la réponse.\r\nAidez-vous des indices et des mots-clés.\r\n";
inline constexpr QStringView kReplayClickPartFamiliar = u"Clique sur cette partie.";
inline constexpr QStringView kReplayClickPartFormal = u"Cliquez sur cette partie.";
// Confirms the part, then asks for the exact place.
inline constexpr QStringView kReplayRightPartFamiliar =
    u"\r\n\r\nC'est bien cette partie.\r\nTrouve maintenant l'endroit exact de la réponse.";
inline constexpr QStringView kReplayRightPartFormal =
    u"\r\n\r\nC'est bien cette partie.\r\nTrouvez maintenant l'endroit exact de la réponse.";
inline constexpr QStringView kNothingToReplay =
    u"Toutes les questions de ce dernier exercice avaient été trouvées : il n'y a rien à revoir.";

// Files.
inline constexpr QStringView kQuestionsUnreadable =
    u"Le fichier qui contient les QUESTIONS ne peut pas être ouvert…\r\n";
// Each file message ends with a line break.
inline constexpr QStringView kTextUnreadable = u"Le fichier qui contient le TEXTE ne peut pas être ouvert…\r\n";
inline constexpr QStringView kZonesUnreadable =
    u"Le fichier qui décrit la mise en page du texte ne peut pas être ouvert…\r\n";
// A parenthesised remark for a file that is damaged or incomplete.
inline constexpr QStringView kDamaged = u"(il est abîmé ou incomplet)\r\n";
// Message for a Series D history that cannot be read.
inline constexpr QStringView kHistoryUnreadable =
    u"L'historique de la série D ne peut pas être lu…\r\n";

} // namespace odra::exo_d::texts
