#pragma once
// Typed access to one learner's stored results of one series: the same
// counting and indexing rules for every series, over one RecordFile.

#include "records/results.h"
#include "results_store/store_file.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace odra::store {

// The file that holds a learner's stored results of a series ('A' .. 'F', 'T').
QString seriesResultsPath(char series, int learner);

// A Series D entry: the result and the set of zones its questions were about,
// so the next use of the text can ask about the other set.
struct StoredD
{
    static constexpr qsizetype kSize = Resultat_D::kSize + 4;
    Resultat_D result;
    bool zoneSet = false;

    QByteArray encode() const;
    static std::optional<StoredD> decode(QByteArrayView bytes);
};

template <typename R>
class SeriesFile
{
public:
    explicit SeriesFile(QString path) : m_file(std::move(path), R::kSize) {}

    // Every stored result, oldest first.
    QList<R> all() const { return decodeAll(m_file.records()); }

    std::optional<R> latest() const
    {
        const QList<R> results = all();
        return results.isEmpty() ? std::nullopt : std::optional<R>(results.last());
    }

    // Index 0: the count N, `out` = the latest (untouched when N = 0).
    // 1..N: 1 and result i, N being the latest. A negative index stands for
    // the latest (callers pass -1 to replay the last exercise). Past the end:
    // 0 and `out` untouched.
    int get(int index, R &out) const
    {
        const QList<R> results = all();
        const int count = int(results.size());
        if (index == 0) {
            if (count > 0)
                out = results.last();
            return count;
        }
        if (index < 0)
            index = count;
        if (index < 1 || index > count)
            return 0;
        out = results[index - 1];
        return 1;
    }

    // Stored as result N + 1.
    bool append(const R &result) { return m_file.append(result.encode()); }

    // Read-modify-write of the decoded results under one lock.
    template <typename Change>
    bool update(Change change)
    {
        return m_file.update([&](QList<QByteArray> &records) {
            QList<R> results = decodeAll(records);
            change(results);
            records.clear();
            for (const R &r : results)
                records.append(r.encode());
        });
    }

private:
    static QList<R> decodeAll(const QList<QByteArray> &records)
    {
        QList<R> out;
        for (const QByteArray &bytes : records) {
            if (std::optional<R> r = R::decode(bytes))
                out.append(*r);
        }
        return out;
    }

    RecordFile m_file;
};

template <typename R>
SeriesFile<R> seriesFile(char series, int learner)
{
    return SeriesFile<R>(seriesResultsPath(series, learner));
}

} // namespace odra::store
