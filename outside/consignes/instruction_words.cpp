/*
 * Chooses the words the instruction dialog shows, from the series index, the form of address, the
 * mode and the learner's library, without creating any window. It selects one SeriesInstructions
 * entry, then copies its texts into an InstructionWords, filling captions with the entry's letter.
 */
#include "outside/consignes/instruction_words.h"

#include "outside/consignes/instruction_texts.h"
#include "platform/texts.h"

#include <iterator>

namespace odra::consignes {

namespace {

QString pick(const texts::AddressedText &text, bool formal)
{
    return (formal ? text.formal : text.familiar).toString();
}

} // namespace

InstructionWords instructionWords(int seriesIndex, bool formal, bool history, int library)
{
    const bool known = seriesIndex >= 0 && seriesIndex < int(std::size(texts::kSeriesInstructions));
    // (6, library 2) selects the adult entry; (6, library 1 or -1) selects the table's youth T;
    // (1, library 2) selects entry B as usual.
    const texts::SeriesInstructions &series = !known ? texts::kUnknownSeriesInstructions
                                              : seriesIndex == kSeriesT && library == 2
                                                  ? texts::kSeriesTAdultInstructions
                                                  : texts::kSeriesInstructions[seriesIndex];
    InstructionWords words;
    if (known) {
        const QString letter = series.letter.toString();
        words.caption = (history ? texts::kInstructionHistoryCaption : texts::kInstructionCaption)
                            .toString().arg(letter);
        words.title = texts::kInstructionTitle.toString().arg(letter);
    } else {
        words.caption = texts::kUnknownSeriesCaption.toString();
        words.title = texts::kUnknownSeriesTitle.toString();
    }
    words.subtitle = series.subtitle.toString();
    // A replay adds the shared lead and closing words around the series' history text. Otherwise
    // lead stays an empty QString, which callers read as "no replay".
    if (history) {
        words.lead = pick(texts::kHistoryLead, formal);
        words.steps = pick(series.history, formal);
        // "Durée : " + "environ dix minutes." gives "Durée : environ dix minutes.".
        words.duration = texts::kDurationLabel.toString() + series.historyDuration.toString();
        words.atTheEnd = pick(texts::kHistoryAtTheEnd, formal);
    } else {
        words.steps = pick(series.steps, formal);
        words.duration = texts::kDurationLabel.toString() + series.duration.toString();
        words.atTheEnd = pick(series.atTheEnd, formal);
    }
    return words;
}

} // namespace odra::consignes
