/*
 * Reads and scores the blocks of the adult question file: key words, a continuation, labelled
 * sentences, summaries with reactions, and a page layout. Each reader takes a byte position, reads
 * its lines and items through AdultQuestionFile, and returns a block whose `next` is where the
 * following block starts. On a bad or short block it returns nothing and puts a French message
 * from `texts` into `error`. Each block has a score function that compares the user's choices with
 * what the block recorded. Message selection and the two storage helpers end the file.
 */
#include "series/t_adulte/activities.h"

#include "platform/codec.h"
#include "platform/texts.h"
#include "records/type_of.h"
#include "results_store/series_t_scoring.h"
#include "series/t/question_texts.h"
#include "series/t/questions.h"
#include "series/t_adulte/adult_texts.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace odra::adult {

namespace {

// Trims a right-answer mark; true when there was one.
bool takeMark(QString &item)
{
    // The mark is a '*' at the end of the trimmed item. Removing it trims the item again, so "mot
    // *" becomes "mot". An unmarked item is left unchanged.
    QString trimmed = item.trimmed();
    if (!trimmed.endsWith(QLatin1Char('*')))
        return false;
    trimmed.chop(1);
    item = trimmed.trimmed();
    return true;
}

QString shortList(QStringView what, int expected, qsizetype got)
{
    // The message template takes, in order, what was listed, how many items were expected and how
    // many were found.
    return texts::kAdultShortList.toString().arg(what).arg(expected).arg(got);
}

} // namespace

std::optional<QByteArray> AdultQuestionFile::line(qint64 &position) const
{
    // Returns the next line of the file's bytes and advances `position` past it. It returns
    // nothing when no line is left.
    return questionFileLine(m_bytes, position);
}

// Reads the items of the block at `position` with the shared question-file reader, and advances
// `position` past them.
QStringList AdultQuestionFile::items(qint64 &position) const { return questionFileItems(m_bytes, position); }

// ---- Key words -------------------------------------------------------------

std::optional<KeyWordBlock> readKeyWords(const AdultQuestionFile &file, qint64 position, int pattern,
                                         QString &error)
{
    // An out-of-range pattern is clamped to the first or the last pattern. `places` lists, in
    // order, where the marked key words go.
    const auto &places = kKeyWordPatterns[std::size_t(std::clamp(pattern, 0, kKeyWordPatternCount - 1))];
    // Marks the pattern's places, so that unmarked words fill only the places outside it.
    std::array<bool, kKeyWordPlaces> inPattern{};
    for (int p : places)
        inPattern[std::size_t(p)] = true;

    KeyWordBlock block;
    int nextKey = 0;   // index in the pattern
    int nextOther = 0; // place outside the pattern
    // One line per place. The n-th marked word goes to `places[n]`, and each unmarked word goes to
    // the lowest free place outside the pattern.
    for (int i = 0; i < kKeyWordPlaces; ++i) {
        const std::optional<QByteArray> text = file.line(position);
        // A missing or blank line before every place is filled stops the read. The message reports
        // `i`, the number of words read so far.
        if (!text || text->trimmed().isEmpty()) {
            error = shortList(texts::kAdultListKeyWords, kKeyWordPlaces, i);
            return std::nullopt;
        }
        QString word = fromWin1252(*text);
        if (takeMark(word)) {
            if (nextKey == kTrueKeyWords) {
                error = texts::kAdultTooManyKeyWords.toString();
                return std::nullopt;
            }
            const int place = places[std::size_t(nextKey++)];
            block.words[std::size_t(place)] = word;
            block.isKey[std::size_t(place)] = true;
        } else {
            while (nextOther < kKeyWordPlaces && inPattern[std::size_t(nextOther)])
                ++nextOther;
            // Running out of places outside the pattern means too few words carried the mark.
            if (nextOther == kKeyWordPlaces) {
                error = texts::kAdultTooFewKeyWords.toString();
                return std::nullopt;
            }
            block.words[std::size_t(nextOther++)] = word.trimmed();
        }
    }
    // Skips the empty line that closes the list without checking it.
    file.line(position); // the empty line closing the list
    block.next = position;
    return block;
}

int keyWordCountMessage(Run run, int ticked)
{
    // The first run accepts 1 to 3 ticked words. A later run needs exactly kTrueKeyWords. The
    // result is the message to show, or -1 when the count is acceptable.
    if (run == Run::First) {
        if (ticked == 0)
            return int(AdultMessage::AtLeastOneKeyWord);
        if (ticked > 3)
            return int(AdultMessage::AtMostThreeKeyWords);
        return -1;
    }
    return ticked == kTrueKeyWords ? -1 : int(AdultMessage::SevenKeyWords);
}

int keyWordScore(const KeyWordBlock &block, const std::array<bool, kKeyWordPlaces> &ticked)
{
    int score = 0;
    for (std::size_t p = 0; p < ticked.size(); ++p)
        score += ticked[p] && block.isKey[p] ? 1 : 0;
    return score;
}

int keyWordBonus(int second)
{
    // The bonus is 1 to 3 for the same number of right words in the second run, 4 for 4 to 7, and
    // 0 otherwise.
    if (second >= 1 && second <= 3)
        return second;
    if (second >= 4 && second <= 7)
        return 4;
    return 0;
}

double totalAfterKeyWords(int first, int second)
{
    // For example, first = 2 and second = 5 give (2 + 5 + 4) × 1.5 = 16.5.
    return double(first + second + keyWordBonus(second)) * 1.5;
}

// ---- Continuation ------------------------------------------------------------

std::optional<ContinuationBlock> readContinuation(const AdultQuestionFile &file, qint64 position, int truePlace,
                                                  QString &error)
{
    const QStringList items = file.items(position);
    // The first item in the file is the true continuation, and the block must hold exactly
    // kContinuationSentences items.
    if (items.size() != kContinuationSentences) {
        error = shortList(texts::kAdultListContinuation, kContinuationSentences, items.size());
        return std::nullopt;
    }
    ContinuationBlock block;
    // The true sentence is inserted at `truePlace`, and the others keep their file order. With
    // truePlace 2, the order is items 1, 2, 0, 3 and so on.
    block.truePlace = std::clamp(truePlace, 0, kContinuationSentences - 1);
    block.sentences = items.mid(1);
    block.sentences.insert(block.truePlace, items.first());
    block.next = position;
    return block;
}

int continuationScore(const ContinuationBlock &block, int ticked)
{
    // All points or none: only ticking the true place scores.
    return ticked == block.truePlace ? kContinuationScore : 0;
}

// ---- Labelled sentences ------------------------------------------------------

std::optional<LabelledBlock> readLabelled(const AdultQuestionFile &file, qint64 position, QString &error)
{
    LabelledBlock block;
    block.sentences = file.items(position);
    if (block.sentences.size() != kLabelledSentences) {
        error = shortList(texts::kAdultListLabelled, kLabelledSentences, block.sentences.size());
        return std::nullopt;
    }
    block.next = position;
    return block;
}

int labelledScore(const QList<int> &placement)
{
    int score = 0;
    // `placement[label]` is where the label went. Each label on its own index earns
    // kLabelledPointsEach, and entries beyond kLabelledLabels are ignored.
    for (int label = 0; label < placement.size() && label < kLabelledLabels; ++label)
        score += placement[label] == label ? kLabelledPointsEach : 0;
    return score;
}

// ---- Résumés and reactions ---------------------------------------------------

std::optional<SummaryBlock> readSummaries(const AdultQuestionFile &file, qint64 position, QString &error)
{
    // The summaries come first, then the reactions, as one list of items.
    QStringList items = file.items(position);
    if (items.size() != kSummaries + kReactions) {
        error = shortList(texts::kAdultListSummaries, kSummaries + kReactions, items.size());
        return std::nullopt;
    }
    SummaryBlock block;
    int right = 0;
    for (int i = 0; i < kSummaries; ++i) {
        QString item = items[i];
        if (takeMark(item)) {
            block.rightSummary = i;
            ++right;
        }
        block.summaries[std::size_t(i)] = item;
    }
    // Exactly one summary must carry the mark. If none or several do, the message reports how many
    // were marked.
    if (right != 1) {
        error = texts::kAdultOneRightSummary.toString().arg(right);
        return std::nullopt;
    }
    for (int i = 0; i < kReactions; ++i) {
        QString item = items[kSummaries + i];
        // A marked reaction is justified, and its mark is removed from the text that is shown.
        block.justified[std::size_t(i)] = takeMark(item);
        block.reactions[std::size_t(i)] = item;
    }
    block.next = position;
    return block;
}

int summaryScore(const SummaryBlock &block, int chosenSummary, const std::array<bool, kReactions> &ticked)
{
    int score = chosenSummary == block.rightSummary ? kSummaryPoints : 0;
    for (std::size_t i = 0; i < ticked.size(); ++i)
        score += ticked[i] == block.justified[i] ? kReactionPoints : 0;
    return score;
}

// ---- Layout views -------------------------------------------------------------

std::array<Part, kViews> partsOf(DocumentKind kind)
{
    // The parts each document kind shows, in view order. `namingScore` compares the user's names
    // against this order.
    switch (kind) {
    case DocumentKind::Press: return {Part::Banner, Part::Title, Part::Standfirst, Part::KeyWords};
    case DocumentKind::Review: return {Part::Title, Part::Standfirst, Part::KeyWords, Part::Notes};
    case DocumentKind::Book: return {Part::Banner, Part::Title, Part::BackCover, Part::KeyWords};
    }
    // A value outside the enum gives a value-initialized array.
    return {};
}

QString pictureOf(Part part, bool smallScreen)
{
    QString base;
    switch (part) {
    case Part::Banner: base = QStringLiteral("Bandeau"); break;
    case Part::Title: base = QStringLiteral("Titre"); break;
    case Part::Standfirst: base = QStringLiteral("Chapo"); break;
    case Part::KeyWords: base = QStringLiteral("Mcles"); break;
    // Notes and a back cover are both a block of text set apart.
    case Part::Notes:
    case Part::BackCover: base = QStringLiteral("Bloc"); break;
    }
    // A small screen uses the picture with '6' before the extension.
    return base + (smallScreen ? QStringLiteral("6.dib") : QStringLiteral(".dib"));
}

QString pagePicture(bool smallScreen)
{
    return smallScreen ? QStringLiteral("Fond6.dib") : QStringLiteral("Fond.dib");
}

std::optional<LayoutBlock> readLayout(const AdultQuestionFile &file, qint64 position, QString &error)
{
    LayoutBlock block;
    const std::optional<QByteArray> head = file.line(position);
    // The head line holds a kind word and then one 1-based panel number per view.
    const QList<QByteArray> fields = head ? head->simplified().split(' ') : QList<QByteArray>{};
    static const QHash<QByteArray, DocumentKind> kinds{
        {"presse", DocumentKind::Press}, {"revue", DocumentKind::Review}, {"livre", DocumentKind::Book}};
    if (fields.size() != 1 + kViews || !kinds.contains(fields.first())) {
        error = texts::kAdultLayoutHead.toString();
        return std::nullopt;
    }
    block.kind = kinds.value(fields.first());
    std::array<bool, kPanels> used{};
    for (int v = 0; v < kViews; ++v) {
        bool ok = false;
        // Converts the number to 0-based. A non-number, an out-of-range panel or a panel already
        // used is rejected, so the views map to distinct panels.
        const int panel = fields[v + 1].toInt(&ok) - 1;
        if (!ok || panel < 0 || panel >= kPanels || used[std::size_t(panel)]) {
            error = texts::kAdultLayoutPanels.toString();
            return std::nullopt;
        }
        used[std::size_t(panel)] = true;
        block.panelOfView[std::size_t(v)] = panel;
    }
    // The panel texts follow the head line as items, one per panel.
    const QStringList items = file.items(position);
    if (items.size() != kPanels) {
        error = shortList(texts::kAdultListLayoutPanels, kPanels, items.size());
        return std::nullopt;
    }
    for (int i = 0; i < kPanels; ++i)
        block.panels[std::size_t(i)] = items[i];
    block.next = position;
    return block;
}

int namingScore(const LayoutBlock &block, const std::array<std::optional<Part>, kViews> &named)
{
    const std::array<Part, kViews> parts = partsOf(block.kind);
    int score = 0;
    for (std::size_t v = 0; v < named.size(); ++v)
        score += named[v] == parts[v] ? kNamingPoints : 0;
    return score;
}

int panelScore(const LayoutBlock &block, int view, int chosenPanel)
{
    // An out-of-range view scores 0 and is never used as an index.
    if (view < 0 || view >= kViews)
        return 0;
    return block.panelOfView[std::size_t(view)] == chosenPanel ? kPanelPoints : 0;
}

const std::array<std::array<int, kViews>, 24> &viewOrderings()
{
    // Built once on first call: every ordering of 1 to 4, in lexicographic order from {1,2,3,4} to
    // {4,3,2,1}.
    static const std::array<std::array<int, kViews>, 24> orderings = [] {
        std::array<std::array<int, kViews>, 24> all{};
        std::array<int, kViews> current{1, 2, 3, 4};
        std::size_t i = 0;
        do {
            all[i++] = current;
        } while (std::next_permutation(current.begin(), current.end()));
        return all;
    }();
    return orderings;
}

// ---- Messages --------------------------------------------------------------------

QString messageText(AdultMessage mode, bool formal)
{
    // The first three messages have their own texts. The rest come from a table with a familiar
    // column and a formal column.
    switch (mode) {
    case AdultMessage::NotFinished:
        return (formal ? texts::kNotFinishedFormal : texts::kNotFinishedFamiliar).toString();
    case AdultMessage::CheckReading:
        return (formal ? texts::kCheckReadingFormal : texts::kCheckReadingFamiliar).toString();
    case AdultMessage::QuestionsNow: return texts::kNowQuestions.toString();
    default: break;
    }
    // Clamps the mode to 3..6 and maps it to rows 0 to 3. A larger value falls into the last row.
    const int row = std::clamp(int(mode), 3, 6) - 3;
    return texts::kAdultMessages[row][formal ? 1 : 0].toString();
}

// ---- Storage ---------------------------------------------------------------------

AdultOutcome officialOutcome(const type_of &version, double total, double seconds)
{
    // -2 marks that there was no verification. The speed is the question-phase speed, and the
    // reference is truncated by the conversion to long.
    return AdultOutcome{truncated(total), -2, long(questionPhaseSpeed(version.wordCount(), seconds)),
                        long(version.referenceScore())};
}

Resultat_T freeChoiceRecord(long readingSpeed, int questionSeconds, double total, double reference, int text)
{
    // The total stands for both marks; -2 says there was no verification to
    // weight the comprehension by, as in training.
    const int score = truncated(total);
    Resultat_T record = odra::freeChoiceRecord(readingSpeed, questionSeconds, score, -2, reference, text);
    // The shared builder got -2 for verification. The adult record then stores the total in that
    // field instead.
    record.verificationScore = score;
    return record;
}

} // namespace odra::adult
