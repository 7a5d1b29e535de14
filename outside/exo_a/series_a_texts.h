/*
 * Holds the French texts of Series A as QStringView constants. Instructions come in pairs, a
 * familiar and a formal form of address. Line breaks are written as \r\n. Texts with %1 and %2 are
 * filled in order by QString::arg after toString.
 */
#pragma once
// Series A: its texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Caption of a normal series; the next one is used for a replay.
inline constexpr QStringView kSeriesACaption = u"Série A";
inline constexpr QStringView kSeriesAReplayCaption = u"Série A — historique";
// Two placeholders, filled in order.
inline constexpr QStringView kSeriesAProgress = u"liste %1 sur %2";
// %1 receives the span in characters and %2 the display time in milliseconds.
inline constexpr QStringView kSeriesAConditions = u"Empan : %1 caractères — Affichage : %2 ms";

// What to do, in both forms of address.
inline constexpr QStringView kSeriesAIntroFamiliar =
    u"Fixe bien la croix au centre : un mot va apparaître très vite à sa place.\r\n"
    u"Tape ensuite le mot que tu as vu et appuie sur Entrée.\r\n"
    u"Quand tu es prêt, clique sur « Commencer ».";
// Formal counterpart of the familiar introduction above, with the same three lines.
inline constexpr QStringView kSeriesAIntroFormal =
    u"Fixez bien la croix au centre : un mot va apparaître très vite à sa place.\r\n"
    u"Tapez ensuite le mot que vous avez vu et appuyez sur Entrée.\r\n"
    u"Quand vous êtes prêt, cliquez sur « Commencer ».";
// Replay introduction. It tells the learner the words and times are those of the first exercise.
inline constexpr QStringView kSeriesAReplayIntroFamiliar =
    u"Tu vas revoir les mêmes mots, montrés aussi longtemps que la première fois.\r\n"
    u"Fixe la croix, tape le mot que tu as vu et appuie sur Entrée.";
inline constexpr QStringView kSeriesAReplayIntroFormal =
    u"Vous allez revoir les mêmes mots, montrés aussi longtemps que la première fois.\r\n"
    u"Fixez la croix, tapez le mot que vous avez vu et appuyez sur Entrée.";
// Shown during fixation, in each form of address.
inline constexpr QStringView kSeriesALookFamiliar = u"Regarde la croix...";
inline constexpr QStringView kSeriesALookFormal = u"Regardez la croix...";
// Shown when the answer is awaited.
inline constexpr QStringView kSeriesATypeFamiliar = u"Tape le mot que tu as vu, puis appuie sur Entrée.";
inline constexpr QStringView kSeriesATypeFormal = u"Tapez le mot que vous avez vu, puis appuyez sur Entrée.";

// The & before a letter marks the keyboard mnemonic of a Qt button label. This applies to all four
// button texts.
inline constexpr QStringView kSeriesAStart = u"&Commencer";
inline constexpr QStringView kSeriesANextList = u"Liste &suivante";
inline constexpr QStringView kSeriesAFinish = u"&Terminer";
inline constexpr QStringView kSeriesAQuit = u"&Arrêter";

// Feedback after each word.
inline constexpr QStringView kSeriesARight = u"Bien vu !";
// %1 receives the expected word when the answer was wrong.
inline constexpr QStringView kSeriesAWrong = u"Il fallait lire : « %1 »";
// In a replay, these two texts add whether the first exercise's answer to the same word was right.
inline constexpr QStringView kSeriesAFirstTimeRight = u"(la première fois : juste)";
inline constexpr QStringView kSeriesAFirstTimeWrong = u"(la première fois : faux)";

// After a list, and at the end.
inline constexpr QStringView kSeriesAListScore = u"Liste %1 : %2 mot(s) juste(s) sur %3.";
// Replay counterpart of the list score: how the same list went the first time.
inline constexpr QStringView kSeriesAListScoreFirst = u"La première fois : %1 sur %2.";
// The message for a success, which makes the next list harder.
inline constexpr QStringView kSeriesAHarder = u"Bravo ! La liste suivante sera un peu plus difficile.";
// The message for a failure, which makes the next list easier.
inline constexpr QStringView kSeriesAEasier = u"La liste suivante sera un peu plus facile.";
// The message for a single error, which keeps the conditions.
inline constexpr QStringView kSeriesASame = u"La liste suivante se fera dans les mêmes conditions.";
// %1 receives the lists without error and %2 the number of lists.
inline constexpr QStringView kSeriesAFinished = u"Série terminée : %1 liste(s) sans faute sur %2.";
// Replay counterpart of the final score.
inline constexpr QStringView kSeriesAFinishedFirst = u"La première fois : %1 liste(s) sans faute sur %2.";

// Quitting saves nothing: runSeriesA returns kAbandoned before any save when the window does not
// end with 1.
inline constexpr QStringView kSeriesAQuitFamiliar =
    u"Veux-tu vraiment arrêter la série A ?\r\nRien ne sera enregistré.";
inline constexpr QStringView kSeriesAQuitFormal =
    u"Voulez-vous vraiment arrêter la série A ?\r\nRien ne sera enregistré.";

// File problems: the reason or the path follows.
inline constexpr QStringView kSeriesAWordListUnreadable =
    u"La liste des mots de la série A ne peut pas être lue (%1) :\r\n";
// loadWordList inserts this or a decode reason into the %1 of the text above, then appends the
// path.
inline constexpr QStringView kSeriesAWordListMissing = u"fichier introuvable";
// Used when the decoded list has fewer words than one list needs.
inline constexpr QStringView kSeriesAWordListTooSmall = u"trop peu de mots";
// loadHistory appends the history path to this text.
inline constexpr QStringView kSeriesAHistoryUnreadable =
    u"L'historique de la série A est introuvable ou abîmé ; il ne peut pas être rejoué :\r\n";

} // namespace odra::texts
