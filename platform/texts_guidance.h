/*
 * French texts for the instruction dialogs shown before a series and for the reading-advice page.
 * All are QStringView values over string literals, so every table here is constexpr and needs no
 * start-up work. Text that speaks to the learner is held twice in an AddressedText: the formal and
 * the familiar wording side by side, for the code that shows it to pick one field.
 * kSeriesInstructions holds one SeriesInstructions record per series, with separate records for
 * series T in the adult library and for an index outside the table. Placeholders %1 and %2 in
 * captions, counters and greetings are left for the caller to fill.
 */
#pragma once
// Instructions of the series and the advice page: named texts. Included by texts.h; numbered texts of this part
// are registered by addGuidanceTexts() (texts_guidance.cpp).

#include <QStringView>

namespace odra::texts {

// One text in both forms of address.
struct AddressedText
{
    // A view over a string literal, which has static storage duration, so the view never dangles.
    // Copying an AddressedText copies only a pointer and a length, and nothing here owns or frees
    // memory.
    QStringView formal;   // "vous"
    // A full separate wording rather than one derived from the formal text, since verbs and
    // pronouns change throughout: "Gardez les yeux" becomes "Garde les yeux". Where a text never
    // addresses the learner, as in kGreetingNextDay, both fields hold the same words.
    QStringView familiar; // "tu"
};

// ---------------------------------------------------------------------------
// Instruction dialogs, shown before a series starts.

inline constexpr QStringView kInstructionCaption = u"Consignes — Série %1";          // %1: the letter
// Filled like kInstructionCaption: the letter goes into the single %1 slot, so "B" gives
// "Historique — Série B".
inline constexpr QStringView kInstructionHistoryCaption = u"Historique — Série %1";  // %1: the letter
// Takes the letter field of a SeriesInstructions record, so "F" gives "Série F".
// kUnknownSeriesTitle below has no slot and reads as it stands.
inline constexpr QStringView kInstructionTitle = u"Série %1";                        // %1: the letter
// A fixed word with no placeholder; it repeats the first word of kInstructionHistoryCaption.
inline constexpr QStringView kInstructionHistoryBadge = u"Historique";
// In Qt the ampersand marks the next letter as the button's keyboard mnemonic, so C here and R on
// kInstructionBack are Alt shortcuts. The two letters differ, so each key reaches one button.
inline constexpr QStringView kInstructionStart = u"&Commencer";
inline constexpr QStringView kInstructionBack = u"&Retour";

// One record per series, filled positionally by aggregate initialisation in the tables below, so
// the field order is part of the tables' meaning. Swapping two fields of the same type, such as
// subtitle and duration, would still compile and silently put each string in the wrong place.
// Moving a QStringView field into an AddressedText slot would not compile.
struct SeriesInstructions
{
    // One letter as text: the tables use A to F and T, and "?" in kUnknownSeriesInstructions.
    // Being a view, it can go straight into the %1 slot of kInstructionTitle or
    // kInstructionCaption.
    QStringView letter;   // "A" ... "T"
    // A short noun phrase in a single form, since it addresses nobody; every record has one,
    // including the unknown-series record.
    QStringView subtitle; // what the series trains, in a few words
    // Every record here has exactly two paragraphs split by one "\r\n", stored as carriage return
    // plus line feed rather than a lone line feed.
    AddressedText steps;  // what to do; "\r\n" between paragraphs
    // Each duration starts in lower case and ends with a period, so it reads as the rest of
    // kDurationLabel: "Durée : " followed by "environ dix minutes." gives "Durée : environ dix
    // minutes.".
    QStringView duration;
    // Every record's closing text, in both forms, ends by naming the results graph, the
    // unknown-series record included.
    AddressedText atTheEnd;
    // Filled in every record, even series T, whose entry states it has no replay, so a reader of
    // this field never meets an empty view.
    AddressedText history;        // what a replay of the last exercise shows
    // Same form as duration. Series D is the only record where the two differ, since its replay
    // brings back just the questions that were missed; in every other record the two durations are
    // equal.
    QStringView historyDuration;
};

// Said first in every replay, whatever the series.
inline constexpr AddressedText kHistoryLead = {
    u"Vous allez reprendre votre dernier exercice d'entraînement de cette série : le même exercice, "
    u"dans les mêmes conditions, pour le comparer à vos premières réponses.",
    u"Tu vas reprendre ton dernier exercice d'entraînement de cette série : le même exercice, "
    u"dans les mêmes conditions, pour le comparer à tes premières réponses.",
};
// Names no series, so one constant fits beside any record's history text. It states that a replay
// leaves the training path unchanged and that the graph follows.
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
// Has no %1 slot, unlike kInstructionTitle, so it reads as it stands when there is no letter to
// put in; kUnknownSeriesInstructions carries "?" as its letter.
inline constexpr QStringView kUnknownSeriesTitle = u"Exercice";
// Likewise without a slot, where kInstructionCaption takes the letter.
inline constexpr QStringView kUnknownSeriesCaption = u"Consignes";
// The plain space before the colon is what frenchTypography turns into a no-break space, as the
// "Durée : 10 min" case of its test shows. The trailing space separates the label from the
// duration phrase that follows it.
inline constexpr QStringView kDurationLabel = u"Durée : ";

// ---------------------------------------------------------------------------
// Advice page, shown at the start of a training period.

inline constexpr QStringView kAdviceCaption = u"Conseil de lecture";
// A fixed heading with no placeholder; the numbered line under it comes from kAdviceNumber.
inline constexpr QStringView kAdviceHeading = u"Le conseil du jour";
// Two numeric slots filled in order: 3 and 21 give "Conseil n° 3 sur 21". kReadingAdvice holds 21
// entries.
inline constexpr QStringView kAdviceNumber = u"Conseil n° %1 sur %2"; // %1, %2: numbers
// C is the Alt mnemonic, as on kInstructionStart.
inline constexpr QStringView kAdviceContinue = u"&Continuer";

// Greetings by the days since the last training; %1 is the number of days.
inline constexpr AddressedText kGreetingUnknown = {
    u"Bonjour ! Avant l'exercice que vous avez choisi, voici un conseil de lecture.",
    u"Bonjour ! Avant l'exercice que tu as choisi, voici un conseil de lecture.",
};
// Like kGreetingUnknown, it has no %1, so no day count is written into it.
inline constexpr AddressedText kGreetingSameDay = {
    u"Vous revoilà ! Une deuxième séance aujourd'hui : quelle énergie ! Voici un autre conseil.",
    u"Te revoilà ! Une deuxième séance aujourd'hui : quelle énergie ! Voici un autre conseil.",
};
// One day is also what a learner who never trained gets, so these words fit both.
inline constexpr AddressedText kGreetingNextDay = {
    u"Bonjour ! Une séance chaque jour, c'est le meilleur rythme pour progresser : en avant !",
    u"Bonjour ! Une séance chaque jour, c'est le meilleur rythme pour progresser : en avant !",
};
// The %1 count is followed by the plural "jours", so it reads right from two days up; a single day
// has kGreetingNextDay. With 4: "Ta dernière séance date de 4 jours".
inline constexpr AddressedText kGreetingFewDays = {
    u"Bonjour ! Votre dernière séance date de %1 jours : reprenons là où vous en étiez.",
    u"Bonjour ! Ta dernière séance date de %1 jours : reprenons là où tu en étais.",
};
// Both forms are identical because the wording never addresses the learner. %1 sits in
// parentheses, so 10 gives "Plus d'une semaine sans entraînement (10 jours)".
inline constexpr AddressedText kGreetingOverAWeek = {
    u"Bonjour ! Plus d'une semaine sans entraînement (%1 jours) : ce n'est pas grave, on reprend en douceur. "
    u"Revenir souvent, même peu de temps, fait davantage progresser.",
    u"Bonjour ! Plus d'une semaine sans entraînement (%1 jours) : ce n'est pas grave, on reprend en douceur. "
    u"Revenir souvent, même peu de temps, fait davantage progresser.",
};
// The same %1 in parentheses as kGreetingOverAWeek, here after the words about the last session:
// 45 gives "(45 jours)". The two forms differ only in "votre" or "ta" and the verbs.
inline constexpr AddressedText kGreetingOverAMonth = {
    u"Bonjour, et bon retour ! Plus d'un mois s'est écoulé depuis votre dernière séance (%1 jours). "
    u"Prenez le temps de vous remettre en route : les réflexes reviennent vite.",
    u"Bonjour, et bon retour ! Plus d'un mois s'est écoulé depuis ta dernière séance (%1 jours). "
    u"Prends le temps de te remettre en route : les réflexes reviennent vite.",
};
// No %1: past a year the number of days is not written, only "Plus d'un an".
inline constexpr AddressedText kGreetingOverAYear = {
    u"Bonjour, et bon retour ! Plus d'un an s'est écoulé depuis votre dernière séance. "
    u"Quel plaisir de vous revoir : reprenons tranquillement.",
    u"Bonjour, et bon retour ! Plus d'un an s'est écoulé depuis ta dernière séance. "
    u"Quel plaisir de te revoir : reprenons tranquillement.",
};

// One advice page, initialised positionally like SeriesInstructions: a title first, then the body
// in both forms.
struct ReadingAdvice
{
    // A single form, since no title addresses the learner.
    QStringView title;
    // In some entries the forms differ in more than verbs: the familiar body of "Lire un peu
    // chaque jour" says "dans le bus" where the formal one says "dans les transports".
    AddressedText text;
};

// 21 entries, sized by the initialisers, so std::size(kReadingAdvice) follows any change. Three
// bodies name series trained elsewhere in this file: E, D, then A and B. "Un coin tranquille" is
// the only entry whose two forms are identical.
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
