/*
 * Classifies a typed proposal against its hole's help record by running a fixed sequence of
 * comparisons and returning the first comment kind that holds. sameQuotes is applied to both sides
 * before each comparison. Spelling patterns go through patternMatches, and synonym and
 * possible-word entries are split into word and pattern by splitEntry.
 */
#include "series/e/analysis.h"

namespace odra::exo_e {

namespace {

// The character at i of a zero-terminated string: NUL past its end.
QChar at(QStringView s, qsizetype i) { return i < s.size() ? s.at(i) : QChar(); }

// Empty forms are skipped, and the test is exact after quote folding, so a difference in case
// fails here.
template <std::size_t N>
bool equalsOneOf(const std::array<QString, N> &forms, const QString &typed)
{
    for (const QString &form : forms) {
        if (!form.isEmpty() && sameQuotes(form) == typed)
            return true;
    }
    return false;
}

// Synonyms and possible words: the word itself, or its pattern upper-cased.
// Returns `word` or `spelling`, or -1 when no entry fits.
template <std::size_t N>
int matchEntries(const std::array<QString, N> &entries, const QString &typed, int word, int spelling)
{
    // An empty first entry rejects the whole list, even when later entries are filled. For each
    // entry the whole word is tried ignoring case, then its pattern. The first entry that fits
    // decides, so one entry's spelling match beats a later entry's exact word.
    if (entries[0].isEmpty())
        return -1;
    const QString upper = typed.toUpper();
    for (const QString &written : entries) {
        if (written.isEmpty())
            continue;
        const Entry entry = splitEntry(sameQuotes(written));
        if (entry.word.toUpper() == upper)
            return word;
        if (!entry.pattern.isNull() && patternMatches(entry.pattern.toUpper(), upper))
            return spelling;
    }
    return -1;
}

} // namespace

// Right, Wrong, PossibleWord and PossibleSpelling are not near misses.
bool isNearMiss(int comment)
{
    switch (comment) {
    case Spelling: case Capital: case OtherGender: case OtherNumber: case Apostrophe: case ModeTense:
    case Synonym: case SynonymSpelling:
        return true;
    default:
        return false;
    }
}

bool patternMatches(QStringView pattern, QStringView typed)
{
    if (pattern.isEmpty())
        return false;
    // Matching starts at index 1 on both sides, and `at` returns NUL past the end. Tracing "c*at"
    // against "chat": the star skips "h" (1 character), then "a" and "t" match, giving true.
    qsizetype a = 1;
    qsizetype b = 1;
    while (a < pattern.size()) {
        if (at(pattern, a) == at(typed, b)) {
            ++a;
            ++b;
        } else if (at(pattern, a) == QLatin1Char('*')) {
            ++a;
            qsizetype k = b;
            // The scan stops at the next pattern character or at the typed text's end. A star that
            // ends the pattern therefore fails when more than three characters follow.
            while (at(pattern, a) != at(typed, k) && k < typed.size())
                ++k;
            if (k - b > 3)
                return false;
            b = k;
        } else {
            return false;
        }
    }
    return true;
}

QString sameQuotes(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        switch (c.unicode()) {
        // The curly single quotes and the modifier apostrophe become ', and curly double quotes
        // become ".
        case 0x2019: case 0x2018: case 0x02BC: c = QLatin1Char('\''); break;
        case 0x201C: case 0x201D: c = QLatin1Char('"'); break;
        default: break;
        }
    }
    return out;
}

Entry splitEntry(QStringView entry)
{
    // Splits at the first slash only; "chemin/ch*min" gives word "chemin" and pattern "ch*min".
    // With no slash the pattern is null, and matchEntries then skips the pattern test.
    const qsizetype slash = entry.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {entry.toString(), QString()};
    return {entry.left(slash).toString(), entry.mid(slash + 1).toString()};
}

// The order matters. An exact match wins over a difference only in case, for example typed "paris"
// for "Paris" gives Capital. The hole's pattern is tried before the other-form lists, and synonyms
// are tried before possible words.
int analyse(const Aide_E_Trou &hole, QStringView typedView)
{
    const QString typed = sameQuotes(typedView);
    const QString expected = sameQuotes(hole.expected);
    if (typed == expected)
        return Right;
    if (typed.toLower() == expected.toLower())
        return Capital;
    if (patternMatches(sameQuotes(hole.pattern), typed))
        return Spelling;
    if (equalsOneOf(hole.otherGender, typed))
        return OtherGender;
    if (equalsOneOf(hole.otherNumber, typed))
        return OtherNumber;
    if (equalsOneOf(hole.apostrophe, typed))
        return Apostrophe;
    if (equalsOneOf(hole.modeTense, typed))
        return ModeTense;
    if (const int c = matchEntries(hole.synonyms, typed, Synonym, SynonymSpelling); c >= 0)
        return c;
    if (const int c = matchEntries(hole.possible, typed, PossibleWord, PossibleSpelling); c >= 0)
        return c;
    return Wrong;
}

} // namespace odra::exo_e
