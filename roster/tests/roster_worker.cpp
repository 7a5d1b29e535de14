// Another workstation working on the same household, for the tests that need
// two real processes. Messages are answered "Retry" and written to stderr.
//   roster_worker <dir> enrol <name> [pause <op> <suffix>]
//   roster_worker <dir> delete <n> [pause <op> <suffix>]
//   roster_worker <dir> churn <tag>
// enrol and delete print "essai" at every attempt on the roster, "pause"
// (then wait for a line on stdin) at the first operation <op> (open, save,
// rename, read) on a file ending with <suffix>, and "resultat <value>" at the
// end. churn enrols learners, gives each their files (holding the learner's
// name) and deletes some, printing "cree <slot> <name>" and
// "supprime <slot> <name>" as each is done, until it is killed.

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/testing/faulty_file_system.h"
#include "platform/testing/scripted_prompts.h"
#include "roster/gestion.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using namespace odra;
using odra::testing::FileOp;

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

std::optional<FileOp> opNamed(const QString &name)
{
    if (name == u"open")
        return FileOp::Open;
    if (name == u"save")
        return FileOp::Save;
    if (name == u"rename")
        return FileOp::Rename;
    if (name == u"read")
        return FileOp::Read;
    return std::nullopt;
}

Donnees_Nom learner(const QString &family)
{
    Donnees_Nom record;
    record.inUse = true;
    record.familyName = family;
    record.firstName = QStringLiteral("x");
    record.birthYear = QStringLiteral("2012");
    record.enrolment = DateSlot::from(QDate(2026, 1, 2));
    return record;
}

int enrol(const QString &family)
{
    std::int32_t status = 0;
    Donnees_Nom record = learner(family);
    return Gestion(nullptr, status).Rentre_Nom(record, -1);
}

QList<int> enrolledSlots()
{
    QList<int> taken;
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    for (const Donnees_Nom *r = roster.Action_Nom(0, true); r->learner != -1; r = roster.Action_Nom(0, false)) {
        if (r->inUse)
            taken << r->learner;
    }
    return taken;
}

int churn(const QString &tag)
{
    FileSystem &fs = env().files();
    for (int k = 1; k < 100000; ++k) {
        const QString name = QStringLiteral("%1%2").arg(tag).arg(k);
        const int slot = enrol(name);
        if (slot < 0)
            return 2;
        for (const QString &path : paths::learnerFiles(slot)) {
            if (!fs.save(path, name.toUtf8()))
                return 3;
        }
        say(QStringLiteral("cree %1 %2").arg(slot).arg(name));
        const QList<int> taken = enrolledSlots();
        if (taken.size() >= 3) {
            const int doomed = taken[QRandomGenerator::global()->bounded(int(taken.size()))];
            std::int32_t status = 0;
            Gestion roster(nullptr, status);
            const QString doomedName = roster.Action_Nom(doomed, true)->familyName;
            if (!roster.Supprime_Individu(doomed))
                return 4;
            say(QStringLiteral("supprime %1 %2").arg(doomed).arg(doomedName));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 64;
    dirs::setStartDirectory(args[1]);

    odra::testing::ScriptedPrompts prompts;
    prompts.setFallback(Button::Retry);
    prompts.onShow([](const Message &message) { std::cerr << qPrintable(message.text) << std::endl; });
    odra::testing::FaultyFileSystem files;
    env().setPrompts(&prompts);
    env().setFiles(&files);

    const QString command = args[2];
    if (command == u"churn")
        return churn(args[3]);

    std::optional<FileOp> pauseOp = args.size() >= 7 && args[4] == u"pause" ? opNamed(args[5]) : std::nullopt;
    const QString pauseSuffix = pauseOp ? args[6] : QString();
    files.setHook([&](FileOp op, const QString &path) {
        if (op == FileOp::Open && path.endsWith(QStringLiteral("LES_NOMS.GES")))
            say(QStringLiteral("essai"));
        if (pauseOp && op == *pauseOp && path.endsWith(pauseSuffix)) {
            pauseOp.reset();
            say(QStringLiteral("pause"));
            std::string line;
            std::getline(std::cin, line);
        }
    });

    int result = 0;
    if (command == u"enrol") {
        result = enrol(args[3]);
    } else if (command == u"delete") {
        std::int32_t status = 0;
        result = Gestion(nullptr, status).Supprime_Individu(args[3].toInt()) ? 1 : 0;
    } else {
        return 64;
    }
    say(QStringLiteral("resultat %1").arg(result));
    return 0;
}
