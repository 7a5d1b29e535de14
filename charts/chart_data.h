#pragma once
// What the results charts show, apart from any widget: each series window's
// tabs, titles, axes and quantities, and the points drawn from the learner's
// stored results. The windows only turn this into Qt Charts.

#include "records/results.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace odra::charts {

enum class Colour { Green, Blue, Red, Purple };

// One quantity of a chart: drawn as a line with diamonds, as triangles and as
// an area of one colour, plus its highlighted point (squares with values).
struct QuantitySpec
{
    QString name;            // curve title; may be empty
    Colour colour = Colour::Green;
    Colour highlightColour = Colour::Green;
    QString highlightName;   // title of the highlighted point; may be empty
};

struct AxisRange
{
    double min = 0;
    double max = 100;
    double step = 0; // 0: no step given
};

struct ChartSpec
{
    QString tabName;   // "Résultats généraux" for the first tab
    QString title;     // may hold several lines
    QString yTitle;    // may be empty
    AxisRange y;
    int xMax = 15;     // x axis "Passage" from 1 to xMax, step 1
    QList<QuantitySpec> quantities;
};

struct WindowSpec
{
    char series = 'A';
    QString caption;
    QList<ChartSpec> charts; // one per tab, in tab order
};

// The window of series 'A' .. 'F' or 'T'.
const WindowSpec &windowSpec(char series);

// The values of one pass (or of a free-choice exercise): values[chart][quantity].
using PassValues = QList<QList<double>>;

struct CurveData
{
    QList<QPointF> points;            // ordinary points, x = pass number
    std::optional<QPointF> highlight; // the highlighted point
};

struct ChartData
{
    QList<CurveData> curves; // one per quantity of the chart
};

struct WindowData
{
    QList<ChartData> charts; // one per chart of the window
    int passes = 0;          // N, the number of stored results
    // The highlighted points stand at x = 2: the charts show points only and
    // the style choices are disabled.
    bool pointsOnly = false;
};

// The highlighted point: in training and follow-up, the latest stored pass
// (passes 1..N-1 ordinary, N highlighted); in free choice, the exercise just
// done at N + 1 after the N stored passes, or no highlighted point at all
// when there is no exercise to show (its file already read, or missing).
WindowData fill(const WindowSpec &spec, const QList<PassValues> &passes, bool freeChoice,
                const std::optional<PassValues> &exercise);

// The values of every stored result of the learner in the series, oldest
// first, from one read of the learner's results file.
QList<PassValues> storedPasses(char series, int learner);

// What the windows chart of one stored result: one of the passes of
// storedPasses(), for a caller that already holds the records.
PassValues passValues(const Resultat_A &result);
PassValues passValues(const Resultat_B &result);
PassValues passValues(const Resultat_C &result);
PassValues passValues(const Resultat_D &result);
PassValues passValues(const Resultat_E &result);
PassValues passValues(const Resultat_F &result);
PassValues passValues(const Resultat_T &result);

// Reads the learner's free-choice file of the series (historiq/serie_x/
// res<N>.cho) and deletes it, so a window opened again no longer shows that
// exercise. nullopt when there is no such file.
std::optional<QByteArray> takeFreeChoiceFile(char series, int learner);

// The values a free-choice file gives for the window of its series; nullopt
// when the file is too short to hold them.
std::optional<PassValues> freeChoiceValues(char series, const QByteArray &file);

// fill() with the learner's stored results of the series.
WindowData loadWindowData(char series, int learner, bool freeChoice, const std::optional<PassValues> &exercise);

// ---- Series E: grammatical categories ----

inline constexpr int kCategories = 10;
// Caption of category button k (0..9).
QString categoryCaption(int category);

// What the Series E window charts of each stored result (see storedPasses).
QList<PassValues> passValuesE(const QList<Resultat_E> &stored);

struct HoleWord
{
    QString word;
    int category = -1; // 0..9; -1 when the word list could not be read
    int points = 0;
};

struct SeriesEWords
{
    QList<HoleWord> holes;   // the 12 holes of the learner's last exercise
    bool wordListMissing = false; // the .aid file could not be opened
};

// The words of the learner's last exercise, from `exercise` (the twelve
// 748-byte hole records of a history or free-choice file; the training
// history is read when nullopt), with their categories from the text's word
// list in the library of `level`.
SeriesEWords loadSeriesEWords(int learner, int level, const std::optional<QByteArray> &exercise);

// "Mot...\t\tpoints", a line of fourteen long dashes, then one line per word
// of the category: word, two tabs, its points.
QString categoryMemo(const SeriesEWords &words, int category);

// The category chart: result `category` of every stored pass (as fill() does
// for the general chart), and as highlighted point the average points of the
// category's words, when there is any such word. In free choice the exercise
// is not among the stored passes: pass N is ordinary and the highlighted point
// stands at N + 1 (drawn purple); without an exercise, `words` is empty.
ChartData categoryChart(const QList<Resultat_E> &stored, int category, const SeriesEWords &words, bool freeChoice);

} // namespace odra::charts
