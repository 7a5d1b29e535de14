#pragma once
// The words Series A flashes (serie_a/mots_a.lst in each library tree), as the
// atelier writes them and the exercise reads them. Windows-1252 text, lines
// ended by "\r\n":
//   MOTS_A 1          the format and its version
//   <count>           how many words follow
//   <length>;<word>   one line per word, its length in characters first
// The count and the lengths let the reader tell a cut or edited file from a
// whole one.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace odra::series_a_words {

inline constexpr QByteArrayView kMagic = "MOTS_A 1";

// The span sizes the exercise uses, and how many words of each a library must
// give so that a list never shows the same word twice.
inline constexpr int kShortestSpan = 5;
inline constexpr int kLongestSpan = 24;
inline constexpr int kWordsPerLengthAtLeast = 8;
// A word must fit its 32-byte field of the history.
inline constexpr int kLongestWord = 31;

// A word's length as the exercise counts it: every character, spaces and
// apostrophes included.
int lengthOf(const QString &word);

QByteArray encode(const QStringList &words);

// The words in file order; nullopt with a French reason when the file is not
// a whole word list.
std::optional<QStringList> decode(QByteArrayView bytes, QString *reason = nullptr);

} // namespace odra::series_a_words
