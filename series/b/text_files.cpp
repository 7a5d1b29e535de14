/*
 * Reads and writes the two Series B text files from bytes. readText decodes the word file and
 * refuses empty texts and blank words. readQuestions splits Windows-1252 text into lines, accepts
 * "\r\n" or "\n" and requires exactly kQuestionFileLines. It reads blocks of one question and
 * kAnswers answers, each block with exactly one marked answer. encodeQuestions writes that layout
 * back with "\r\n", so its output reads again.
 */
#include "series/b/text_files.h"

#include "platform/codec.h"

namespace odra::exo_b {

namespace {
constexpr QChar kRightMark(u'*');
} // namespace

std::optional<TexteSerieB> readText(QByteArrayView bytes)
{
    std::optional<TexteSerieB> text = TexteSerieB::decode(bytes);
    if (!text || text->words.isEmpty())
        return std::nullopt;
    for (const Mot_B &word : std::as_const(text->words)) {
        if (word.text.trimmed().isEmpty())
            return std::nullopt;
    }
    // The last word closes the text's last span.
    text->words.last().paragraphEnd = 1;
    return text;
}

std::optional<Questions> readQuestions(QByteArrayView bytes)
{
    // Splitting on '\n' and then chopping a trailing '\r' accepts both line-end styles.
    QStringList lines = fromWin1252(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // A final line end leaves one empty line behind.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Only one trailing empty line was dropped, so a file ending in two blank lines counts 16
    // lines and is refused.
    if (lines.size() != kQuestionFileLines)
        return std::nullopt;
    Questions questions;
    for (int k = 0; k < kQuestions; ++k) {
        Question &q = questions[std::size_t(k)];
        q.text = lines.at(k * 5);
        int marks = 0;
        for (int a = 0; a < kAnswers; ++a) {
            QString answer = lines.at(k * 5 + 1 + a);
            // The mark is looked for before trimming, so an answer with spaces after its "*" is
            // not marked.
            if (answer.endsWith(kRightMark)) {
                answer.chop(1);
                q.right = a;
                ++marks;
            }
            q.answers.append(answer.trimmed());
            if (q.answers.last().isEmpty())
                return std::nullopt;
        }
        // With zero or several marks the file is refused, so `right` only counts when it was set
        // exactly once.
        if (marks != 1 || q.text.trimmed().isEmpty())
            return std::nullopt;
    }
    return questions;
}

QByteArray encodeQuestions(const Questions &questions)
{
    QByteArray bytes;
    for (const Question &q : questions) {
        bytes += toWin1252(q.text) + "\r\n";
        for (int a = 0; a < kAnswers; ++a)
            bytes += toWin1252(q.answers.value(a) + (a == q.right ? QString(kRightMark) : QString())) + "\r\n";
    }
    return bytes;
}

} // namespace odra::exo_b
