#include "results_store/busy_flags.h"

#include "platform/environment.h"
#include "platform/locked_file.h"
#include "platform/paths.h"
#include "records/roster_records.h"

#include <QByteArray>

#include <algorithm>

namespace odra {

namespace {

// A flag is changed under an exclusive lock held for a few milliseconds; a
// lock held longer than these tries belongs to a program that is working on
// the flags right now, which is what the callers' messages are about.
constexpr int kLockTries = 5;
constexpr int kLockPauseMs = 100;

bool lockForRebuild(LockedFile &lock, const QString &path)
{
    for (int attempt = 1;; ++attempt) {
        const LockedFile::Outcome outcome = lock.tryOpen(path, LockedFile::Access::Write);
        // A file that cannot even be opened may still be removable.
        if (outcome != LockedFile::Outcome::Locked)
            return true;
        if (attempt == kLockTries)
            return false;
        env().clock().sleepFor(kLockPauseMs);
    }
}

} // namespace

BusyFlagsRebuild rebuildBusyFlags()
{
    FileSystem &fs = env().files();
    const QString path = paths::busyFlags();

    // Held until the new file is in place, so that a change made elsewhere
    // meanwhile lands in the new file instead of bringing back the old flags.
    LockedFile lock;
    if (fs.exists(path)) {
        if (!lockForRebuild(lock, path) || !fs.remove(path))
            return BusyFlagsRebuild::NotRemoved;
    }

    const qint64 rosterBytes = std::max<qint64>(fs.size(paths::roster()), 0);
    const QByteArray flags(qsizetype(rosterBytes / Donnees_Nom::kSize), '\0');
    return fs.save(path, flags) ? BusyFlagsRebuild::Rebuilt : BusyFlagsRebuild::NotCreated;
}

} // namespace odra
