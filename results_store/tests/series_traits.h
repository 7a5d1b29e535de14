/*
 * Describes each series with one traits struct, so typed tests can run unchanged over every
 * series. Each struct gives the record type and its file letter. `make(i)` builds a record that
 * differs for each `i`. `stored()` gives the exact bytes one entry takes in the file, so tests can
 * write files directly or check their size. `get`, `set` and `all` forward to that series'
 * `Resultat` methods. `resultsFile` turns the letter into the file path. `SeriesT` has no `set`,
 * so it can only join tests that read.
 */
#pragma once
// One description per series, so the same tests run over every series file.

#include "platform/paths.h"
#include "results_store/resultat.h"

#include <QByteArray>

namespace odra::testing {

// 'T' results live in the learner's own results file. Every other letter uses the per-series
// training file for that learner.
template <char Letter>
QString resultsFile(int learner)
{
    return Letter == 'T' ? paths::learnerResults(learner)
                         : paths::seriesResults(Letter, learner, paths::HistoryKind::Training);
}

struct SeriesA
{
    using Record = Resultat_A;
    static constexpr char kLetter = 'A';
    // `i % 7` keeps the last field within 0..6 while the other fields still vary with `i`.
    static Record make(int i) { return {i, 10 * i, i + 1, 20 * i, i % 7}; }
    static QByteArray stored(const Record &r) { return r.encode(); }
    // Series A's getter takes a fourth argument. It is true only for index 0, the counting call.
    static int get(Resultat &s, int n, int index, Record &r) { return s.Get_Serie_A(n, index, r, index == 0); }
    static bool set(Resultat &s, int n, const Record &r) { return s.Set_Serie_A(n, r); }
    static QList<Record> all(Resultat &s, int n) { return s.allSeriesA(n); }
};

struct SeriesB
{
    using Record = Resultat_B;
    static constexpr char kLetter = 'B';
    static Record make(int i)
    {
        Record r;
        // The score cycles 0, 33, 66, 99 as `i` goes 1, 2, 3, 4 and then repeats. Records stay
        // distinct through `stage1Size`, the speeds, `text` and `flag`, which all follow `i`.
        r.score = 33 * (i % 4);
        r.stage1Size = i;
        r.speedStart = 1000 * i;
        r.speedEnd = 1000 * i + 7;
        r.text = i;
        r.flag = std::uint8_t(i);
        return r;
    }
    static QByteArray stored(const Record &r) { return r.encode(); }
    static int get(Resultat &s, int n, int index, Record &r) { return s.Get_Serie_B(n, index, r); }
    static bool set(Resultat &s, int n, const Record &r) { return s.Set_Serie_B(n, r); }
    static QList<Record> all(Resultat &s, int n) { return s.allSeriesB(n); }
};

struct SeriesC
{
    using Record = Resultat_C;
    static constexpr char kLetter = 'C';
    // The first four fields are the same in every record. Only the trailing fields carry `i`.
    static Record make(int i) { return {16, 6, 10, 6, i % 7, i, 2 * i, 3 * i, 4 * i}; }
    static QByteArray stored(const Record &r) { return r.encode(); }
    static int get(Resultat &s, int n, int index, Record &r) { return s.Get_Serie_C(n, index, r); }
    static bool set(Resultat &s, int n, const Record &r) { return s.Set_Serie_C(n, r); }
    static QList<Record> all(Resultat &s, int n) { return s.allSeriesC(n); }
};

struct SeriesD
{
    using Record = Resultat_D;
    static constexpr char kLetter = 'D';
    static Record make(int i) { return {1000 + i, 2 * i, i, i % 11, 50, 12.5 * i, -3, i}; }
    // A stored D entry carries the zone set after the record.
    static QByteArray stored(const Record &r) { return r.encode() + QByteArray(4, '\0'); }
    // Series D's getter also reports a zone-set flag. The tests drop it and compare only the
    // record.
    static int get(Resultat &s, int n, int index, Record &r)
    {
        bool zoneSet = false;
        return s.Get_Serie_D(n, index, r, zoneSet);
    }
    static bool set(Resultat &s, int n, const Record &r) { return s.Set_Serie_D(n, r); }
    static QList<Record> all(Resultat &s, int n) { return s.allSeriesD(n); }
};

struct SeriesE
{
    using Record = Resultat_E;
    static constexpr char kLetter = 'E';
    static Record make(int i)
    {
        Record r;
        r.text = i;
        r.total = 5 * i;
        // Every category starts at -1 and one slot gets `i`. The slot is `i % kCategories`, so the
        // filled slot moves from record to record.
        r.categories.fill(-1);
        r.categories[std::size_t(i % Record::kCategories)] = i;
        return r;
    }
    static QByteArray stored(const Record &r) { return r.encode(); }
    static int get(Resultat &s, int n, int index, Record &r) { return s.Get_Serie_E(n, index, r); }
    static bool set(Resultat &s, int n, const Record &r) { return s.Set_Serie_E(n, r); }
    static QList<Record> all(Resultat &s, int n) { return s.allSeriesE(n); }
};

struct SeriesF
{
    using Record = Resultat_F;
    static constexpr char kLetter = 'F';
    static Record make(int i) { return {i, i + 1, i + 2, i + 3, 9, i, 20000 + i}; }
    static QByteArray stored(const Record &r) { return r.encode(); }
    static int get(Resultat &s, int n, int index, Record &r) { return s.Get_Serie_F(n, index, r); }
    static bool set(Resultat &s, int n, const Record &r) { return s.Set_Serie_F(n, r); }
    static QList<Record> all(Resultat &s, int n) { return s.allSeriesF(n); }
};

struct SeriesT
{
    using Record = Resultat_T;
    static constexpr char kLetter = 'T';
    // `i` appears in the reading speed, the question score and the text. The marks and the other
    // speeds are fixed.
    static Record make(int i) { return {20000 + i, 9000, 15000, 60 + i, 3, 55, 48, 4, i}; }
    static QByteArray stored(const Record &r) { return r.encode(); }
    static int get(Resultat &s, int n, int index, Record &r) { return s.Get_Serie_T(n, index, r); }
    // There is no `set`: series T is written in two halves (see series_t_test.cpp), so it is left
    // out of `SeriesWithSet`.
    static QList<Record> all(Resultat &s, int n) { return s.allSeriesT(n); }
};

} // namespace odra::testing
