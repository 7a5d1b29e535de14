/*
 * Builds the free-choice dialog's item lists, one per series tab. It reads the learner's stored
 * results through Resultat in order and turns them into text numbers; for series backed by books
 * it looks up each number in that series' catalogue to add a title and author. A catalogue that
 * cannot be read, or that lacks some numbers, adds one line to catalogueProblems, while that tab's
 * items still show the bare numbers.
 */
#include "roster/dialogs/free_choice_items.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/types.h"
#include "records/book_catalogue.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dialog_texts.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace odra::choice {

namespace {

// Stored result m of a series, read by `fetch`; its text number, or nullopt
// when the store has no result m or holds an empty (all-zero) one there.
template <typename R>
std::optional<int> storedText(const std::function<int(R &)> &fetch, const std::function<int(const R &)> &textOf)
{
    R result;
    // Comparing with a value-initialised R means a result that is present but holds only zeros
    // counts as absent.
    if (fetch(result) == 0 || result == R{})
        return std::nullopt;
    return textOf(result);
}

std::optional<int> storedText(int learner, char series, int m)
{
    switch (series) {
    case 'B':
        return storedText<Resultat_B>([&](Resultat_B &r) { return Resultat().Get_Serie_B(learner, m, r); },
                                      [](const Resultat_B &r) { return int(r.text); });
    case 'C':
        return storedText<Resultat_C>([&](Resultat_C &r) { return Resultat().Get_Serie_C(learner, m, r); },
                                      [](const Resultat_C &) { return 0; });
    case 'D':
        return storedText<Resultat_D>(
            [&](Resultat_D &r) {
                // The zone flag that Get_Serie_D reports is not needed here and is dropped.
                bool zoneSet = false;
                return Resultat().Get_Serie_D(learner, m, r, zoneSet);
            },
            [](const Resultat_D &r) { return int(r.text); });
    case 'E':
        return storedText<Resultat_E>([&](Resultat_E &r) { return Resultat().Get_Serie_E(learner, m, r); },
                                      [](const Resultat_E &r) { return int(r.text); });
    case 'F':
        return storedText<Resultat_F>([&](Resultat_F &r) { return Resultat().Get_Serie_F(learner, m, r); },
                                      [](const Resultat_F &r) { return int(r.text); });
    case 'T':
        return storedText<Resultat_T>([&](Resultat_T &r) { return Resultat().Get_Serie_T(learner, m, r); },
                                      [](const Resultat_T &r) { return int(r.text); });
    default:
        return std::nullopt;
    }
}

QStringList numbersText(const QList<int> &numbers)
{
    QStringList list;
    for (int n : numbers)
        list.append(QString::number(n));
    return list;
}

} // namespace

QString replaceTypedLineBreaks(QString line) { return odra::catalogue::expandTypedBreaks(std::move(line)); }

int exerciseNumberOf(const QString &item)
{
    qsizetype digits = 0;
    // Only ASCII digits are counted. "12 ; title" gives 12; an item starting with a letter leaves
    // an empty prefix, toInt fails, and the result is 0.
    while (digits < item.size() && item.at(digits).isDigit() && item.at(digits).unicode() < 128)
        ++digits;
    bool ok = false;
    const int number = item.left(digits).toInt(&ok);
    return ok ? number : 0;
}

BookCatalogue BookCatalogue::load(const QString &path, int linesPerRecord)
{
    BookCatalogue catalogue;
    // A record count below 3 is raised to 3.
    catalogue.m_linesPerRecord = std::max(linesPerRecord, 3);
    const std::optional<QByteArray> bytes = env().files().readAll(path);
    if (!bytes)
        return catalogue;
    catalogue.m_readable = true;
    catalogue.m_lines = odra::catalogue::decodeLines(*bytes);
    return catalogue;
}

std::optional<BookReference> BookCatalogue::reference(int text) const
{
    // Title and author are all the list shows; the rest may be missing.
    const odra::catalogue::BookRecord found = odra::catalogue::record(m_lines, text, m_linesPerRecord);
    // A record with fewer than two shown lines gives no reference, and the item falls back to the
    // bare number.
    if (found.shownLines < 2)
        return std::nullopt;
    return BookReference{found.title, found.author};
}

QString itemText(int text, const std::optional<BookReference> &reference)
{
    QString item = QString::number(text);
    if (reference)
        item += kItemSeparator.toString() + reference->title + kItemSeparator.toString() + reference->author;
    return item;
}

QList<int> offeredTexts(int learner, char series)
{
    QList<int> offered;
    // Results are read from 1 upward and the first gap ends the list: with results 1, 2 and 4
    // stored, only the texts of 1 and 2 are offered.
    for (int m = 1; m <= kMaxOfferedResults; ++m) {
        const std::optional<int> text = storedText(learner, series, m);
        if (!text)
            break;
        offered.append(*text);
    }
    return offered;
}

FreeChoiceLists prepareFreeChoice(int learner, int library)
{
    FreeChoiceLists lists;
    // Each tab is prepared on its own: a series with few results does not
    // hide those of the next series.
    for (int tab = 0; tab < kTabCount; ++tab) {
        const char series = kTabSeries[tab];
        QStringList &items = lists.items[tab];
        if (series == 'A') {
            items.append(texts::kFreeChoiceSeriesA.toString());
            continue;
        }
        if (series == 'C') {
            // Signal word groups come from no book: the items are numbers.
            const qsizetype stored = offeredTexts(learner, series).size();
            for (qsizetype n = 0; n <= stored; ++n)
                items.append(QString::number(n));
            continue;
        }

        // Text 0 leads every book list, ahead of the stored texts.
        const QList<int> shown = QList<int>{0} + offeredTexts(learner, series);
        const QString path = paths::bookCatalogue(library, series);
        const BookCatalogue catalogue = BookCatalogue::load(path, odra::catalogue::linesPerRecord(library, series));
        QList<int> unknown;
        for (int text : shown) {
            const std::optional<BookReference> reference = catalogue.reference(text);
            // Each unknown number is reported once, even when several results share it.
            if (!reference && !unknown.contains(text))
                unknown.append(text);
            items.append(itemText(text, reference));
        }
        // An unreadable catalogue reports only its path; unknown numbers are listed only for a
        // catalogue that could be read.
        if (!catalogue.readable())
            lists.catalogueProblems.append(texts::kCatalogueMissing.toString() + path);
        else if (!unknown.isEmpty())
            lists.catalogueProblems.append(
                texts::kCatalogueShort.toString().arg(numbersText(unknown).join(QStringLiteral(", "))) + path);
    }
    return lists;
}

} // namespace odra::choice
