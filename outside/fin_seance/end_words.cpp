/*
 * Chooses what the end window says without building one. endKind picks the end from the caller's
 * text, the learner number and the roster's finished flag. endWords turns that kind into a title
 * and text, formal or familiar. greetingName builds the name used in the title from trimmed first
 * and family names.
 */
#include "outside/fin_seance/end_words.h"

#include "outside/fin_seance/end_texts.h"
#include "outside/fin_seance/fin_seance.h"
#include "platform/texts.h"

namespace odra::fin {

namespace {

// "Bravo, Léa !" or "Bravo !"
QString titled(QStringView word, const QString &name)
{
    // An empty name drops the comma as well: "Bravo !".
    if (name.isEmpty())
        return word.toString() + QStringLiteral(" !");
    return word.toString() + QStringLiteral(", ") + name + QStringLiteral(" !");
}

} // namespace

EndKind endKind(const QString &text, int learner, bool finishedInRoster)
{
    if (learner < 0)
        return EndKind::Run;
    // "FININI" always means training done. The roster flag counts only when the text is empty, so
    // any other text gives Period even for a finished learner.
    if (text == QLatin1String(kTrainingFinishedText) || (text.isEmpty() && finishedInRoster))
        return EndKind::TrainingDone;
    return EndKind::Period;
}

EndWords endWords(EndKind kind, const QString &name, bool formal, const QString &givenText)
{
    switch (kind) {
    case EndKind::Run:
        return {texts::kEndRunTitle.toString(), texts::kEndRunText.toString()};
    case EndKind::TrainingDone:
        return {titled(texts::kTrainingDoneTitle, name),
                (formal ? texts::kTrainingDoneFormal : texts::kTrainingDoneFamiliar).toString()};
    case EndKind::Period:
        break;
    }
    // Period: a non-empty caller text replaces the encouragement, but the title stays "Bravo".
    return {titled(texts::kEndPeriodTitle, name),
            givenText.isEmpty() ? (formal ? texts::kEndPeriodFormal : texts::kEndPeriodFamiliar).toString()
                                : givenText};
}

QString greetingName(const QString &firstName, const QString &familyName, bool formal)
{
    const QString first = firstName.trimmed();
    const QString family = familyName.trimmed();
    // With no first name, the result is the family name alone, which may itself be empty.
    if (first.isEmpty())
        return family;
    if (!formal || family.isEmpty())
        return first;
    return first + QLatin1Char(' ') + family;
}

} // namespace odra::fin
