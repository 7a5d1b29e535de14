// Seven workstations on one household for a bounded time: each enrols its
// own learner, trains (cycle, time, text flags, Series B results), and now
// and then deletes the learner and enrols a new one. Each checks, before
// deleting and at the end, that every change it made is there.
//   household_soak_bench [seconds]       (default 20)
// Prints the operations done, lost updates (a change made and not found),
// corrupt records, results a new learner found already there, and how many
// times a user would have been asked to retry.

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/testing/scripted_prompts.h"
#include "records/results.h"
#include "results_store/resultat.h"
#include "roster/gestion.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace odra;

// One process per workstation, each started from main with its own index and all pointed at the
// same household directory.
constexpr int kWorkstations = 7;

// Each worker prints these six counts in this order on one line, and main parses them back by
// position.
struct Tally
{
    qint64 operations = 0, lost = 0, corrupt = 0, inherited = 0, retries = 0, errors = 0;
};

// One learner's life, as this workstation knows it.
struct Learner
{
    // A slot of -1 means no learner is enrolled, so the next turn of the worker loop enrols a new
    // one.
    int slot = -1;
    QString name;
    // The expected totals below grow only when this workstation makes the change, and verify
    // compares them with what is stored.
    double seconds = 0;
    int results = 0;
    QList<int> texts;
};

// The first name "s" and the "Soak" prefix the worker gives the family name are what checkRoster
// expects of every record in use.
Donnees_Nom newRecord(const QString &name)
{
    Donnees_Nom record;
    record.inUse = true;
    record.familyName = name;
    record.firstName = QStringLiteral("s");
    record.birthYear = QStringLiteral("2011");
    return record;
}

// Counts what is missing of the learner's changes.
void verify(const Learner &l, Tally &t)
{
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    const Donnees_Nom *r = roster.Action_Nom(l.slot, true);
    // If the slot no longer holds this learner, its other changes cannot be checked, so the whole
    // learner counts as one loss.
    if (r->learner != l.slot || !r->inUse || r->familyName != l.name) {
        ++t.lost; // the learner itself
        return;
    }
    if (r->trainingSeconds != l.seconds)
        t.lost += qint64(std::abs(l.seconds - r->trainingSeconds));
    for (int text : l.texts)
        t.lost += r->isTextUsed(1, text) ? 0 : 1;
    Resultat_B latest;
    const int stored = Resultat().Get_Serie_B(l.slot, 0, latest);
    // The stored count of Series B results must match the number this workstation saved; any
    // difference, up or down, counts.
    t.lost += std::abs(stored - l.results);
}

void checkRoster(Tally &t)
{
    const QByteArray bytes = env().files().readAll(paths::roster()).value_or(QByteArray());
    // A file whose size is not a whole number of records counts as corrupt once, and only the
    // whole records are then decoded.
    if (bytes.size() % Donnees_Nom::kSize != 0)
        ++t.corrupt;
    for (qsizetype at = 0; at + Donnees_Nom::kSize <= bytes.size(); at += Donnees_Nom::kSize) {
        const Donnees_Nom r = *Donnees_Nom::decode(QByteArrayView(bytes).sliced(at, Donnees_Nom::kSize));
        // Only this bench writes the roster, so a record in use with another family name or first
        // name counts as corrupt.
        if (r.inUse && (!r.familyName.startsWith(QStringLiteral("Soak")) || r.firstName != u"s"))
            ++t.corrupt;
    }
}

int worker(int index, const QString &household, int seconds)
{
    dirs::setStartDirectory(household);
    testing::ScriptedPrompts prompts;
    // Every prompt is answered Retry, and onShow counts those offering Retry apart from other
    // messages.
    prompts.setFallback(Button::Retry);
    Tally t;
    prompts.onShow([&](const Message &m) {
        if (m.buttons.testFlag(Button::Retry))
            ++t.retries;
        else
            ++t.errors;
    });
    env().setPrompts(&prompts);

    // A distinct, repeatable seed per workstation, so the seven do not repeat the same sequence of
    // operations.
    QRandomGenerator random(quint32(index * 7919 + 1));
    QDeadlineTimer deadline(qint64(seconds) * 1000);
    Learner me;
    int born = 0;
    while (!deadline.hasExpired()) {
        ++t.operations;
        if (me.slot < 0) {
            me = Learner{};
            me.name = QStringLiteral("Soak%1-%2").arg(index).arg(++born);
            Donnees_Nom record = newRecord(me.name);
            std::int32_t status = 0;
            // With -1 the roster picks the slot; a negative result is an error, and the next turn
            // tries again.
            me.slot = Gestion(nullptr, status).Rentre_Nom(record, -1);
            if (me.slot < 0) {
                ++t.errors;
                continue;
            }
            Resultat_B latest;
            // A brand new learner should find no Series B results; any found were left in the slot
            // by a deleted learner.
            t.inherited += Resultat().Get_Serie_B(me.slot, 0, latest) != 0;
            continue;
        }
        // 30% training time, 25% Series B results, 15% text flags, 22% roster counts and checks,
        // 8% verify then delete.
        const int op = random.bounded(100);
        std::int32_t status = 0;
        if (op < 30) {
            Gestion(nullptr, status).Set_Serie_Suivante(me.slot, 1 + random.bounded(6), 1.0);
            me.seconds += 1.0;
        } else if (op < 55) {
            Resultat_B result;
            result.text = me.results;
            if (Resultat().Set_Serie_B(me.slot, result))
                ++me.results;
        } else if (op < 70) {
            const int text = random.bounded(60);
            Gestion(nullptr, status).Rentre_Numero_Texte(me.slot, 1, text);
            me.texts << text;
        } else if (op < 92) {
            Compte_Inscription();
            checkRoster(t);
        } else {
            verify(me, t);
            // On success the next turn enrols a new learner; on failure the same learner keeps
            // training.
            if (Gestion(nullptr, status).Supprime_Individu(me.slot))
                me.slot = -1;
            else
                ++t.errors;
        }
    }
    if (me.slot >= 0)
        verify(me, t);
    checkRoster(t);
    // Main reads exactly six space-separated numbers from this line.
    std::printf("%lld %lld %lld %lld %lld %lld\n", t.operations, t.lost, t.corrupt, t.inherited, t.retries,
                t.errors);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Started as "--poste index household seconds", the program runs one workstation instead of
    // the parent.
    if (args.size() == 5 && args[1] == u"--poste")
        return worker(args[2].toInt(), args[3], args[4].toInt());

    // A non-numeric argument gives 0 seconds, so each worker stops at once.
    const int seconds = args.size() > 1 ? args[1].toInt() : 20;
    QTemporaryDir temp;
    const QString household = temp.filePath(QStringLiteral("foyer"));
    std::printf("%d postes, %d s, foyer %s\n", kWorkstations, seconds, qPrintable(household));
    std::fflush(stdout);

    QElapsedTimer elapsed;
    elapsed.start();
    QList<QProcess *> stations;
    for (int i = 0; i < kWorkstations; ++i) {
        auto *p = new QProcess(&app);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--poste"), QString::number(i), household, QString::number(seconds)});
        stations << p;
    }
    Tally total;
    for (QProcess *p : std::as_const(stations)) {
        // Two minutes of grace beyond the run time; a station that does not exit normally or print
        // six fields counts as one error.
        p->waitForFinished(qint64(seconds) * 1000 + 120000);
        const QStringList f = QString::fromLatin1(p->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (p->exitStatus() != QProcess::NormalExit || f.size() != 6) {
            ++total.errors;
            continue;
        }
        total.operations += f[0].toLongLong();
        total.lost += f[1].toLongLong();
        total.corrupt += f[2].toLongLong();
        total.inherited += f[3].toLongLong();
        total.retries += f[4].toLongLong();
        total.errors += f[5].toLongLong();
    }
    dirs::setStartDirectory(household);
    // The parent checks the roster once more after all workstations have finished.
    checkRoster(total);
    std::printf("opérations\u00a0: %lld (%.0f par seconde)\n", total.operations,
                double(total.operations) * 1000.0 / double(elapsed.elapsed()));
    std::printf("mises à jour perdues\u00a0: %lld\n", total.lost);
    std::printf("enregistrements abîmés\u00a0: %lld\n", total.corrupt);
    std::printf("résultats hérités par un nouvel inscrit\u00a0: %lld\n", total.inherited);
    std::printf("questions «\u00a0réessayer\u00a0»\u00a0: %lld\n", total.retries);
    std::printf("autres messages ou échecs\u00a0: %lld\n", total.errors);
    // Only lost updates, corrupt records and inherited results fail the run; retries and other
    // messages are only reported.
    return total.lost == 0 && total.corrupt == 0 && total.inherited == 0 ? 0 : 1;
}
