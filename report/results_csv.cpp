/*
 * Turns stored passes into semicolon-separated text. resultsCsv writes the byte order mark and a
 * heading line, then one line per pass of each series of each learner, in the given order. The
 * value columns are the union of every series' column names in cycle order, and each value finds
 * its cell by name. exportHousehold writes the household file then one file per learner through
 * FileSystem, stopping at the first failure.
 */
#include "report/results_csv.h"

#include "platform/file_system.h"
#include "report/french_numbers.h"
#include "report/report_texts.h"

#include <QDir>

namespace odra::report {

namespace {

constexpr char kSeparator = ';';
const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");

// A cell as a spreadsheet reads it back: quoted when it holds a separator,
// a quote or a line break. A text that a spreadsheet would take for a
// formula (a name typed "=..." or "+...") is kept as text by a leading
// apostrophe.
QString textCell(QString text)
{
    // A leading =, +, - or @ gets an apostrophe, so a name starting with a hyphen is also kept as
    // text.
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(kSeparator)) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'))) {
        // Quotes inside are doubled before the cell is wrapped: a"b becomes "a""b".
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QStringList commonColumns()
{
    return {texts::kColumnLearner.toString(), texts::kColumnFamilyName.toString(), texts::kColumnFirstName.toString(),
            texts::kColumnSeries.toString(),  texts::kColumnPass.toString(),       texts::kColumnDate.toString(),
            texts::kColumnText.toString(),    texts::kColumnComplete.toString()};
}

// Column names of every series in cycle order; a name already listed keeps its first place, so a
// value two series share gets one column.
QStringList valueColumns()
{
    QStringList names;
    for (char series : seriesInCycleOrder()) {
        for (const Column &c : columnsOf(series)) {
            if (!names.contains(c.name))
                names.append(c.name);
        }
    }
    return names;
}

// Each line is UTF-8 ending in CRLF.
QByteArray line(const QStringList &cells) { return cells.join(QLatin1Char(kSeparator)).toUtf8() + kLineEnd; }

} // namespace

QString fileNamePart(const QString &text)
{
    QString part;
    // Every character that is not a letter or digit, spaces and hyphens included, becomes "_":
    // "Jean-Luc" gives "Jean_Luc".
    for (QChar c : text)
        part += c.isLetterOrNumber() ? c : QLatin1Char('_');
    return part;
}

LearnerResults learnerResults(const Donnees_Nom &learner) { return {learner, readPasses(learner)}; }

QStringList csvColumns() { return commonColumns() + valueColumns(); }

QByteArray resultsCsv(const QList<LearnerResults> &learners)
{
    const QStringList values = valueColumns();
    QStringList heading;
    for (const QString &name : commonColumns() + values)
        heading.append(textCell(name));
    QByteArray csv = kByteOrderMark + line(heading);
    for (const LearnerResults &l : learners) {
        for (const SeriesPasses &s : l.series) {
            const QList<Column> &columns = columnsOf(s.series);
            for (const Pass &p : s.passes) {
                // Only the names go through textCell; numbers, the series letter and dates need no
                // quoting.
                QStringList row{QString::number(l.learner.learner), textCell(l.learner.familyName),
                                textCell(l.learner.firstName), QString(QLatin1Char(s.series)),
                                QString::number(p.number),
                                p.date.isValid() ? p.date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                p.text ? QString::number(*p.text) : QString(),
                                s.series == 'T' ? (p.complete ? texts::kYes : texts::kNo).toString() : QString()};
                // One cell per value column, empty where the series lacks that column or the pass
                // lacks the value.
                QStringList cells(values.size());
                for (qsizetype c = 0; c < columns.size(); ++c) {
                    const std::optional<double> value = p.values.value(c);
                    if (value)
                        cells[values.indexOf(columns[c].name)] = spreadsheetNumber(*value, columns[c].decimals);
                }
                csv += line(row + cells);
            }
        }
    }
    return csv;
}

QString householdFileName() { return QStringLiteral("resultats-famille.csv"); }

QString learnerFileName(const Donnees_Nom &learner)
{
    return QStringLiteral("resultats-%1-%2-%3.csv")
        .arg(learner.learner)
        .arg(fileNamePart(learner.firstName), fileNamePart(learner.familyName));
}

ExportResult exportHousehold(const QList<LearnerResults> &learners, const QString &directory, FileSystem &files)
{
    ExportResult result;
    const QDir dir(directory);
    // write records the first failure with its path and the file system's reason; the household
    // file goes first, so if it fails no learner file is tried.
    const auto write = [&](const QString &name, const QList<LearnerResults> &who) {
        const QString path = dir.filePath(name);
        if (!files.save(path, resultsCsv(who))) {
            result.failed = path + QStringLiteral(" (") + files.lastError() + QLatin1Char(')');
            return false;
        }
        result.written.append(path);
        return true;
    };
    if (!write(householdFileName(), learners))
        return result;
    for (const LearnerResults &l : learners) {
        // Files written before a failure stay listed in result.written.
        if (!write(learnerFileName(l.learner), {l}))
            break;
    }
    return result;
}

} // namespace odra::report
