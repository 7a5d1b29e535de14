#pragma once
// Charts on paper and in picture files.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QPrinter;

namespace odra::charts {

class ResultChart;

enum class PictureFormat { Bmp, Png, Svg, Pdf };

struct PictureType
{
    QString filter;    // as offered by the save question
    QString extension; // added to the name given
    PictureFormat format;
};

// In the order of the save question's filters.
const QList<PictureType> &pictureTypes();

// Where the save question opens: the user's documents folder, or the home
// folder when there is none.
QString pictureFolder();

// The name given with the type's extension added, unless it already ends so.
QString withExtension(const QString &path, const QString &extension);

// The size a chart is drawn at for a file or a page: its size on the window,
// or a readable default when it is hidden or too small.
QSize pictureSize(const ResultChart &chart);

// Writes the chart as drawn on a window of `size`; false when the file could
// not be written (an existing file is then left as it was).
bool savePicture(ResultChart &chart, const QString &path, PictureFormat format, QSize size);

// A page printed with every chart of a window: margins of 5 % of the page
// (rounded up) and four cells, two by two.
struct PageGrid
{
    int mx = 0;
    int my = 0;
    int w = 0;
    int h = 0;
    // Cell of tab i: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    QRect cell(int i) const { return QRect(mx + (i % 2) * w, my + (i / 2) * h, w, h); }
};
PageGrid pageGrid(QSize page);

// Prints one chart across the printer's page, with the proportions it has
// on a window of `layoutSize`; false when printing failed.
bool printChart(QPrinter &printer, ResultChart &chart, QSize layoutSize);

// Prints a heading at the top left and up to four charts in the page's
// cells, as one job named `jobName`. A failure aborts the job; false then.
bool printCharts(QPrinter &printer, const QString &jobName, const QString &heading,
                 const QList<ResultChart *> &charts);

} // namespace odra::charts
