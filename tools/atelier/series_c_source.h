#pragma once
// The lists of Series C as a teacher writes them
// (data/listes/<library>/serie_c/c<a>_<b>.liste) and their compilation into
// the list files serie_c/c<a>_<b>.txt. The format is described in
// docs/atelier.md.

#include "records/series_c.h"
#include "tools/atelier/diagnostic.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace odra::atelier {

// The preset pairs of a first exercise: every library with lists has them.
inline constexpr std::pair<int, int> kSeriesCPresetPairs[] = {{16, 6}, {10, 6}};
// An item fits the exercise's column.
inline constexpr int kSeriesCLongestItem = 30;

struct SeriesCList
{
    QString file;
    int library = 1;
    int a = 0; // the longest signal group, in characters
    int b = 0; // look-alike items ("F") in each block
    series_c_lists::Blocks blocks;
    QByteArray compiled;
};

// The library and the pair come from the source's path.
std::optional<SeriesCList> compileSeriesCList(const QString &file, const QByteArray &bytes, Diagnostics &diagnostics);

} // namespace odra::atelier
