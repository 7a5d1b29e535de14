#pragma once
// What the book cover window shows and prints, apart from any window: the
// reference of a text's book read from its series' catalogue, the lines of
// the printed sheet and the network text of a Series T text.

#include "records/book_catalogue.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace odra::cover {

inline constexpr long kModeOrdinary = -1;      // title, author, publisher
inline constexpr long kModeFirstSentence = -2; // ... and the text's first sentence

// 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 T; '\0' for any other code.
char seriesLetter(int series);

// Lines of one catalogue record: 5 with the first sentence, else 4.
int linesPerRecord(long mode);

// Turns the first three "\r\n" typed as four characters into line breaks.
QString expandTypedBreaks(QString line);

// firstSentence is filled in first-sentence mode only.
using BookReference = catalogue::BookRecord;

// The reference of text `text` in a catalogue's text (already decoded):
// records of linesPerRecord(mode) lines in text-number order, the first line
// of each not shown. Lines end with a line feed (a carriage return before it
// is dropped).
BookReference readReference(QStringView catalogue, int text, long mode);

// "© " and the publisher, as the window shows it.
QString publisherLine(const QString &publisher);

// The "extrait de" label: before the exercise or after it.
QString extractLabel(bool before);

// The lines of the printed reference, tab between name and value.
QStringList printLines(const BookReference &reference, int series);

// The text of the network window, built from a Series T question file
// (decoded; CR-LF lines): a heading, then one bullet entry per statement
// and per question sentence, in the file's order. Line breaks are "\r\n".
QString networkText(QStringView questionFile);

} // namespace odra::cover
