#pragma once
// One Series C exercise: six lists of twenty items taken from two list
// files, the learner's responses judged item by item, the tally shown after
// each list and the result stored at the end.

#include "records/results.h"
#include "records/series_c.h"

#include <QStringList>

#include <array>

namespace odra::exo_c {

inline constexpr int kLists = 6;
inline constexpr int kItems = Liste_C::kItems;

// The two list files of an exercise: c<a>_<b>.txt gives lists 3, 4 and 6,
// c<c>_<d>.txt lists 1, 2 and 5.
struct Parameters
{
    int a = 16;
    int b = 6;
    int c = 10;
    int d = 6;
    friend bool operator==(const Parameters &, const Parameters &) = default;
};

// Where list `list` (0-based) comes from: which file, which block.
struct ListSource
{
    bool fromAB = false; // c<a>_<b>.txt; otherwise c<c>_<d>.txt
    int block = 0;
};
ListSource sourceOf(int list);

enum class Key { Signal, Synonym };

// What the list result box shows of a list.
struct ListTally
{
    int signalCount = 0;
    int missedSignals = 0;
    int synonymCount = 0;
    int missedSynonyms = 0;
    QStringList confusedWithSignal;  // signal key on these
    QStringList confusedWithSynonym; // synonym key on these
    bool withError() const
    {
        return missedSignals + missedSynonyms + confusedWithSignal.size() + confusedWithSynonym.size() > 0;
    }
};

class Exercise
{
public:
    // abFile and cdFile: the blocks of c<a>_<b>.txt and c<c>_<d>.txt.
    Exercise(Parameters parameters, const series_c_lists::Blocks &abFile, const series_c_lists::Blocks &cdFile);

    Parameters parameters() const { return m_parameters; }
    int listIndex() const { return m_list; } // 0..5
    bool isLastList() const { return m_list == kLists - 1; }
    QString signal() const { return m_blocks[std::size_t(m_list)].signal(); }
    QString item(int position) const;
    const Liste_C &record(int list) const { return m_records[std::size_t(list)]; }

    // A response given while item `shown` of the current list is on display:
    // the learner reacts to the item that has just passed, so it is judged
    // against item shown - 1 and recorded there. Nothing during item 0, nor
    // on an item without a role. True when recorded.
    bool respond(int shown, Key key);

    void nextList();

    ListTally tally(int list) const;
    Resultat_C result() const;

private:
    Parameters m_parameters;
    std::array<series_c_lists::Block, kLists> m_blocks;
    std::array<Liste_C, kLists> m_records;
    int m_list = 0;
};

} // namespace odra::exo_c
