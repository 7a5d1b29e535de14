#pragma once
// Series T (youth): the texts of the question phase; the numbered ones are
// registered by registerSeriesTQuestionTexts() at start-up.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Numbered texts of the question dialogs (the value is the number).
enum class QuestionId : int {
    MainIdea = 1220,        // question 1: the three labels, in order
    ImportantIdea = 1221,
    Detail = 1222,
    FirstEvent = 1223,      // question 2: order of events
    SecondEvent = 1224,
    ThirdEvent = 1225,
    FourthEvent = 1226,
    BestTitle = 1227,       // question 3: titles, best to weakest
    GoodTitle = 1228,
    PossibleTitle = 1229,
    WeakTitle = 1230,
    WhatIRetain = 1231,     // question 4
    TrueStatement1 = 1232,  // question 6: two labels reading alike
    TrueStatement2 = 1233,
    KindOfText = 1234,      // question 5
    TitlesHeading = 1236,   // "Un de ces titres :"
    KindQuestion = 1241,    // "%" -> toi / vous, "&" -> tu viens / vous venez
    FreeTextExplanation = 1242, // "toi" -> "vous" in the formal form
    HelpHeading = 1243,     // "%" -> "t'" / "vous "
    Help1 = 1244,
    Help2 = 1245,
    Help3 = 1246,
    Help4 = 1247,
};

// Announcements and reminders of the question phase.
inline constexpr QStringView kCheckReadingFamiliar = u"\r\nNous allons vérifier que tu as bien lu le texte...";
inline constexpr QStringView kCheckReadingFormal = u"\r\nNous allons vérifier que vous avez bien lu le texte...";
inline constexpr QStringView kNowQuestions = u"\r\nNous allons maintenant passer aux questions...";
inline constexpr QStringView kNotFinishedFamiliar = u"\r\nTu n'as pas terminé.";
inline constexpr QStringView kNotFinishedFormal = u"\r\nVous n'avez pas terminé.";

// Verification dialog.
inline constexpr QStringView kVerificationTitle = u"Vérification";
inline constexpr QStringView kVerificationPromptFamiliar = u"Pour chaque phrase, coche la bonne réponse :";
inline constexpr QStringView kVerificationPromptFormal = u"Pour chaque phrase, cochez la bonne réponse :";
inline constexpr QStringView kTrue = u"Vrai";
inline constexpr QStringView kFalse = u"Faux";
inline constexpr QStringView kNotSaid = u"Le texte ne le dit pas";

// Question dialogs. In the instruction "%" becomes "s" (tu) or "tes" (vous).
inline constexpr QStringView kDragInstruction = u"Fai% glisser chacune des étiquettes\nsur la phrase qui convient.";
// Pieces put into the texts above by the form of address, familiar then formal.
inline constexpr QStringView kDragVerbEnding[2] = {u"s", u"tes"};     // "%" of kDragInstruction
inline constexpr QStringView kHelpHeadingYou[2] = {u"t'", u"vous "};  // "%" of QuestionId::HelpHeading
inline constexpr QStringView kKindQuestionYou[2] = {u"toi", u"vous"}; // "%" of QuestionId::KindQuestion
inline constexpr QStringView kYouCome[2] = {u"tu viens", u"vous venez"}; // "&" of QuestionId::KindQuestion
inline constexpr QStringView kQuestionTitle = u"Question %1"; // %1: 1 to 6
inline constexpr QStringView kLabelsTray = u"Étiquettes :";
inline constexpr QStringView kTwoTrueHeading = u"Deux de ces phrases disent vrai :";
inline constexpr QStringView kPutLabelsBack = u"&Reprendre les étiquettes"; // button 14899
inline constexpr QStringView kClearFreeText = u"&Effacer";                  // button 998
inline constexpr QStringView kHelpTitle = u"Aide";
inline constexpr QStringView kHelpClose = u"&Fermer";

// Corrections in free choice.
inline constexpr QStringView kCorrectionsTitle = u"Contrôle des réponses";
inline constexpr QStringView kShowCorrections = u"&Afficher les corrections";
inline constexpr QStringView kHideCorrections = u"&Ne pas afficher les corrections";
inline constexpr QStringView kCorrectionsLegend = u"Entouré : bonne réponse.   Barré : réponse à revoir.";

// Files of the question phase.
inline constexpr QStringView kQuestionFileMissing =
    u"Le fichier des questions de ce texte est introuvable ou illisible :\r\n";
inline constexpr QStringView kTextFileMissing =
    u"Le fichier de ce texte est introuvable ou illisible :\r\n";
inline constexpr QStringView kQuestionsStopped = u"\r\nLes questions ne peuvent pas continuer.";
inline constexpr QStringView kFreeChoiceNotSaved =
    u"Le résultat de l'exercice au choix n'a pas pu être enregistré dans le fichier :\r\n";

// What is wrong in a question file. %1: a statement or question number.
inline constexpr QStringView kQuestionFileEndsInVerification =
    u"Le fichier des questions s'arrête avant la fin de la vérification.";
inline constexpr QStringView kQuestionFileBadVerification =
    u"La vérification du fichier des questions est mal écrite (affirmation %1 sans réponse V, F ou N).";
inline constexpr QStringView kQuestionUnknown = u"Question %1 inconnue.";
// %2: the sentences the question must have, %3: those it has.
inline constexpr QStringView kQuestionSentenceCount =
    u"La question %1 du fichier des questions devrait avoir %2 phrases ; elle en a %3.";

// Puts the numbered texts above into the table of texts.
void registerSeriesTQuestionTexts();

} // namespace odra::texts
