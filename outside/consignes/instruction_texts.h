/*
 * Holds the French wording of the instruction dialog shown before a series: one table entry per
 * series, an adult Series T entry, and a fallback for an index outside the table. Each
 * SeriesInstructions bundles a letter and subtitle with two sets of words: steps, duration and
 * atTheEnd for an exercise, and history and historyDuration for a replay. Texts that change with
 * the form of address are AddressedText pairs, holding a vous wording and a tu wording, and
 * instructionWords picks one of the two. In replay mode, kHistoryLead and kHistoryAtTheEnd frame a
 * series' history words. The %1 captions receive the chosen entry's letter.
 */
#pragma once
// The instruction dialogs shown before a series starts: their texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Window title in exercise mode. instructionWords fills %1 with the entry's letter, so Series B
// reads "Consignes — Série B". The words test requires every caption to end with the title text,
// so this must keep ending in the same "Série %1" as kInstructionTitle.
inline constexpr QStringView kInstructionCaption = u"Consignes — Série %1";          // %1: the letter
// Window title when the dialog announces a replay; Series E gives "Historique — Série E". The
// words test expects replay captions to start with "Historique". An index outside the table gets
// kUnknownSeriesCaption instead, whatever the mode.
inline constexpr QStringView kInstructionHistoryCaption = u"Historique — Série %1";  // %1: the letter
// Heading inside the dialog, e.g. "Série B". The caption strings above must end with exactly this
// text once %1 is filled.
inline constexpr QStringView kInstructionTitle = u"Série %1";                        // %1: the letter
// Text of the label that appears only in replay mode. The dialog test finds it under the object
// name historique and expects no such label before an ordinary exercise.
inline constexpr QStringView kInstructionHistoryBadge = u"Historique";
// Label of the button that makes exec() return 1. The ampersand marks C as the keyboard mnemonic,
// as Qt does for button texts, and is not displayed.
inline constexpr QStringView kInstructionStart = u"&Commencer";
// Label of the button that makes exec() return 0, just as Escape does. The ampersand gives R as
// its mnemonic.
inline constexpr QStringView kInstructionBack = u"&Retour";

// One series' words for both modes. An exercise uses steps, duration and atTheEnd. A replay uses
// history and historyDuration in their place and takes its closing words from kHistoryAtTheEnd, so
// atTheEnd is never shown in a replay. letter and subtitle serve both modes. kSeriesInstructions
// must keep the order 0 A to 6 T: instructionWords indexes it directly and treats any index below
// its size as known, so an added entry becomes reachable at once.
struct SeriesInstructions
{
    // Only fills the %1 of the caption and title. The fallback entry's "?" is never shown, because
    // an unknown index gets fixed texts.
    QStringView letter;   // "A" ... "T"
    // Shown in both modes and both forms of address, so it is a single view rather than a pair.
    // The words test requires it not to be empty for any of the seven series.
    QStringView subtitle; // what the series trains, in a few words
    // Main instruction text of an exercise. For the seven table entries, the words test requires
    // each form to be longer than 250 characters. It also requires all 28 steps and history texts
    // (seven series, two modes, two forms) to differ from one another, so no two series or forms
    // may share a wording.
    AddressedText steps;  // what to do; "\r\n" between paragraphs
    // Appended to kDurationLabel, so it starts in lower case and ends with a full stop: "environ
    // dix minutes." becomes "Durée : environ dix minutes.".
    QStringView duration;
    // Closing words of an exercise only. A replay shows kHistoryAtTheEnd instead. The words test
    // requires both forms to be non-empty.
    AddressedText atTheEnd;
    // Becomes the steps text of a replay, shown after kHistoryLead. The words test requires each
    // form to be longer than 80 characters and to differ from every other series' texts.
    AddressedText history;        // what a replay of the last exercise shows
    // Appended to kDurationLabel in a replay, in place of duration.
    QStringView historyDuration;
};

// Said first in every replay, whatever the series.
inline constexpr AddressedText kHistoryLead = {
    u"Vous allez reprendre votre dernier exercice d'entraînement de cette série : le même exercice, "
    u"dans les mêmes conditions, pour le comparer à vos premières réponses.",
    u"Tu vas reprendre ton dernier exercice d'entraînement de cette série : le même exercice, "
    u"dans les mêmes conditions, pour le comparer à tes premières réponses.",
};
// Closing words of every replay, in place of the series' own atTheEnd. The words test expects both
// forms to contain "ne bouge pas". It likewise expects kHistoryLead to keep "mêmes conditions",
// "comparer" and "vos" or "tes premières réponses" in the matching form.
inline constexpr AddressedText kHistoryAtTheEnd = {
    u"Votre parcours d'entraînement ne bouge pas : cet historique sert seulement à comparer. "
    u"Le graphique de vos résultats s'affiche ensuite.",
    u"Ton parcours d'entraînement ne bouge pas : cet historique sert seulement à comparer. "
    u"Le graphique de tes résultats s'affiche ensuite.",
};

// Indexed like the series launch: 0 A, 1 B, 2 C, 3 D, 4 E, 5 F, 6 T (youth library).
inline constexpr SeriesInstructions kSeriesInstructions[] = {
    {u"A", u"Des mots en un éclair",
     {u"Des mots vont apparaître au centre de l'écran, un seul à la fois et pendant un très court instant. "
      u"Gardez les yeux sur le centre : dès que le mot a disparu, tapez ce que vous avez vu, puis validez "
      u"avec la touche Entrée.\r\n"
      u"L'exercice compte six listes. Quand vous réussissez, ce qui apparaît s'allonge et reste affiché "
      u"moins longtemps : votre regard apprend ainsi à saisir plus, et plus vite.",
      u"Des mots vont apparaître au centre de l'écran, un seul à la fois et pendant un très court instant. "
      u"Garde les yeux sur le centre : dès que le mot a disparu, tape ce que tu as vu, puis valide "
      u"avec la touche Entrée.\r\n"
      u"L'exercice compte six listes. Quand tu réussis, ce qui apparaît s'allonge et reste affiché "
      u"moins longtemps : ton regard apprend ainsi à saisir plus, et plus vite."},
     u"environ dix minutes.",
     {u"Après la sixième liste, vos résultats sont enregistrés et leur graphique s'affiche.",
      u"Après la sixième liste, tes résultats sont enregistrés et leur graphique s'affiche."},
     {u"Les mêmes listes reviennent, avec les mêmes temps d'affichage que la première fois. "
      u"Tapez de nouveau ce que vous voyez, et regardez si vous faites mieux.",
      u"Les mêmes listes reviennent, avec les mêmes temps d'affichage que la première fois. "
      u"Tape de nouveau ce que tu vois, et regarde si tu fais mieux."},
     u"environ dix minutes."},

    {u"B", u"Lire par empans",
     {u"Le texte apparaît d'abord en silhouettes : on ne voit que la forme des mots. Puis des groupes de mots, "
      u"les empans, s'éclairent l'un après l'autre pendant une fraction de seconde, de gauche à droite et "
      u"ligne après ligne. Suivez-les des yeux sans revenir en arrière, et lisez chaque groupe d'un seul "
      u"coup d'œil.\r\n"
      u"Après chacune des trois présentations, vous répondez à une question sur le texte en choisissant "
      u"parmi quatre réponses. Une bonne réponse à la première question élargit les empans ; "
      u"une bonne réponse à la deuxième les fait passer plus vite.",
      u"Le texte apparaît d'abord en silhouettes : on ne voit que la forme des mots. Puis des groupes de mots, "
      u"les empans, s'éclairent l'un après l'autre pendant une fraction de seconde, de gauche à droite et "
      u"ligne après ligne. Suis-les des yeux sans revenir en arrière, et lis chaque groupe d'un seul "
      u"coup d'œil.\r\n"
      u"Après chacune des trois présentations, tu réponds à une question sur le texte en choisissant "
      u"parmi quatre réponses. Une bonne réponse à la première question élargit les empans ; "
      u"une bonne réponse à la deuxième les fait passer plus vite."},
     u"environ dix minutes.",
     {u"Après la troisième question, le graphique vous montre la largeur d'empan et la vitesse que vous "
      u"avez atteintes.",
      u"Après la troisième question, le graphique te montre la largeur d'empan et la vitesse que tu "
      u"as atteintes."},
     {u"Le même texte revient, avec les mêmes empans et les mêmes temps d'affichage. Répondez de nouveau "
      u"aux questions : la réponse que vous aviez donnée la première fois et la bonne réponse s'affichent "
      u"à côté, pour comparer.",
      u"Le même texte revient, avec les mêmes empans et les mêmes temps d'affichage. Réponds de nouveau "
      u"aux questions : la réponse que tu avais donnée la première fois et la bonne réponse s'affichent "
      u"à côté, pour comparer."},
     u"environ dix minutes."},

    {u"C", u"Le mot signal",
     {u"Un mot ou un groupe de mots, le signal, vous est d'abord montré : retenez-le bien. Ensuite, vingt mots "
      u"ou groupes défilent l'un après l'autre dans une colonne, chacun très brièvement.\r\n"
      u"Appuyez sur la barre d'espace (ou cliquez avec le bouton gauche de la souris) quand le signal passe, "
      u"et sur la touche Entrée (ou le bouton droit) quand passe un mot qui a le même sens. L'exercice compte "
      u"six listes ; après chacune, un bilan montre ce qui a été manqué ou confondu.",
      u"Un mot ou un groupe de mots, le signal, t'est d'abord montré : retiens-le bien. Ensuite, vingt mots "
      u"ou groupes défilent l'un après l'autre dans une colonne, chacun très brièvement.\r\n"
      u"Appuie sur la barre d'espace (ou clique avec le bouton gauche de la souris) quand le signal passe, "
      u"et sur la touche Entrée (ou le bouton droit) quand passe un mot qui a le même sens. L'exercice compte "
      u"six listes ; après chacune, un bilan montre ce qui a été manqué ou confondu."},
     u"environ dix minutes.",
     {u"Après la sixième liste, vos résultats sont enregistrés et leur graphique s'affiche.",
      u"Après la sixième liste, tes résultats sont enregistrés et leur graphique s'affiche."},
     {u"Les listes reviennent avec les mêmes réglages que la première fois. Le graphique place ensuite "
      u"ce nouvel essai à côté de vos résultats d'entraînement.",
      u"Les listes reviennent avec les mêmes réglages que la première fois. Le graphique place ensuite "
      u"ce nouvel essai à côté de tes résultats d'entraînement."},
     u"environ dix minutes."},

    {u"D", u"Explorer un texte",
     {u"Le texte est présenté en silhouette : on voit seulement la place des titres, des paragraphes et des "
      u"images. Cliquez sur un bloc pour voir la page en clair, puis sur le texte pour revenir à la "
      u"silhouette. Pendant le temps d'exploration, repérez comment le texte est organisé, sans chercher "
      u"à tout lire.\r\n"
      u"Dix questions vous sont ensuite posées l'une après l'autre. Pour chacune, retrouvez l'endroit du "
      u"texte où se trouve la réponse et cliquez dessus avant la fin du temps : d'abord la partie, puis "
      u"la ligne. Une aide peut vous proposer la question dite autrement.",
      u"Le texte est présenté en silhouette : on voit seulement la place des titres, des paragraphes et des "
      u"images. Clique sur un bloc pour voir la page en clair, puis sur le texte pour revenir à la "
      u"silhouette. Pendant le temps d'exploration, repère comment le texte est organisé, sans chercher "
      u"à tout lire.\r\n"
      u"Dix questions te sont ensuite posées l'une après l'autre. Pour chacune, retrouve l'endroit du "
      u"texte où se trouve la réponse et clique dessus avant la fin du temps : d'abord la partie, puis "
      u"la ligne. Une aide peut te proposer la question dite autrement."},
     u"vingt à trente minutes.",
     {u"Après la dixième question, vos résultats sont enregistrés et leur graphique s'affiche.",
      u"Après la dixième question, tes résultats sont enregistrés et leur graphique s'affiche."},
     {u"Seules reviennent les questions que vous n'aviez pas trouvées. Pour chacune : relisez-la, "
      u"choisissez la phrase qui dit la même chose, cliquez sur la partie du texte qui contient la "
      u"réponse, puis sur l'endroit exact.",
      u"Seules reviennent les questions que tu n'avais pas trouvées. Pour chacune : relis-la, "
      u"choisis la phrase qui dit la même chose, clique sur la partie du texte qui contient la "
      u"réponse, puis sur l'endroit exact."},
     u"quelques minutes, selon le nombre de questions à revoir."},

    {u"E", u"Le mot qui manque",
     {u"Le texte s'affiche morceau par morceau ; chaque morceau s'arrête sur un mot qui manque. Les mots qui "
      u"suivent sont dessinés en silhouette : servez-vous de leur forme et du sens de la phrase pour trouver "
      u"le mot, tapez-le, puis validez. Chaque proposition reçoit un commentaire : bon mot, souci "
      u"d'orthographe, d'accord ou de temps, mot de même sens, mot possible mais différent…\r\n"
      u"Le texte compte douze mots manquants. Vous pouvez demander des aides, mais chacune fait baisser les "
      u"points du mot. Après deux minutes sans le trouver, vous le choisissez parmi quatre propositions.",
      u"Le texte s'affiche morceau par morceau ; chaque morceau s'arrête sur un mot qui manque. Les mots qui "
      u"suivent sont dessinés en silhouette : sers-toi de leur forme et du sens de la phrase pour trouver "
      u"le mot, tape-le, puis valide. Chaque proposition reçoit un commentaire : bon mot, souci "
      u"d'orthographe, d'accord ou de temps, mot de même sens, mot possible mais différent…\r\n"
      u"Le texte compte douze mots manquants. Tu peux demander des aides, mais chacune fait baisser les "
      u"points du mot. Après deux minutes sans le trouver, tu le choisis parmi quatre propositions."},
     u"environ vingt minutes.",
     {u"Quand les douze mots sont trouvés, le texte entier s'affiche : sortez alors de l'exercice pour "
      u"enregistrer vos résultats et voir leur graphique.",
      u"Quand les douze mots sont trouvés, le texte entier s'affiche : sors alors de l'exercice pour "
      u"enregistrer tes résultats et voir leur graphique."},
     {u"Le même texte revient, mot manquant après mot manquant : pour chacun, vos propositions dans "
      u"l'ordre, le temps mis, le commentaire reçu et les aides demandées. Comparez-les au mot juste.",
      u"Le même texte revient, mot manquant après mot manquant : pour chacun, tes propositions dans "
      u"l'ordre, le temps mis, le commentaire reçu et les aides demandées. Compare-les au mot juste."},
     u"aussi longtemps qu'il le faut : les pages se tournent à la main."},

    {u"F", u"La fiche d'indexation",
     {u"Le texte est montré en silhouette ; seuls quelques mots sont écrits en clair, en bleu. À partir de ces "
      u"indices, remplissez la fiche d'indexation : le support (quel genre de document ?), le titre, quatre "
      u"mots-clés et le résumé. Les réponses acceptées restent inscrites sur la fiche.\r\n"
      u"Tant que la fiche n'est pas complète, une nouvelle vue du texte vous est donnée ; la quatrième montre "
      u"tout le texte, qui s'efface ensuite peu à peu. Moins il vous faut de vues, meilleur est le score.",
      u"Le texte est montré en silhouette ; seuls quelques mots sont écrits en clair, en bleu. À partir de ces "
      u"indices, remplis la fiche d'indexation : le support (quel genre de document ?), le titre, quatre "
      u"mots-clés et le résumé. Les réponses acceptées restent inscrites sur la fiche.\r\n"
      u"Tant que la fiche n'est pas complète, une nouvelle vue du texte t'est donnée ; la quatrième montre "
      u"tout le texte, qui s'efface ensuite peu à peu. Moins il te faut de vues, meilleur est le score."},
     u"environ quinze minutes.",
     {u"Quand la fiche est complète, vos résultats sont enregistrés et leur graphique s'affiche.",
      u"Quand la fiche est complète, tes résultats sont enregistrés et leur graphique s'affiche."},
     {u"Vous feuilletez votre dernier exercice : les quatre vues du texte et la fiche telle qu'elle était "
      u"après chaque passage, les bonnes réponses sur fond vert et les autres sur fond rouge.",
      u"Tu feuillettes ton dernier exercice : les quatre vues du texte et la fiche telle qu'elle était "
      u"après chaque passage, les bonnes réponses sur fond vert et les autres sur fond rouge."},
     u"aussi longtemps qu'il le faut : les pages se tournent à la main."},

    {u"T", u"Vitesse de lecture",
     {u"Vous allez lire un texte entier, page après page, en tournant vous-même les pages. Lisez à votre "
      u"rythme habituel, ni plus vite ni plus lentement : le temps de lecture mesure votre vitesse, en mots "
      u"par heure.\r\n"
      u"Le texte terminé, une courte vérification et six questions montrent si vous l'avez bien compris. "
      u"Une lecture rapide ne vaut que si elle est comprise !",
      u"Tu vas lire un texte entier, page après page, en tournant toi-même les pages. Lis à ton "
      u"rythme habituel, ni plus vite ni plus lentement : le temps de lecture mesure ta vitesse, en mots "
      u"par heure.\r\n"
      u"Le texte terminé, une courte vérification et six questions montrent si tu l'as bien compris. "
      u"Une lecture rapide ne vaut que si elle est comprise !"},
     u"quinze à vingt minutes.",
     {u"Après la dernière question, votre vitesse et votre compréhension sont enregistrées et leur "
      u"graphique s'affiche.",
      u"Après la dernière question, ta vitesse et ta compréhension sont enregistrées et leur "
      u"graphique s'affiche."},
     // Series T has no replay: these are shown only if one is ever asked for.
     {u"Le même texte revient ; lisez-le à votre rythme habituel et répondez de nouveau aux questions.",
      u"Le même texte revient ; lis-le à ton rythme habituel et réponds de nouveau aux questions."},
     u"quinze à vingt minutes."},
};

// Series T in the adult library: the reading is framed by work on the text as a document.
inline constexpr SeriesInstructions kSeriesTAdultInstructions = {
    u"T", u"Vitesse de lecture et document",
    {u"Avant la lecture, cochez parmi quinze mots ceux qui seront, d'après vous, les mots-clés du texte. "
     u"Lisez ensuite le texte entier, page après page, à votre rythme habituel : le temps de lecture mesure "
     u"votre vitesse, en mots par heure.\r\n"
     u"Viennent enfin des activités sur le texte : revoir vos mots-clés, trouver la phrase qui le continue, "
     u"placer des étiquettes sur des phrases, reconnaître les résumés et les parties d'une mise en page.",
     u"Avant la lecture, coche parmi quinze mots ceux qui seront, d'après toi, les mots-clés du texte. "
     u"Lis ensuite le texte entier, page après page, à ton rythme habituel : le temps de lecture mesure "
     u"ta vitesse, en mots par heure.\r\n"
     u"Viennent enfin des activités sur le texte : revoir tes mots-clés, trouver la phrase qui le continue, "
     u"placer des étiquettes sur des phrases, reconnaître les résumés et les parties d'une mise en page."},
    u"environ trente minutes.",
    {u"Après la dernière activité, votre vitesse et votre score sont enregistrés et leur graphique s'affiche.",
     u"Après la dernière activité, ta vitesse et ton score sont enregistrés et leur graphique s'affiche."},
    {u"Le même texte revient ; lisez-le à votre rythme habituel et refaites les activités.",
     u"Le même texte revient ; lis-le à ton rythme habituel et refais les activités."},
    u"environ trente minutes.",
};

// An index no series has (a caller's mistake): plain words that fit any exercise.
inline constexpr SeriesInstructions kUnknownSeriesInstructions = {
    u"?", u"Exercice de lecture",
    {u"Lisez attentivement les indications qui s'affichent au cours de l'exercice.",
     u"Lis attentivement les indications qui s'affichent au cours de l'exercice."},
    u"quelques minutes.",
    {u"À la fin, le graphique de vos résultats s'affiche.",
     u"À la fin, le graphique de tes résultats s'affiche."},
    {u"Le même exercice revient, dans les mêmes conditions.",
     u"Le même exercice revient, dans les mêmes conditions."},
    u"quelques minutes.",
};
// Heading for an index outside the table, used in place of Série %1; it carries no letter, and the
// words test expects exactly "Exercice".
inline constexpr QStringView kUnknownSeriesTitle = u"Exercice";
// Window title for an index outside the table. It is used in exercise and replay mode alike, so an
// unknown replay is not captioned Historique.
inline constexpr QStringView kUnknownSeriesCaption = u"Consignes";
// Prefix of every duration line. The words test expects a no-break space (U+00A0) between Durée
// and the colon, as French typography sets it, so an edit must keep that character rather than a
// plain space.
inline constexpr QStringView kDurationLabel = u"Durée : ";

} // namespace odra::texts
