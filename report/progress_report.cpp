/*
 * Builds a learner's progress report: dated header lines from the learner record, then one section
 * per series with a trend sentence, a small chart of the series' main measure and a table of
 * recent passes. mainMeasure picks, for each series letter, which chart and quantity of a pass
 * hold the main value and how to word it. mainValues, trendSentence and section all go through it,
 * so an unknown letter falls back to the Series T measure. The second learnerReport reads the
 * passes itself and hands them to the first.
 */
#include "report/progress_report.h"

#include "platform/types.h"
#include "platform/typography.h"
#include "report/french_numbers.h"
#include "report/report_texts.h"
#include "roster/dialogs/learner_position.h"
#include "roster/gestion.h"

#include <algorithm>

namespace odra::report {

namespace {

// The x axis of a curve runs at least this far.
constexpr int kLeastPassesShown = 5;

QString dayText(QDate date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString withUnit(const QString &number, const QString &unit)
{
    if (unit.isEmpty())
        return number;
    // A percent sign is tied to its number by a no-break space, other units take an ordinary
    // space, and an empty unit adds nothing.
    return number + (unit == QLatin1String("%") ? QString(kNoBreakSpace) : QStringLiteral(" ")) + unit;
}

QString passesText(int count) { return texts::kReportPasses.toString().arg(count); }

QString cell(const std::optional<double> &value, int decimals)
{
    return value ? frenchNumber(*value, decimals) : texts::kReportNoValue.toString();
}

QString seriesTitle(char series)
{
    switch (series) {
    case 'T': return texts::kReportTitleT.toString();
    case 'A': return texts::kReportTitleA.toString();
    case 'B': return texts::kReportTitleB.toString();
    case 'C': return texts::kReportTitleC.toString();
    case 'D': return texts::kReportTitleD.toString();
    case 'E': return texts::kReportTitleE.toString();
    case 'F': return texts::kReportTitleF.toString();
    default: return QString();
    }
}

QString datesText(const Donnees_Nom &learner)
{
    QStringList parts;
    const QDate enrolled = learner.enrolment.toDate();
    if (enrolled.isValid())
        parts << texts::kReportEnrolled.toString().arg(dayText(enrolled));
    // The first training date is read only when at least one series is dated, and both ends must
    // be valid for the training dates to appear.
    const int dated = learner.datedSeries();
    const QDate first = dated > 0 ? learner.dates[0].toDate() : QDate();
    const QDate last = learner.lastDate();
    if (first.isValid() && last.isValid()) {
        parts << texts::kReportFirstTraining.toString().arg(dayText(first))
              << texts::kReportLastTraining.toString().arg(dayText(last));
    } else {
        parts << texts::kReportNoTraining.toString();
    }
    QString text = parts.join(QStringLiteral(", "));
    // The joined phrases open a sentence, so their first letter is raised.
    text[0] = text[0].toUpper();
    return text;
}

QString placeText(const Donnees_Nom &learner)
{
    if (learner.finished != 0)
        return texts::kReportFinished.toString().arg(kPlans);
    // The next plan is numbered from 1, so with two plans completed the text shows plan 3 of
    // kPlans.
    return texts::kReportPlace.toString()
        .arg(qint64(learner.completedPlans) + 1)
        .arg(kPlans)
        .arg(QLatin1Char(cycleLetter(learner.nextSeries)))
        .arg(trainingProgressPercent(learner));
}

SeriesSection section(char series, const QList<Pass> &passes)
{
    SeriesSection s;
    s.series = series;
    s.title = seriesTitle(series);
    s.passes = int(passes.size());
    const QList<double> values = mainValues(series, passes);
    s.sentence = trendSentence(series, values);

    const MainMeasure &measure = mainMeasure(series);
    const charts::ChartSpec &chart = charts::windowSpec(series).charts.value(measure.chart);
    const charts::QuantitySpec quantity = chart.quantities.value(measure.quantity);
    // The curve's name falls back from the chart's y title to the quantity's name, then to the
    // measure's own axis text.
    s.measureName = !chart.yTitle.isEmpty() ? chart.yTitle : !quantity.name.isEmpty() ? quantity.name : measure.axis;
    // The copied chart keeps only the main quantity, so the shown ranges are worked out for this
    // one curve.
    charts::ChartSpec one = chart;
    one.quantities = {quantity};
    // A small curve shows its passes across the width, and its values high
    // enough to read: a range the values fill less than 40 % of is brought
    // down to them.
    one.xMax = std::max(kLeastPassesShown, int(values.size()));
    const double top = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    // With a 0 to 100 range and a highest value of 30, under the 40 mark, the top becomes 34.5. A
    // highest value of 0 or less leaves the range as it is.
    if (top > 0 && top < one.y.min + (one.y.max - one.y.min) * 0.4)
        one.y = {one.y.min, top * 1.15, 0};
    charts::CurveData curve;
    // Passes are plotted from x = 1.
    for (qsizetype i = 0; i < values.size(); ++i)
        curve.points.append(QPointF(double(i + 1), values[i]));
    s.points = curve.points;
    s.ranges = charts::shownRanges(one, charts::ChartData{{curve}});

    const QList<Column> &columns = columnsOf(series);
    s.headings << texts::kReportPassHeading.toString() << texts::kReportDateHeading.toString();
    if (hasText(series))
        s.headings << texts::kReportTextHeading.toString();
    for (const Column &c : columns) {
        if (!c.heading.isEmpty())
            s.headings << c.heading;
    }
    // Only the last kTableRows passes get a row, and when earlier ones are cut the note gives both
    // counts.
    const qsizetype first = std::max<qsizetype>(0, passes.size() - kTableRows);
    for (qsizetype i = first; i < passes.size(); ++i) {
        const Pass &p = passes[i];
        QStringList row{QString::number(p.number),
                        p.date.isValid() ? dayText(p.date) : texts::kReportNoValue.toString()};
        if (hasText(series))
            row << (p.text ? QString::number(*p.text) : texts::kReportNoValue.toString());
        // Columns with no heading are skipped here as they are in the headings, so each cell stays
        // under its heading. c still indexes the pass's full value list, and a missing value shows
        // the no-value text.
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (!columns[c].heading.isEmpty())
                row << cell(p.values.value(c), columns[c].decimals);
        }
        s.rows.append(row);
    }
    if (first > 0)
        s.tableNote = texts::kReportLastPasses.toString().arg(kTableRows).arg(passes.size());
    return s;
}

} // namespace

const MainMeasure &mainMeasure(char series)
{
    static const MainMeasure t{3, 0, QStringLiteral("La vitesse de lecture"), true, QStringLiteral("mots par heure")};
    static const MainMeasure a{0, 0, QStringLiteral("Le nombre de listes sans faute"), false, {}};
    static const MainMeasure b{0, 1, QStringLiteral("La vitesse en fin de série"), true, QStringLiteral("mots par heure")};
    static const MainMeasure c{0, 0, QStringLiteral("Le nombre de listes sans faute"), false, {}};
    static const MainMeasure d{0, 0, QStringLiteral("La performance"), true, {}, 1};
    static const MainMeasure e{0, 0, QStringLiteral("Le total des points"), false, {}, 0, QStringLiteral("Points")};
    static const MainMeasure f{0, 0, QStringLiteral("La performance générale"), true, QStringLiteral("%"), 0,
                               QStringLiteral("Performance générale (%)")};
    switch (series) {
    case 'A': return a;
    case 'B': return b;
    case 'C': return c;
    case 'D': return d;
    case 'E': return e;
    case 'F': return f;
    // Series T and any letter not listed share the reading-speed measure.
    default: return t;
    }
}

QList<double> mainValues(char series, const QList<Pass> &passes)
{
    const MainMeasure &m = mainMeasure(series);
    QList<double> values;
    // value() gives a default when a pass lacks that chart or quantity, so there is still one
    // value per pass, in pass order.
    for (const Pass &p : passes)
        values.append(p.chart.value(m.chart).value(m.quantity));
    return values;
}

QString trendSentence(char series, const QList<double> &values)
{
    if (values.isEmpty())
        return texts::kReportNoPass.toString();
    const MainMeasure &m = mainMeasure(series);
    const QString first = frenchNumber(values.first(), m.decimals);
    if (values.size() == 1)
        return texts::kReportFirstPass.toString().arg(m.subject, withUnit(first, m.unit));
    // With no decimals, 5.02 and 4.98 both show as "5", so they get the stayed sentence.
    const QString last = frenchNumber(values.last(), m.decimals);
    const QString passes = passesText(int(values.size()));
    // Compared as shown, so that no sentence reads "de 5 à 5".
    if (first == last) {
        // The feminine flag picks the feminine form of the stayed text.
        const QString stayed = m.feminine ? texts::kReportStayedFeminine.toString() : texts::kReportStayed.toString();
        return stayed.arg(m.subject, withUnit(first, m.unit), passes);
    }
    // Once the shown values differ, rise or fall is decided on the raw values.
    const QString change = values.last() > values.first() ? texts::kReportRose.toString()
                                                           : texts::kReportFell.toString();
    return change.arg(m.subject, first, withUnit(last, m.unit), passes);
}

LearnerReport learnerReport(const Donnees_Nom &learner, const QList<SeriesPasses> &passes, QDate today)
{
    LearnerReport r;
    r.name = position::followUpName(learner);
    r.library = position::libraryName(learner.library);
    r.madeOn = texts::kReportMadeOn.toString().arg(dayText(today));
    r.dates = datesText(learner);
    r.place = placeText(learner);
    r.trainingTime = texts::kReportTrainingTime.toString().arg(position::trainingTimeText(learner.trainingSeconds));
    for (const SeriesPasses &s : passes)
        r.sections.append(section(s.series, s.passes));
    return r;
}

LearnerReport learnerReport(const Donnees_Nom &learner, QDate today)
{
    // The passes come from readPasses for this learner, and the report is then built as above.
    return learnerReport(learner, readPasses(learner), today);
}

} // namespace odra::report
