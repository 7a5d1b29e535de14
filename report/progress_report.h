#pragma once
// A learner's progress report, worked out apart from any page: who, the
// dates, the place in the training cycle, the training time, and per series
// the curve of its main measure, a small table of its last passes and a
// sentence on the trend. report_document.h lays it out on paper.

#include "charts/chart_layout.h"
#include "records/roster_records.h"
#include "report/stored_passes.h"

#include <QDate>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace odra::report {

// The measure a series' curve and sentence follow: one quantity of one of
// its charts.
struct MainMeasure
{
    int chart = 0;
    int quantity = 0;
    QString subject;         // "La vitesse de lecture"
    bool feminine = true;    // for "resté" / "restée"
    QString unit;            // "mots par heure"; may be empty
    int decimals = 0;
    QString axis;            // the curve's title when its chart gives none
};
const MainMeasure &mainMeasure(char series);

// The value of the main measure in each pass.
QList<double> mainValues(char series, const QList<Pass> &passes);

// "La vitesse de lecture a progressé de 6 200 à 9 100 mots par heure en
// 5 passages.", or what fits one pass or none.
QString trendSentence(char series, const QList<double> &values);

// Rows of the passes table shown at most; the curve shows every pass.
inline constexpr int kTableRows = 4;

struct SeriesSection
{
    char series = 'T';
    QString title;           // "Série T — vitesse de lecture et compréhension"
    QString sentence;
    int passes = 0;
    // The curve: x the pass number, and the axes as the charts choose them.
    QList<QPointF> points;
    QString measureName;     // the curve's axis title
    charts::PlotRanges ranges;
    // The table: headings, then one row per pass shown (the latest ones).
    QStringList headings;
    QList<QStringList> rows;
    QString tableNote;       // "4 derniers passages sur 9"; empty when all are shown
};

struct LearnerReport
{
    QString name;            // "Prénom NOM"
    QString library;         // "Jeunesse" / "Adulte"
    QString madeOn;          // "Bilan établi le 13/12/2026"
    QString dates;           // enrolment, first and last training
    QString place;           // plan, next series, progress
    QString trainingTime;
    QList<SeriesSection> sections; // all seven, in cycle order
};

LearnerReport learnerReport(const Donnees_Nom &learner, const QList<SeriesPasses> &passes, QDate today);
// Reads the learner's results.
LearnerReport learnerReport(const Donnees_Nom &learner, QDate today);

} // namespace odra::report
