#pragma once
// The two files of a Series B text, read from bytes so tests can feed short
// and damaged ones:
//   serie_b/b<N>.tul  the words (records/series_b.h);
//   serie_b/b<N>.Que  exactly 15 lines: each question then its four answers,
//                     the right one ending with "*".

#include "records/series_b.h"
#include "series/b/rules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <array>
#include <optional>

namespace odra::exo_b {

// A text with at least one word, every word holding text.
std::optional<TexteSerieB> readText(QByteArrayView bytes);

struct Question
{
    QString text;
    QStringList answers; // four, the mark removed
    int right = 0;       // 0..3
};
using Questions = std::array<Question, kQuestions>;

inline constexpr int kQuestionFileLines = kQuestions * (1 + kAnswers); // 15

// nullopt unless the file has its 15 lines and each block exactly one
// marked answer. Lines end with "\r\n" or "\n"; text is Windows-1252.
std::optional<Questions> readQuestions(QByteArrayView bytes);
QByteArray encodeQuestions(const Questions &questions);

} // namespace odra::exo_b
