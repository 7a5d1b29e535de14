/*
 * Implements the Series A rules: it keeps conditions in range, picks where a series starts, turns
 * a list's errors into a verdict and new conditions, and compares a typed answer with the word.
 * adapted goes through verdictOf and displayStep, and every Conditions it returns passes through
 * clamped. answerMatches applies the same normalisation to both strings before comparing them.
 */
#include "outside/exo_a/rules.h"

#include <algorithm>

namespace odra::exo_a {

Conditions clamped(Conditions c)
{
    // Each field is clamped on its own. For example, {40, 5} becomes {kMaxSpan, kMinDisplayMs}.
    return {std::clamp(c.span, kMinSpan, kMaxSpan), std::clamp(c.displayMs, kMinDisplayMs, kMaxDisplayMs)};
}

Conditions startingConditions(const std::optional<Resultat_A> &latest)
{
    // A record with nothing in it (a file from elsewhere, a cut write) gives
    // no information: start as a newcomer.
    if (!latest || latest->spanEnd <= 0 || latest->displayEnd <= 0)
        return kFirstConditions;
    // A stored end can still be out of range, so it is brought back like any other value.
    return clamped({latest->spanEnd, latest->displayEnd});
}

Verdict verdictOf(int errors)
{
    // Negative counts are treated as zero errors and give a success.
    if (errors <= 0)
        return Verdict::Success;
    return errors == 1 ? Verdict::Hold : Verdict::Failure;
}

int displayStep(int displayMs)
{
    // Integer division rounds half up before the multiply by 5. For 300 ms: (4500 + 250) / 500 =
    // 9, times 5 gives 45. For 200 ms: 3250 / 500 = 6, giving 30.
    const int step = (displayMs * 15 + 250) / 500 * 5; // 15 %, rounded to 5 ms
    // Short times would give steps under 10. For 55 ms: (825 + 250) / 500 = 2, giving 10. For 30
    // ms the formula gives 5, which this raises to 10.
    return std::max(10, step);
}

Conditions adapted(Conditions c, int errors)
{
    switch (verdictOf(errors)) {
    case Verdict::Success:
        return clamped({c.span + 1, c.displayMs - displayStep(c.displayMs)});
    case Verdict::Failure:
        return clamped({c.span - 1, c.displayMs + displayStep(c.displayMs)});
    case Verdict::Hold:
        break;
    }
    // A hold is clamped too, so conditions that came in out of range leave in range.
    return clamped(c);
}

namespace {

QString normalised(const QString &text)
{
    QString s = text.normalized(QString::NormalizationForm_C);
    s.replace(QChar(0x2019), QLatin1Char('\'')); // ’
    s.replace(QChar(0x2018), QLatin1Char('\''));
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    // simplified trims the ends and collapses inner runs of whitespace to one space. Case folding
    // then makes case differences vanish.
    return s.simplified().toCaseFolded();
}

} // namespace

bool answerMatches(const QString &word, const QString &typed)
{
    const QString expected = normalised(word);
    // An empty expected word never matches, even when the typed text is empty too.
    return !expected.isEmpty() && normalised(typed) == expected;
}

} // namespace odra::exo_a
