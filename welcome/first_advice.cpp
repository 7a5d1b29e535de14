/*
 * Reads and writes the household's one-byte first-advice choice through the environment's file
 * service. A missing, unreadable or empty file counts as wanting the window.
 */
#include "welcome/first_advice.h"

#include "platform/environment.h"
#include "platform/paths.h"

namespace odra::welcome {

bool firstAdviceWanted()
{
    const std::optional<QByteArray> bytes = env().files().readAll(paths::firstAdvicePreference());
    if (!bytes || bytes->isEmpty())
        return true;
    return bytes->at(0) != 0;
}

bool saveFirstAdviceWanted(bool wanted)
{
    return env().files().save(paths::firstAdvicePreference(), QByteArray(1, wanted ? '\1' : '\0'));
}

} // namespace odra::welcome
