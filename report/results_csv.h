#pragma once
// Every stored result of every series in a table a French spreadsheet opens
// directly: one row per pass, named columns, UTF-8 with a byte order mark,
// semicolons between cells, decimal commas.

#include "records/roster_records.h"
#include "report/stored_passes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace odra {
class FileSystem;
}

namespace odra::report {

struct LearnerResults
{
    Donnees_Nom learner;
    QList<SeriesPasses> series;
};

// The learner's results, read from the store.
LearnerResults learnerResults(const Donnees_Nom &learner);

// The columns: who, which pass, then the values of every series (a value two
// series share, such as "Listes sans faute", has one column).
QStringList csvColumns();

// The whole file: byte order mark, the heading line, one line per pass.
QByteArray resultsCsv(const QList<LearnerResults> &learners);

// "resultats-famille.csv", and "resultats-<N>-<Prénom>-<NOM>.csv" for one
// learner (characters a file name cannot hold become "_").
QString householdFileName();
QString learnerFileName(const Donnees_Nom &learner);
// The text with every character a file name cannot safely hold as "_".
QString fileNamePart(const QString &text);

struct ExportResult
{
    QStringList written; // the files written, household first
    QString failed;      // the file that could not be written, with the reason; empty on success
};

// Writes the household's file and one file per learner into `directory`
// through `files` (an existing file is replaced whole, atomically).
ExportResult exportHousehold(const QList<LearnerResults> &learners, const QString &directory, FileSystem &files);

} // namespace odra::report
