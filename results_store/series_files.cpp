/*
 * Maps a series letter to its results file, with T going to the learner's own results file.
 * Encodes and decodes the Series D entry as the Resultat_D bytes followed by an int32 zone flag.
 */
#include "results_store/series_files.h"

#include "platform/le.h"
#include "platform/paths.h"

namespace odra::store {

QString seriesResultsPath(char series, int learner)
{
    return series == 'T' ? paths::learnerResults(learner)
                         : paths::seriesResults(series, learner, paths::HistoryKind::Training);
}

QByteArray StoredD::encode() const
{
    QByteArray out = result.encode();
    // Padding to kSize gives room for the flag right after the Resultat_D bytes.
    out.resize(kSize);
    le::setI32(out, Resultat_D::kSize, zoneSet ? 1 : 0);
    return out;
}

std::optional<StoredD> StoredD::decode(QByteArrayView bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    const std::optional<Resultat_D> result = Resultat_D::decode(bytes.first(Resultat_D::kSize));
    if (!result)
        return std::nullopt;
    return StoredD{*result, le::i32(bytes, Resultat_D::kSize) != 0};
}

} // namespace odra::store
