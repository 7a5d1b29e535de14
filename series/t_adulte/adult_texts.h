#pragma once
// Series T adult: its texts; the numbered ones are registered by
// registerSeriesTAdultTexts() at start-up.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Numbered texts of the adult activities.
inline constexpr int kAdultInstructionHeading = 11502; // "CONSIGNE"
inline constexpr int kAdultInstruction = 11503;        // the key-words instruction, first run (formal)
inline constexpr int kAdultNothingSelected = 25089;    // "Rien n'a encore été sélectionné..."

// Messages of the adult series, familiar then formal, for the modes 3 to 6
// (modes 0 to 2 read as in the youth question phase).
inline constexpr QStringView kAdultMessages[4][2] = {
    {u"\rTu dois cliquer sur au moins UN mot-clé...", u"\r\nVous devez cliquer sur au moins UN mot-clé..."},
    {u"\r\nTu dois cliquer sur SEPT mots-clés...", u"\r\nVous devez cliquer sur SEPT mots-clés..."},
    {u"\r\nIl n'y a encore rien à réorganiser.", u"\r\nIl n'y a encore rien à réorganiser."},
    {u"\r\nTu dois cliquer AU MAXIMUM sur TROIS mots-clés...",
     u"\r\nVous devez cliquer AU MAXIMUM sur TROIS mots-clés..."},
};

// Phrases chosen by the form of address inside the activities (with
// kYouCome of the youth question phase).
inline constexpr QStringView kSeemsToYou[2] = {u"te semble", u"vous semble"};
inline constexpr QStringView kYouAreGoing[2] = {u"tu vas", u"vous allez"};
inline constexpr QStringView kYouKnow[2] = {u"tu sais", u"vous savez"};
inline constexpr QStringView kAtMostThree = u"au maximum TROIS";

// Dialog titles.
inline constexpr QStringView kAdultKeyWordsTitle = u"Les mots-clés";
inline constexpr QStringView kAdultContinuationTitle = u"La suite du texte";
inline constexpr QStringView kAdultLabelledTitle = u"Les phrases à classer";
inline constexpr QStringView kAdultSummariesTitle = u"Résumés et réactions";
inline constexpr QStringView kAdultLayoutTitle = u"La mise en page";

// Instructions, familiar then formal. %1: a phrase of the pairs above.
inline constexpr QStringView kAdultKeyWordsFirst[2] = {
    u"%1 lire un texte. D'après sa couverture et sa première phrase, coche %2 mots-clés ; pour chacun, "
    u"demande-toi s'il %3 annoncer de quoi parle le texte.",
    u"%1 lire un texte. D'après sa couverture et sa première phrase, cochez %2 mots-clés ; pour chacun, "
    u"demandez-vous s'il %3 annoncer de quoi parle le texte."};
inline constexpr QStringView kAdultKeyWordsLater[2] = {
    u"Maintenant que %1 de lire le texte, coche les SEPT mots-clés qui le résument le mieux.",
    u"Maintenant que %1 de lire le texte, cochez les SEPT mots-clés qui le résument le mieux."};
inline constexpr QStringView kAdultContinuationInstruction[2] = {
    u"%1 de lire un texte. Parmi ces cinq phrases, une seule pourrait venir juste après sa dernière "
    u"phrase. Lis-les, coche « Activer les réponses », puis choisis la suite du texte.",
    u"%1 de lire un texte. Parmi ces cinq phrases, une seule pourrait venir juste après sa dernière "
    u"phrase. Lisez-les, cochez « Activer les réponses », puis choisissez la suite du texte."};
inline constexpr QStringView kAdultSummariesInstruction[2] = {
    u"Clique sur le résumé qui %1 le plus fidèle au texte, puis sur chaque réaction de lecteur "
    u"que le texte justifie. Une réaction qui repose sur une erreur de lecture reste sans marque.",
    u"Cliquez sur le résumé qui %1 le plus fidèle au texte, puis sur chaque réaction de lecteur "
    u"que le texte justifie. Une réaction qui repose sur une erreur de lecture reste sans marque."};
inline constexpr QStringView kAdultLayoutFirstInstruction[2] = {
    u"Un texte se lit aussi par sa mise en page. Sur chaque vue, une partie de la page est en couleur : "
    u"clique sur la vue, puis sur le nom de cette partie.",
    u"Un texte se lit aussi par sa mise en page. Sur chaque vue, une partie de la page est en couleur : "
    u"cliquez sur la vue, puis sur le nom de cette partie."};
inline constexpr QStringView kAdultLayoutLaterInstruction[2] = {
    u"%1 reconnaître les parties d'une page. Dans quel tableau se trouve, pour le texte lu, la partie "
    u"en couleur sur la grande vue ? Coche « Activer les réponses », puis choisis le tableau.",
    u"%1 reconnaître les parties d'une page. Dans quel tableau se trouve, pour le texte lu, la partie "
    u"en couleur sur la grande vue ? Cochez « Activer les réponses », puis choisissez le tableau."};
inline constexpr QStringView kAdultClickAView = u"Cliquez sur une des vues à droite de cette fenêtre.";

// Controls.
inline constexpr QStringView kAdultInstructionHeadingText = u"CONSIGNE";
inline constexpr QStringView kAdultNextOfText = u"Suite du texte";
inline constexpr QStringView kAdultEnableAnswers = u"Activer les réponses";
inline constexpr QStringView kAdultSummaryMarker = u"Rés. %1";
inline constexpr QStringView kAdultReactionMarker = u"Réac. %1";
inline constexpr QStringView kAdultClickToGoOn = u"Cliquer pour continuer.";
inline constexpr QStringView kAdultPanel = u"Tableau &%1";
inline constexpr QStringView kAdultKeyWordCounter = u"%1/%2"; // boxes ticked / boxes asked for
inline constexpr QStringView kAdultNoMoreCorrections = u"&Ne plus afficher les corrections";
inline constexpr QStringView kAdultNothingSelectedText = u"Rien n'a encore été sélectionné...";
inline constexpr QStringView kAdultNotNamed = u"?";
inline constexpr QStringView kAdultPartShown = u"En couleur : %1"; // the name of the part

// Names of the parts of a page, as the view buttons show them.
inline constexpr QStringView kAdultPartNotes = u"&Notes";
inline constexpr QStringView kAdultPartBackCover = u"4ème &couv";
inline constexpr QStringView kAdultPartBanner = u"&Bandeau";
inline constexpr QStringView kAdultPartStandfirst = u"C&hapeau";
inline constexpr QStringView kAdultPartTitle = u"&Titre";
inline constexpr QStringView kAdultPartKeyWords = u"&Mots-Clés";

// Labels of the labelled sentences.
inline constexpr QStringView kAdultLabels[4] = {u"Idée principale", u"Fait précis", u"Exemple", u"Avis, jugement"};

// A question file that cannot be used: after the youth phase's
// kQuestionFileMissing text and the file, what is wrong in it.
inline constexpr QStringView kAdultQuestionFileBroken =
    u"Le fichier des questions de ce texte est mal écrit :\r\n%1\r\n%2";

// What is wrong in a block of the question file.
// A list too short: %1 the list (one of the names below), %2 items expected, %3 found.
inline constexpr QStringView kAdultShortList = u"%1 : %2 attendu(e)s, %3 trouvé(e)s.";
inline constexpr QStringView kAdultListKeyWords = u"Mots-clés";
inline constexpr QStringView kAdultListContinuation = u"Suite du texte, phrases";
inline constexpr QStringView kAdultListLabelled = u"Phrases à classer";
inline constexpr QStringView kAdultListSummaries = u"Résumés et réactions";
inline constexpr QStringView kAdultListLayoutPanels = u"Mise en page, tableaux";
inline constexpr QStringView kAdultTooManyKeyWords = u"Mots-clés : plus de sept mots sont marqués comme mots-clés.";
inline constexpr QStringView kAdultTooFewKeyWords = u"Mots-clés : moins de sept mots sont marqués comme mots-clés.";
// %1: how many summaries are marked.
inline constexpr QStringView kAdultOneRightSummary =
    u"Résumés : un seul des trois résumés doit être marqué juste (%1 le sont).";
inline constexpr QStringView kAdultLayoutHead =
    u"Mise en page : la première ligne doit donner le genre (presse, revue ou livre) "
    u"et le tableau de chacune des quatre vues.";
inline constexpr QStringView kAdultLayoutPanels = u"Mise en page : chaque vue doit avoir son propre tableau, de 1 à 5.";

// Puts the numbered texts above into the table of texts.
void registerSeriesTAdultTexts();

} // namespace odra::texts
