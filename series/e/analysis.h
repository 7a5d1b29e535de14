#pragma once
// The analysis of one proposal against the help record of its hole: which of
// the twelve comments it earns. Pure functions, no state.

#include "records/series_e_help.h"

#include <QString>
#include <QStringView>

namespace odra::exo_e {

// Comment kinds; the comment text is number 590 + kind.
enum Comment : int {
    Spelling = 0, Synonym = 1, OtherGender = 2, OtherNumber = 3, PossibleWord = 4, Wrong = 5, Right = 6,
    SynonymSpelling = 7, Capital = 8, PossibleSpelling = 9, Apostrophe = 10, ModeTense = 11
};

// Near misses give the four following words at once and close R and P.
bool isNearMiss(int comment);

// The spelling pattern: "*" stands for 0 to 3 typed characters; the first
// character of both is never compared, and characters typed after the last
// one matched are not examined. An empty pattern never matches.
bool patternMatches(QStringView pattern, QStringView typed);

// Straight and typographic apostrophes (and double quotes) are one character
// to the analysis: a keyboard gives the one, the text holds the other.
QString sameQuotes(QStringView text);

// Tests a to j in order; the first that holds decides.
int analyse(const Aide_E_Trou &hole, QStringView typed);

// A synonym or possible-word entry: "word" or "word/pattern".
struct Entry
{
    QString word;
    QString pattern;
};
Entry splitEntry(QStringView entry);

} // namespace odra::exo_e
