#pragma once
// The question phase without its windows: reading the question file t<N>.Que
// block by block, the marks of the verification and of the six questions,
// and what the phase stores.

#include "records/results.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QRandomGenerator;

namespace odra {

struct type_of;

// Sentences and labels of the six question blocks, in file order.
inline constexpr std::array<int, 6> kSentencesPerQuestion{4, 5, 5, 3, 3, 4};
inline constexpr std::array<int, 6> kLabelsPerQuestion{3, 4, 4, 1, 1, 2};
inline constexpr int kMaxQuestionScore = 96;

enum class Verdict { True, False, NotSaid }; // "Vrai", "Faux", "Le texte ne le dit pas"

struct VerificationBlock
{
    std::array<QString, 3> statements;
    std::array<Verdict, 3> expected{};
    qint64 next = 0; // read position for the first question
};

struct QuestionBlock
{
    QStringList sentences; // the k-th is the place of the k-th label, then distractors
    qint64 next = 0;       // read position for the next question
};

// The CR-LF line at `position` of a question file, and `position` moved past
// it; nullopt past the end. A last line without its CR-LF still counts.
std::optional<QByteArray> questionFileLine(const QByteArray &bytes, qint64 &position);
// The list at `position`, up to its empty line (`position` moved past it): an
// item runs over lines until one ends with "/" (dropped), its lines joined
// with CR-LF; an item left open when the list ends still counts.
QStringList questionFileItems(const QByteArray &bytes, qint64 &position);

// The question file read sequentially from byte positions that each dialog
// hands on to the next. Lines end with CR-LF; a position moves by the
// line's length + 2. Text is Windows-1252.
class QuestionFile
{
public:
    explicit QuestionFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // Three statements, each ending with a space and V, F or N, then one
    // empty line. nullopt with a French message in `error` when malformed.
    std::optional<VerificationBlock> readVerification(qint64 position, QString &error) const;
    // Question i (0 to 5): items up to an empty line. An item spans lines
    // until one ends with "/" (dropped); its lines are joined with CR-LF.
    std::optional<QuestionBlock> readQuestion(int question, qint64 position, QString &error) const;
    // Reads the verification and the six questions as the phase will, so a
    // damaged file is found before the learner reads the text. False with
    // what is wrong in `error`.
    bool check(QString &error) const;

private:
    std::optional<QByteArray> lineAt(qint64 &position) const { return questionFileLine(m_bytes, position); }

    QByteArray m_bytes;
};

// The explanation texts speak to the learner: in the formal form the first
// two "toi" become "vous".
QString formalExplanation(const QString &text, bool formal);

// Verification score V: statements answered as expected (0 to 3).
int verificationScore(const std::array<Verdict, 3> &expected, const std::array<Verdict, 3> &answers);

// placement[k] = rank in the file of the sentence label k lies on (-1 when
// not placed). Question 5's two labels read alike, so one of them on either
// of the first two sentences earns its 4 points once.
int questionScore(int question, const QList<int> &placement);

// A distinct random screen position for each of `count` sentences:
// result[rank] = position.
QList<int> sentencePositions(int count, QRandomGenerator &generator);

// Words of the question phase per hour; a phase shorter than a second counts
// as one second.
double questionPhaseSpeed(double words, double seconds);

// The arguments of the store's Set_Serie_T_Question in a training run.
struct QuestionOutcome
{
    int score = 0;
    int verification = 0;
    long speed = 0;
    long reference = 0;
};
QuestionOutcome officialOutcome(const type_of &version, int score, int verification, double seconds);

// The free-choice file's record: the question phase counts by its time in
// seconds where training hands the store its speed. The comprehension comes
// from the score itself; field 3 keeps it truncated.
Resultat_T freeChoiceRecord(long readingSpeed, int questionSeconds, double score, int verification,
                            double reference, int text);

} // namespace odra
