/*
 * Registers the French texts of the Series T question phase, each under the number of its
 * QuestionId. Each text goes through one registerTexts call. The placeholders in KindQuestion and
 * HelpHeading are stored as written; the header pairs them with two-element arrays of familiar and
 * formal pieces. The labels follow the question order: main idea, events, titles, what is kept,
 * true statements and the kind of text. The help texts follow, and each one spans two string
 * pieces joined at compile time.
 */
#include "series/t/question_texts.h"

namespace odra::texts {

void registerSeriesTQuestionTexts()
{
    // Each call passes a one-entry list keyed by the enum's int value, so MainIdea is stored under
    // 1220.
    const auto add = [](QuestionId id, const QString &text) { registerTexts({{int(id), text}}); };
    // Question 1: the main idea, an important idea, a detail.
    add(QuestionId::MainIdea, QStringLiteral("Idée principale"));
    add(QuestionId::ImportantIdea, QStringLiteral("Idée importante"));
    add(QuestionId::Detail, QStringLiteral("Détail"));
    // Question 2: the events in the order of the story.
    add(QuestionId::FirstEvent, QStringLiteral("1. D'abord"));
    // The leading digits give the story order on the event labels themselves.
    add(QuestionId::SecondEvent, QStringLiteral("2. Ensuite"));
    add(QuestionId::ThirdEvent, QStringLiteral("3. Puis"));
    add(QuestionId::FourthEvent, QStringLiteral("4. Enfin"));
    // Question 3: the titles, from the best to the weakest.
    add(QuestionId::BestTitle, QStringLiteral("Le meilleur titre"));
    add(QuestionId::GoodTitle, QStringLiteral("Un bon titre"));
    add(QuestionId::PossibleTitle, QStringLiteral("Un titre possible"));
    add(QuestionId::WeakTitle, QStringLiteral("Le moins bon titre"));
    // Question 4: what one keeps of the text.
    add(QuestionId::WhatIRetain, QStringLiteral("Ce que je retiens"));
    // Question 6: two statements are true; the two labels read alike.
    add(QuestionId::TrueStatement1, QStringLiteral("C'est vrai"));
    // TrueStatement1 and TrueStatement2 get separate numbers, 1232 and 1233, so each of the two
    // statements has its own label.
    add(QuestionId::TrueStatement2, QStringLiteral("C'est vrai"));
    // Question 5: the kind of text.
    add(QuestionId::KindOfText, QStringLiteral("Le genre du texte"));
    // Only the listed numbers are registered; for example 1235 and 1237 to 1240 are not.
    add(QuestionId::TitlesHeading, QStringLiteral("Un de ces titres :"));
    // With the formal pieces this reads "D'après vous, quel est le genre du texte que vous venez
    // de lire ?".
    add(QuestionId::KindQuestion, QStringLiteral("D'après %, quel est le genre du texte que & de lire ?"));
    add(QuestionId::FreeTextExplanation,
        QStringLiteral("Ce que l'on retient du texte, selon toi, en quelques mots "
                       "(ces lignes restent pour toi, elles ne sont pas notées) :"));
    // No space follows "%", because the formal piece "vous " carries its own: "t'aider" or "vous
    // aider".
    add(QuestionId::HelpHeading, QStringLiteral("Pour %aider, voilà quelques explications :"));
    add(QuestionId::Help1,
        QStringLiteral("L'idée principale dit en une phrase de quoi parle tout le texte. Une idée importante "
                       "aide à comprendre l'histoire ; un détail pourrait manquer sans que l'histoire change."));
    add(QuestionId::Help2,
        QStringLiteral("Pour l'ordre des événements, il faut se demander ce qui arrive en premier, puis "
                       "ensuite, et ainsi de suite jusqu'à la fin de l'histoire."));
    add(QuestionId::Help3,
        QStringLiteral("Le meilleur titre annonce l'essentiel du texte ; le moins bon ne parle que d'une "
                       "petite partie. Un titre qui ne va pas du tout reste sans étiquette."));
    // The no-break spaces keep the guillemets on the same line as OK.
    add(QuestionId::Help4,
        QStringLiteral("Une étiquette posée sur une phrase peut être reprise et déplacée tant que «\u00A0OK\u00A0» "
                       "n'a pas été choisi. Les phrases de trop restent sans étiquette."));
}

} // namespace odra::texts
