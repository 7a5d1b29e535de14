/*
 * Runs one Series D exercise as a state machine: an exploration phase, then ten questions, each
 * followed by an asking phase on the parts or pictures seen, then Finished. Time counts only while
 * the full text is shown: openZone starts the interval and stopCounting adds it to m_countedMs.
 * The caller polls checkTimeOut, reports clicks through clickFull, answers asks with answerAsk and
 * calls next to leave each asking phase. Everything is recorded in m_history, from which history()
 * and result() derive the stored records.
 */
#include "series/d/run.h"

#include "series/d/d_texts.h"
#include "series/d/zone_layout.h"

namespace odra::exo_d {

Run::Run(const TextData &data, Setup setup, const Clock &clock)
    : m_data(data), m_setup(setup), m_clock(clock),
      m_budget(timeBudget(setup.text, int(data.text.words.size()), setup.speed))
{
    m_history.text = setup.text;
    m_history.speed = setup.speed;
    m_history.zoneSet = setup.zoneSet ? 1 : 0;
    m_history.explorationLimit = m_budget.exploration;
    m_history.questionLimit = m_budget.questions;
    // -1 marks a question never started; startQuestion sets it to 0.
    m_history.timeUsed.fill(-1);
    m_history.textValue = data.text.version.textValue();
}

int Run::tenths() const
{
    qint64 ms = m_countedMs;
    if (m_fullSince)
        ms += m_clock.elapsedMs() - *m_fullSince;
    // Truncates: 1299 ms counted gives 12 tenths.
    return int(ms / 100);
}

int Run::limit() const
{
    return m_phase == Phase::Exploration ? m_budget.exploration : m_budget.questions[std::size_t(m_question)];
}

// Past the limit the difference is negative, and countdownText shows 0,0 s.
QString Run::countdown() const { return countdownText(limit() - tenths()); }

void Run::openZone(const Zone &zone)
{
    if (m_phase != Phase::Exploration && m_phase != Phase::Question)
        return;
    m_page = zone.page;
    m_openedPart = zone.kind == Zone::Part ? zone.number : -1;
    // Reopening a zone while time is already counting keeps the earlier start.
    if (!m_fullSince)
        m_fullSince = m_clock.elapsedMs();
    if (m_phase == Phase::Question) {
        ++m_showings;
        // Every zone of the page is drawn, so every one is visited.
        for (const Zone &z : m_data.geometry.zones) {
            if (z.page != zone.page)
                continue;
            if (z.kind == Zone::Part)
                m_history.visited[std::size_t(m_question)][std::size_t(z.number)] = 1;
            else
                m_picturesSeen[std::size_t(m_question)][std::size_t(z.number)] = true;
        }
    }
}

void Run::stopCounting()
{
    if (m_fullSince) {
        m_countedMs += m_clock.elapsedMs() - *m_fullSince;
        m_fullSince.reset();
    }
}

bool Run::clickFull(int word)
{
    if (!fullShown())
        return false;
    if (m_phase == Phase::Question && isAnswerPlace(m_data.text.words, word, m_openedPart, m_question + 1)) {
        // Clamped so that a late click never records more than the limit.
        const int used = std::min(tenths(), limit());
        stopCounting();
        m_history.timeUsed[std::size_t(m_question)] = used;
        endQuestion(true);
        return true;
    }
    stopCounting();
    // From the third showing of the text on, a wrong click offers help once, unless help was
    // already used for this question.
    if (m_phase == Phase::Question && m_showings >= 3 && !helpUsed(m_question) && !m_helpVisible) {
        m_helpVisible = true;
        m_helpOffer = true;
    }
    return false;
}

bool Run::checkTimeOut()
{
    if ((m_phase != Phase::Exploration && m_phase != Phase::Question) || tenths() < limit())
        return false;
    stopCounting();
    if (m_phase == Phase::Exploration) {
        startQuestion(0);
        return true;
    }
    // A time-out records the whole limit as used and passes limits down to the later questions.
    m_history.timeUsed[std::size_t(m_question)] = limit();
    m_budget.shiftAfterTimeOut(m_question);
    m_history.questionLimit = m_budget.questions;
    endQuestion(false);
    return true;
}

bool Run::takeHelpOffer()
{
    // Read and cleared, so each offer is reported once.
    const bool offer = m_helpOffer;
    m_helpOffer = false;
    return offer;
}

bool Run::chooseReformulation(int choice)
{
    if (m_phase != Phase::Question || choice != m_data.questions.questions[std::size_t(m_question)].right)
        return false;
    m_history.reformulationUsed[std::size_t(m_question)] = 1;
    m_helpVisible = false;
    return true;
}

void Run::startQuestion(int question)
{
    m_phase = Phase::Question;
    m_question = question;
    m_countedMs = 0;
    m_fullSince.reset();
    m_showings = 0;
    m_helpVisible = false;
    m_helpOffer = false;
    m_lastFound = false;
    m_history.timeUsed[std::size_t(question)] = 0;
}

void Run::endQuestion(bool found)
{
    m_lastFound = found;
    m_history.found[std::size_t(m_question)] = found ? 1 : 0;
    m_helpVisible = false;
    m_helpOffer = false;
    m_phase = Phase::Asking;
    m_asks.clear();
    // The title is asked when the item was never asked, the key word on the second ask; an item
    // asked twice is not asked again. Parts are numbered from 0, pictures from 1.
    if (!m_setup.zoneSet) {
        for (int p = 0; p < m_data.text.header.parts; ++p) {
            if (m_history.visited[std::size_t(m_question)][std::size_t(p)] && m_partAsked[std::size_t(p)] < 2)
                m_asks.append({Zone::Part, p, m_partAsked[std::size_t(p)] == 0});
        }
    } else {
        for (int k = 1; k <= m_data.text.header.pictures; ++k) {
            if (m_picturesSeen[std::size_t(m_question)][std::size_t(k)] && m_pictureAsked[std::size_t(k)] < 2)
                m_asks.append({Zone::Picture, k, m_pictureAsked[std::size_t(k)] == 0});
        }
    }
}

std::optional<Ask> Run::currentAsk() const
{
    if (m_phase != Phase::Asking || m_asks.isEmpty())
        return std::nullopt;
    return m_asks.first();
}

const Choices &Run::choicesOf(const Ask &ask) const
{
    const Questions &q = m_data.questions;
    if (ask.kind == Zone::Part)
        return (ask.title ? q.partTitles : q.partKeyWords).at(ask.number);
    // Picture numbers start at 1, while the choice lists start at 0.
    return (ask.title ? q.pictureTitles : q.pictureKeyWords).at(ask.number - 1);
}

bool Run::answerAsk(int choice)
{
    const std::optional<Ask> ask = currentAsk();
    if (!ask)
        return false;
    // The ask is removed and counted before the answer is checked, so a wrong answer also uses it
    // up.
    m_asks.removeFirst();
    const Choices &choices = choicesOf(*ask);
    int &asked = ask->kind == Zone::Part ? m_partAsked[std::size_t(ask->number)] : m_pictureAsked[std::size_t(ask->number)];
    ++asked;
    if (choice != choices.right)
        return false;
    QString &clue = ask->kind == Zone::Part ? m_partClues[std::size_t(ask->number)] : m_pictureClues[std::size_t(ask->number)];
    clue += (ask->title ? texts::kSeriesDTitleClue : texts::kSeriesDKeyWordClue).toString() + choices.items.at(choices.right) +
            texts::kSeriesDClueEnd.toString();
    return true;
}

void Run::next()
{
    if (m_phase != Phase::Asking)
        return;
    // After question 10 (index 9), the exercise is finished.
    if (m_question + 1 < kQuestions)
        startQuestion(m_question + 1);
    else
        m_phase = Phase::Finished;
}

QString Run::clues(Zone::Kind kind, int number) const
{
    if (kind == Zone::Part)
        return number >= 0 && number < Mot_D::kMaxParts ? m_partClues[std::size_t(number)] : QString();
    // Picture clues run from 0 to kMaxPictures inclusive; any other number gives an empty string.
    return number >= 0 && number <= kMaxPictures ? m_pictureClues[std::size_t(number)] : QString();
}

double Run::score() const
{
    int s = 0;
    for (int q = 0; q < kQuestions; ++q) {
        if (!m_history.found[std::size_t(q)])
            s += 10;
    }
    const int last = kQuestions - 1;
    const int limit = m_budget.questions[last];
    // The last question adds its percentage of time used, or 100 when it was not found.
    s += m_history.found[last] && limit > 0 ? m_history.timeUsed[last] * 100 / limit : 100;
    // Example: with 2 questions unfound and the last found in 750 of 1500 tenths, s = 20 + 50 =
    // 70, so the score is (200 − 70) × 0.5 = 65; all found with the last at 0 tenths gives 100.
    return s < 200 ? (200 - s) * 0.5 : 0.0;
}

Historique_D Run::history() const
{
    Historique_D h = m_history;
    // The score is truncated toward zero: 65.5 is stored as 65.
    h.score = int(score());
    return h;
}

Resultat_D Run::result() const
{
    Resultat_D r;
    r.explorationLimit = m_budget.exploration;
    for (int q = 0; q < kQuestions; ++q) {
        // Clamped so that a never-started question's -1 adds nothing.
        const int used = std::max(m_history.timeUsed[std::size_t(q)], 0);
        r.timeAllQuestions += used;
        if (m_history.found[std::size_t(q)]) {
            r.timeFoundQuestions += used;
            ++r.found;
        }
    }
    const int last = kQuestions - 1;
    const int limit = m_budget.questions[last];
    r.lastQuestionPercent = limit > 0 ? std::max(m_history.timeUsed[last], 0) * 100 / limit : 0;
    r.score = score();
    r.textValue = m_history.textValue;
    r.text = m_setup.text;
    return r;
}

} // namespace odra::exo_d
