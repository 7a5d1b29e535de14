/*
 * Reads the question file and marks the question phase. questionFileLine cuts the bytes at CR-LF
 * and advances a position held by the caller. questionFileItems groups those lines into items
 * ended by '/'. QuestionFile reads the verification block and then each question block, and each
 * one returns the position where the next block starts, so the caller chains the reads in file
 * order. The remaining functions turn verdicts and label placements into points, and package the
 * scores as the store's arguments or as a free-choice record.
 */
#include "series/t/questions.h"

#include "platform/texts.h"
#include "records/type_of.h"
#include "results_store/series_t_scoring.h"
#include "series/t/question_texts.h"
#include "series/toolkit/ma_string.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace odra {

namespace {

QString decoded(const QByteArray &bytes)
{
    return Ma_String(bytes).toString();
}

// Reads the last character of a verification line; any other character gives nullopt, which
// readVerification reports as a malformed line.
std::optional<Verdict> verdictOf(char c)
{
    switch (c) {
    case 'V': return Verdict::True;
    case 'F': return Verdict::False;
    case 'N': return Verdict::NotSaid;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<QByteArray> questionFileLine(const QByteArray &bytes, qint64 &position)
{
    // Past the end, position is left as it is and nullopt is returned, which ends the loop in
    // questionFileItems.
    if (position < 0 || position >= bytes.size())
        return std::nullopt;
    qint64 end = bytes.indexOf("\r\n", position);
    if (end < 0)
        end = bytes.size(); // a last line without its CR-LF
    const QByteArray line = bytes.mid(position, end - position);
    // Without a final CR-LF, position lands two past the end, so the next call returns nullopt.
    // For example, with "ab\r\ncd" the calls return "ab" (position 4), then "cd" (position 8),
    // then nullopt.
    position = end + 2;
    return line;
}

QStringList questionFileItems(const QByteArray &bytes, qint64 &position)
{
    QStringList items;
    QByteArray item;
    bool open = false;
    while (const std::optional<QByteArray> line = questionFileLine(bytes, position)) {
        // An empty line closes the list, and position has already moved past it.
        if (line->isEmpty())
            break;
        // The lines of an item spanning several lines are joined again with CR-LF, so the item
        // keeps its line breaks.
        if (open)
            item += "\r\n";
        item += *line;
        open = true;
        // Only the end of the latest line is tested. For example, the lines "Le chat" and "dort/"
        // make the single item "Le chat\r\ndort".
        if (item.endsWith('/')) {
            item.chop(1);
            items.append(decoded(item));
            item.clear();
            open = false;
        }
    }
    if (open)
        items.append(decoded(item)); // unfinished item: keep what is there
    return items;
}

std::optional<VerificationBlock> QuestionFile::readVerification(qint64 position, QString &error) const
{
    VerificationBlock block;
    // Exactly three statement lines are read. A missing line and a malformed one give different
    // messages, the malformed one numbered from 1.
    for (int i = 0; i < 3; ++i) {
        const std::optional<QByteArray> line = lineAt(position);
        if (!line) {
            error = texts::kQuestionFileEndsInVerification.toString();
            return std::nullopt;
        }
        // A line needs at least three characters; chopped(2) drops the last two, for example "Il
        // pleut V" gives "Il pleut" with Verdict::True.
        const std::optional<Verdict> verdict = line->isEmpty() ? std::nullopt : verdictOf(line->back());
        if (!verdict || line->size() < 3) {
            error = texts::kQuestionFileBadVerification.toString().arg(i + 1);
            return std::nullopt;
        }
        block.statements[i] = decoded(line->chopped(2));
        block.expected[i] = *verdict;
    }
    // The next line is consumed without being checked, so block.next points just after it.
    lineAt(position); // the empty line closing the block
    block.next = position;
    return block;
}

std::optional<QuestionBlock> QuestionFile::readQuestion(int question, qint64 position, QString &error) const
{
    // The question number is checked before it indexes kSentencesPerQuestion.
    if (question < 0 || question >= int(kSentencesPerQuestion.size())) {
        error = texts::kQuestionUnknown.toString().arg(question + 1);
        return std::nullopt;
    }
    QuestionBlock block;
    block.sentences = questionFileItems(m_bytes, position);
    const int expected = kSentencesPerQuestion[question];
    // The count must match exactly; the message gives the question from 1, the expected count and
    // the count found.
    if (block.sentences.size() != expected) {
        error = texts::kQuestionSentenceCount.toString()
                    .arg(question + 1)
                    .arg(expected)
                    .arg(block.sentences.size());
        return std::nullopt;
    }
    block.next = position;
    return block;
}

QString formalExplanation(const QString &text, bool formal)
{
    if (!formal)
        return text;
    // The word boundaries leave "toi" alone when it is part of a longer word.
    static const QRegularExpression toi(QStringLiteral("\\btoi\\b"));
    QString result = text;
    // At most two replacements; each search starts again from the beginning, which works because a
    // replaced "toi" no longer matches.
    for (int done = 0; done < 2; ++done) {
        const QRegularExpressionMatch match = toi.match(result);
        if (!match.hasMatch())
            break;
        result.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("vous"));
    }
    return result;
}

int verificationScore(const std::array<Verdict, 3> &expected, const std::array<Verdict, 3> &answers)
{
    int score = 0;
    // One point per matching verdict. For example, expected True, False, NotSaid against answers
    // True, NotSaid, NotSaid scores 2.
    for (std::size_t i = 0; i < expected.size(); ++i)
        score += expected[i] == answers[i] ? 1 : 0;
    return score;
}

int questionScore(int question, const QList<int> &placement)
{
    // Returns 4 as soon as any label lies on rank 0 or 1, so two right labels still give only 4.
    if (question == 5) {
        for (int rank : placement) {
            if (rank == 0 || rank == 1)
                return 4;
        }
        return 0;
    }
    int score = 0;
    for (int label = 0; label < placement.size(); ++label) {
        // A label scores only on the sentence of its own rank; -1 (not placed) never matches.
        if (placement[label] != label)
            continue;
        switch (question) {
        // Question 0 gives 7, 6 and 5 for labels 0 to 2, so 18 in all. With 24, 24, 14, 12 and 4
        // for the others, the total is 96, which is kMaxQuestionScore.
        case 0: score += 7 - label; break;
        case 1:
        case 2: score += 6; break;
        case 3: score += 14; break;
        case 4: score += 12; break;
        default: break;
        }
    }
    return score;
}

QList<int> sentencePositions(int count, QRandomGenerator &generator)
{
    QList<int> positions;
    for (int i = 0; i < count; ++i)
        positions.append(i);
    // Fisher–Yates: each slot from the last down is swapped with a slot drawn from 0 to i, so
    // every order is reachable. A count of 0 or 1 returns the identity.
    for (int i = count - 1; i > 0; --i)
        positions.swapItemsAt(i, int(generator.bounded(i + 1)));
    return positions;
}

double questionPhaseSpeed(double words, double seconds)
{
    // For example, 300 words in 120 s gives 300 / (120 / 3600) = 9000 words per hour.
    return words / ((seconds < 1 ? 1.0 : seconds) / 3600.0);
}

QuestionOutcome officialOutcome(const type_of &version, int score, int verification, double seconds)
{
    // The speed and the reference score are truncated to long.
    return QuestionOutcome{score, verification, long(questionPhaseSpeed(version.wordCount(), seconds)),
                           long(version.referenceScore())};
}

Resultat_T freeChoiceRecord(long readingSpeed, int questionSeconds, int score, int verification,
                            double reference, int text)
{
    // The overall speed, comprehension and final mark come from scoreSeriesT; the other fields are
    // copied from the arguments, and questionSpeed receives seconds.
    const SeriesTScores marks = scoreSeriesT(readingSpeed, questionSeconds, score, verification, reference);
    Resultat_T record;
    record.readingSpeed = std::int32_t(readingSpeed);
    record.questionSpeed = questionSeconds;
    record.overallSpeed = marks.overallSpeed;
    record.questionScore = score;
    record.verificationScore = verification;
    record.comprehension = marks.comprehension;
    record.finalMark = marks.finalMark;
    record.text = text;
    return record;
}

} // namespace odra
