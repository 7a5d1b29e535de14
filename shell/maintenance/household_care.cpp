#include "shell/maintenance/household_care.h"

#include "platform/environment.h"
#include "platform/household.h"
#include "platform/paths.h"
#include "roster/gestion.h"

namespace odra::maintenance {

void openHousehold()
{
    household::whileAlone([] { household::removeAbandonedSaves(true, env().clock().now()); });
    household::join();
    // Only when a deletion left something: settling takes the roster's lock
    // (and would create a missing roster).
    if (env().files().exists(paths::deletionsDirectory()) && env().files().exists(paths::roster())) {
        std::int32_t status = 0;
        Gestion(nullptr, status).settleInterruptedDeletions();
    }
}

void closeHousehold() { household::leave(); }

int removeLeftovers()
{
    int removed = 0;
    const QDateTime now = env().clock().now();
    if (!household::whileAlone([&] { removed = household::removeAbandonedSaves(true, now); }))
        removed = household::removeAbandonedSaves(false, now);
    return removed;
}

} // namespace odra::maintenance
