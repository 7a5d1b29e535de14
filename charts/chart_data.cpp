/*
 * Turns each series' fixed chart layout and a learner's results into the points the results
 * windows draw. windowSpec() builds every series' layout once: tabs in order, general tab first,
 * each with its quantities. Each stored record or free-choice file becomes a PassValues through
 * valuesOf() or the freeChoice* decoders, laid out as values[chart][quantity] in the same order as
 * the layout's charts and quantities. fill() builds an empty WindowData shaped like the layout,
 * and fillPasses() decides which passes are ordinary and which one is highlighted; addPass()
 * writes the points. Series E adds a per-category chart built from the hole words of its last
 * exercise.
 */
#include "charts/chart_data.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "records/histories.h"
#include "records/results.h"
#include "records/series_e_help.h"
#include "results_store/resultat.h"

#include <algorithm>
#include <numeric>

namespace odra::charts {

namespace {

using paths::HistoryKind;

// The highlighted point takes the curve's own colour and has no title of its own.
QuantitySpec quantity(const QString &name, Colour colour)
{
    return {name, colour, colour, QString()};
}

// Used where the highlighted point needs another colour or its own title, as Series B's end speed
// drawn red.
QuantitySpec highlighted(const QString &name, Colour colour, Colour highlight, const QString &highlightName = {})
{
    return {name, colour, highlight, highlightName};
}

const QString kGeneralTab = QStringLiteral("Résultats généraux");
// The general chart belongs to the common frame, whose x axis runs further.
constexpr int kGeneralXMax = 35;

// Every series' first tab; its x axis runs to kGeneralXMax instead of the 15 used by the other
// tabs.
ChartSpec general(const QString &title, const QString &yTitle, AxisRange y, QList<QuantitySpec> quantities)
{
    return {kGeneralTab, title, yTitle, y, kGeneralXMax, std::move(quantities)};
}

ChartSpec tab(const QString &name, const QString &title, const QString &yTitle, AxisRange y,
              QList<QuantitySpec> quantities)
{
    // 15 is the same x end as ChartSpec's default xMax.
    return {name, title, yTitle, y, 15, std::move(quantities)};
}

// The order of charts and of quantities here must match the order of the lists valuesOf() returns
// for the series, since addPass() pairs them by index. For example, Series A has three charts, and
// valuesOf(Resultat_A) gives lists of 1, 2 and 2 values. An AxisRange written with two numbers
// leaves step at 0, so tickStep() computes one.
WindowSpec makeSpec(char series)
{
    const auto green = Colour::Green;
    const auto blue = Colour::Blue;
    const auto red = Colour::Red;
    switch (series) {
    case 'A':
        return {'A', QStringLiteral("Résultats à la série A d'ODRA"),
                {general(QStringLiteral("Série A\u00A0: Évolution du nombre de listes sans faute"),
                         QStringLiteral("Listes sans faute"), {-0.2, 6, 1}, {quantity({}, green)}),
                 tab(QStringLiteral("Taille des empans de lecture"),
                     QStringLiteral("Série A\u00A0: Évolution de la taille des empans"),
                     QStringLiteral("Taille des empans"), {5, 29},
                     {quantity(QStringLiteral("Taille au début"), green),
                      quantity(QStringLiteral("Taille à la fin"), blue)}),
                 tab(QStringLiteral("Temps d'affichage"), QStringLiteral("Série A\u00A0: Évolution du temps d'affichage"),
                     QStringLiteral("Temps d'affichage en ms."), {25, 450},
                     {quantity(QStringLiteral("Temps affichage début"), green),
                      quantity(QStringLiteral("Temps affichage fin"), blue)})}};
    // One chart only, with two quantities, matching speedsB()'s single list {start, end}.
    case 'B':
        return {'B', QStringLiteral("Résultats à la série B"),
                {general(QStringLiteral("Évolution des vitesses"), QStringLiteral("Vitesse (calculée)"),
                         {2000, 65000},
                         {quantity(QStringLiteral("Début de série"), green),
                          highlighted(QStringLiteral("Fin de série"), blue, red)})}};
    case 'C':
        return {'C', QStringLiteral("Résultats à la série C d'ODRA"),
                {general(QStringLiteral("Série C\u00A0: Évolution du nombre de listes sans faute"),
                         QStringLiteral("Listes sans faute"), {-0.2, 6.1}, {quantity({}, green)}),
                 tab(QStringLiteral("Identification"), QStringLiteral("Identification"),
                     QStringLiteral("Identification"), {-0.1, 100, 10},
                     {quantity(QStringLiteral("Oubli"), green), quantity(QStringLiteral("Confusion"), blue)}),
                 tab(QStringLiteral("Synonymie"), QStringLiteral("Synonymes"), QStringLiteral("Identification"),
                     {-0.1, 100},
                     {quantity(QStringLiteral("Oubli"), green), quantity(QStringLiteral("Confusion"), blue)})}};
    case 'D':
        return {'D', QStringLiteral("Résultats à la série D d'ODRA"),
                {general(QStringLiteral("Évolution de la performance générale à la série D"),
                         QStringLiteral("Performances"), {0, 100, 5}, {quantity({}, green)}),
                 tab(QStringLiteral("Bonnes Réponses"),
                     QStringLiteral("Évolution du nombre de bonnes réponses à la série D"),
                     QStringLiteral("Bonnes réponses"), {0, 10}, {quantity({}, green)}),
                 tab(QStringLiteral("Temps dernière question"),
                     QStringLiteral("Évolution du pourcentage de temps mis à la dernière question"),
                     QStringLiteral("% du temps mis à la dernière question"), {0, 100},
                     {highlighted({}, green, red)}),
                 tab(QStringLiteral("Temps Moyen"),
                     QStringLiteral("Évolution du temps moyen mis pour bien répondre à la série D"),
                     QStringLiteral("Temps moyen pour une bonne réponse (en secondes)"), {0, 120},
                     {quantity({}, green)})}};
    // The second tab gets no values from valuesE(); it is filled by categoryChart() once a
    // category is chosen.
    case 'E':
        return {'E', QStringLiteral("Résultats à la série E d'ODRA"),
                {general(QStringLiteral("Évolution des résultats de la série E"), QString(), {0, 120},
                         {quantity({}, green)}),
                 tab(QStringLiteral("Évolution par nature grammaticale"), QStringLiteral("Évolution par nature"),
                     QString(), {0, 10}, {quantity({}, green)})}};
    case 'F':
        return {'F', QStringLiteral("Résultats à la série F d'ODRA"),
                {general(QStringLiteral("Évolution de la performance générale à la série F"), QString(),
                         {0, 100, 5}, {quantity({}, green)}),
                 tab(QStringLiteral("Titres, Mots-clés && résumés"),
                     QStringLiteral("Évolution des points sur titres, mots-clés & résumés dans la série F"),
                     QStringLiteral("Nombre de points"), {0, 100},
                     {quantity(QStringLiteral("Titre"), green), quantity(QStringLiteral("Mots-clés"), blue),
                      quantity(QStringLiteral("Résumés"), red)})}};
    case 'T':
        return {'T', QStringLiteral("Résultats à la série T d'ODRA"),
                {general(QStringLiteral("Évolution de la performance générale en lecture"),
                         QStringLiteral("Performance en lecture"), {0, 100, 10}, {quantity({}, green)}),
                 tab(QStringLiteral("Compréhension"), QStringLiteral("Évolution de la compréhension"),
                     QStringLiteral("Compréhension"), {0, 100}, {quantity({}, green)}),
                 tab(QStringLiteral("Compréhension pondérée"), QStringLiteral("Évolution de la compréhension pondérée"),
                     QStringLiteral("Compréhension pondérée"), {0, 100}, {highlighted({}, green, red)}),
                 tab(QStringLiteral("Vitesse"), QStringLiteral("Évolution de la vitesse de lecture"),
                     QStringLiteral("Vitesse de lecture en mots par heure"), {0, 50000, 2000},
                     {highlighted(QStringLiteral("Vitesse Texte"), green, green, QStringLiteral("Lecture du texte")),
                      highlighted(QStringLiteral("Vitesse Série"), blue, blue,
                                  QStringLiteral("Texte et Questions"))})}};
    // An unknown series gets an empty caption and no charts, so fill() yields no charts for it.
    default:
        return {series, QString(), {}};
    }
}

// ---- What each record shows, chart by chart ----

PassValues valuesOf(const Resultat_A &r)
{
    // One list per chart of makeSpec('A'): lists without error, then the span sizes at start and
    // end, then the display times at start and end.
    return {{double(r.listsWithoutError)},
            {double(r.spanStart), double(r.spanEnd)},
            {double(r.displayStart), double(r.displayEnd)}};
}

PassValues speedsB(std::int32_t start, std::int32_t end) { return {{double(start), double(end)}}; }

PassValues valuesOf(const Resultat_B &r) { return speedsB(r.speedStart, r.speedEnd); }

PassValues valuesOf(const Resultat_C &r)
{
    return {{double(r.listsWithoutError)},
            {double(r.missedSignals), double(r.signalConfusions)},
            {double(r.missedSynonyms), double(r.synonymConfusions)}};
}

// Mean time for a right answer, in whole seconds (times are in tenths).
double secondsPerRightAnswer(qint64 tenths, int found) { return found > 0 ? double(tenths / found / 10) : 0.0; }

// The mean time uses integer division before the conversion to double. For example, 253 tenths
// over 2 right answers gives 253 / 2 = 126, then 126 / 10 = 12, so 12.0 seconds. With no right
// answer the mean is 0.
PassValues valuesD(double score, int found, int lastQuestionPercent, qint64 foundTime)
{
    return {{score}, {double(found)}, {double(lastQuestionPercent)}, {secondsPerRightAnswer(foundTime, found)}};
}

PassValues valuesOf(const Resultat_D &r)
{
    return valuesD(r.score, r.found, r.lastQuestionPercent, r.timeFoundQuestions);
}

// The category chart is filled apart, once a category is chosen.
PassValues valuesE(double total) { return {{total}, {}}; }

PassValues valuesOf(const Resultat_E &r) { return valuesE(r.total); }

PassValues valuesOf(const Resultat_F &r)
{
    return {{double(r.overall)}, {double(r.title), double(r.keyWords), double(r.summary)}};
}

PassValues valuesOf(const Resultat_T &r)
{
    // The four lists go, in order, to the general chart, "Compréhension", "Compréhension pondérée"
    // and "Vitesse", whose two quantities take the reading speed and the overall speed.
    return {{double(r.finalMark)},
            {double(r.questionScore)},
            {double(r.comprehension)},
            {double(r.readingSpeed), double(r.overallSpeed)}};
}

// One PassValues per record, in the records' order, so index i holds pass i + 1.
template <typename R>
QList<PassValues> valuesOfAll(const QList<R> &results)
{
    QList<PassValues> passes;
    passes.reserve(results.size());
    for (const R &r : results)
        passes.append(valuesOf(r));
    return passes;
}

// ---- Free-choice files ----

// A Series A exercise: the first list it presented, and the last one.
std::optional<PassValues> freeChoiceA(const QByteArray &file)
{
    const std::optional<Choix_A> choice = Choix_A::decode(file);
    if (!choice)
        return std::nullopt;
    // A listsDone outside 1..kLists is taken as all kLists lists, which keeps the count and the
    // index done - 1 inside the array.
    const int done = choice->listsDone >= 1 && choice->listsDone <= Choix_A::kLists ? choice->listsDone
                                                                                   : Choix_A::kLists;
    const auto lists = choice->lists.begin();
    const int withoutError = int(std::count_if(lists, lists + done, [](const Liste_A &l) { return l.withoutError != 0; }));
    // With done = 1, the first and the last list are the same, so start and end values are equal.
    const Liste_A &first = choice->lists.front();
    const Liste_A &last = choice->lists[std::size_t(done - 1)];
    return PassValues{{double(withoutError)},
                      {double(first.spanSize), double(last.spanSize)},
                      {double(first.displayTime), double(last.displayTime)}};
}

std::optional<PassValues> freeChoiceD(const QByteArray &file)
{
    const std::optional<Historique_D> run = Historique_D::decode(file);
    if (!run)
        return std::nullopt;
    int found = 0;
    qint64 foundTime = 0;
    // Only answered questions count, and a negative time used counts as 0.
    for (int q = 0; q < Historique_D::kQuestions; ++q) {
        if (run->found[std::size_t(q)]) {
            ++found;
            foundTime += std::max(0, run->timeUsed[std::size_t(q)]);
        }
    }
    const int last = Historique_D::kQuestions - 1;
    const int limit = run->questionLimit[std::size_t(last)];
    // Integer percent of the last question's limit; for example 45 used of a limit of 60 gives
    // 4500 / 60 = 75. A limit of 0 or below gives 0.
    const int lastPercent = limit > 0 ? std::max(0, run->timeUsed[std::size_t(last)]) * 100 / limit : 0;
    return valuesD(run->score, found, lastPercent, foundTime);
}

std::optional<PassValues> freeChoiceE(const QByteArray &file)
{
    const std::optional<Historique_E> run = Historique_E::decode(file);
    if (!run)
        return std::nullopt;
    // The general chart's value is the sum of the twelve hole scores; the category chart stays
    // empty, as with stored Series E results.
    const int total = std::accumulate(run->holes.begin(), run->holes.end(), 0,
                                      [](int sum, const Historique_E_Trou &h) { return sum + h.score; });
    return valuesE(total);
}

// For C, F and T, the free-choice file decodes as the stored record type itself, so it is charted
// exactly like a stored pass.
template <typename R>
std::optional<PassValues> decodedValues(const QByteArray &file)
{
    const std::optional<R> r = R::decode(file);
    return r ? std::optional<PassValues>(valuesOf(*r)) : std::nullopt;
}

// ---- Filling ----

void addPass(WindowData &data, const PassValues &pass, double x, bool highlight)
{
    // Indices are bounded by both the layout and the pass, so a shorter pass leaves curves without
    // a point and extra values are dropped. A highlighted point replaces any earlier one, so each
    // curve holds one at most.
    for (qsizetype c = 0; c < data.charts.size() && c < pass.size(); ++c) {
        QList<CurveData> &curves = data.charts[c].curves;
        for (qsizetype q = 0; q < curves.size() && q < pass[c].size(); ++q) {
            if (highlight)
                curves[q].highlight = QPointF(x, pass[c][q]);
            else
                curves[q].points.append(QPointF(x, pass[c][q]));
        }
    }
}

// One default CurveData per quantity, so addPass()'s indices line up with the layout.
WindowData emptyData(const WindowSpec &spec)
{
    WindowData data;
    for (const ChartSpec &chart : spec.charts)
        data.charts.append(ChartData{QList<CurveData>(chart.quantities.size())});
    return data;
}

// Points for the ordinary passes and the highlighted one: the latest pass
// (N), or after a free choice the exercise at N + 1, or none when there is no
// exercise to show. Returns the x of the highlighted point, 0 for none.
template <typename AddOrdinary, typename AddHighlight>
int fillPasses(int count, bool freeChoice, bool exercise, AddOrdinary addOrdinary, AddHighlight addHighlight)
{
    // Training or follow-up with 4 passes draws passes 1..3 as ordinary points and highlights pass
    // 4 at x = 4. Free choice with 4 passes and an exercise draws 1..4 and highlights x = 5. Free
    // choice without an exercise returns 0. With a count of 0 outside free choice, ordinary is -1,
    // nothing is drawn and 0 is returned.
    const int ordinary = freeChoice ? count : count - 1;
    for (int i = 1; i <= ordinary; ++i)
        addOrdinary(i);
    const bool highlight = freeChoice ? exercise : count > 0;
    if (!highlight)
        return 0;
    addHighlight(ordinary + 1);
    return ordinary + 1;
}

} // namespace

const WindowSpec &windowSpec(char series)
{
    // Built on first call; a static local's initialisation runs once, and the returned references
    // stay valid for the program's life.
    static const QList<WindowSpec> specs = [] {
        QList<WindowSpec> all;
        for (char s : {'A', 'B', 'C', 'D', 'E', 'F', 'T'})
            all.append(makeSpec(s));
        return all;
    }();
    for (const WindowSpec &spec : specs) {
        if (spec.series == series)
            return spec;
    }
    // A default WindowSpec with no charts, returned for any series not in the list.
    static const WindowSpec none;
    return none;
}

WindowData fill(const WindowSpec &spec, const QList<PassValues> &passes, bool freeChoice,
                const std::optional<PassValues> &exercise)
{
    WindowData data = emptyData(spec);
    data.passes = int(passes.size());
    // The highlight callback only runs in free choice when the exercise exists, so *exercise is
    // set there. Otherwise x equals the pass count, so passes[x - 1] is the latest pass.
    const int highlightX = fillPasses(
        data.passes, freeChoice, exercise.has_value(), [&](int i) { addPass(data, passes[i - 1], i, false); },
        [&](int x) { addPass(data, freeChoice ? *exercise : passes[x - 1], x, true); });
    // x = 2 comes from one stored pass plus an exercise in free choice, or from two stored passes
    // otherwise.
    data.pointsOnly = highlightX == 2;
    return data;
}

QList<PassValues> storedPasses(char series, int learner)
{
    // A fresh store each call; an unknown series returns no passes.
    Resultat store;
    switch (series) {
    case 'A':
        return valuesOfAll(store.allSeriesA(learner));
    case 'B':
        return valuesOfAll(store.allSeriesB(learner));
    case 'C':
        return valuesOfAll(store.allSeriesC(learner));
    case 'D':
        return valuesOfAll(store.allSeriesD(learner));
    case 'E':
        return valuesOfAll(store.allSeriesE(learner));
    case 'F':
        return valuesOfAll(store.allSeriesF(learner));
    case 'T':
        return valuesOfAll(store.allSeriesT(learner));
    default:
        return {};
    }
}

PassValues passValues(const Resultat_A &result) { return valuesOf(result); }
PassValues passValues(const Resultat_B &result) { return valuesOf(result); }
PassValues passValues(const Resultat_C &result) { return valuesOf(result); }
PassValues passValues(const Resultat_D &result) { return valuesOf(result); }
PassValues passValues(const Resultat_E &result) { return valuesOf(result); }
PassValues passValues(const Resultat_F &result) { return valuesOf(result); }
PassValues passValues(const Resultat_T &result) { return valuesOf(result); }

std::optional<QByteArray> takeFreeChoiceFile(char series, int learner)
{
    FileSystem &fs = env().files();
    const QString path = paths::history(series, learner, HistoryKind::FreeChoice);
    if (!fs.exists(path))
        return std::nullopt;
    // The file is removed whatever readAll() returned, so a file that fails to read is lost as
    // well.
    std::optional<QByteArray> bytes = fs.readAll(path);
    fs.remove(path);
    return bytes;
}

std::optional<PassValues> freeChoiceValues(char series, const QByteArray &file)
{
    switch (series) {
    case 'A':
        return freeChoiceA(file);
    case 'B': {
        // Only the start and end speeds are used, through the same speedsB() as stored Series B
        // results.
        const std::optional<Historique_B> run = Historique_B::decode(file);
        return run ? std::optional<PassValues>(speedsB(run->speedStart, run->speedEnd)) : std::nullopt;
    }
    case 'C':
        return decodedValues<Resultat_C>(file);
    case 'D':
        return freeChoiceD(file);
    case 'E':
        return freeChoiceE(file);
    case 'F':
        return decodedValues<Resultat_F>(file);
    case 'T':
        return decodedValues<Resultat_T>(file);
    default:
        return std::nullopt;
    }
}

WindowData loadWindowData(char series, int learner, bool freeChoice, const std::optional<PassValues> &exercise)
{
    return fill(windowSpec(series), storedPasses(series, learner), freeChoice, exercise);
}

// ---- Series E ----

QString categoryCaption(int category)
{
    // '&' marks the letter Qt uses as the button's keyboard shortcut. An index outside 0..9 gives
    // an empty caption.
    static const QStringList captions{
        QStringLiteral("&Noms"),          QStringLiteral("&Verbes"),       QStringLiteral("&Adverbes"),
        QStringLiteral("Ad&jectifs"),     QStringLiteral("&Déterminants"), QStringLiteral("P&ronoms"),
        QStringLiteral("&Prépositions"),  QStringLiteral("Conjonctions de subordination"),
        QStringLiteral("Conjonctions de coordination"), QStringLiteral("Autres")};
    return category >= 0 && category < captions.size() ? captions[category] : QString();
}

QList<PassValues> passValuesE(const QList<Resultat_E> &stored) { return valuesOfAll(stored); }

SeriesEWords loadSeriesEWords(int learner, int level, const std::optional<QByteArray> &exercise)
{
    SeriesEWords words;
    FileSystem &fs = env().files();
    // An exercise passed in takes precedence over the training history file.
    const std::optional<QByteArray> bytes =
        exercise ? exercise : fs.readAll(paths::history('E', learner, HistoryKind::Training));
    const std::optional<Historique_E> run = bytes ? Historique_E::decode(*bytes) : std::nullopt;
    // When neither source decodes, the result has no holes and wordListMissing stays false.
    if (!run)
        return words;
    // The word list is chosen by the text number of the first hole.
    const int text = run->holes.front().text;
    const std::optional<QByteArray> helpBytes = fs.readAll(paths::seriesText(level, 'E', text, QStringLiteral("aid")));
    const std::optional<Aide_E> help = helpBytes ? Aide_E::decode(*helpBytes) : std::nullopt;
    // Without a word list, every hole keeps its points, but with an empty word and category -1, so
    // it matches no category.
    words.wordListMissing = !help;
    for (int i = 0; i < Historique_E::kHoles; ++i) {
        HoleWord hole;
        hole.points = run->holes[std::size_t(i)].score;
        if (help) {
            hole.word = help->holes[std::size_t(i)].expected;
            hole.category = help->holes[std::size_t(i)].category;
        }
        words.holes.append(hole);
    }
    return words;
}

QString categoryMemo(const SeriesEWords &words, int category)
{
    // The header line, then 14 em dashes (U+2014).
    QStringList lines{QStringLiteral("Mot…\t\tpoints"), QString(14, QChar(0x2014))};
    for (const HoleWord &hole : words.holes) {
        if (hole.category == category)
            lines.append(QStringLiteral("%1\t\t%2").arg(hole.word).arg(hole.points));
    }
    return lines.join(QLatin1Char('\n'));
}

ChartData categoryChart(const QList<Resultat_E> &stored, int category, const SeriesEWords &words, bool freeChoice)
{
    QList<int> points;
    for (const HoleWord &hole : words.holes) {
        if (hole.category == category)
            points.append(hole.points);
    }
    CurveData curve;
    // Reads the stored result of category `category` for pass `pass`. It is called only after the
    // range check in the ordinary callback.
    const auto valueOf = [&](int pass) { return stored[pass - 1].categories[std::size_t(category)]; };
    fillPasses(
        int(stored.size()), freeChoice, !points.isEmpty(),
        [&](int i) {
            // A text without a hole of the category has no result for it.
            if (category >= 0 && category < kCategories && valueOf(i) >= 0)
                curve.points.append(QPointF(i, valueOf(i)));
        },
        [&](int x) {
            // Outside free choice, the latest stored pass is not drawn from its stored value: its
            // x carries the average of the words' points, and only if the category has any words.
            // For example, points 3, 5 and 4 give 12 / 3 = 4.0.
            if (!points.isEmpty())
                curve.highlight = QPointF(x, std::accumulate(points.begin(), points.end(), 0.0) / points.size());
        });
    return ChartData{{curve}};
}

} // namespace odra::charts
