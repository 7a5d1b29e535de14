/*
 * Reads each series' results from the results store and turns each record into a Pass: its number,
 * date, optional text number, its column values, its chart values and whether it is complete. Each
 * Pass's values follow the order of the Column list for its series, since resultsCsv pairs them by
 * index. passesOf numbers passes from 1 in stored order, and readPasses then dates them from the
 * learner's dated slots, where the series take turns in cycle order.
 */
#include "report/stored_passes.h"

#include "platform/types.h"
#include "results_store/resultat.h"

namespace odra::report {

namespace {

using Values = QList<std::optional<double>>;

// Lets brace lists build optional values from plain numbers.
std::optional<double> v(double value) { return value; }
// A stored -1 marks a value the pass does not have.
std::optional<double> unlessAbsent(std::int32_t value)
{
    return value < 0 ? std::nullopt : std::optional<double>(value);
}

// A caption with an accelerator becomes a plain column name: "&Noms" gives "Noms".
QString withoutAccelerator(QString caption) { return caption.remove(QLatin1Char('&')); }

// The order of each list must match the values passOf builds for its series; the second string is
// the short table heading with its line break, empty where none is given.
const QList<Column> &columnsT()
{
    static const QList<Column> c{
        {QStringLiteral("Vitesse de lecture (mots/h)"), QStringLiteral("Vitesse\n(mots/h)")},
        {QStringLiteral("Vitesse aux questions (mots/h)"), {}},
        {QStringLiteral("Vitesse globale (mots/h)"), {}},
        {QStringLiteral("Score aux questions"), {}},
        {QStringLiteral("Score de vérification"), {}},
        {QStringLiteral("Compréhension pondérée (%)"), QStringLiteral("Compréhension\n(%)")},
        {QStringLiteral("Note finale"), QStringLiteral("Note")},
        {QStringLiteral("Valeur du texte"), {}},
    };
    return c;
}

const QList<Column> &columnsA()
{
    static const QList<Column> c{
        {QStringLiteral("Empan au début"), QStringLiteral("Empan\ndébut")},
        {QStringLiteral("Affichage au début (ms)"), {}},
        {QStringLiteral("Empan à la fin"), QStringLiteral("Empan\nfin")},
        {QStringLiteral("Affichage à la fin (ms)"), QStringLiteral("Affichage\nfin (ms)")},
        {QStringLiteral("Listes sans faute"), QStringLiteral("Listes\nsans faute")},
    };
    return c;
}

const QList<Column> &columnsB()
{
    static const QList<Column> c{
        {QStringLiteral("Réponses justes (%)"), QStringLiteral("Réponses\n(%)")},
        {QStringLiteral("Empan étape 1"), {}},
        {QStringLiteral("Temps étape 1 (ms)"), {}},
        {QStringLiteral("Empan étape 2"), {}},
        {QStringLiteral("Temps étape 2 (ms)"), {}},
        {QStringLiteral("Empan étape 3"), {}},
        {QStringLiteral("Temps étape 3 (ms)"), {}},
        {QStringLiteral("Vitesse au début (mots/h)"), QStringLiteral("Début\n(mots/h)")},
        {QStringLiteral("Vitesse à la fin (mots/h)"), QStringLiteral("Fin\n(mots/h)")},
    };
    return c;
}

const QList<Column> &columnsC()
{
    static const QList<Column> c{
        {QStringLiteral("Paramètre 1"), {}},
        {QStringLiteral("Paramètre 2"), {}},
        {QStringLiteral("Paramètre 3"), {}},
        {QStringLiteral("Paramètre 4"), {}},
        {QStringLiteral("Listes sans faute"), QStringLiteral("Listes\nsans faute")},
        {QStringLiteral("Signaux oubliés (%)"), QStringLiteral("Oublis\n(%)")},
        {QStringLiteral("Confusions de signal"), QStringLiteral("Confusions")},
        {QStringLiteral("Synonymes oubliés"), {}},
        {QStringLiteral("Confusions de synonymes"), {}},
    };
    return c;
}

const QList<Column> &columnsD()
{
    static const QList<Column> c{
        {QStringLiteral("Temps d'exploration (1/10 s)"), {}},
        {QStringLiteral("Temps de toutes les questions (1/10 s)"), {}},
        {QStringLiteral("Temps des bonnes réponses (1/10 s)"), {}},
        {QStringLiteral("Bonnes réponses"), QStringLiteral("Bonnes\nréponses")},
        {QStringLiteral("Temps à la dernière question (%)"), {}},
        {QStringLiteral("Performance"), QStringLiteral("Performance"), 1},
        {QStringLiteral("Valeur du texte"), {}},
    };
    return c;
}

const QList<Column> &columnsE()
{
    // Built once: the total, then one column per chart category in category order, matching passOf
    // for E.
    static const QList<Column> c = [] {
        QList<Column> all{{QStringLiteral("Total des points"), QStringLiteral("Points")}};
        for (int k = 0; k < charts::kCategories; ++k)
            all.append({withoutAccelerator(charts::categoryCaption(k)), {}});
        return all;
    }();
    return c;
}

const QList<Column> &columnsF()
{
    static const QList<Column> c{
        {QStringLiteral("Performance (%)"), QStringLiteral("Performance\n(%)")},
        {QStringLiteral("Titre"), QStringLiteral("Titre")},
        {QStringLiteral("Mots-clés"), QStringLiteral("Mots-clés")},
        {QStringLiteral("Résumé"), QStringLiteral("Résumé")},
        {QStringLiteral("Valeur du texte"), {}},
        {QStringLiteral("Vitesse de lecture (mots/h)"), {}},
    };
    return c;
}

Pass passOf(const Resultat_T &r)
{
    // A questionScore of -1 marks a T reading whose questions are not answered yet: only reading
    // speed and text value are kept, the rest become absent, and the pass is incomplete.
    const bool waiting = r.questionScore == -1;
    const auto answered = [&](std::int32_t value) { return waiting ? std::nullopt : v(value); };
    // Number 0 and an empty date are placeholders; passesOf and readPasses set them.
    return {0, {}, r.text,
            {v(r.readingSpeed), answered(r.questionSpeed), answered(r.overallSpeed), answered(r.questionScore),
             answered(r.verificationScore), answered(r.comprehension), answered(r.finalMark), v(r.textValue)},
            charts::passValues(r), !waiting};
}

Pass passOf(const Resultat_A &r)
{
    // A and C carry no text number, matching hasText.
    return {0, {}, std::nullopt,
            {v(r.spanStart), v(r.displayStart), v(r.spanEnd), v(r.displayEnd), v(r.listsWithoutError)},
            charts::passValues(r)};
}

Pass passOf(const Resultat_B &r)
{
    return {0, {}, r.text,
            {v(r.score), v(r.stage1Size), v(r.stage1Time), v(r.stage2Size), v(r.stage2Time), v(r.stage3Size),
             v(r.stage3Time), v(r.speedStart), v(r.speedEnd)},
            charts::passValues(r)};
}

Pass passOf(const Resultat_C &r)
{
    return {0, {}, std::nullopt,
            {v(r.paramA), v(r.paramB), v(r.paramC), v(r.paramD), v(r.listsWithoutError), v(r.missedSignals),
             v(r.signalConfusions), v(r.missedSynonyms), v(r.synonymConfusions)},
            charts::passValues(r)};
}

Pass passOf(const Resultat_D &r)
{
    return {0, {}, r.text,
            {v(r.explorationLimit), v(r.timeAllQuestions), v(r.timeFoundQuestions), v(r.found),
             v(r.lastQuestionPercent), v(r.score), v(r.textValue)},
            charts::passValues(r)};
}

Pass passOf(const Resultat_E &r)
{
    Values values{v(r.total)};
    for (std::int32_t category : r.categories)
        values.append(unlessAbsent(category));
    return {0, {}, r.text, values, charts::passValues(r)};
}

Pass passOf(const Resultat_F &r)
{
    return {0, {}, r.text,
            {v(r.overall), v(r.title), v(r.keyWords), v(r.summary), v(r.textValue), v(r.speed)},
            charts::passValues(r)};
}

template <typename R>
QList<Pass> passesOf(const QList<R> &results)
{
    QList<Pass> passes;
    for (const R &r : results) {
        passes.append(passOf(r));
        // The size after appending numbers the passes 1, 2, 3… in stored order.
        passes.back().number = int(passes.size());
    }
    return passes;
}

QList<Pass> storedPasses(char series, int learner)
{
    // A fresh store for each call; an unknown letter yields no passes.
    Resultat store;
    switch (series) {
    case 'T': return passesOf(store.allSeriesT(learner));
    case 'A': return passesOf(store.allSeriesA(learner));
    case 'D': return passesOf(store.allSeriesD(learner));
    case 'E': return passesOf(store.allSeriesE(learner));
    case 'B': return passesOf(store.allSeriesB(learner));
    case 'C': return passesOf(store.allSeriesC(learner));
    case 'F': return passesOf(store.allSeriesF(learner));
    default: return {};
    }
}

} // namespace

QList<char> seriesInCycleOrder()
{
    QList<char> all;
    // One letter per cycle code, from 0 up to kSeriesPerPlan - 1.
    for (int code = 0; code < kSeriesPerPlan; ++code)
        all.append(cycleLetter(code));
    return all;
}

const QList<Column> &columnsOf(char series)
{
    switch (series) {
    case 'T': return columnsT();
    case 'A': return columnsA();
    case 'B': return columnsB();
    case 'C': return columnsC();
    case 'D': return columnsD();
    case 'E': return columnsE();
    case 'F': return columnsF();
    default: {
        // A static empty list, so the returned reference stays valid for an unknown letter.
        static const QList<Column> none;
        return none;
    }
    }
}

bool hasText(char series) { return series != 'A' && series != 'C'; }

// A series' dates sit in the learner's dated slots at its place, then every kSeriesPerPlan slots,
// up to datedSeries(): if kSeriesPerPlan is 7, place 2 reads slots 2, 9, 16. When that count
// differs from the passes expected, one fewer if the last is waiting, every date stays invalid
// rather than pair a pass with the wrong date.
QList<QDate> passDates(const Donnees_Nom &learner, char series, int passes, bool lastWaiting)
{
    const int place = cycleCode(series);
    QList<QDate> dates;
    // A letter outside the cycle gets one invalid date per pass.
    if (place < 0)
        return QList<QDate>(passes);
    const int dated = learner.datedSeries();
    for (int slot = place; slot < dated; slot += kSeriesPerPlan)
        dates.append(learner.dates[std::size_t(slot)].toDate());
    const int expected = lastWaiting ? passes - 1 : passes;
    if (dates.size() != expected)
        return QList<QDate>(passes);
    // resize appends one invalid date for the waiting pass.
    dates.resize(passes); // the waiting reading: no date yet
    return dates;
}

QList<SeriesPasses> readPasses(const Donnees_Nom &learner)
{
    QList<SeriesPasses> all;
    for (char series : seriesInCycleOrder()) {
        SeriesPasses s{series, storedPasses(series, learner.learner)};
        // Only the last pass is checked for being incomplete, since passDates leaves just one slot
        // undated.
        const bool lastWaiting = !s.passes.isEmpty() && !s.passes.back().complete;
        const QList<QDate> dates = passDates(learner, series, int(s.passes.size()), lastWaiting);
        for (qsizetype i = 0; i < s.passes.size(); ++i)
            s.passes[i].date = dates[i];
        all.append(s);
    }
    return all;
}

} // namespace odra::report
