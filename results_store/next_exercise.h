#pragma once
// What a learner does next, as pure rules over what the store and the library
// hold. The results store gathers the inputs; these functions decide.
//
// Next text (Series B, D, E, F, T): among the texts 0..59 present in the
// learner's library, the first in number order that the learner has not used
// yet. A text is used when the roster marks it (text-used flags of the
// series' block) or when a stored result of the series carries its number.
// When every text has been used: the least recently used one, that is the
// one whose latest stored result is the oldest; a text marked in the roster
// but never stored counts as the oldest; ties go to the lower number.
//
// Series C lists: the list files c<a>_<b>.txt of the library, sorted by
// (a, b), form a ladder of difficulty. Without any C result the preset
// 16, 6, 10, 6 is used. Otherwise each pair (A, B) and (C, D) of the last
// result climbs one rung when five lists or more were without error, goes
// down one rung when two or fewer were, and stays otherwise. A pair that is
// not on the ladder, or already at its end, stays where it is.
//
// Series D zones: the first time a learner meets a text its questions are
// about the parts; when the text comes back and has pictures, the questions
// switch to the other set of zones than the previous time.

#include "records/results.h"

#include <QList>

#include <functional>
#include <optional>

namespace odra::next {

inline constexpr int kTextsPerSeries = 60;

// -1 when `available` is empty. `available` ascending; `storedTexts` the text
// numbers of the stored results, oldest first.
int chooseText(const QList<int> &available, const std::function<bool(int text)> &markedInRoster,
               const QList<int> &storedTexts);

// The Series B speed of a span: trunc((size / 6) * (1000 / (ms + 40) * 3600))
// in single precision (six characters make a word, each span shows 40 ms
// longer than its nominal time). nullopt for a display time that is not
// positive once the 40 ms are added.
std::optional<long> spanSpeed(int spanSize, int displayMs);

struct ListPair
{
    int first = 0;
    int second = 0;
    friend auto operator<=>(const ListPair &, const ListPair &) = default;
};

struct CParameters
{
    ListPair signal{16, 6};   // A, B
    ListPair synonyms{10, 6}; // C, D
    friend bool operator==(const CParameters &, const CParameters &) = default;
};

// `ladder` sorted; `last` the learner's last Series C result, if any.
CParameters nextCParameters(const QList<ListPair> &ladder, const std::optional<Resultat_C> &last);

// `previousZoneSet`: the zone set of the text's latest stored result, if any.
bool nextZoneSet(bool textHasPictures, std::optional<bool> previousZoneSet);

} // namespace odra::next
