#pragma once
// The adult reading-speed series without its windows: the blocks of its
// question file, the marks of each activity, the running total and what the
// series stores. See DESIGN.md and docs/atelier.md for the rules.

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

namespace adult {

// ---- The question file -----------------------------------------------------
// CR-LF lines of Windows-1252 text read from byte positions that each dialog
// hands on to the next. Key words are plain lines; the other activities are
// lists of items, an item running over lines until one ends with "/", a list
// ending at an empty line. A trailing "*" marks a right answer.
class AdultQuestionFile
{
public:
    explicit AdultQuestionFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // The line at `position` (moved past it); nullopt at the end.
    std::optional<QByteArray> line(qint64 &position) const;
    // The items of the list at `position` (moved past its empty line).
    QStringList items(qint64 &position) const;

private:
    QByteArray m_bytes;
};

// ---- Key words -------------------------------------------------------------
inline constexpr int kKeyWordPlaces = 15;
inline constexpr int kTrueKeyWords = 7;
inline constexpr int kKeyWordPatternCount = 5;
// The places (check box 1220 + place) that hold the seven true key words.
inline constexpr std::array<std::array<int, kTrueKeyWords>, kKeyWordPatternCount> kKeyWordPatterns{{
    {0, 1, 6, 8, 9, 12, 14},
    {1, 4, 6, 8, 10, 11, 14},
    {2, 4, 5, 7, 10, 11, 13},
    {0, 2, 6, 7, 8, 9, 13},
    {1, 3, 6, 7, 9, 10, 13},
}};

enum class Run { First, Later };

struct KeyWordBlock
{
    std::array<QString, kKeyWordPlaces> words; // by place
    std::array<bool, kKeyWordPlaces> isKey{};  // by place
    qint64 next = 0;
};

// Fifteen lines at `position`: those ending with "*" (dropped) take the free
// places of the pattern in file order, the others the places outside it.
// nullopt with a French message when the file runs short or does not mark
// exactly seven key words.
std::optional<KeyWordBlock> readKeyWords(const AdultQuestionFile &file, qint64 position, int pattern,
                                         QString &error);

// The message mode (see AdultMessage) that refuses `ticked` boxes, or -1
// when the count is right: 1 to 3 in the first run, exactly 7 later.
int keyWordCountMessage(Run run, int ticked);
// Ticked boxes that hold true key words.
int keyWordScore(const KeyWordBlock &block, const std::array<bool, kKeyWordPlaces> &ticked);
// What the second key-words run adds before the whole is worth half again:
// r again for 1 to 3, 4 for 4 to 7, nothing for 0.
int keyWordBonus(int second);
// (first + second + bonus) x 1.5
double totalAfterKeyWords(int first, int second);

// ---- Continuation ------------------------------------------------------------
inline constexpr int kContinuationSentences = 5;
inline constexpr int kContinuationScore = 9;

struct ContinuationBlock
{
    QStringList sentences; // by place on screen
    int truePlace = 0;
    qint64 next = 0;
};
// Five items, the true continuation first, shown with it at `truePlace`
// and the others in file order around it.
std::optional<ContinuationBlock> readContinuation(const AdultQuestionFile &file, qint64 position, int truePlace,
                                                  QString &error);
int continuationScore(const ContinuationBlock &block, int ticked);

// ---- Labelled sentences ------------------------------------------------------
inline constexpr int kLabelledLabels = 4;
inline constexpr int kLabelledSentences = 5;
inline constexpr int kLabelledPointsEach = 5;

struct LabelledBlock
{
    QStringList sentences; // the k-th is the place of label k; the last one carries none
    qint64 next = 0;
};
std::optional<LabelledBlock> readLabelled(const AdultQuestionFile &file, qint64 position, QString &error);
// placement[k] = file rank of the sentence label k lies on (-1: not placed).
int labelledScore(const QList<int> &placement);

// ---- Résumés and reactions ---------------------------------------------------
inline constexpr int kSummaries = 3;
inline constexpr int kReactions = 6;
inline constexpr int kSummaryPoints = 10;
inline constexpr int kReactionPoints = 2;

struct SummaryBlock
{
    std::array<QString, kSummaries> summaries;
    int rightSummary = 0;
    std::array<QString, kReactions> reactions;
    std::array<bool, kReactions> justified{};
    qint64 next = 0;
};
std::optional<SummaryBlock> readSummaries(const AdultQuestionFile &file, qint64 position, QString &error);
// 10 for the faithful résumé, 2 for each reaction judged as the text allows
// (ticked when it justifies it, left when it does not).
int summaryScore(const SummaryBlock &block, int chosenSummary, const std::array<bool, kReactions> &ticked);

// ---- Layout views -------------------------------------------------------------
inline constexpr int kViews = 4;
inline constexpr int kPanels = 5; // "Tableau 1" .. "Tableau 5"
inline constexpr int kNamingPoints = 3; // first mode, each view named right
inline constexpr int kPanelPoints = 4;  // later modes, the panel of the view

enum class DocumentKind { Press, Review, Book };
enum class Part { Banner, Title, Standfirst, KeyWords, Notes, BackCover };

// The four parts a kind of document shows, in view order.
std::array<Part, kViews> partsOf(DocumentKind kind);
// The picture of a part ("Bandeau.dib"...), and of the whole page.
QString pictureOf(Part part, bool smallScreen = false);
QString pagePicture(bool smallScreen = false);

struct LayoutBlock
{
    DocumentKind kind = DocumentKind::Press;
    std::array<QString, kPanels> panels;
    std::array<int, kViews> panelOfView{}; // 0-based panel of each view
    qint64 next = 0;
};
// "presse 2 4 1 5" (the kind, then the panel of each view), five items.
std::optional<LayoutBlock> readLayout(const AdultQuestionFile &file, qint64 position, QString &error);
// First mode: named[v] = the part the learner gave view v (nullopt: none).
int namingScore(const LayoutBlock &block, const std::array<std::optional<Part>, kViews> &named);
int panelScore(const LayoutBlock &block, int view, int chosenPanel);

// The 24 orderings of views 1..4, lexicographic from (1,2,3,4) to (4,3,2,1).
const std::array<std::array<int, kViews>, 24> &viewOrderings();

// ---- Messages --------------------------------------------------------------------
enum class AdultMessage {
    NotFinished = 0,
    CheckReading = 1,
    QuestionsNow = 2,
    AtLeastOneKeyWord = 3,
    SevenKeyWords = 4,
    NothingToReorder = 5,
    AtMostThreeKeyWords = 6,
};
QString messageText(AdultMessage mode, bool formal);

// ---- Storage ---------------------------------------------------------------------
// What a training run hands the store: the total in place of the question
// score, -2 in place of a verification.
struct AdultOutcome
{
    int score = 0;
    int verification = -2;
    long speed = 0;
    long reference = 0;
};
AdultOutcome officialOutcome(const type_of &version, double total, double seconds);
// The free-choice record: fields 3 and 4 hold the total, the comprehension
// is not weighted by a verification.
Resultat_T freeChoiceRecord(long readingSpeed, int questionSeconds, double total, double reference, int text);

} // namespace adult
} // namespace odra
