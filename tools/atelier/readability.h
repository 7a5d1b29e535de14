#pragma once
// How hard a reading-speed text reads, so that the texts of a library can be
// ranked from the easiest to the hardest. The figure is LIX:
//   LIX = words / sentences + 100 x long words / words
// It needs no syllable count (French mute e and liaisons make syllables
// unreliable to count from spelling) and ranks texts of one language well.
// Higher is harder.
//
// A word is a word of the text file (its punctuation attached). A long word
// has more than six letters; an elided article or pronoun ("l'", "qu'"...) is
// not counted with it, and a hyphenated word counts by its longest part
// ("peut-être", "dit-il" are short, "porte-monnaie" is long). A sentence ends
// at . ! ? or … (before a closing quote or bracket), at the end of a
// paragraph and at the end of a title.

#include "records/series_t.h"

#include <QList>
#include <QString>

namespace odra::atelier {

struct Readability
{
    int words = 0;
    int sentences = 0;
    int longWords = 0;

    double wordsPerSentence() const;
    double lix() const;
};

Readability measureReadability(const QList<Mot_T> &words);

// The usual reading of a LIX figure, in French ("facile", "difficile"...).
QString readabilityBand(double lix);

// One text of a library, as the readability table lists it.
struct TextReadability
{
    int library = 1; // 1 jeunesse, 2 adulte
    int text = 0;
    QString title;
    Readability figures;
};

// The table of both libraries side by side, text number by text number, in
// Markdown.
QString readabilityTable(QList<TextReadability> texts);

// `document` with the table put between its two markers (the lines
// kTableStart and kTableEnd, kept). Empty when a marker is missing.
inline constexpr char kTableStart[] = "<!-- lisibilite-debut -->";
inline constexpr char kTableEnd[] = "<!-- lisibilite-fin -->";
QString withReadabilityTable(const QString &document, const QString &table);

// The lines the atelier prints for each text after a build.
QString readabilityReport(const QList<TextReadability> &texts);

// Writes the table into `path`: between its markers when the file exists
// (the rest of it kept), else as a new file. False with a French message
// when the file has no markers or cannot be written.
bool writeReadabilityTable(const QString &path, const QList<TextReadability> &texts, QString &error);

} // namespace odra::atelier
