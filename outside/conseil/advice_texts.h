/*
 * Holds the French wording of the advice page: the window caption, the heading, the numbering
 * pattern, the button label, seven greetings keyed by how long the learner has been away, and the
 * table of reading advice. Each greeting and each advice text is an AddressedText pair, with the
 * vous wording first and the tu wording second. advice_words.cpp picks one half by the learner's
 * form of address, turns that view into a QString and fills in any %1. Every entry is a constexpr
 * view over a string literal, so no QString exists until a caller converts one.
 */
#pragma once
// The advice page shown at the start of a training period: its texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Window caption of the page. The page test compares the dialog's windowTitle with this exact
// wording, so a change here must be made in that test too.
inline constexpr QStringView kAdviceCaption = u"Conseil de lecture";
// Copied unchanged into AdvicePage::heading by advicePage(). It speaks to nobody, so one wording
// serves both forms of address.
inline constexpr QStringView kAdviceHeading = u"Le conseil du jour";
// advicePage() fills this with arg(shown + 1) and then arg(adviceCount()). The zero-based index 3
// in a table of 21 therefore reads as piece 4 of 21. The words test rebuilds this same pattern by
// hand to check every number, so its wording has to change together with this one.
inline constexpr QStringView kAdviceNumber = u"Conseil n° %1 sur %2"; // %1, %2: numbers
// The ampersand is Qt's mnemonic marker when the text is set on a button or label. It is not
// drawn, the C after it is underlined, and Alt+C activates the control.
inline constexpr QStringView kAdviceContinue = u"&Continuer";

// Greetings by the days since the last training; %1 is the number of days.
inline constexpr AddressedText kGreetingUnknown = {
    u"Bonjour ! Avant l'exercice que vous avez choisi, voici un conseil de lecture.",
    u"Bonjour ! Avant l'exercice que tu as choisi, voici un conseil de lecture.",
};
// Used for 0 days, a second session on the same date. Like kGreetingUnknown it has no %1, and
// greeting() calls no arg() on it, so a placeholder added here would be shown as it stands.
inline constexpr AddressedText kGreetingSameDay = {
    u"Vous revoilà ! Une deuxième séance aujourd'hui : quelle énergie ! Voici un autre conseil.",
    u"Te revoilà ! Une deuxième séance aujourd'hui : quelle énergie ! Voici un autre conseil.",
};
// One day is also what a learner who never trained gets, so these words fit both.
inline constexpr AddressedText kGreetingNextDay = {
    u"Bonjour ! Une séance chaque jour, c'est le meilleur rythme pour progresser : en avant !",
    u"Bonjour ! Une séance chaque jour, c'est le meilleur rythme pour progresser : en avant !",
};
// Chosen for 2 to 7 days, so the plural "jours" is always right. greeting() fills %1 with the day
// count; for 3 days the sentence contains "3 jours", which the page test checks.
inline constexpr AddressedText kGreetingFewDays = {
    u"Bonjour ! Votre dernière séance date de %1 jours : reprenons là où vous en étiez.",
    u"Bonjour ! Ta dernière séance date de %1 jours : reprenons là où tu en étais.",
};
// Chosen for 8 to 30 days. Both strings are the same because neither sentence speaks to the
// learner directly. The words test still runs each one through expectAddressedAs with the form it
// was picked for, so an added vous or tu phrase needs its own wording in each half.
inline constexpr AddressedText kGreetingOverAWeek = {
    u"Bonjour ! Plus d'une semaine sans entraînement (%1 jours) : ce n'est pas grave, on reprend en douceur. "
    u"Revenir souvent, même peu de temps, fait davantage progresser.",
    u"Bonjour ! Plus d'une semaine sans entraînement (%1 jours) : ce n'est pas grave, on reprend en douceur. "
    u"Revenir souvent, même peu de temps, fait davantage progresser.",
};
// Chosen for 31 to 365 days. %1 is filled with the day count, so for 45 days the sentence reads
// "(45 jours)".
inline constexpr AddressedText kGreetingOverAMonth = {
    u"Bonjour, et bon retour ! Plus d'un mois s'est écoulé depuis votre dernière séance (%1 jours). "
    u"Prenez le temps de vous remettre en route : les réflexes reviennent vite.",
    u"Bonjour, et bon retour ! Plus d'un mois s'est écoulé depuis ta dernière séance (%1 jours). "
    u"Prends le temps de te remettre en route : les réflexes reviennent vite.",
};
// Chosen for 366 days and more; it is also the return after the switch in greeting(). It has no %1
// and is never given one, because the words test expects the day count to be absent at 366 and at
// 40000 days.
inline constexpr AddressedText kGreetingOverAYear = {
    u"Bonjour, et bon retour ! Plus d'un an s'est écoulé depuis votre dernière séance. "
    u"Quel plaisir de vous revoir : reprenons tranquillement.",
    u"Bonjour, et bon retour ! Plus d'un an s'est écoulé depuis ta dernière séance. "
    u"Quel plaisir de te revoir : reprenons tranquillement.",
};

// One piece of advice as the page shows it: a title over a paragraph. advicePage() converts both
// into AdvicePage::title and AdvicePage::text.
struct ReadingAdvice
{
    // One wording shared by both forms of address, so it must not speak to the learner as vous or
    // tu. The words test checks that it passes as formal, that it equals the familiar page's
    // title, and that it differs from every other title in the table.
    QStringView title;
    // The paragraph in its vous and tu wordings. The words test asks for more than 80 characters
    // in the formal one, so a one-line tip fails it.
    AddressedText text;
};

// A piece's position in this array is the index stored for the learner between sessions, and it is
// shown as n° index + 1. Appending is harmless. Inserting or reordering shifts what every stored
// index shows, and an index beyond a shortened table falls back to the first piece. With the 21
// entries below, a stored 20 is followed by 0. The count comes from std::size, and the words test
// wants at least 15 entries. In each form, only the pauses entry contains "repartir", and the
// gender test counts exactly those two.
inline constexpr ReadingAdvice kReadingAdvice[] = {
    {u"Les yeux avancent par bonds",
     {u"En lisant, vos yeux ne glissent pas le long de la ligne : ils sautent d'un point à un autre et ne voient "
      u"nettement que pendant leurs arrêts. Moins d'arrêts par ligne, c'est une lecture plus rapide. Posez le "
      u"regard au milieu d'un groupe de mots plutôt que sur chaque mot.",
      u"En lisant, tes yeux ne glissent pas le long de la ligne : ils sautent d'un point à un autre et ne voient "
      u"nettement que pendant leurs arrêts. Moins d'arrêts par ligne, c'est une lecture plus rapide. Pose le "
      u"regard au milieu d'un groupe de mots plutôt que sur chaque mot."}},
    {u"Lire par groupes de mots",
     {u"« Au bord de la rivière » se comprend d'un seul coup d'œil, mieux que mot après mot. Habituez-vous à "
      u"saisir ensemble les mots qui vont ensemble : le nom et son petit mot, le verbe et son complément. "
      u"Le sens arrive plus vite, et il tient mieux en mémoire.",
      u"« Au bord de la rivière » se comprend d'un seul coup d'œil, mieux que mot après mot. Habitue-toi à "
      u"saisir ensemble les mots qui vont ensemble : le nom et son petit mot, le verbe et son complément. "
      u"Le sens arrive plus vite, et il tient mieux en mémoire."}},
    {u"Ne pas prononcer chaque mot",
     {u"Si vous entendez chaque mot dans votre tête, vous lisez à la vitesse de la parole, bien plus lentement "
      u"que vos yeux ne le permettent. Laissez le sens venir directement de la page. Essayez d'abord sur un "
      u"texte facile, en suivant les idées plutôt que les sons.",
      u"Si tu entends chaque mot dans ta tête, tu lis à la vitesse de la parole, bien plus lentement "
      u"que tes yeux ne le permettent. Laisse le sens venir directement de la page. Essaie d'abord sur un "
      u"texte facile, en suivant les idées plutôt que les sons."}},
    {u"Ne pas revenir sans cesse en arrière",
     {u"Les retours en arrière cassent le fil de la lecture. Quand une phrase vous échappe, continuez : "
      u"très souvent, la suite l'éclaire. Relisez seulement si, à la fin du paragraphe, le sens vous manque "
      u"encore.",
      u"Les retours en arrière cassent le fil de la lecture. Quand une phrase t'échappe, continue : "
      u"très souvent, la suite l'éclaire. Relis seulement si, à la fin du paragraphe, le sens te manque "
      u"encore."}},
    {u"Deviner la suite",
     {u"Un bon lecteur devine ce qui va venir : la fin d'une phrase, le mot suivant, ce que va faire un "
      u"personnage. Peu importe de se tromper : vous lisez activement, et il suffit d'un regard pour "
      u"vérifier. C'est ce qu'entraîne la série E.",
      u"Un bon lecteur devine ce qui va venir : la fin d'une phrase, le mot suivant, ce que va faire un "
      u"personnage. Peu importe de se tromper : tu lis activement, et il suffit d'un regard pour "
      u"vérifier. C'est ce qu'entraîne la série E."}},
    {u"Lire un peu chaque jour",
     {u"Un quart d'heure de lecture chaque jour vaut mieux qu'un long moment une fois par semaine. "
      u"Choisissez un moment fixe, le soir au coucher ou dans les transports, et tenez-vous-y : "
      u"l'habitude fait le lecteur.",
      u"Un quart d'heure de lecture chaque jour vaut mieux qu'un long moment une fois par semaine. "
      u"Choisis un moment fixe, le soir au coucher ou dans le bus, et tiens-t'y : "
      u"l'habitude fait le lecteur."}},
    {u"Choisir ce qu'on aime lire",
     {u"On lit mieux, et plus longtemps, ce qui nous plaît. Bandes dessinées, revues, romans, documentaires : "
      u"tout compte. N'hésitez pas à laisser un livre qui vous ennuie pour en prendre un autre.",
      u"On lit mieux, et plus longtemps, ce qui nous plaît. Bandes dessinées, magazines, romans, documentaires : "
      u"tout compte. N'hésite pas à laisser un livre qui t'ennuie pour en prendre un autre."}},
    {u"Se poser des questions avant de lire",
     {u"Avant de commencer, regardez le titre, les intertitres et les images, et demandez-vous : de quoi "
      u"va-t-il être question ? Qu'est-ce que je vais apprendre ? Vous lirez ensuite pour trouver les "
      u"réponses, et vous retiendrez bien davantage.",
      u"Avant de commencer, regarde le titre, les intertitres et les images, et demande-toi : de quoi "
      u"va-t-il être question ? Qu'est-ce que je vais apprendre ? Tu liras ensuite pour trouver les "
      u"réponses, et tu retiendras bien davantage."}},
    {u"Faire des pauses",
     {u"Au bout d'une vingtaine de minutes, l'attention baisse. Levez les yeux, regardez au loin quelques "
      u"instants, redites-vous en une phrase ce que vous venez de lire, puis reprenez : vous repartirez "
      u"plus frais.",
      u"Au bout d'une vingtaine de minutes, l'attention baisse. Lève les yeux, regarde au loin quelques "
      u"instants, redis-toi en une phrase ce que tu viens de lire, puis reprends : tu repartiras "
      u"plus frais."}},
    {u"Une bonne lumière, une bonne position",
     {u"Lisez sous une lumière suffisante, qui vient de côté et ne fait pas de reflet sur la page. Asseyez-vous "
      u"le dos droit, le livre à une quarantaine de centimètres des yeux et un peu incliné : les yeux et le "
      u"dos se fatiguent moins, et la lecture dure plus longtemps.",
      u"Lis sous une lumière suffisante, qui vient de côté et ne fait pas de reflet sur la page. Assieds-toi "
      u"le dos droit, le livre à une quarantaine de centimètres des yeux et un peu incliné : les yeux et le "
      u"dos se fatiguent moins, et la lecture dure plus longtemps."}},
    {u"Survoler ou lire de près",
     {u"On ne lit pas un horaire de train comme un roman. Pour trouver un renseignement, balayez la page des "
      u"yeux à la recherche d'un mot ou d'un chiffre ; pour suivre un raisonnement, ralentissez. Choisissez "
      u"votre façon de lire selon ce que vous cherchez : c'est ce qu'entraîne la série D.",
      u"On ne lit pas un horaire de train comme un roman. Pour trouver un renseignement, balaie la page des "
      u"yeux à la recherche d'un mot ou d'un chiffre ; pour suivre un raisonnement, ralentis. Choisis "
      u"ta façon de lire selon ce que tu cherches : c'est ce qu'entraîne la série D."}},
    {u"Relire, ce n'est pas échouer",
     {u"Relire un texte difficile n'a rien d'un échec : la deuxième lecture va plus vite et fait apparaître ce "
      u"que la première avait laissé dans l'ombre. Pour une leçon, relisez-la aussi le lendemain : c'est ainsi "
      u"qu'elle se grave dans la mémoire.",
      u"Relire un texte difficile n'a rien d'un échec : la deuxième lecture va plus vite et fait apparaître ce "
      u"que la première avait laissé dans l'ombre. Pour une leçon, relis-la aussi le lendemain : c'est ainsi "
      u"qu'elle se grave dans la mémoire."}},
    {u"Les mots inconnus",
     {u"Devant un mot inconnu, ne vous arrêtez pas tout de suite : la phrase et ce qui suit en donnent souvent "
      u"le sens. Notez-le, et vérifiez dans le dictionnaire à la fin du passage. Plus vous connaissez de mots, "
      u"plus vous lisez vite.",
      u"Devant un mot inconnu, ne t'arrête pas tout de suite : la phrase et ce qui suit en donnent souvent "
      u"le sens. Note-le, et vérifie dans le dictionnaire à la fin du passage. Plus tu connais de mots, "
      u"plus tu lis vite."}},
    {u"Les panneaux du texte",
     {u"Titres, paragraphes, points et virgules sont les panneaux de la route du lecteur. Dans un article, le "
      u"premier et le dernier paragraphe disent souvent l'essentiel, et la première phrase d'un paragraphe en "
      u"annonce l'idée. Servez-vous-en pour vous repérer.",
      u"Titres, paragraphes, points et virgules sont les panneaux de la route du lecteur. Dans un article, le "
      u"premier et le dernier paragraphe disent souvent l'essentiel, et la première phrase d'un paragraphe en "
      u"annonce l'idée. Sers-t'en pour te repérer."}},
    {u"Les petits mots qui guident",
     {u"« Mais », « donc », « pourtant », « ensuite », « parce que » : ces petits mots annoncent où va le texte, "
      u"vers une opposition, une conséquence, une suite ou une cause. Repérez-les au passage : ils vous disent "
      u"à quoi vous attendre.",
      u"« Mais », « donc », « pourtant », « ensuite », « parce que » : ces petits mots annoncent où va le texte, "
      u"vers une opposition, une conséquence, une suite ou une cause. Repère-les au passage : ils te disent "
      u"à quoi t'attendre."}},
    {u"Raconter ce qu'on a lu",
     {u"À la fin d'un chapitre, racontez en quelques phrases ce que vous avez lu, pour vous-même ou à quelqu'un. "
      u"Si vous y arrivez, vous avez compris ; sinon, vous savez exactement quoi relire.",
      u"À la fin d'un chapitre, raconte en quelques phrases ce que tu as lu, pour toi-même ou à quelqu'un. "
      u"Si tu y arrives, tu as compris ; sinon, tu sais exactement quoi relire."}},
    {u"Un coin tranquille",
     {u"La télévision allumée et le téléphone à portée de main volent l'attention. Un coin calme, le téléphone "
      u"rangé dans une autre pièce : la lecture devient plus rapide, et bien plus agréable.",
      u"La télévision allumée et le téléphone à portée de main volent l'attention. Un coin calme, le téléphone "
      u"rangé dans une autre pièce : la lecture devient plus rapide, et bien plus agréable."}},
    {u"Le regard voit large",
     {u"Votre regard n'a pas besoin de toucher le premier et le dernier mot de chaque ligne : la vision de côté "
      u"les saisit. Commencez un peu après le début de la ligne et quittez-la un peu avant la fin. C'est ce que "
      u"travaillent les séries A et B.",
      u"Ton regard n'a pas besoin de toucher le premier et le dernier mot de chaque ligne : la vision de côté "
      u"les saisit. Commence un peu après le début de la ligne et quitte-la un peu avant la fin. C'est ce que "
      u"travaillent les séries A et B."}},
    {u"Vite, mais compris",
     {u"Ne cherchez pas la vitesse à tout prix : une lecture rapide ne vaut que si elle est comprise. La vitesse "
      u"vient d'elle-même avec l'entraînement régulier ; gardez toujours en tête ce que le texte veut vous dire.",
      u"Ne cherche pas la vitesse à tout prix : une lecture rapide ne vaut que si elle est comprise. La vitesse "
      u"vient d'elle-même avec l'entraînement régulier ; garde toujours en tête ce que le texte veut te dire."}},
    {u"Partager ses lectures",
     {u"Parlez de vos lectures en famille : raconter un livre, conseiller une histoire, lire à voix haute à un "
      u"plus jeune. Partager ce qu'on lit donne envie de lire davantage, et de mieux lire.",
      u"Parle de tes lectures en famille : raconter un livre, conseiller une histoire, lire à voix haute à un "
      u"plus jeune. Partager ce qu'on lit donne envie de lire davantage, et de mieux lire."}},
    {u"Prendre soin de ses yeux",
     {u"Si les lignes se brouillent, si les yeux piquent ou si la tête fait mal en lisant, faites contrôler votre "
      u"vue : une paire de lunettes bien adaptée peut tout changer. Et clignez des yeux souvent devant un écran.",
      u"Si les lignes se brouillent, si les yeux piquent ou si la tête fait mal en lisant, fais contrôler ta "
      u"vue : une paire de lunettes bien adaptée peut tout changer. Et cligne des yeux souvent devant un écran."}},
};

} // namespace odra::texts
