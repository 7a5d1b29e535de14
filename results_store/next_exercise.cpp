/*
 * Pure decision rules for the next exercise, with no file access: the results store passes in
 * everything they need. chooseText picks a text from what the library holds and what was used.
 * spanSpeed turns a span size and display time into a speed. nextCParameters moves two list pairs
 * along a sorted ladder, using stepFor to choose the direction and move to take the step.
 * nextZoneSet picks the Series D zone set.
 */
#include "results_store/next_exercise.h"

#include <cmath>

namespace odra::next {

int chooseText(const QList<int> &available, const std::function<bool(int)> &markedInRoster,
               const QList<int> &storedTexts)
{
    for (int text : available) {
        if (!markedInRoster(text) && !storedTexts.contains(text))
            return text;
    }
    // Reached only when every available text is used, or when none is available, which gives -1.
    // lastIndexOf gives -1 for a text that is only marked in the roster, so it beats any stored
    // text. The strict < keeps the lower number on ties. Example: available {1,3} and storedTexts
    // {3,1,3} give last uses 1 and 2, so text 1 is chosen.
    int best = -1;
    qsizetype bestUse = 0;
    for (int text : available) {
        // Position of the text's latest result; -1 (oldest) when never stored.
        const qsizetype lastUse = storedTexts.lastIndexOf(text);
        if (best < 0 || lastUse < bestUse) {
            best = text;
            bestUse = lastUse;
        }
    }
    return best;
}

std::optional<long> spanSpeed(int spanSize, int displayMs)
{
    // Example: size 12 at 160 ms is shown for 200 ms, so (12/6) * (1000/200 * 3600) = 2 * 18000 =
    // 36000.
    const int shownMs = displayMs + 40;
    if (shownMs <= 0)
        return std::nullopt;
    const float speed = (float(spanSize) / 6.0f) * (1000.0f / float(shownMs) * 3600.0f);
    return long(std::trunc(speed));
}

namespace {

enum class Step { Down = -1, Stay = 0, Up = 1 };

// Three or four error-free lists keep the pair. Any count of two or less, negatives included,
// moves it down.
Step stepFor(int listsWithoutError)
{
    if (listsWithoutError >= 5)
        return Step::Up;
    if (listsWithoutError <= 2)
        return Step::Down;
    return Step::Stay;
}

ListPair move(const QList<ListPair> &ladder, ListPair pair, Step step)
{
    // A pair missing from the ladder, or a step past either end, keeps the pair. With an empty
    // ladder both pairs stay where they are.
    const qsizetype at = ladder.indexOf(pair);
    if (at < 0)
        return pair;
    const qsizetype to = at + qsizetype(step);
    return to >= 0 && to < ladder.size() ? ladder[to] : pair;
}

} // namespace

CParameters nextCParameters(const QList<ListPair> &ladder, const std::optional<Resultat_C> &last)
{
    // Without a previous result the defaults of CParameters apply, whatever the ladder holds.
    if (!last)
        return {};
    const Step step = stepFor(last->listsWithoutError);
    CParameters next;
    next.signal = move(ladder, {last->paramA, last->paramB}, step);
    next.synonyms = move(ladder, {last->paramC, last->paramD}, step);
    return next;
}

bool nextZoneSet(bool textHasPictures, std::optional<bool> previousZoneSet)
{
    // A text met for the first time always gets false. Afterwards the set flips only for a text
    // with pictures; without pictures it is false.
    if (!previousZoneSet)
        return false;
    return textHasPictures && !*previousZoneSet;
}

} // namespace odra::next
