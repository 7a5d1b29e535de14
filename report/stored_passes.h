#pragma once
// Every stored result of a learner, series by series, as rows of named
// values: what the progress report and the spreadsheet export both show.
// Each pass keeps the values the results charts draw of it, so the report's
// curves are the charts' own measures.

#include "charts/chart_data.h"
#include "records/roster_records.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace odra::report {

// A value of a pass: its column name in the export, its heading in the
// report's table (at most two lines; none: not in the table), and its
// decimals.
struct Column
{
    QString name;
    QString heading;
    int decimals = 0;
};

struct Pass
{
    int number = 0;               // 1 for the oldest
    QDate date;                   // invalid when not known
    std::optional<int> text;      // the text's number, for the series that have one
    QList<std::optional<double>> values; // one per column of the series; empty cell: nullopt
    charts::PassValues chart;     // what the charts draw of it
    bool complete = true;         // false: a reading still waiting for its questions
};

struct SeriesPasses
{
    char series = 'T';
    QList<Pass> passes;
};

// The series in the order of the training cycle: T, A, D, E, B, C, F.
QList<char> seriesInCycleOrder();
// The columns of a series, in the order of its record.
const QList<Column> &columnsOf(char series);
// Whether the passes of the series carry a text number.
bool hasText(char series);

// The learner's stored results of all seven series, in cycle order (a series
// without result has an empty list). Each results file is read once.
QList<SeriesPasses> readPasses(const Donnees_Nom &learner);

// The dates of the passes of a series as far as the roster knows them: its
// date slots hold the day of each series done in training, in the order of
// the cycle, so the n-th pass of a series is slot (n - 1) * 7 + its place in
// the cycle. Given only when the count of dated passes agrees with the
// results (a last reading still waiting for its questions is not dated);
// else every date is unknown, rather than a wrong one.
QList<QDate> passDates(const Donnees_Nom &learner, char series, int passes, bool lastWaiting);

} // namespace odra::report
