/*
 * Turns the tables of advice_texts.h into the words of one page: which piece to show, which index
 * to store after it, which greeting fits the days away, and the filled-in AdvicePage.
 */
#include "outside/conseil/advice_words.h"

#include "outside/conseil/advice_texts.h"
#include "platform/texts.h"

#include <iterator>

namespace odra::conseil {

namespace {

// Selects the vous or tu half of a pair and copies it into a QString.
QString pick(const texts::AddressedText &text, bool formal)
{
    return (formal ? text.formal : text.familiar).toString();
}

} // namespace

int adviceCount() { return int(std::size(texts::kReadingAdvice)); }

int shownAdvice(int advice, int days, qint64 dayNumber)
{
    const int count = adviceCount();
    if (advice < 0 || advice >= count)
        advice = 0;
    // Only a free choice (days < 0) with a positive date shifts the index by the day number. For
    // example, advice 0 on day 2461000 with 21 pieces gives 2461000 % 21 = 10.
    if (days < 0 && dayNumber > 0)
        advice = int((advice + dayNumber) % count);
    return advice;
}

int nextAdvice(int shown)
{
    const int count = adviceCount();
    // shownAdvice() showed an out-of-range index as piece 0, so the next one is 1. Using 1 % count
    // keeps the result at 0 in a one-entry table.
    if (shown < 0 || shown >= count)
        return 1 % count;
    return (shown + 1) % count;
}

Absence absenceFor(int days)
{
    if (days < 0)
        return Absence::Unknown;
    if (days == 0)
        return Absence::SameDay;
    if (days == 1)
        return Absence::NextDay;
    if (days <= 7)
        return Absence::FewDays;
    if (days <= 30)
        return Absence::OverAWeek;
    if (days <= 365)
        return Absence::OverAMonth;
    return Absence::OverAYear;
}

QString greeting(int days, bool formal)
{
    switch (absenceFor(days)) {
    case Absence::Unknown:
        return pick(texts::kGreetingUnknown, formal);
    case Absence::SameDay:
        return pick(texts::kGreetingSameDay, formal);
    case Absence::NextDay:
        return pick(texts::kGreetingNextDay, formal);
    case Absence::FewDays:
        return pick(texts::kGreetingFewDays, formal).arg(days);
    case Absence::OverAWeek:
        return pick(texts::kGreetingOverAWeek, formal).arg(days);
    case Absence::OverAMonth:
        return pick(texts::kGreetingOverAMonth, formal).arg(days);
    case Absence::OverAYear:
        // OverAYear breaks out here, so the return below serves it and every path of the function
        // ends with a value.
        break;
    }
    return pick(texts::kGreetingOverAYear, formal);
}

AdvicePage advicePage(int shown, bool formal, int days)
{
    // The same fallback as in shownAdvice(), so a direct caller cannot index past the table.
    if (shown < 0 || shown >= adviceCount())
        shown = 0;
    const texts::ReadingAdvice &advice = texts::kReadingAdvice[shown];
    return {texts::kAdviceHeading.toString(), greeting(days, formal),
            texts::kAdviceNumber.toString().arg(shown + 1).arg(adviceCount()), advice.title.toString(),
            pick(advice.text, formal)};
}

} // namespace odra::conseil
