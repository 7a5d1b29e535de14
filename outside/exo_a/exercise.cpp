/*
 * Builds and scores the word lists of a Series A exercise. WordBank groups the library's words by
 * length and draws lists near a requested span. Exercise either fills each list from the bank when
 * it is reached, in conditions adapted from the previous list's errors, or copies every list from
 * an earlier history for a replay. Answers, exposures and scores go into the run's history record,
 * from which the result and free-choice records are built. A fresh exercise holds the bank and
 * random generator by pointer, so both must outlive it.
 */
#include "outside/exo_a/exercise.h"

#include "records/series_a_words.h"

#include <algorithm>
#include <limits>

namespace odra::exo_a {

// ---- Word bank --------------------------------------------------------------

WordBank::WordBank(const QStringList &words)
{
    for (const QString &word : words) {
        const int length = series_a_words::lengthOf(word);
        // Words of zero length, or of kTextSize characters or more, are dropped.
        if (length <= 0 || length >= Historique_A_Mot::kTextSize)
            continue; // would not fit in the history
        // The outer list grows on demand, so its size is one more than the longest kept length;
        // lengths with no word stay as empty lists.
        if (m_byLength.size() <= length)
            m_byLength.resize(length + 1);
        // A word already kept at this length is skipped, so m_count counts distinct words.
        if (!m_byLength[length].contains(word)) {
            m_byLength[length].append(word);
            ++m_count;
        }
    }
}

// Words are drawn without replacement: each draw removes its candidate, and words already chosen
// are left out. Example: span 5, count 8, five unused words of length 5 and three of length 4
// gives all five, then the three shorter ones.
QStringList WordBank::pick(int span, int count, QRandomGenerator &random, const QSet<QString> &used) const
{
    QStringList chosen;
    auto takeFrom = [&](int length, bool allowUsed) {
        // Lengths of zero or less, or past the longest stored length, are skipped, so the
        // neighbour search may run past either end.
        if (length <= 0 || length >= m_byLength.size())
            return;
        QStringList candidates;
        for (const QString &word : m_byLength.at(length)) {
            if ((allowUsed || !used.contains(word)) && !chosen.contains(word))
                candidates.append(word);
        }
        while (!candidates.isEmpty() && chosen.size() < count)
            chosen.append(candidates.takeAt(int(random.bounded(quint32(candidates.size())))));
    };
    // The span's own length first; then its neighbours, nearest first; words
    // already shown in this exercise only when nothing else is left.
    for (bool allowUsed : {false, true}) {
        takeFrom(span, allowUsed);
        // The search widens by one length per step until count is reached or distance reaches the
        // number of length slots.
        for (int distance = 1; chosen.size() < count && distance < m_byLength.size(); ++distance) {
            takeFrom(span - distance, allowUsed);
            takeFrom(span + distance, allowUsed);
        }
        if (chosen.size() >= count)
            break;
    }
    // This may hold fewer than count words, or none, when the bank is too small.
    return chosen;
}

// ---- Exercise ---------------------------------------------------------------

Exercise Exercise::fresh(int learner, int library, Conditions start, const WordBank &bank, QRandomGenerator &random)
{
    Exercise e;
    e.m_run.learner = learner;
    e.m_run.library = library;
    e.m_bank = &bank;
    e.m_random = &random;
    // Only list 0 is filled here, with the start conditions passed through clamped(); nextList
    // fills the others.
    e.fillList(0, clamped(start));
    return e;
}

std::optional<Exercise> Exercise::replay(const Historique_A &first)
{
    // Only a history with exactly kLists lists of kWordsPerList words is replayed.
    if (first.lists != kLists || first.wordsPerList != kWordsPerList)
        return std::nullopt;
    Exercise e;
    // m_first keeps the whole first run. m_run gets only times, spans and words, and the new
    // answers are recorded there.
    e.m_first = first;
    e.m_run.learner = first.learner;
    e.m_run.library = first.library;
    for (int k = 0; k < kLists; ++k) {
        const Historique_A_Liste &from = first.list[std::size_t(k)];
        // One list without display time or span, or one empty word, rejects the whole history.
        if (from.displayTime <= 0 || from.spanSize <= 0)
            return std::nullopt;
        Historique_A_Liste &to = e.m_run.list[std::size_t(k)];
        to.displayTime = from.displayTime;
        to.spanSize = from.spanSize;
        for (int w = 0; w < kWordsPerList; ++w) {
            if (from.words[std::size_t(w)].word.isEmpty())
                return std::nullopt;
            to.words[std::size_t(w)].word = from.words[std::size_t(w)].word;
        }
    }
    return e;
}

void Exercise::fillList(int list, Conditions conditions)
{
    Historique_A_Liste &l = m_run.list[std::size_t(list)];
    l.displayTime = conditions.displayMs;
    l.spanSize = conditions.span;
    // m_used holds every word placed in earlier lists, so pick avoids them until the bank runs
    // short.
    const QStringList words = m_bank->pick(conditions.span, kWordsPerList, *m_random, m_used);
    for (int w = 0; w < kWordsPerList; ++w) {
        // A bank smaller than a list repeats its words rather than show nothing.
        const QString word = words.isEmpty() ? QString() : words.at(w % words.size());
        l.words[std::size_t(w)] = Historique_A_Mot{word, QString(), 0, 0};
        m_used.insert(word);
    }
}

Conditions Exercise::conditions() const
{
    const Historique_A_Liste &l = m_run.list[std::size_t(m_list)];
    return {l.spanSize, l.displayTime};
}

QString Exercise::word() const
{
    return listDone() ? QString() : m_run.list[std::size_t(m_list)].words[std::size_t(m_word)].word;
}

void Exercise::recordExposure(qint64 micros)
{
    if (listDone())
        return;
    // The value is clamped to the int32 range: a negative time becomes 0, and anything above about
    // 35 minutes saturates.
    m_run.list[std::size_t(m_list)].words[std::size_t(m_word)].shownMicros =
        std::int32_t(std::clamp<qint64>(micros, 0, std::numeric_limits<std::int32_t>::max()));
}

bool Exercise::answer(const QString &typed)
{
    if (listDone())
        return false;
    Historique_A_Mot &w = m_run.list[std::size_t(m_list)].words[std::size_t(m_word)];
    // Correctness is judged on the text as typed; the stored answer is its simplified form.
    const bool right = answerMatches(w.word, typed);
    w.answer = typed.simplified();
    w.correct = right ? 1 : 0;
    // Moving past the last word makes listDone() true, and word() then returns an empty string.
    ++m_word;
    return right;
}

std::optional<bool> Exercise::firstAnswerOfLast() const
{
    // m_word - 1 is the word just answered. The result is nullopt before the first answer of a
    // list and in a fresh exercise.
    if (!m_first || m_word == 0)
        return std::nullopt;
    return m_first->list[std::size_t(m_list)].words[std::size_t(m_word - 1)].correct != 0;
}

void Exercise::nextList()
{
    // Nothing happens mid-list or on the last list, so m_list never passes kLists - 1.
    if (!listDone() || m_list >= kLists - 1)
        return;
    // The earned conditions are taken from the list being left, before the index moves. A replay
    // computes them but keeps its recorded lists.
    const Conditions earned = adapted(conditions(), errorsIn(m_list));
    ++m_list;
    m_word = 0;
    if (!m_first)
        fillList(m_list, earned);
}

namespace {

int errorsOf(const Historique_A_Liste &list)
{
    // Any word whose correct is 0 counts, including a word not yet answered.
    return int(std::count_if(list.words.begin(), list.words.end(),
                             [](const Historique_A_Mot &w) { return w.correct == 0; }));
}

int withoutError(const Historique_A &run, int lists)
{
    int count = 0;
    for (int k = 0; k < lists; ++k)
        count += errorsOf(run.list[std::size_t(k)]) == 0 ? 1 : 0;
    return count;
}

} // namespace

int Exercise::errorsIn(int list) const { return errorsOf(m_run.list[std::size_t(list)]); }

// -1 marks a fresh exercise.
int Exercise::firstErrorsIn(int list) const { return m_first ? errorsOf(m_first->list[std::size_t(list)]) : -1; }

int Exercise::listsWithoutError() const { return withoutError(m_run, kLists); }

int Exercise::firstListsWithoutError() const { return m_first ? withoutError(*m_first, kLists) : -1; }

Resultat_A Exercise::result() const
{
    // The start values come from the first list and the end values from the conditions in which
    // the last list was shown.
    const Historique_A_Liste &first = m_run.list.front();
    const Historique_A_Liste &last = m_run.list.back();
    Resultat_A r;
    r.spanStart = first.spanSize;
    r.displayStart = first.displayTime;
    r.spanEnd = last.spanSize;
    r.displayEnd = last.displayTime;
    r.listsWithoutError = listsWithoutError();
    return r;
}

Choix_A Exercise::freeChoice() const
{
    Choix_A c;
    // Every list is reported done and full, since the record is built from the whole run.
    c.listsDone = kLists;
    for (int k = 0; k < kLists; ++k) {
        const Historique_A_Liste &from = m_run.list[std::size_t(k)];
        Liste_A &to = c.lists[std::size_t(k)];
        to.displayTime = from.displayTime;
        to.spanSize = from.spanSize;
        to.items = kWordsPerList;
        to.errors = errorsOf(from);
        to.firstWord = from.words.front().word;
        to.withoutError = to.errors == 0 ? 1 : 0;
    }
    return c;
}

} // namespace odra::exo_a
