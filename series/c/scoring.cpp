/*
 * Builds and scores one Series C exercise. The constructor copies one block into each of the six
 * lists, chosen by sourceOf from one of the two list files, and fills a record with each item's
 * role and the list's signal and synonym counts. respond writes at most one response per item into
 * the current list's record, and nextList moves the list index forward up to the last list. tally
 * summarises one list from its roles and responses, and result adds up the tallies of all six
 * lists and turns them into percents.
 */
#include "series/c/scoring.h"

namespace odra::exo_c {

namespace {

// An integer percent; nothing to count gives 0.
std::int32_t percent(int count, int of) { return of > 0 ? std::int32_t(count * 100 / of) : 0; }

} // namespace

// A fixed map from list index to file and block. Lists 0, 1 and 4 take blocks 0, 1 and 2 of the
// c/d file, and lists 2, 3 and 5 take blocks 0, 1 and 2 of the a/b file. list must be in 0..5.
ListSource sourceOf(int list)
{
    static constexpr std::array<ListSource, kLists> kTable{
        {{false, 0}, {false, 1}, {true, 0}, {true, 1}, {false, 2}, {true, 2}}};
    return kTable[std::size_t(list)];
}

Exercise::Exercise(Parameters parameters, const series_c_lists::Blocks &abFile, const series_c_lists::Blocks &cdFile)
    : m_parameters(parameters)
{
    for (int list = 0; list < kLists; ++list) {
        const ListSource source = sourceOf(list);
        // Each list keeps its own copy of the block, so item() and tally() read texts from it and
        // not from the files.
        const series_c_lists::Block &block = (source.fromAB ? abFile : cdFile)[std::size_t(source.block)];
        m_blocks[std::size_t(list)] = block;
        Liste_C &record = m_records[std::size_t(list)];
        record.paramA = parameters.a;
        record.list = list;
        for (int p = 0; p < kItems; ++p) {
            // Only the Signal and Synonym roles are counted. Other, and a role such as NoRole that
            // an unknown letter gives, add to neither count.
            const Liste_C::Role role = series_c_lists::roleOf(block.items[std::size_t(p)].letter);
            record.roles[std::size_t(p)] = role;
            record.synonymCount += role == Liste_C::Synonym ? 1 : 0;
            record.signalCount += role == Liste_C::Signal ? 1 : 0;
        }
    }
}

QString Exercise::item(int position) const { return m_blocks[std::size_t(m_list)].items[std::size_t(position)].text; }

bool Exercise::respond(int shown, Key key)
{
    // Position 0 has no item before it, and positions from kItems on are outside the list. Both
    // are refused and the record is not touched.
    if (shown < 1 || shown >= kItems)
        return false;
    Liste_C &record = m_records[std::size_t(m_list)];
    // The judgement falls on the previous item: a press while item 5 is shown is judged against
    // item 4.
    const int role = record.roles[std::size_t(shown - 1)];
    std::int32_t response = Liste_C::NoResponse;
    if (key == Key::Signal) {
        if (role == Liste_C::Signal)
            response = Liste_C::SignalRight;
        else if (role == Liste_C::Synonym || role == Liste_C::Other)
            response = Liste_C::SignalConfused;
    } else {
        if (role == Liste_C::Synonym)
            response = Liste_C::SynonymRight;
        else if (role == Liste_C::Signal || role == Liste_C::Other)
            response = Liste_C::SynonymConfused;
    }
    // A role that is not Signal, Synonym or Other, such as NoRole, leaves NoResponse here, and
    // nothing is recorded.
    if (response == Liste_C::NoResponse)
        return false;
    // A later response on the same item would overwrite this one, because the record holds one
    // response per item.
    record.responses[std::size_t(shown - 1)] = response;
    return true;
}

void Exercise::nextList()
{
    // Called on the last list, the index stays where it is, so isLastList() stays true.
    if (m_list < kLists - 1)
        ++m_list;
}

ListTally Exercise::tally(int list) const
{
    const Liste_C &record = m_records[std::size_t(list)];
    const series_c_lists::Block &block = m_blocks[std::size_t(list)];
    ListTally t;
    t.signalCount = record.signalCount;
    t.synonymCount = record.synonymCount;
    for (int p = 0; p < kItems; ++p) {
        const int response = record.responses[std::size_t(p)];
        const int role = record.roles[std::size_t(p)];
        const QString &text = block.items[std::size_t(p)].text;
        // A wrong key on the signal group or a synonym also misses it.
        if (response == Liste_C::SynonymConfused)
            t.confusedWithSynonym.append(text);
        if (response == Liste_C::SignalConfused)
            t.confusedWithSignal.append(text);
        // Anything other than SignalRight is a miss, whether there was no response or a synonym
        // key. A confused signal therefore counts as missed and is also listed in
        // confusedWithSynonym.
        if (role == Liste_C::Signal && response != Liste_C::SignalRight)
            ++t.missedSignals;
        if (role == Liste_C::Synonym && response != Liste_C::SynonymRight)
            ++t.missedSynonyms;
    }
    return t;
}

Resultat_C Exercise::result() const
{
    int signalCount = 0, synonymCount = 0, missedSignals = 0, missedSynonyms = 0, signalConfusions = 0, synonymConfusions = 0;
    int withError = 0;
    for (int list = 0; list < kLists; ++list) {
        const ListTally t = tally(list);
        signalCount += t.signalCount;
        synonymCount += t.synonymCount;
        missedSignals += t.missedSignals;
        missedSynonyms += t.missedSynonyms;
        signalConfusions += int(t.confusedWithSignal.size());
        synonymConfusions += int(t.confusedWithSynonym.size());
        withError += t.withError() ? 1 : 0;
    }
    // These are the items that are neither signal nor synonym. With 2 of each per list, 120 - 12 -
    // 12 = 96, and this is the base of both confusion percents.
    const int others = kLists * kItems - signalCount - synonymCount;
    Resultat_C r;
    r.paramA = m_parameters.a;
    r.paramB = m_parameters.b;
    r.paramC = m_parameters.c;
    r.paramD = m_parameters.d;
    // A list counts as having an error if it has any miss or any confusion.
    r.listsWithoutError = kLists - withError;
    // Each percent is truncated, and it is 0 when its base is 0. For example, 1 missed out of 12
    // synonyms gives 100 / 12 = 8.
    r.missedSignals = percent(missedSignals, signalCount);
    r.signalConfusions = percent(signalConfusions, others);
    r.missedSynonyms = percent(missedSynonyms, synonymCount);
    r.synonymConfusions = percent(synonymConfusions, others);
    return r;
}

} // namespace odra::exo_c
