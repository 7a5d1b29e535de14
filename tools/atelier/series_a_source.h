#pragma once
// The words Series A flashes, as a teacher writes them (data/listes/<library>/
// serie_a.txt), and their compilation into serie_a/mots_a.lst. The format is
// described in docs/atelier.md.

#include "tools/atelier/diagnostic.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace odra::atelier {

// Items of each span length a bundled list should give, so that a learner
// who trains for months meets the same items seldom; fewer is told as a
// warning (the exercise itself needs series_a_words::kWordsPerLengthAtLeast).
inline constexpr int kWordsPerLengthWanted = 20;

struct SeriesAWords
{
    QString file;
    int library = 1;
    QStringList words; // in source order
    QByteArray compiled;
    Diagnostics warnings; // lengths short of kWordsPerLengthWanted
};

// The library comes from the source's folder ("jeunesse" or "adulte").
std::optional<SeriesAWords> compileSeriesAWords(const QString &file, const QByteArray &bytes,
                                                Diagnostics &diagnostics);

} // namespace odra::atelier
