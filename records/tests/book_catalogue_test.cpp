/*
 * Tests the book catalogue reader: finding a record by text number among the decoded lines,
 * splitting on LF with a CR before it dropped, expanding typed break sequences, and choosing the
 * lines per record for each series. The synthetic catalogues label each line with its own text and
 * rank, so a wrong start line shows up as a wrong label rather than as a plausible title. Each
 * case table runs under SCOPED_TRACE, so a failure names its case.
 */
#include "records/book_catalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace odra::catalogue {
namespace {

// `records` records whose lines name their text and rank: "3:0" is the line
// not shown of text 3, "3:1" its title, and so on.
QByteArray numbered(int records, int perRecord, const char *end)
{
    QByteArray bytes;
    for (int t = 0; t < records; ++t)
        for (int l = 0; l < perRecord; ++l)
            bytes += QByteArray::number(t) + ':' + QByteArray::number(l) + end;
    return bytes;
}

struct RecordCase
{
    const char *name;
    QByteArray bytes;
    int text;
    int perRecord;
    QString title, author, publisher, firstSentence;
    int shownLines;
    bool complete;
};

TEST(BookCatalogue, RecordsAreFoundByTextNumberInTheStoredBytes)
{
    // One full 4-line record (b0, T, A, E), then a second with only its hidden line and title, so
    // text 1 reads as incomplete with one shown line.
    const QByteArray cutShort("b0\nT\nA\nE\nb1\nSeul titre");
    const std::vector<RecordCase> cases = {
        // A 4-line record leaves the first sentence empty though a next line follows.
        {"LF, 4 lines, text 0", numbered(6, 4, "\n"), 0, 4, "0:1", "0:2", "0:3", "", 3, true},
        {"LF, 4 lines, text 3", numbered(6, 4, "\n"), 3, 4, "3:1", "3:2", "3:3", "", 3, true},
        {"CRLF, 4 lines, text 3", numbered(6, 4, "\r\n"), 3, 4, "3:1", "3:2", "3:3", "", 3, true},
        {"LF, 5 lines, text 0", numbered(6, 5, "\n"), 0, 5, "0:1", "0:2", "0:3", "0:4", 4, true},
        {"CRLF, 5 lines, text 3", numbered(6, 5, "\r\n"), 3, 5, "3:1", "3:2", "3:3", "3:4", 4, true},
        {"last line without its LF", "n\nT\nA\nP", 0, 4, "T", "A", "P", "", 3, true},
        {"cut short", cutShort, 1, 4, "Seul titre", "", "", "", 1, false},
        // The final LF must not count as an empty author line.
        {"cut short, final LF", cutShort + '\n', 1, 4, "Seul titre", "", "", "", 1, false},
        {"past the end", cutShort, 7, 5, "", "", "", "", 0, false},
        {"negative text", cutShort, -1, 4, "", "", "", "", 0, false},
        {"empty file", "", 0, 4, "", "", "", "", 0, false},
        {"typed breaks, three at most, Windows-1252",
         "x\nLe Jardin\\r\\nsecret\nA\\r\\nB\\r\\nC\\r\\nD\\r\\nE\n\xC9" "d. \x8C" "uvres\n", 0, 4,
         "Le Jardin\nsecret", "A\nB\nC\nD\\r\\nE", QStringLiteral("Éd. Œuvres"), "", 3, true},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Text t starts at line t × perRecord. In the last case the author has four typed breaks
        // and only three are expanded, and the publisher bytes are read as Windows-1252.
        const BookRecord found = record(decodeLines(c.bytes), c.text, c.perRecord);
        EXPECT_EQ(found.title, c.title);
        EXPECT_EQ(found.author, c.author);
        EXPECT_EQ(found.publisher, c.publisher);
        EXPECT_EQ(found.firstSentence, c.firstSentence);
        EXPECT_EQ(found.shownLines, c.shownLines);
        EXPECT_EQ(found.complete, c.complete);
    }
}

TEST(BookCatalogue, LinesEndAtLineFeedsDroppingACarriageReturnBefore)
{
    // Only a CR just before an LF is dropped. A final LF ends the last line rather than opening an
    // empty one, so "a\n\n" gives two lines.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\n", {"a\rb"}}, // a carriage return alone is kept
    };
    for (const auto &[text, lines] : cases)
        EXPECT_EQ(splitLines(text), lines) << text.toStdString();
}

TEST(BookCatalogue, TypedBreaksAreTheFourCharactersOnly)
{
    EXPECT_EQ(expandTypedBreaks(QStringLiteral("\\r\\n\\r\\n")), QStringLiteral("\n\n"));
    // A typed \r or \n on its own is not a break and stays as typed.
    EXPECT_EQ(expandTypedBreaks(QStringLiteral("a\\rb\\n")), QStringLiteral("a\\rb\\n"));
    // Only the first three typed breaks are expanded; the fourth stays as its four characters.
    EXPECT_EQ(expandTypedBreaks(QStringLiteral("\\r\\n\\r\\n\\r\\n\\r\\n")), QStringLiteral("\n\n\n\\r\\n"));
}

TEST(BookCatalogue, OnlyTheAdultSeriesTHasFiveLineRecords)
{
    // As the test name has it, only 2 together with 'T' gives five lines. 1 with 'T' and 2 with
    // 'B' both give four.
    EXPECT_EQ(linesPerRecord(2, 'T'), 5);
    EXPECT_EQ(linesPerRecord(1, 'T'), 4);
    EXPECT_EQ(linesPerRecord(2, 'B'), 4);
}

} // namespace
} // namespace odra::catalogue
