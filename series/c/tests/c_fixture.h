#pragma once
// Small list files built in memory. In every block the signal group stands
// on lines 2 and 10, synonyms on lines 4 and 6, item 19 is another word.

#include "records/series_c.h"

namespace odra::exo_c::testing {

inline constexpr int kSignalLines[] = {2, 10};
inline constexpr int kSynonymLines[] = {4, 6};

inline series_c_lists::Block block(const QString &name)
{
    series_c_lists::Block b;
    for (int p = 0; p < series_c_lists::kItemsPerBlock; ++p)
        b.items[std::size_t(p)] = {QStringLiteral("%1 mot %2").arg(name).arg(p), u'D'};
    for (int p : kSignalLines)
        b.items[std::size_t(p)] = {QStringLiteral("%1 signal").arg(name), u'B'};
    for (int p : kSynonymLines)
        b.items[std::size_t(p)] = {QStringLiteral("%1 synonyme %2").arg(name).arg(p), u'S'};
    return b;
}

// The blocks of c<first>_<second>: "<first>_<second>/<block>" names its items.
inline series_c_lists::Blocks listFile(int first, int second)
{
    series_c_lists::Blocks blocks;
    for (int k = 0; k < series_c_lists::kBlocks; ++k)
        blocks[std::size_t(k)] = block(QStringLiteral("%1_%2/%3").arg(first).arg(second).arg(k));
    return blocks;
}

} // namespace odra::exo_c::testing
