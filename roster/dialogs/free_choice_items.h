#pragma once
// What the free-choice dialog offers: for each series tab, the texts of the
// list's items, made from the learner's stored results and the books'
// catalogues of the learner's library. No widget here, so it is tested alone.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace odra::choice {

// Series of the tabs, in tab order.
inline constexpr char kTabSeries[] = "ABCDEFT";
inline constexpr int kTabCount = 7;
// Stored results offered again per series, at most.
inline constexpr int kMaxOfferedResults = 15;
// Separator between an item's number, title and author.
inline constexpr QStringView kItemSeparator = u"\u00A0; ";

// Typed line breaks of a catalogue line (the four characters \r\n) become
// real ones ("\n"), at most three of them.
QString replaceTypedLineBreaks(QString line);

// The number an item starts with; 0 when it starts with none ("Faire une
// série A").
int exerciseNumberOf(const QString &item);

struct BookReference
{
    QString title;
    QString author;
};

// A series' book catalogue: one record per text, in text-number order, of
// `linesPerRecord` lines (not shown, title, author, publisher[, first
// sentence]).
class BookCatalogue
{
public:
    // A catalogue that cannot be read is empty and not readable().
    static BookCatalogue load(const QString &path, int linesPerRecord);

    bool readable() const { return m_readable; }
    // Title and author of text; nullopt when the catalogue has no such record.
    std::optional<BookReference> reference(int text) const;

private:
    QStringList m_lines;
    int m_linesPerRecord = 4;
    bool m_readable = false;
};

// "t ; title ; author", or "t" alone when the reference is unknown.
QString itemText(int text, const std::optional<BookReference> &reference);

// Text numbers of the learner's stored results of series ('B' .. 'T'),
// oldest first: results 1, 2, ... up to the first missing or empty one, at
// most kMaxOfferedResults. For Series C only their count matters.
QList<int> offeredTexts(int learner, char series);

struct FreeChoiceLists
{
    std::array<QStringList, kTabCount> items;
    // One line per catalogue that could not give every reference needed;
    // empty when all were found.
    QStringList catalogueProblems;
};

// The seven tabs' items for learner in library (1 or 2).
FreeChoiceLists prepareFreeChoice(int learner, int library);

} // namespace odra::choice
